#pragma once
// Where a right click lands in Change Letters mode, worked out on the page
// alone: the word it chooses, the letter or secondary glyph of that word it
// hits, and the free secondary glyph it hits when it chooses no word. Boxes
// are open rectangles in logical page units; a letter that is visible (see
// isPickable) has a glyph and is neither locked nor deleted.
#include "model/page_letters.h"
#include "view/letter_boxes.h"

#include <optional>

namespace zenvok::view::letterclick {

// The word number (m_nWordIndex) of the visible letter whose box holds the
// click and whose centre is nearest in x, below 5000 units; a tie keeps the
// letter met first in page order. Nothing when no visible letter holds it.
std::optional<int> chooseClickedWord(const Page &page, float x, float y);

// The first visible letter in page order whose box holds the click and whose
// word number is `word`: the letter a Ctrl click works on.
const Letter *firstLetterHitInWord(const Page &page, int word, float x, float y);

struct WordLetterHit {
    const Letter *letter = nullptr;
    bool onSecondary = false; // the click is on the letter's secondary glyph
};

// In page order over the visible letters of word number `word`: the first one
// whose secondary box (at m_fSecondaryScale) or, failing that, letter box
// holds the click. A secondary glyph thus wins over the box of a later letter.
WordLetterHit findLetterHitInWord(const Page &page, MetricsLookup metrics, int word, float x, float y);

// The free secondary glyph under the click: among letters neither locked nor
// deleted, not marked inert and carrying a secondary glyph (their own glyph
// is not looked at), whose secondary box at the letter's m_fScale holds the
// click, the one whose centre is nearest in x (below 5000 units, ties to the
// first); then the first such letter in page order with the same two indices:
// its place.
std::optional<LetterPlace> findFreeSecondary(const Page &page, MetricsLookup metrics, float x, float y);

// Whether the letter's stored word and letter numbers lead back to it: the
// operations it is handed to find it by them.
bool indicesLeadTo(const Page &page, const Letter &letter);

} // namespace zenvok::view::letterclick
