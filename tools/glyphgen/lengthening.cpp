#include "lengthening.h"

namespace zenvok::glyphgen {

namespace {

// The share of the ink's width, next to the join, that is drawn out.
constexpr double kBand = 0.4;

} // namespace

void lengthen(Shape &shape, const Shape &plain, int kashidas, bool atRightJoin)
{
    const Box ink = boxOf(shape.outline), plainInk = boxOf(plain.outline);
    const double wanted = (1 + kLengtheningPerKashida * kashidas) * plainInk.width();
    if (ink.empty || plainInk.empty || ink.width() >= wanted)
        return;
    const double extra = wanted - ink.width();
    const double band = kBand * ink.width();
    // Continuous and piecewise linear: the band next to the join widens by
    // `extra`, what lies beyond it moves out by `extra`, the rest stays.
    auto map = [&](double x) {
        if (atRightJoin) {
            const double start = ink.right - band;
            return x <= start ? x : x >= ink.right ? x + extra : start + (x - start) * (band + extra) / band;
        }
        const double end = ink.left + band;
        return x >= end ? x : x <= ink.left ? x - extra : end - (end - x) * (band + extra) / band;
    };
    for (Contour &c : shape.outline)
        for (Point &p : c)
            p.x = map(p.x);
    shape.rightJoin.x = map(shape.rightJoin.x);
    shape.leftJoin.x = map(shape.leftJoin.x);
    shape.advanceLeft = map(shape.advanceLeft);
    shape.advanceRight = map(shape.advanceRight);
    for (auto &[anchor, box] : shape.marks)
        moveMiddleAcross(box, map);
}

} // namespace zenvok::glyphgen
