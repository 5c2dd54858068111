#pragma once
// Walking the letters of a page in page order, past empty word and letter
// slots: to read them, and to change some of them.
#include "model/word.h"

#include <algorithm>
#include <cstddef>

namespace zenvok {

// Where a letter stands: its word's position in the page, its own in the word.
struct LetterPlace {
    int word = -1;
    int letter = -1;
    bool operator==(const LetterPlace &) const = default;
};

// Calls visit(letter, place) for every letter of the page in page order.
template <typename Visit> void forEachLetterPlace(const Page &page, Visit &&visit)
{
    for (std::size_t w = 0; w < page.size(); ++w) {
        if (!page[w])
            continue;
        const auto &letters = page[w]->m_arLetters;
        for (std::size_t l = 0; l < letters.size(); ++l)
            if (letters[l])
                visit(*letters[l], LetterPlace{static_cast<int>(w), static_cast<int>(l)});
    }
}

// Calls visit(letter) for every letter of the page in page order.
template <typename Visit> void forEachLetter(const Page &page, Visit &&visit)
{
    forEachLetterPlace(page, [&visit](const Letter &letter, LetterPlace) { visit(letter); });
}

// The letter at a place, to change (see Page::edit); checked.
inline Letter &editLetter(Page &page, LetterPlace place)
{
    return page.edit(place.word).letterAt(place.letter);
}

// Whether some letter of the word passes test(letter).
template <typename Test> bool wordHolds(const Word &word, Test &&test)
{
    return std::any_of(word.m_arLetters.begin(), word.m_arLetters.end(),
                       [&test](const auto &letter) { return letter && test(*letter); });
}

// Calls change(letter) for every letter of the word at position w that passes
// test(letter), in order. The word is edited (Page::edit) only when it holds
// such a letter; otherwise it stays shared with the undo history, so the test
// must pass every letter that the change would alter.
template <typename Test, typename Change>
void editLetters(Page &page, std::size_t w, Test &&test, Change &&change)
{
    if (!page[w] || !wordHolds(*page[w], test))
        return;
    for (auto &letter : page.edit(static_cast<long long>(w)).m_arLetters)
        if (letter && test(*letter))
            change(*letter);
}

// The same over every word of the page, in page order.
template <typename Test, typename Change> void editLetters(Page &page, Test &&test, Change &&change)
{
    for (std::size_t w = 0; w < page.size(); ++w)
        editLetters(page, w, test, change);
}

} // namespace zenvok
