#pragma once
// The image table: glyph number -> the drawing loaded for it. The main frame
// owns one and shares it with every view and export.
//
// Indexing with a number the table does not hold inserts an empty (null) slot
// and returns it, so every lookup leaves an entry behind; a null slot and a
// failed image both draw nothing. The table owns its images and frees them
// when it is destroyed or cleared.
#include "model/letter.h"
#include "platform/glyph_image.h"

#include <QRectF>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>

class QPainter;

namespace zenvok::catalogue {

class ImageTable {
public:
    using Slot = std::unique_ptr<GlyphImage>;

    ImageTable() = default;
    ImageTable(const ImageTable &) = delete;
    ImageTable &operator=(const ImageTable &) = delete;

    // The slot of `glyph`, inserted empty when absent.
    Slot &operator[](GlyphId glyph) { return m_images[glyph]; }
    // The image under `glyph` without inserting anything; nullptr when absent or null.
    const GlyphImage *find(GlyphId glyph) const;
    bool contains(GlyphId glyph) const { return m_images.count(glyph) != 0; }
    std::size_t size() const { return m_images.size(); }
    // Every entry, in no particular order.
    const std::unordered_map<GlyphId, Slot> &entries() const { return m_images; }

    // Draws the image of `glyph` so that its frame fills `target`. Looks the
    // number up by indexing, like every reader of the table.
    void draw(GlyphId glyph, QPainter &painter, const QRectF &target);

    // The 32 symbol-stamp drawings from base/Symbols.
    void loadSymbols(const QString &base);
    // Every pen's drawings from base/font001 .. base/font010, in loading order;
    // then the loaded hook runs.
    void loadCatalogue(const QString &base);

    // Called after loadCatalogue, so that views shown before the glyphs were
    // there repaint with them.
    void setLoadedHook(std::function<void()> hook) { m_loadedHook = std::move(hook); }
    void notifyLoaded() const;

    // Frees every image and empties the table.
    void clear()
    {
        m_images.clear();
        ++m_generation;
    }

    // Changes with every load and clearing, so that pictures made from the
    // images know to be made again.
    quint64 generation() const { return m_generation; }

private:
    std::unordered_map<GlyphId, Slot> m_images;
    std::function<void()> m_loadedHook;
    quint64 m_generation = 0;
};

} // namespace zenvok::catalogue
