#pragma once
// Walking the letters of a page in page order, past empty word and letter slots.
#include "model/word.h"

#include <algorithm>

namespace zenvok {

// Calls visit(letter) for every letter of the page (const or not) in page order.
template <typename PageT, typename Visit> void forEachLetter(PageT &page, Visit &&visit)
{
    for (auto &word : page) {
        if (!word)
            continue;
        for (auto &letter : word->m_arLetters)
            if (letter)
                visit(*letter);
    }
}

// Whether some letter of the word passes test(letter).
template <typename Test> bool wordHolds(const Word &word, Test &&test)
{
    return std::any_of(word.m_arLetters.begin(), word.m_arLetters.end(),
                       [&test](const auto &letter) { return letter && test(*letter); });
}

} // namespace zenvok
