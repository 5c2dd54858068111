#pragma once
// Reading the typeset sample in the glyph-set tests: a word's text, where
// a letter's mark goes, the ink boxes of a letter and its mark, and walks
// over the letters that hang on the letter before them.
#include "glyph_ink.h"

#include "catalogue/image_table.h"
#include "model/letter.h"
#include "model/word.h"
#include "test_support/fake_typeset_host.h"

#include <QRect>

#include <string>

namespace glyphset {

// The letters of a word as typed, in UTF-8.
std::string wordText(const Word &word);

// Whether a letter's mark goes under it: the one, two and three dots below
// (beh, jeem, peh, tcheh, and yeh before a joined letter); every other mark
// stands above (pen 10 puts a hamza, not dots, on a middle U+0626).
bool markBelow(const Letter &l);

// The ink box of a letter's own drawing, and of its mark, each drawn alone.
QRect letterInkBox(zenvok::catalogue::ImageTable &table, const Letter &l);
QRect markInkBox(zenvok::catalogue::ImageTable &table, const Letter &l);

// How far a letter's ink reaches below the point where the letter before it
// hangs (its exit), in the page columns within `reach` of that point.
double inkBelowExit(zenvok::catalogue::ImageTable &table, const Letter &l, double reach);

// Calls `check(word, before, letter)` for each drawn letter of the page
// that hangs on a drawn letter before it in its word, where `wanted(before,
// letter)` picks the pair; returns how many were checked.
template <typename Wanted, typename Check>
int forEachJoinedPair(const FakeTypesetHost &host, Wanted wanted, Check check)
{
    int checked = 0;
    for (const auto &word : host.m_page)
        for (int k = 1; k < word->letterCount(); ++k) {
            const Letter &before = word->letterAt(k - 1), &l = word->letterAt(k);
            if (!drawn(l) || !drawn(before) || !wanted(before, l))
                continue;
            ++checked;
            check(*word, before, l);
        }
    return checked;
}

// The same for the letter alone: `wanted(letter)`, `check(word, letter)`.
template <typename Wanted, typename Check>
int forEachJoinedLetter(const FakeTypesetHost &host, Wanted wanted, Check check)
{
    return forEachJoinedPair(
        host, [&](const Letter &, const Letter &l) { return wanted(l); },
        [&](const Word &word, const Letter &, const Letter &l) { check(word, l); });
}

// Calls `check(word, letter)` for each drawn letter of the page, wherever
// it stands in its word, that `wanted(letter)` picks; returns how many.
template <typename Wanted, typename Check>
int forEachDrawnLetter(const FakeTypesetHost &host, Wanted wanted, Check check)
{
    int checked = 0;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters)
            if (drawn(*l) && wanted(*l)) {
                ++checked;
                check(*word, *l);
            }
    return checked;
}

} // namespace glyphset
