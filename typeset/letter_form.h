#pragma once
// A letter's form follows from its place in its word alone.
#include "model/letter.h"

namespace zenvok::typeset {

// Form of the letter at index k of a word of n letters: alone for a single
// letter, otherwise start at the first, end at the last and middle between.
constexpr LetterForm LetterFormAt(int k, int n)
{
    if (n == 1)
        return FormAlone;
    if (k == 0)
        return FormStart;
    if (k == n - 1)
        return FormEnd;
    return FormMiddle;
}

} // namespace zenvok::typeset
