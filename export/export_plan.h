#pragma once
// What an export draws, worked out without any window: which letters of the
// page take part, where each glyph and secondary glyph lands in the picture,
// and the drawing of that list through the glyph images.
#include "export/export_sizing.h"
#include "view/selection_bounds.h"

#include <QRectF>
#include <vector>

class GlyphImageSource;
class QPainter;

namespace zenvok::exporting {

enum class LetterSet {
    Selection, // selected, not locked, not deleted (the folder exports)
    Page,      // every letter that is not deleted (the exports with a chosen path)
};

bool inLetterSet(const Letter &letter, LetterSet set);
// The secondary glyph goes with its letter: present, not inert, not deleted on its own.
bool exportsSecondary(const Letter &letter);

// Anchored: one scale s = t / (R - L); the bounds' right and bottom edges land at (m, n).
struct AnchoredPlacement {
    float targetWidth = 0.0f; // t
    Extent extent;            // (m, n)
};
// Fitted: the bounds' top-left lands at (0, 0) and their bottom-right at (l, h).
struct FittedPlacement {
    TargetSize target; // (l, h)
};

struct GlyphDraw {
    GlyphId glyph = kNoGlyph;
    QRectF rect;
};

// Glyphs in drawing order: words in page order, letters in word order, each
// letter's secondary glyph right after it. Bounds without width (or, fitted,
// without height) and non-finite places give nothing; so does a letter or
// secondary glyph whose own place is not finite (a damaged page).
std::vector<GlyphDraw> planAnchored(const Page &page, LetterSet set, const view::LogicalBounds &bounds,
                                    const AnchoredPlacement &placement, view::MetricsLookup metrics);
std::vector<GlyphDraw> planFitted(const Page &page, LetterSet set, const view::LogicalBounds &bounds,
                                  const FittedPlacement &placement, view::MetricsLookup metrics);

// One scaled draw per entry; glyphs without an image draw nothing.
void drawPlan(QPainter &painter, const std::vector<GlyphDraw> &plan, const GlyphImageSource *images);

// The box that the plan's rectangles cover; empty for an empty plan.
QRectF planBox(const std::vector<GlyphDraw> &plan);

} // namespace zenvok::exporting
