#pragma once
// The file steps of the exports: the export folder, and writing or copying a
// result to its destination so that the destination is replaced whole or not
// at all (a failed write leaves a file that was there untouched).
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

namespace zenvok::exporting {

// The one fixed export folder: "ZenvokExport" in the user's home folder.
QString defaultExportFolder();

// Creates the folder (and its parents) when it is missing. False, with a
// message for the user, when it cannot be made.
bool ensureFolder(const QString &folder, QString *error);

// Writes the bytes to `path` through a temporary file beside it, then puts it in place.
bool writeFileWhole(const QString &path, const QByteArray &bytes, QString *error);
// Whether the image writers can write PNG at all.
bool pngEncoderAvailable();
// Encodes the image as PNG straight into `path`, the same way.
bool writePngWhole(const QString &path, const QImage &image, QString *error);
// Copies `from` to `to` the same way.
bool copyFileWhole(const QString &from, const QString &to, QString *error);

// The local date and time as twelve digits: year, month, day, hour (24-hour
// clock), minute and second, two digits each.
QString timeStamp(const QDateTime &localTime);

} // namespace zenvok::exporting
