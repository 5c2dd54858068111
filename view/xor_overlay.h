#pragma once
// Exclusive-or feedback over the page: frames and lines drawn in client pixels
// with a not-xor raster operation, painted after everything else. Drawing a
// shape that is already shown erases it, so "draw again to erase" holds as it
// does on a plain screen, and a repaint of the page does not lose the feedback.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QVector>
#include <vector>

class QPainter;

namespace zenvok::view {

struct XorShape {
    QVector<QPoint> points; // a polyline in client pixels
    QColor colour;
    Qt::PenStyle style = Qt::SolidLine;
    QVector<qreal> dashPattern; // when given, it decides the dashes instead of the style

    bool operator==(const XorShape &) const = default;
    QRect bounds() const; // the pixels it may touch
    QRegion area() const; // the same, as the strips along its segments
};

class XorOverlay {
public:
    // Shows the shape, or erases it when the same shape is shown. A shape
    // whose points all coincide draws nothing. Returns the area to repaint.
    QRect toggle(const XorShape &shape);
    QRect clear();

    bool empty() const { return m_shapes.empty(); }
    const std::vector<XorShape> &shapes() const { return m_shapes; }

    // Paints every shown shape, in client pixels, with the not-xor operation.
    void paint(QPainter &painter) const;

private:
    std::vector<XorShape> m_shapes;
};

} // namespace zenvok::view
