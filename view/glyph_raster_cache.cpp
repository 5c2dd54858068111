/*
 * Serves a wrapped glyph source's drawings to raster painters as kept antialiased pictures.
 * drawGlyph decides for each glyph whether the painter can take a picture. pictureFor finds that
 * picture through the previous paint's sequence or its key, and makePicture draws a missing one on
 * a shared scratch image, trims it and stores it in a slot. Slots are reused through a free list,
 * and keepWithinLimit frees the least recently painted ones. beginPaint opens each paint,
 * advancing the sequence and paint counter; within a glyph run, copies wait in m_held until
 * flushGlyphs, which runs before any slot is freed or the cache cleared.
 */
#include "view/glyph_raster_cache.h"

#include <QPaintEngine>
#include <QPainter>

#include <bit>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zenvok::view {

namespace {

// Untouched pixels around the painted box: antialiasing and one-pixel pens.
constexpr int kMargin = 2;
// A glyph whose picture would take more than this share of the limit is drawn from its vectors.
constexpr std::size_t kLargestShare = 16;
// Pictures wider or higher than this are not kept, whatever the limit.
constexpr double kLargestSide = 4096;
// Far beyond any device, yet with room for pixel arithmetic in int.
constexpr double kFarthest = 1 << 24;

bool finite(const QRectF &r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom());
}

// The smallest part of `area` holding paint (a pixel not wholly clear); empty when none.
QRect paintedPart(const QImage &image, const QRect &area)
{
    // The bounds start inverted (top below bottom, left past right), so an area with no painted
    // row stays inverted and yields an empty QRect; a wholly clear premultiplied pixel reads as 0.
    int top = area.bottom() + 1, bottom = area.top() - 1, left = area.right() + 1, right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = area.left();
        while (first <= area.right() && line[first] == 0)
            ++first;
        if (first > area.right())
            continue;
        int last = area.right();
        // This cannot run past the left edge, because `first` already found a non-zero pixel on
        // this row.
        while (line[last] == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return top <= bottom ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}

} // namespace

std::size_t GlyphRasterCache::KeyHash::operator()(const Key &key) const
{
    // Every bit of every field counts: neighbouring letters may differ in the low bits only.
    uint64_t h = uint64_t(key.glyph);
    // Each double enters through its bit pattern and is mixed into the running value, so keys that
    // differ in one low bit still spread apart.
    for (const double v : {key.x, key.y, key.width, key.height, key.scaleX, key.scaleY, key.phaseX, key.phaseY}) {
        h ^= std::bit_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
    }
    return std::size_t(h);
}

void GlyphRasterCache::beginPaint(const GlyphImageSource *source)
{
    // Keys do not name the source, so a new source empties everything, including both sequences;
    // its first paint then finds pictures by key or draws them.
    if (source != m_source) {
        m_source = source;
        clear();
    }
    // The sequence just drawn becomes the one to follow, and m_paint numbers this paint for the
    // least-recently-painted order.
    m_lastSequence.swap(m_sequence);
    m_sequence.clear();
    m_cursor = 0;
    ++m_paint;
}

std::optional<QRectF> GlyphRasterCache::paintedRect(GlyphId glyph, const QRectF &target) const
{
    return m_source ? m_source->paintedRect(glyph, target) : std::nullopt;
}

quint64 GlyphRasterCache::generation() const
{
    return m_source ? m_source->generation() : 0;
}

// Held copies are flushed first because they name slots about to go. The scratch painter is reset
// before its image so it never outlives the image it paints on.
void GlyphRasterCache::clear() const
{
    flushGlyphs();
    m_scratchPainter.reset();
    m_scratch = QImage();
    m_slots.clear();
    m_freeSlots.clear();
    m_index.clear();
    m_lastSequence.clear();
    m_sequence.clear();
    m_cursor = 0;
    m_bytes = 0;
}

QPainter *GlyphRasterCache::scratchPainter(QSize size) const
{
    // The scratch image only grows, to at least 256 in each side and never below its current size:
    // a first request of 300 by 40 gives 300 by 256, so most glyphs share one image and one open
    // painter.
    if (m_scratch.width() < size.width() || m_scratch.height() < size.height()) {
        m_scratchPainter.reset();
        m_scratch = QImage(std::max(size.width(), std::max(m_scratch.width(), 256)),
                           std::max(size.height(), std::max(m_scratch.height(), 256)), QImage::Format_ARGB32_Premultiplied);
        if (m_scratch.isNull())
            return nullptr;
    }
    if (!m_scratchPainter)
        m_scratchPainter = std::make_unique<QPainter>(&m_scratch);
    return m_scratchPainter->isActive() ? m_scratchPainter.get() : nullptr;
}

