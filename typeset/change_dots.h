#pragma once
// Stepping a letter's secondary glyph (dots, madda, gaf stroke) to the next
// drawing of its ring: one letter from a Change Letters click, or every
// selected letter from the Change Dots command.
#include "model/word.h"
#include "typeset/typeset_host.h"

namespace zenvok::typeset {

// Steps the secondary glyph of the letter at letterIndex of the page's word at
// wordIndex; extended lets pen 1's madda and gaf stroke step too. Nothing else
// of the letter changes; no snapshot, no repaint (the caller does both).
// An index outside the page or the word raises InvalidArgumentError.
void CycleDotShape(Page &page, int wordIndex, int letterIndex, bool extended);

// Steps the letter's own secondary glyph, as CycleDotShape does.
void CycleDotShape(Letter &letter, bool extended);

// The Change Dots command: with a selection, steps the secondary glyph of every
// selected letter whose glyph is not -1 (extended rings left out); then, in
// every case, one undo snapshot and one repaint.
void ChangeDots(TypesetHost &host, bool hasSelection);

} // namespace zenvok::typeset
