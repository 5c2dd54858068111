#pragma once
// What a click on the page hits: the open boxes of a letter and of its
// secondary glyph in logical page units, and how far a click lies from a
// box's centre when several boxes hold it.
#include "view/selection_bounds.h"

namespace zenvok::view {

// A box's centre this far from the click or farther never wins: a letter
// wider than 10000 units is never chosen.
constexpr int kFarthestPick = 5000;

// |x - (left + width x 0.5)| in single precision, truncated to whole units.
int distanceFromCentre(float x, float left, float width);

// The letter's own box, with the width and height of its held metrics.
bool letterBoxContains(const Letter &letter, float x, float y);

// The box of the letter's secondary glyph at (m_fSecondaryX, m_fSecondaryY),
// sized by the glyph's metrics at `scale`. A letter without one (a negative
// glyph number) has an empty box.
bool secondaryBoxContains(const Letter &letter, float scale, MetricsLookup metrics, float x, float y);

// A letter whose secondary glyph a click may pick on its own: neither locked
// nor deleted, not marked inert, carrying a secondary glyph (its own glyph is
// not looked at).
bool isFreeSecondaryCandidate(const Letter &letter);

} // namespace zenvok::view
