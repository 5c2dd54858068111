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

} // namespace

std::size_t GlyphRasterCache::KeyHash::operator()(const Key &key) const
{
    // Every bit of every field counts: neighbouring letters may differ in the low bits only.
    uint64_t h = uint64_t(key.glyph);
    for (const double v : {key.x, key.y, key.width, key.height, key.scaleX, key.scaleY, key.phaseX, key.phaseY}) {
        h ^= std::bit_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
    }
    return std::size_t(h);
}

void GlyphRasterCache::setSource(const GlyphImageSource *source)
{
    if (source == m_source)
        return;
    m_source = source;
    clear();
}

std::optional<QRectF> GlyphRasterCache::paintedRect(GlyphId glyph, const QRectF &target) const
{
    return m_source ? m_source->paintedRect(glyph, target) : std::nullopt;
}

quint64 GlyphRasterCache::generation() const
{
    return m_source ? m_source->generation() : 0;
}

void GlyphRasterCache::clear() const
{
    m_pictures.clear();
    m_uses.clear();
    m_bytes = 0;
}

void GlyphRasterCache::keepWithinLimit() const
{
    while (m_bytes > m_byteLimit && !m_uses.empty()) {
        const auto it = m_pictures.find(m_uses.back());
        m_bytes -= std::size_t(it->second.image.sizeInBytes());
        m_pictures.erase(it);
        m_uses.pop_back();
    }
}

const GlyphRasterCache::Picture *GlyphRasterCache::pictureFor(const QTransform &device, GlyphId glyph,
                                                              const QRectF &target) const
{
    // The device transform is `within` moved by the whole pixels of its translation.
    const QPointF whole(std::floor(device.dx()), std::floor(device.dy()));
    const QTransform within(device.m11(), 0, 0, device.m22(), device.dx() - whole.x(), device.dy() - whole.y());
    const Key key{glyph, target.x(), target.y(), target.width(), target.height(), within.m11(), within.m22(),
                  within.dx(), within.dy()};
    if (const auto it = m_pictures.find(key); it != m_pictures.end()) {
        m_uses.splice(m_uses.begin(), m_uses, it->second.use);
        return &it->second;
    }

    const std::optional<QRectF> painted = m_source->paintedRect(glyph, target);
    if (!painted)
        return nullptr;
    const QRectF box = within.mapRect(*painted);
    if (!finite(box) || box.width() > kLargestSide || box.height() > kLargestSide ||
        std::max({std::abs(box.left()), std::abs(box.right()), std::abs(box.top()), std::abs(box.bottom())}) > kFarthest)
        return nullptr;
    const QRect pixels(QPoint(int(std::floor(box.left())) - kMargin, int(std::floor(box.top())) - kMargin),
                       QPoint(int(std::ceil(box.right())) + kMargin - 1, int(std::ceil(box.bottom())) + kMargin - 1));
    if (std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4 > m_byteLimit / kLargestShare)
        return nullptr;

    Picture picture;
    picture.offset = pixels.topLeft();
    picture.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.image.isNull())
        return nullptr;
    picture.image.fill(Qt::transparent);
    {
        // The device's own transform, moved by whole pixels onto the picture.
        QPainter painter(&picture.image);
        painter.setTransform(within * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        m_source->drawGlyph(painter, glyph, target);
    }
    m_uses.push_front(key);
    picture.use = m_uses.begin();
    m_bytes += std::size_t(picture.image.sizeInBytes());
    const Picture *kept = &m_pictures.emplace(key, std::move(picture)).first->second;
    keepWithinLimit(); // never the newest: it is far below the limit
    return kept;
}

void GlyphRasterCache::drawGlyph(QPainter &painter, GlyphId glyph, const QRectF &target) const
{
    if (!m_source)
        return;
    const QTransform device = painter.combinedTransform();
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const bool near = std::abs(device.dx()) < kFarthest && std::abs(device.dy()) < kFarthest;
    if (!raster || !near || device.type() > QTransform::TxScale || !painter.device() ||
        painter.device()->devicePixelRatio() != 1) {
        m_source->drawGlyph(painter, glyph, target);
        return;
    }
    if (device.m11() != m_scaleX || device.m22() != m_scaleY || m_source->generation() != m_generation) {
        clear();
        m_scaleX = device.m11();
        m_scaleY = device.m22();
        m_generation = m_source->generation();
    }
    const Picture *picture = pictureFor(device, glyph, target);
    if (!picture) {
        m_source->drawGlyph(painter, glyph, target);
        return;
    }
    const QPoint at = QPoint(int(std::floor(device.dx())), int(std::floor(device.dy()))) + picture->offset;
    const bool world = painter.worldMatrixEnabled(), view = painter.viewTransformEnabled();
    painter.setWorldMatrixEnabled(false);
    painter.setViewTransformEnabled(false);
    painter.drawImage(at, picture->image);
    painter.setViewTransformEnabled(view);
    painter.setWorldMatrixEnabled(world);
}

} // namespace zenvok::view
