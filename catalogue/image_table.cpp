/*
 * Looks up, draws and loads the table's images; each load bumps the generation, and a catalogue
 * load then runs the loaded hook.
 */
#include "catalogue/image_table.h"

#include "catalogue/glyph_catalogue_loader.h"

namespace zenvok::catalogue {

const GlyphImage *ImageTable::find(GlyphId glyph) const
{
    // Uses the map's find rather than indexing, so a lookup here leaves no empty slot behind.
    const auto it = m_images.find(glyph);
    return it == m_images.end() ? nullptr : it->second.get();
}

void ImageTable::draw(GlyphId glyph, QPainter &painter, const QRectF &target)
{
    if (const Slot &slot = (*this)[glyph])
        slot->draw(painter, target);
}

void ImageTable::loadSymbols(const QString &base)
{
    loadSymbolDrawings(*this, base);
    ++m_generation;
}

void ImageTable::loadCatalogue(const QString &base)
{
    loadGlyphCatalogue(*this, base);
    ++m_generation;
    notifyLoaded();
}

void ImageTable::notifyLoaded() const
{
    if (m_loadedHook)
        m_loadedHook();
}

} // namespace zenvok::catalogue
