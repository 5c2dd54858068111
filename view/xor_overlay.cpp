/*
 * Keeps the list of exclusive-or shapes now shown and paints them over the page. toggle adds a
 * shape, or removes an equal one already listed, and returns the pixels to repaint. clear empties
 * the list and returns the union of their bounds. paint draws each listed shape with a not-xor
 * raster operation in untransformed client pixels. Shapes are clamped to a wide coordinate range
 * before they are stored, so later toggles compare the clamped shapes.
 */
#include "view/xor_overlay.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace zenvok::view {

QRect XorShape::bounds() const
{
    // The polyline's bounding box grown by one pixel on each side.
    return QPolygon(points).boundingRect().adjusted(-1, -1, 1, 1);
}

namespace {

// Far beyond any screen, yet with room for rectangle arithmetic in int.
constexpr int kFarthestPixel = 1 << 24;

// Clamps every coordinate into plus or minus 2^24, so later QRect arithmetic on the points cannot
// overflow int.
XorShape heldOnScreenRange(XorShape shape)
{
    for (QPoint &p : shape.points)
        p = QPoint(std::clamp(p.x(), -kFarthestPixel, kFarthestPixel), std::clamp(p.y(), -kFarthestPixel, kFarthestPixel));
    return shape;
}

} // namespace

QRegion XorShape::area() const
{
    // With fewer than two points there is no segment, so the bounds stand in for the area.
    if (points.size() < 2)
        return QRegion(bounds());
    const XorShape held = heldOnScreenRange(*this);
    QRegion region;
    for (qsizetype i = 1; i < held.points.size(); ++i)
        region += QRect(held.points[i - 1], held.points[i]).normalized().adjusted(-1, -1, 1, 1);
    return region;
}

QRect XorOverlay::toggle(const XorShape &original)
{
    const XorShape shape = heldOnScreenRange(original);
    // Also true for a single point. Such shapes are neither shown nor erased, and toggle returns
    // an empty rectangle.
    const bool degenerate =
        std::all_of(shape.points.begin(), shape.points.end(), [&](const QPoint &p) { return p == shape.points.front(); });
    if (shape.points.isEmpty() || degenerate)
        return {};
    // An equal shape already shown means this call erases it, as drawing the same xor line twice
    // would.
    const auto shown = std::find(m_shapes.begin(), m_shapes.end(), shape);
    if (shown != m_shapes.end())
        m_shapes.erase(shown);
    else
        m_shapes.push_back(shape);
    return shape.bounds();
}

QRect XorOverlay::clear()
{
    QRect area;
    for (const XorShape &shape : m_shapes)
        area |= shape.bounds();
    m_shapes.clear();
    return area;
}

void XorOverlay::paint(QPainter &painter) const
{
    if (m_shapes.empty())
        return;
    painter.save();
    // Shapes are in client pixels, so the window and viewport mapping the caller set for the page
    // is dropped until restore.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Each pixel becomes the not-xor of the pen colour and the page beneath it.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setBrush(Qt::NoBrush);
    for (const XorShape &shape : m_shapes) {
        QPen pen(shape.colour, 0, shape.style);
        if (!shape.dashPattern.isEmpty())
            pen.setDashPattern(shape.dashPattern);
        // A cosmetic pen of width 0 draws one-pixel lines whatever the painter's scale.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawPolyline(shape.points.constData(), static_cast<int>(shape.points.size()));
    }
    painter.restore();
}

} // namespace zenvok::view
