#pragma once
// The selection's bounding rectangle, computed over the page without any
// window: which letters count, how their boxes widen the bounds (a bound of
// exactly 0.0 counts as not set), and the rectangle in client pixels.
#include "model/word.h"
#include "view/zoom_math.h"

#include <QRect>

namespace zenvok::view {

// Metrics of a glyph at a scale; the view passes the program's metrics table.
using MetricsLookup = GlyphMetrics (*)(GlyphId glyph, float scale);

struct LogicalBounds {
    float right = 0.0f;
    float left = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    bool operator==(const LogicalBounds &) const = default;
};

struct ClientBounds {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool operator==(const ClientBounds &) const = default;
};

// A box with a position and size that are all finite numbers; any other has no
// place on the page (it comes only from a damaged file).
bool finiteBox(float x, float y, float width, float height);

// A letter that the mouse and the selection may take: it has a glyph and is neither locked nor hidden.
bool isPickable(const Letter &letter);
// The letter itself is selected (its secondary glyph may or may not be).
bool isSelected(const Letter &letter);
// The secondary glyph exists and is not deleted.
bool hasShownSecondary(const Letter &letter);

// Widens the bounds by a letter box and, when given, a secondary box of size w x h.
// A box whose position or size is not finite (a damaged file) is left out, as
// the page drawing leaves it out; returns whether the letter's box counted.
bool accumulate(LogicalBounds &bounds, const Letter &letter, bool withSecondary, float secondaryW, float secondaryH);
// Widens the bounds by a letter of a word being selected whole, with its
// shown secondary glyph. Hidden letters are selected with their word but
// leave the bounds alone: they stand parked far off the page.
bool accumulateWordLetter(LogicalBounds &bounds, const Letter &letter, MetricsLookup metrics);

ClientBounds toClient(const LogicalBounds &bounds, const ZoomAxis &x, const ZoomAxis &y);
// The client rectangle widened by 10 pixels on every side, truncated toward zero.
QRect invalidationRect(const ClientBounds &bounds);

// Deselects every letter and secondary glyph; returns the logical area they covered.
LogicalBounds clearSelection(Page &page, MetricsLookup metrics);

// Each returns whether any letter counted; `bounds` is reset to 0.0 first.
// Bounds of every letter that is not hidden.
bool computeAllBounds(const Page &page, MetricsLookup metrics, LogicalBounds &bounds);
// Bounds of the selected pickable letters, which get their secondary glyph selected
// unless it is deleted.
bool computeSelectionBounds(Page &page, MetricsLookup metrics, LogicalBounds &bounds);
// Bounds of every word holding a selected pickable letter; all letters of such a
// word become selected. Hidden letters are selected with their word but never
// widen the bounds: they stand parked far off the page.
bool computeSelectedWordsBounds(Page &page, MetricsLookup metrics, LogicalBounds &bounds);

} // namespace zenvok::view