void GlyphRasterCache::freeSlot(int32_t slot) const
{
    // The slot stays in m_slots with a null image, which pictureFor's sequence test rejects, and
    // its number goes to the free list for makePicture to reuse.
    Picture &picture = m_slots[std::size_t(slot)];
    m_bytes -= std::size_t(picture.image.sizeInBytes());
    m_index.erase(picture.key);
    picture.image = QImage();
    m_freeSlots.push_back(slot);
}

void GlyphRasterCache::keepWithinLimit(int32_t keep) const
{
    // Past the limit, pictures go oldest-painted first until three quarters of the limit remain,
    // so new pictures do not each cause a sort; with the 64 MiB default that is 48 MiB. The slot
    // just made is never freed.
    if (m_bytes <= m_byteLimit)
        return;
    flushGlyphs(); // the held copies may be among those to go
    std::vector<int32_t> live;
    for (const auto &[key, slot] : m_index)
        if (slot != keep)
            live.push_back(slot);
    std::sort(live.begin(), live.end(),
              [&](int32_t a, int32_t b) { return m_slots[std::size_t(a)].lastPaint < m_slots[std::size_t(b)].lastPaint; });
    for (const int32_t slot : live) {
        if (m_bytes <= m_byteLimit / 4 * 3)
            break;
        freeSlot(slot);
    }
}

