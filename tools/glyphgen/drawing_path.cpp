#include "drawing_path.h"

namespace zenvok::glyphgen {

namespace {

// Draws c[i..] on from the point before i; returns where the next step starts.
size_t addStep(QPainterPath &path, const Contour &c, size_t i)
{
    size_t end = i;
    while (end < c.size() && c[end].curveSample)
        ++end;
    if (end == i) {
        path.lineTo(c[i].x, c[i].y);
        return i + 1;
    }
    // A whole curve: its start, every inner sample and its end.
    if (end - i == kCurveSteps - 1 && end < c.size() && !c[i - 1].curveSample)
        if (const auto control = cubicThrough(c[i - 1], &c[i], c[end])) {
            path.cubicTo((*control)[0].x, (*control)[0].y, (*control)[1].x, (*control)[1].y, c[end].x, c[end].y);
            return end + 1;
        }
    for (; i < end; ++i)
        path.lineTo(c[i].x, c[i].y);
    return end;
}

} // namespace

QPainterPath drawingPath(const Outline &outline)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const Contour &c : outline) {
        if (c.empty())
            continue;
        path.moveTo(c.front().x, c.front().y);
        for (size_t i = 1; i < c.size();)
            i = addStep(path, c, i);
        path.closeSubpath();
    }
    return path;
}

} // namespace zenvok::glyphgen
