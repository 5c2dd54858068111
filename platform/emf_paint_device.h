#pragma once
// A paint device that records what a QPainter draws into an EMF writer, so
// one drawing routine serves the screen, bitmaps and metafiles alike:
//
//   EmfPaintDevice device;
//   QPainter painter(&device);
//   painter.translate(-500, -500);
//   image.draw(painter, rect);          // GlyphImage, ImageTable::draw, paths...
//   painter.end();
//   device.writer().setDescription("Zenvok");
//   device.writer().save(fileName);
//
// Recorded: paths, polygons, polylines, rectangles, ellipses and lines with
// the painter's transform, pen (its colour, width, ends and joins) and brush
// (its colour). Text, images and clipping are not recorded. One device unit
// is one writer unit (0.01 mm on the reference device, see emf_writer.h).
#include "platform/emf_writer.h"

#include <QPaintDevice>

#include <memory>

namespace zenvok {

class EmfPaintEngine;

class EmfPaintDevice : public QPaintDevice {
public:
    EmfPaintDevice();
    ~EmfPaintDevice() override;

    EmfWriter &writer() { return m_writer; }
    const EmfWriter &writer() const { return m_writer; }

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    EmfWriter m_writer;
    std::unique_ptr<EmfPaintEngine> m_engine;
};

} // namespace zenvok