int32_t GlyphRasterCache::makePicture(const Key &key, const QTransform &within, GlyphId glyph,
                                      const QRectF &target) const
{
    const std::optional<QRectF> painted = m_source->paintedRect(glyph, target);
    if (!painted)
        return -1;
    const QRectF box = within.mapRect(*painted);
    if (!finite(box) || box.width() > kLargestSide || box.height() > kLargestSide ||
        std::max({std::abs(box.left()), std::abs(box.right()), std::abs(box.top()), std::abs(box.bottom())}) > kFarthest)
        return -1;
    // The box is widened to whole pixels plus kMargin: a box from 10.3 to 20.7 gives pixels 8
    // through 22, 15 wide.
    const QRect pixels(QPoint(int(std::floor(box.left())) - kMargin, int(std::floor(box.top())) - kMargin),
                       QPoint(int(std::ceil(box.right())) + kMargin - 1, int(std::ceil(box.bottom())) + kMargin - 1));
    // Four bytes per pixel are checked against a sixteenth of the limit before drawing: with the
    // default limit a 1024 by 1024 picture is kept, and one pixel more in either side is not.
    if (std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4 > m_byteLimit / kLargestShare)
        return -1;

    Picture picture;
    picture.key = key;
    picture.offset = pixels.topLeft();
    QPainter *painter = scratchPainter(pixels.size());
    if (painter == nullptr)
        return -1;
    // Drawn in the scratch picture's corner under the device's own transform,
    // moved by whole pixels, then copied out: no painter to start per glyph.
    const QRect corner(QPoint(0, 0), pixels.size());
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(corner, Qt::transparent);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setTransform(within * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
    m_source->drawGlyph(*painter, glyph, target);
    painter->resetTransform();
    // Only the painted part is kept: every clear pixel left out is one less
    // to copy on each repaint. A glyph that paints nothing keeps one clear pixel.
    QRect kept = paintedPart(m_scratch, corner);
    if (kept.isEmpty())
        kept = QRect(0, 0, 1, 1);
    // The offset follows the trim, so the trimmed picture lands where its pixels were drawn.
    picture.offset += kept.topLeft();
    picture.image = m_scratch.copy(kept);
    if (picture.image.isNull())
        return -1;
    m_bytes += std::size_t(picture.image.sizeInBytes());
    int32_t slot;
    if (m_freeSlots.empty()) {
        slot = int32_t(m_slots.size());
        m_slots.push_back(std::move(picture));
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_slots[std::size_t(slot)] = std::move(picture);
    }
    m_index.emplace(key, slot);
    // Eviction runs only after the new slot is indexed, and it spares that slot, so the returned
    // slot is still valid.
    keepWithinLimit(slot);
    return slot;
}

int32_t GlyphRasterCache::pictureFor(const QTransform &device, GlyphId glyph, const QRectF &target) const
{
    // The device transform is `within` moved by the whole pixels of its translation.
    const QTransform within(device.m11(), 0, 0, device.m22(), device.dx() - std::floor(device.dx()),
                            device.dy() - std::floor(device.dy()));
    // Only the phase within a pixel enters the key: dx 103.25 gives phase 0.25 at 103 whole
    // pixels, and dx -0.5 gives 0.5 at -1, so scrolling by whole pixels keeps every key.
    const Key key{glyph, target.x(), target.y(), target.width(), target.height(), within.m11(), within.m22(),
                  within.dx(), within.dy()};
    int32_t slot = -1;
    // The cursor advances on every call, matched or not, so after a glyph is inserted or removed,
    // the rest of this paint falls back to key lookups.
    if (m_cursor < m_lastSequence.size()) {
        const int32_t next = m_lastSequence[m_cursor];
        if (next >= 0 && !m_slots[std::size_t(next)].image.isNull() && m_slots[std::size_t(next)].key == key)
            slot = next;
        ++m_cursor;
    }
    if (slot < 0) {
        const auto it = m_index.find(key);
        slot = it != m_index.end() ? it->second : makePicture(key, within, glyph, target);
    }
    // A painter that never starts a paint still keeps a bounded record.
    if (m_sequence.size() < m_slots.size() + 4096)
        m_sequence.push_back(slot);
    if (slot >= 0)
        m_slots[std::size_t(slot)].lastPaint = m_paint;
    return slot;
}

bool GlyphRasterCache::servable(QPainter &painter)
{
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster && painter.device() &&
           painter.device()->devicePixelRatio() == 1;
}

void GlyphRasterCache::beginGlyphRun(QPainter &painter) const
{
    endGlyphRun();
    m_runPainter = &painter;
    m_runServable = servable(painter);
}

void GlyphRasterCache::flushGlyphs() const
{
    if (m_held.empty())
        return;
    QPainter &painter = *m_runPainter;
    const bool world = painter.worldMatrixEnabled(), view = painter.viewTransformEnabled();
    // Both transforms are switched off so each held corner, already in device pixels, is used as
    // is; they are restored for the rest of the paint.
    painter.setWorldMatrixEnabled(false);
    painter.setViewTransformEnabled(false);
    for (const Held &held : m_held)
        painter.drawImage(held.at, m_slots[std::size_t(held.slot)].image);
    painter.setViewTransformEnabled(view);
    painter.setWorldMatrixEnabled(world);
    m_held.clear();
}

void GlyphRasterCache::endGlyphRun() const
{
    flushGlyphs();
    m_runPainter = nullptr;
}

void GlyphRasterCache::drawGlyph(QPainter &painter, GlyphId glyph, const QRectF &target) const
{
    if (!m_source)
        return;
    const bool inRun = &painter == m_runPainter;
    const QTransform device = painter.combinedTransform();
    // Larger translations would overflow the int pixel arithmetic, so such glyphs go to the
    // vectors.
    const bool near = std::abs(device.dx()) < kFarthest && std::abs(device.dy()) < kFarthest;
    // TxScale or less means no rotation, shear or projection, so m11 and m22 are the whole scale.
    // Held copies are flushed before any vector drawing to keep the call order.
    if (!(inRun ? m_runServable : servable(painter)) || !near || device.type() > QTransform::TxScale) {
        flushGlyphs();
        m_source->drawGlyph(painter, glyph, target);
        return;
    }
    // Pictures carry the scale in their pixels, so a zoom or a new source generation empties the
    // cache.
    if (device.m11() != m_scaleX || device.m22() != m_scaleY || m_source->generation() != m_generation) {
        clear();
        m_scaleX = device.m11();
        m_scaleY = device.m22();
        m_generation = m_source->generation();
    }
    const int32_t slot = pictureFor(device, glyph, target);
    if (slot < 0) {
        flushGlyphs();
        m_source->drawGlyph(painter, glyph, target);
        return;
    }
    const Picture &picture = m_slots[std::size_t(slot)];
    const QPoint at = QPoint(int(std::floor(device.dx())), int(std::floor(device.dy()))) + picture.offset;
    if (inRun) {
        m_held.push_back(Held{at, slot});
        return;
    }
    const bool world = painter.worldMatrixEnabled(), view = painter.viewTransformEnabled();
    painter.setWorldMatrixEnabled(false);
    painter.setViewTransformEnabled(false);
    painter.drawImage(at, picture.image);
    painter.setViewTransformEnabled(view);
    painter.setWorldMatrixEnabled(world);
}

} // namespace zenvok::view
