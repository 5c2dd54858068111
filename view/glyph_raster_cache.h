#pragma once
// Glyph pictures for the screen: each glyph, once drawn from its vector
// drawing for a place on the device, is kept as an antialiased picture and
// copied onto the device on later paints, as text engines keep their glyphs.
//
// A picture is made by the wrapped source's own vector drawing, under the
// painter's transform moved by whole device pixels, so that it holds exactly
// the pixels the vector drawing gives there; copying it back at those whole
// pixels gives the same screen, but for a grey level of rounding at the edges.
// Its key is therefore the glyph, the target, the device scale and the part
// of the device translation within a pixel: a letter finds its picture again
// on every repaint and while the page scrolls by whole pixels.
//
// Memory is bounded (least recently drawn out). A new device scale (a zoom)
// or a new generation of the source's drawings (a catalogue reload) empties
// the cache. Painters that rotate or shear, devices with a pixel ratio other
// than 1, and glyphs too large to keep are drawn from the vectors, as are all
// exports (they do not use this cache).
#include "view/view_frame.h"

#include <QImage>

#include <cstddef>
#include <list>
#include <unordered_map>

namespace zenvok::view {

class GlyphRasterCache : public GlyphImageSource {
public:
    static constexpr std::size_t kDefaultByteLimit = 64u << 20;

    explicit GlyphRasterCache(std::size_t byteLimit = kDefaultByteLimit) : m_byteLimit(byteLimit) {}

    // The drawings to take the glyphs from; a different source empties the cache.
    void setSource(const GlyphImageSource *source);
    const GlyphImageSource *source() const { return m_source; }

    void drawGlyph(QPainter &painter, GlyphId glyph, const QRectF &target) const override;
    std::optional<QRectF> paintedRect(GlyphId glyph, const QRectF &target) const override;
    quint64 generation() const override;

    void clear() const;
    std::size_t pictureCount() const { return m_pictures.size(); }
    std::size_t bytes() const { return m_bytes; }
    std::size_t byteLimit() const { return m_byteLimit; }

private:
    struct Key {
        GlyphId glyph = 0;
        double x = 0, y = 0, width = 0, height = 0; // the target
        double scaleX = 0, scaleY = 0;              // the device scale
        double phaseX = 0, phaseY = 0;              // the device translation less its whole pixels
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const;
    };
    struct Picture {
        QImage image;
        QPoint offset; // the picture's corner less the device translation's whole pixels
        std::list<Key>::iterator use;
    };

    const Picture *pictureFor(const QTransform &device, GlyphId glyph, const QRectF &target) const;
    void keepWithinLimit() const;

    const GlyphImageSource *m_source = nullptr;
    std::size_t m_byteLimit;
    mutable std::unordered_map<Key, Picture, KeyHash> m_pictures;
    mutable std::list<Key> m_uses; // most recently drawn first
    mutable std::size_t m_bytes = 0;
    mutable double m_scaleX = 0, m_scaleY = 0;
    mutable quint64 m_generation = 0;
};

} // namespace zenvok::view
