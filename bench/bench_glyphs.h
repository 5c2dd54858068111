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

// A main frame with a page size, a word size selected and its own table of
// glyph images, for the benchmarks to fill.
class TableFrame : public ViewFrame {
public:
    TableFrame(QSize page, int wordSize) : m_page(page), m_wordSize(wordSize), m_glyphs(m_table) {}
    std::optional<int> scaleComboSelection() const override { return m_wordSize; }
    const GlyphImageSource *glyphImages() const override { return &m_glyphs; }
    QSize firstLaunchSize() const override { return m_page; }
    void setFirstLaunchSize(QSize) override {}
    CMyDoc *activeDocument() const override { return nullptr; }

protected:
    catalogue::ImageTable m_table;

private:
    QSize m_page;
    int m_wordSize;
    ImageTableGlyphs m_glyphs;
};

// The fourth word size, a 1400 x 800 page and generated glyph images.
class GlyphFrame : public TableFrame {
public:
    GlyphFrame(int kinds, GlyphDot dot) : TableFrame(QSize(1400, 800), 3) { fillGlyphTable(m_table, kinds, dot); }
};

} // namespace zenvok::bench
