#include "glyph_rules.h"

#include <algorithm>
#include <cmath>

namespace zenvok::glyphgen {

// The join overlap of pens 1 to 9 in value units (the entry x of start and middle forms).
double joinOverlap(int pen)
{
    switch (pen) {
    case 5: return 8;
    case 7: return 15;
    case kPen9: return 20;
    default: return 5;
    }
}

double unitOf(int pen, int glyph) { return double(factorOf(glyph)) * (pen == kPen9 ? 20.0 : 1.0); }

long roundCoefficient(double v) { return std::lround(v); }

int anchorField(Anchor a) { return 6 + 2 * int(a); }

bool anchorIsBelow(Anchor a)
{
    return a == Anchor::DotBelow || a == Anchor::TwoDotsBelow || a == Anchor::ThreeDotsBelow;
}

// The edge of a letter's ink that faces a mark above (below) it: the top
// (bottom) of the ink in the columns the mark stands over, or of all its ink
// when none lies there. A dot over the low bowl of a letter is read with
// the bowl, not with the letter's tallest stroke.
double inkEdgeFacing(const Outline &outline, const Box &mark, bool below, const Box &ink)
{
    constexpr int kColumns = 8;
    bool found = false;
    double edge = 0;
    for (int i = 0; i <= kColumns; ++i) {
        const double x = mark.left + (mark.right - mark.left) * i / kColumns;
        for (const auto &[low, high] : inkIntervalsAt(outline, x)) {
            edge = !found ? (below ? low : high) : below ? std::min(edge, low) : std::max(edge, high);
            found = true;
        }
    }
    return found ? edge : below ? ink.bottom : ink.top;
}

// How far a point stands from a box (0 inside it).
double distanceToBox(Point p, const Box &box)
{
    return std::hypot(std::max({box.left - p.x, 0.0, p.x - box.right}), std::max({box.bottom - p.y, 0.0, p.y - box.top}));
}

// How far a box stands from the nearest ink of an outline (0 where they
// meet), measured on the outline's edges.
double distanceToInk(const Outline &outline, const Box &box)
{
    constexpr int kSteps = 8;
    double best = INFINITY;
    for (const Contour &c : outline)
        for (size_t i = 0; i < c.size(); ++i) {
            const Point &a = c[i], &b = c[(i + 1) % c.size()];
            for (int k = 0; k < kSteps; ++k) {
                const Point q{a.x + (b.x - a.x) * k / kSteps, a.y + (b.y - a.y) * k / kSteps};
                best = std::min(best, distanceToBox(q, box));
            }
        }
    return best;
}

// Whether an outline's ink comes within kMarkHeld of every mark (boxes).
bool holdsEvery(const Outline &outline, const std::vector<Box> &marks)
{
    const double held = kMarkHeld * kAlefHeight;
    return std::all_of(marks.begin(), marks.end(), [&](const Box &m) { return distanceToInk(outline, m) <= held; });
}

// Maps a shape (font units, y up) into a drawing frame given in font units.
Drawing toDrawing(const Outline &outline, double left, double top, double w, double h, double width, double height)
{
    Drawing d;
    d.width = width;
    d.height = height;
    d.outline = outline;
    const double sx = width / w, sy = height / h;
    mapLinear(d.outline, sx, -left * sx, -sy, top * sy);
    return d;
}

// The drawing in a width by height box, scaled down only where it is
// larger than the box, held by its middle.
Drawing centredInBox(const Drawing &d, double width, double height)
{
    const double s = std::min({1.0, width / std::max(d.width, 1e-9), height / std::max(d.height, 1e-9)});
    Drawing out;
    out.width = width;
    out.height = height;
    out.reference = Point{width / 2, height / 2};
    out.outline = d.outline;
    mapLinear(out.outline, s, (width - s * d.width) / 2, s, (height - s * d.height) / 2);
    return out;
}

// Fits a drawing into another frame, keeping its proportions and putting its
// reference point (a join) as near to `target` as the frame allows. With
// `keepJoin` the drawing is made smaller rather than moved off its join, down
// to half the size that fills the frame (pens 1 to 9, whose typesetter chains
// the letters join to join). A frame that puts the join on its left or right
// edge leaves no room beside it: the stroke that runs past the join there,
// towards the neighbour, stands out of the frame rather than shrinking the
// whole letter (the drawings are painted unclipped). It grows no more than
// `mostScale`.
Drawing fitted(const Drawing &d, double width, double height, Point target, bool keepJoin, double mostScale)
{
    Drawing out;
    out.width = width;
    out.height = height;
    out.reference = target;
    const double filling = std::min(width / std::max(d.width, 1e-9), height / std::max(d.height, 1e-9));
    double s = filling;
    // Only the join overlap's hairline on one side of the join does not limit
    // the size: it may reach past the frame's edge by a few units (the clamp below).
    const double hairline = kHairline * std::max(d.width, d.height);
    bool pastLeft = false, pastRight = false;
    auto limit = [&](double room, double extent, bool *past) {
        if (extent <= hairline)
            return;
        if (past != nullptr && room <= kHairline * width) {
            *past = true;
            return;
        }
        s = std::min(s, room / extent);
    };
    if (keepJoin) {
        limit(target.x, d.reference.x, &pastLeft);
        limit(width - target.x, d.width - d.reference.x, &pastRight);
        limit(target.y, d.reference.y, nullptr);
        limit(height - target.y, d.height - d.reference.y, nullptr);
        s = std::max(s, 0.5 * filling);
    }
    s = std::min(s, mostScale);
    double ox = target.x - s * d.reference.x;
    double oy = target.y - s * d.reference.y;
    if (!pastRight)
        ox = std::min(ox, std::max(0.0, width - s * d.width));
    if (!pastLeft)
        ox = std::max(ox, 0.0);
    oy = std::clamp(oy, 0.0, std::max(0.0, height - s * d.height));
    out.outline = d.outline;
    mapLinear(out.outline, s, ox, s, oy);
    return out;
}

MarkKind markOf(Anchor a)
{
    switch (a) {
    case Anchor::Madda: return MarkKind::Madda;
    case Anchor::DotAbove: case Anchor::DotBelow: return MarkKind::Dot;
    case Anchor::TwoDotsAbove: case Anchor::TwoDotsBelow: return MarkKind::TwoDots;
    case Anchor::ThreeDotsAbove: return MarkKind::ThreeDotsAbove;
    case Anchor::ThreeDotsBelow: return MarkKind::ThreeDotsBelow;
    case Anchor::GafStroke: return MarkKind::GafStroke;
    }
    return MarkKind::Dot;
}

// A row of `glyph` whose drawing's box is W by H value units.
Row sizedRow(int glyph, long W, long H)
{
    Row row;
    row.glyph = glyph;
    row.factor = factorOf(glyph);
    row.cells[0] = wholeCell(W);
    row.cells[1] = wholeCell(H);
    return row;
}

} // namespace zenvok::glyphgen
