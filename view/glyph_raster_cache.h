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
// Within a glyph run (the page's letters) the copies are held back and put
// on the painter together, its transform set aside once for all of them
// rather than once per glyph.
//
// A repaint draws the same letters in the same order as the paint before it,
// so each glyph first checks the next picture of that paint's sequence, and
// looks its key up only when that is not it.
//
// Memory is bounded: past the limit, the pictures least recently painted go
// first (down to three quarters of the limit). A new device scale (a zoom) or
// a new generation of the source's drawings (a catalogue reload) empties the
// cache. Painters that rotate or shear, devices with a pixel ratio other than
// 1, and glyphs too large to keep are drawn from the vectors, as are all
// exports (they do not use this cache).
#include "view/view_frame.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zenvok::view {

class GlyphRasterCache : public GlyphImageSource {
public:
    static constexpr std::size_t kDefaultByteLimit = 64u << 20;

    explicit GlyphRasterCache(std::size_t byteLimit = kDefaultByteLimit) : m_byteLimit(byteLimit) {}

    // A paint starts, taking its glyphs from `source`; a different source
    // empties the cache.
    void beginPaint(const GlyphImageSource *source);
    const GlyphImageSource *source() const { return m_source; }

    void drawGlyph(QPainter &painter, GlyphId glyph, const QRectF &target) const override;
    std::optional<QRectF> paintedRect(GlyphId glyph, const QRectF &target) const override;
    quint64 generation() const override;
    void beginGlyphRun(QPainter &painter) const override;
    void flushGlyphs() const override;
    void endGlyphRun() const override;

    void clear() const;
    std::size_t pictureCount() const { return m_index.size(); }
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
        Key key;
        QImage image;  // null: a free slot
        QPoint offset; // the picture's corner less the device translation's whole pixels
        uint64_t lastPaint = 0;
    };

    struct Held {
        QPoint at; // the picture's corner in device pixels
        int32_t slot;
    };

    // Whether pictures can stand for the vectors on this painter's device.
    static bool servable(QPainter &painter);
    // The slot of the picture for the glyph at `target`, made when missing; -1 when it cannot be kept.
    int32_t pictureFor(const QTransform &device, GlyphId glyph, const QRectF &target) const;
    int32_t makePicture(const Key &key, const QTransform &within, GlyphId glyph, const QRectF &target) const;
    void keepWithinLimit(int32_t keep) const;
    void freeSlot(int32_t slot) const;
    // A painter kept open on a scratch picture at least `size` large; null when there is none.
    QPainter *scratchPainter(QSize size) const;

    const GlyphImageSource *m_source = nullptr;
    std::size_t m_byteLimit;
    mutable std::vector<Picture> m_slots;
    mutable std::vector<int32_t> m_freeSlots;
    mutable std::unordered_map<Key, int32_t, KeyHash> m_index;
    mutable std::vector<int32_t> m_lastSequence; // the slots the previous paint drew, in order
    mutable std::vector<int32_t> m_sequence;     // those of this paint so far
    mutable std::size_t m_cursor = 0;            // where this paint is in the previous one
    mutable uint64_t m_paint = 0;
    mutable std::size_t m_bytes = 0;
    mutable double m_scaleX = 0, m_scaleY = 0;
    mutable quint64 m_generation = 0;
    mutable QPainter *m_runPainter = nullptr; // the painter of the glyph run, while one is open
    mutable bool m_runServable = false;
    mutable std::vector<Held> m_held; // copies not yet put on the run's painter, in order
    mutable QImage m_scratch;
    mutable std::unique_ptr<QPainter> m_scratchPainter; // declared after m_scratch: ends before it goes
};

} // namespace zenvok::view
