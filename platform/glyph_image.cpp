#include "platform/glyph_image.h"

#include "platform/emf_reader.h"

#include <QFile>

namespace zenvok {

GlyphImage GlyphImage::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    // size() is 0 for devices and pipes, so the reading itself stops at the cap too.
    if (file.size() > kMaxEmfFileSize)
        return failed(QStringLiteral("%1 is too large for a drawing").arg(path));
    QByteArray bytes;
    if (!file.isSequential())
        bytes = file.readAll(); // a regular file: its size is known and within the cap
    while (file.isSequential()) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > kMaxEmfFileSize)
            return failed(QStringLiteral("%1 is too large for a drawing").arg(path));
    }
    GlyphImage image = fromBytes(bytes);
    if (!image.isLoaded())
        image.m_error = path + QStringLiteral(": ") + image.m_error;
    return image;
}

GlyphImage GlyphImage::fromBytes(QByteArrayView bytes)
{
    GlyphImage image;
    try {
        image.m_list = parseEmf(bytes);
    } catch (const EmfFormatError &e) {
        image.m_error = QString::fromUtf8(e.what());
    } catch (const std::bad_alloc &) {
        image.m_error = QStringLiteral("out of memory");
    }
    return image;
}

GlyphImage GlyphImage::failed(const QString &reason)
{
    GlyphImage image;
    image.m_error = reason.isEmpty() ? QStringLiteral("not loaded") : reason;
    return image;
}

void GlyphImage::draw(QPainter &painter, const QRectF &target) const
{
    if (m_list)
        m_list->draw(painter, target);
}

} // namespace zenvok
