/*
 * Produces the exported pictures: a metafile recorded from a glyph plan, a transparent bitmap
 * drawn from the same plan, and bitmaps made by parsing a recorded metafile back into shapes. The
 * metafile paths share pictureOf, which rejects pictures that do not parse or are empty, and
 * bitmapOf, which refuses oversized pictures before allocating anything.
 */
#include "export/export_render.h"

#include "platform/emf_paint_device.h"
#include "platform/emf_reader.h"

#include <QPainter>
#include <cmath>
#include <optional>

namespace zenvok::exporting {

QByteArray recordMetafile(const std::vector<GlyphDraw> &plan, const GlyphImageSource *images, MetafileSetup setup,
                          const QString &description)
{
    EmfPaintDevice device;
    {
        QPainter painter(&device);
        // Nearest-neighbour scaling and antialiased edges, as the screen draws glyphs.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (setup == MetafileSetup::TextMode)
            painter.translate(-kTextModeOrigin, -kTextModeOrigin);
        drawPlan(painter, plan, images);
    }
    device.writer().setDescription(description);
    return device.writer().toBytes();
}

QString bitmapSizeProblem(qint64 width, qint64 height)
{
    if (width < 1 || height < 1)
        return QStringLiteral("The picture would be %1 by %2 pixels; it needs at least one pixel each way.")
            .arg(width)
            .arg(height);
    // Dividing instead of multiplying keeps the test from overflowing; height is at least one
    // here. Example: 20000 x 20000 gives 2^28 / 20000 = 13421, and 20000 > 13421, so it is
    // refused.
    if (width > kMaxBitmapPixels / height)
        return QStringLiteral("The picture would be %1 by %2 pixels, more than this program can hold in memory. "
                              "Lower the export quality or export a smaller part of the page.")
            .arg(width)
            .arg(height);
    return {};
}

QImage renderBitmap(const std::vector<GlyphDraw> &plan, const GlyphImageSource *images, int width, int height)
{
    if (!bitmapSizeProblem(width, height).isEmpty())
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The image can still be null when allocation fails within the limit.
    if (image.isNull())
        return {};
    // A new QImage holds uninitialised pixels, so it is cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Unlike the metafile, the bitmap scales glyph images smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    drawPlan(painter, plan, images);
    return image;
}

namespace {

// The metafile's shapes, when it holds a picture with a usable frame.
std::optional<EmfDisplayList> pictureOf(const QByteArray &emf)
{
    EmfDisplayList list;
    try {
        list = parseEmf(emf);
    } catch (const EmfFormatError &) {
        return std::nullopt;
    }
    const QRectF frame = list.frame;
    if (list.shapes.empty() || frame.isEmpty() || !std::isfinite(frame.width()) || !std::isfinite(frame.height()))
        return std::nullopt;
    return list;
}

// A w x h bitmap filled with `ground`; null when the size is refused.
QImage bitmapOf(double w, double h, QImage::Format format, const QColor &ground)
{
    // The negated test also refuses NaN sides. Each side is checked against the limit before the
    // casts, so the casts stay in range.
    if (!(w >= 1.0 && h >= 1.0) || w > double(kMaxBitmapPixels) || h > double(kMaxBitmapPixels) ||
        !bitmapSizeProblem(qint64(w), qint64(h)).isEmpty())
        return {};
    QImage image(int(w), int(h), format);
    if (!image.isNull())
        image.fill(ground);
    return image;
}

} // namespace

QImage rasteriseMetafile(const QByteArray &emf)
{
    const auto list = pictureOf(emf);
    if (!list)
        return {};
    const QRectF frame = list->frame;
    // Sides are rounded up: a 100.2 x 50 frame gives a 101 x 50 image. The frame is drawn at its
    // exact size from the origin, so the extra fraction of a pixel stays transparent.
    QImage image = bitmapOf(std::ceil(frame.width()), std::ceil(frame.height()), QImage::Format_ARGB32_Premultiplied,
                            Qt::transparent);
    if (image.isNull())
        return {};
    QPainter painter(&image);
    list->draw(painter, QRectF(0, 0, frame.width(), frame.height()));
    return image;
}

QSizeF metafileFrameSize(const QByteArray &emf)
{
    const auto list = pictureOf(emf);
    return list ? list->frame.size() : QSizeF();
}

QImage renderForConverter(const QByteArray &emf, const ConverterPicture &picture)
{
    const auto list = pictureOf(emf);
    if (!list)
        return {};
    QImage image = bitmapOf(picture.pixels.width(), picture.pixels.height(), QImage::Format_RGB32, Qt::white);
    if (image.isNull())
        return {};
    constexpr double kInchesPerMetre = 1.0 / 0.0254;
    // Density is in dots per inch. For example, 300 gives 300 / 0.0254 = 11811.02, rounded to
    // 11811 dots per metre.
    const int dotsPerMetre = int(std::lround(picture.density * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    list->draw(painter, picture.drawing);
    return image;
}

} // namespace zenvok::exporting
