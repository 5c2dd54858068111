/*
 * Builds the export folder's path and performs the exports' file writes. Each writer goes through
 * QSaveFile, which writes a temporary file and replaces the destination only on commit, so any
 * early return leaves an existing file as it was. Every failure returns false and, when the caller
 * passes an error pointer, a message with the path and the device's error text.
 */
#include "export/export_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace zenvok::exporting {

QString defaultExportFolder()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("ZenvokExport"));
}

bool ensureFolder(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    // A plain file already at that path fails at once, because mkpath cannot turn it into a
    // folder.
    if (info.exists() || !QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("The export folder \"%1\" could not be created.").arg(folder);
        return false;
    }
    return true;
}

namespace {

// Stores the message only when the caller asked for one, and returns false so each failure is a
// single return statement.
bool failed(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool writeFileWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(error, QStringLiteral("\"%1\" could not be written: %2").arg(path, file.errorString()));
    // A short write and a failed commit both leave the temporary file uncommitted, and QSaveFile
    // discards it, so the destination is untouched.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return failed(error, QStringLiteral("\"%1\" could not be written: %2").arg(path, file.errorString()));
    return true;
}

bool pngEncoderAvailable()
{
    return QImageWriter::supportedImageFormats().contains(QByteArrayLiteral("png"));
}

bool writePngWhole(const QString &path, const QImage &image, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(error, QStringLiteral("\"%1\" could not be written: %2").arg(path, file.errorString()));
    QImageWriter writer(&file, "png");
    if (!writer.write(image))
        return failed(error, QStringLiteral("\"%1\" could not be written as PNG: %2").arg(path, writer.errorString()));
    if (!file.commit())
        return failed(error, QStringLiteral("\"%1\" could not be written: %2").arg(path, file.errorString()));
    return true;
}

bool copyFileWhole(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return failed(error, QStringLiteral("\"%1\" could not be read: %2").arg(from, source.errorString()));
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return failed(error, QStringLiteral("\"%1\" could not be written: %2").arg(to, target.errorString()));
    // Copies one mebibyte at a time so a large source never sits in memory whole.
    constexpr qint64 kChunk = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        // A read error shows up as an empty chunk and aborts before commit, so nothing reaches the
        // destination.
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            return failed(error, QStringLiteral("\"%1\" could not be read: %2").arg(from, source.errorString()));
        if (target.write(chunk) != chunk.size())
            return failed(error, QStringLiteral("\"%1\" could not be written: %2").arg(to, target.errorString()));
    }
    if (!target.commit())
        return failed(error, QStringLiteral("\"%1\" could not be written: %2").arg(to, target.errorString()));
    return true;
}

QString timeStamp(const QDateTime &localTime)
{
    // The value is formatted in whatever time spec it carries, so callers must pass local time;
    // "yy" keeps only the year's last two digits.
    return localTime.toString(QStringLiteral("yyMMddHHmmss"));
}

} // namespace zenvok::exporting
