/*
 * Lets ordinary QPainter code record into an EmfWriter. The device hands Qt an EmfPaintEngine
 * bound to its own writer. Qt pushes pen, brush and transform changes through updateState, and
 * each path or polygon then goes to the writer with the transform set first. The metrics report a
 * very large page at a resolution derived from EmfWriter::kPixelsPerMm.
 */
#include "platform/emf_paint_device.h"

#include <QPaintEngine>
#include <QPainterPath>

namespace zenvok {

// Turns the painter's primitives into writer paths under the painter's state.
class EmfPaintEngine : public QPaintEngine {
public:
    // Claims every feature so QPainter passes primitives to this engine instead of emulating them;
    // rectangles, ellipses and lines fall to QPaintEngine's default versions, which turn them into
    // paths or polygons that reach the overrides below.
    explicit EmfPaintEngine(EmfWriter &writer) : QPaintEngine(QPaintEngine::AllFeatures), m_writer(writer) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the dirty parts are copied; the others keep their earlier values, so the three members
    // always hold the painter's full current state.
    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
    }

    void drawPath(const QPainterPath &path) override
    {
        // updateState only stores the transform, so it is handed to the writer before every shape.
        m_writer.setTransform(m_transform);
        m_writer.drawPath(path, m_brush, m_pen);
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // A count of zero or less draws nothing and never touches points[0].
        if (count <= 0)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        m_writer.setTransform(m_transform);
        if (mode == PolylineMode) {
            // Polyline mode is neither closed nor filled, whatever brush the painter holds.
            m_writer.drawPath(path, Qt::NoBrush, m_pen);
            return;
        }
        path.closeSubpath();
        // OddEvenMode and ConvexMode both end up as odd-even fill; only WindingMode selects
        // winding.
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        m_writer.drawPath(path, m_brush, m_pen);
    }

    // Bitmaps are not part of our drawings.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    EmfWriter &m_writer;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

// m_writer is declared before m_engine, so it is constructed first and the engine's reference to
// it is valid from the start.
EmfPaintDevice::EmfPaintDevice() : m_engine(std::make_unique<EmfPaintEngine>(m_writer)) {}

EmfPaintDevice::~EmfPaintDevice() = default;

QPaintEngine *EmfPaintDevice::paintEngine() const
{
    return m_engine.get();
}

int EmfPaintDevice::metric(PaintDeviceMetric metric) const
{
    // 1 << 24 is 16,777,216 units on each side.
    constexpr int kExtent = 1 << 24; // room for any page; nothing is clipped to it
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return kExtent;
    case PdmWidthMM:
    case PdmHeightMM:
        // Whole millimetres, using integer division.
        return kExtent / EmfWriter::kPixelsPerMm;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // Pixels per millimetre times 25.4, done in integers as ×254/10.
        return EmfWriter::kPixelsPerMm * 254 / 10;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio: // one device unit is one writer unit
        return 1;
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace zenvok
