// Pages for the benchmarks: letters grouped five to a word, their glyphs
// taken in turn from a set of kinds, every third with a dot.
#pragma once

#include "model/word.h"

#include <memory>

namespace zenvok::bench {

// Appends letter number i (from 0) of the page: a new word every fifth
// letter, glyph 1 + i % kinds.
inline Letter &appendLetter(Page &page, int i, int kinds)
{
    if (i % 5 == 0)
        page.push_back(std::make_unique<Word>());
    auto &letters = page.edit(static_cast<long long>(page.size() - 1)).m_arLetters;
    letters.push_back(std::make_unique<Letter>());
    letters.back()->m_nGlyph = 1 + i % kinds;
    return *letters.back();
}

// Every third letter (by its number i) gets a small secondary glyph a little
// right of and above its own place, which must be set first.
inline void dotEveryThird(Letter &letter, int i, int kinds)
{
    if (i % 3 != 0)
        return;
    letter.m_bHasSecondary = true;
    letter.m_nSecondaryGlyph = 1 + (i + 11) % kinds;
    letter.m_fSecondaryX = letter.m_fX + 8.0f;
    letter.m_fSecondaryY = letter.m_fY - 6.0f;
    letter.m_fSecondaryScale = 0.01f; // dots are small beside their letter
}

} // namespace zenvok::bench
