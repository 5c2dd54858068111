/*
 * Loads an EMF drawing into a GlyphImage that holds either a display list or an error message.
 * Format errors and running out of memory are reported as messages rather than thrown. fromFile
 * checks that the path is a regular file within the size limit before reading it, then hands the
 * bytes to fromBytes and puts the path in front of any error. draw does nothing for an image
 * without a display list.
 */
#include "platform/glyph_image.h"

#include "platform/emf_reader.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zenvok {

GlyphImage GlyphImage::fromFile(const QString &path)
{
    // Opened without blocking and then checked to be a regular file: opening a
    // named pipe (or a device) waits for a writer that never comes, and would
    // hang the program's start.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // With AutoCloseHandle, QFile closes fd on every later return. Only a failed open has to close
    // it by hand.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return failed(QStringLiteral("%1 is not a regular file").arg(path));
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (file.size() > kMaxEmfFileSize)
        return failed(QStringLiteral("%1 is too large for a drawing").arg(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    GlyphImage image = fromBytes(bytes);
    if (!image.isLoaded())
        image.m_error = path + QStringLiteral(": ") + image.m_error;
    return image;
}

GlyphImage GlyphImage::fromBytes(QByteArrayView bytes)
{
    GlyphImage image;
    // Only EmfFormatError and std::bad_alloc are caught; any other exception passes to the caller.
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
    // An empty reason is replaced, so a failed image always carries a message.
    image.m_error = reason.isEmpty() ? QStringLiteral("not loaded") : reason;
    return image;
}

void GlyphImage::draw(QPainter &painter, const QRectF &target) const
{
    if (m_list)
        m_list->draw(painter, target);
}

} // namespace zenvok
