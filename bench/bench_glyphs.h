// Glyph images for the benchmarks: glyph-like EMF drawings, an image table
// holding a set of them, and a main frame that hands that table to a view.
#pragma once

#include "catalogue/image_table.h"
#include "platform/emf_writer.h"
#include "view/image_table_glyphs.h"
#include "view/view_frame.h"

#include <QPainterPath>

#include <memory>

namespace zenvok::bench {

enum class GlyphDot { None, Above };

// A curved stroke body, bent a little differently for every kind, and
// optionally a dot above it, as filled paths.
inline QByteArray glyphDrawing(int kind, GlyphDot dot)
{
    EmfWriter writer;
    writer.setFrame(QRectF(0, 0, 1000, 800));
    QPainterPath body;
    body.moveTo(950, 500);
    body.cubicTo(800, 780 - kind * 5, 200, 780, 50, 420 + kind * 4);
    body.cubicTo(220, 640, 760, 650, 880, 380);
    body.closeSubpath();
    writer.fillPath(body, Qt::black);
    if (dot == GlyphDot::Above) {
        QPainterPath mark;
        mark.addEllipse(QPointF(400 + kind * 10, 150), 70, 70);
        writer.fillPath(mark, Qt::black);
    }
    return writer.toBytes();
}

// Glyphs 1..kinds of the table, drawn by glyphDrawing(0..kinds-1).
inline void fillGlyphTable(catalogue::ImageTable &table, int kinds, GlyphDot dot)
{
    for (int k = 0; k < kinds; ++k)
        table[k + 1] = std::make_unique<GlyphImage>(GlyphImage::fromBytes(glyphDrawing(k, dot)));
}

// A main frame with the fourth word size selected, a 1400 x 800 page and
// its own table of generated glyph images.
class GlyphFrame : public ViewFrame {
public:
    GlyphFrame(int kinds, GlyphDot dot) : m_glyphs(m_table) { fillGlyphTable(m_table, kinds, dot); }
    std::optional<int> scaleComboSelection() const override { return 3; }
    const GlyphImageSource *glyphImages() const override { return &m_glyphs; }
    QSize firstLaunchSize() const override { return QSize(1400, 800); }
    void setFirstLaunchSize(QSize) override {}
    CMyDoc *activeDocument() const override { return nullptr; }

private:
    catalogue::ImageTable m_table;
    ImageTableGlyphs m_glyphs;
};

} // namespace zenvok::bench
