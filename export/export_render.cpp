#include "export/export_render.h"

#include "platform/emf_paint_device.h"
#include "platform/emf_reader.h"

#include <QPainter>
#include <cmath>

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
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    drawPlan(painter, plan, images);
    return image;
}

QImage rasteriseMetafile(const QByteArray &emf)
{
    EmfDisplayList list;
    try {
        list = parseEmf(emf);
    } catch (const EmfFormatError &) {
        return {};
    }
    const QRectF frame = list.frame;
    if (list.shapes.empty() || frame.isEmpty() || !std::isfinite(frame.width()) || !std::isfinite(frame.height()))
        return {};
    const double w = std::ceil(frame.width());
    const double h = std::ceil(frame.height());
    if (w > double(kMaxBitmapPixels) || h > double(kMaxBitmapPixels) ||
        !bitmapSizeProblem(qint64(w), qint64(h)).isEmpty())
        return {};
    QImage image(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    list.draw(painter, QRectF(0, 0, frame.width(), frame.height()));
    return image;
}

} // namespace zenvok::exporting
