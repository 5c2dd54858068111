/*
 * Adapts the image table to GlyphImageSource: drawing goes straight to the table, the painted
 * extent comes from the glyph's display list, and the table's generation is passed on. A glyph
 * missing from the table or without a display list reports no extent, so GlyphRasterCache draws it
 * from its vectors.
 */
#pragma once
// The view's glyph images taken from the main frame's image table.
#include "catalogue/image_table.h"
#include "view/view_frame.h"

class ImageTableGlyphs : public GlyphImageSource {
public:
    explicit ImageTableGlyphs(zenvok::catalogue::ImageTable &table) : m_table(table) {}

    void drawGlyph(QPainter &painter, GlyphId glyph, const QRectF &target) const override
    {
        m_table.draw(glyph, painter, target);
    }

    std::optional<QRectF> paintedRect(GlyphId glyph, const QRectF &target) const override
    {
        const zenvok::GlyphImage *image = m_table.find(glyph);
        const zenvok::EmfDisplayList *list = image ? image->displayList() : nullptr;
        if (list == nullptr)
            return std::nullopt;
        return list->paintedRect(target);
    }

    quint64 generation() const override { return m_table.generation(); }

private:
    zenvok::catalogue::ImageTable &m_table;
};
