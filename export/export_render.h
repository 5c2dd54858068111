#pragma once
// The two render targets of the exports: a metafile recorded through the EMF
// paint device, and a transparent 32-bit bitmap; and the turning of a
// recorded metafile into pixels for the PNG and converter exports.
#include "export/converter_picture.h"
#include "export/export_plan.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zenvok::exporting {

// How the metafile's drawing surface is set up. Text mode puts the window
// origin at (500, 500), so the picture is recorded 500 units up and left of
// the placement; the anisotropic set-up has no extents and records it as placed.
enum class MetafileSetup { TextMode, Anisotropic };

// The window origin of the text-mode set-up.
constexpr double kTextModeOrigin = 500.0;

// The largest bitmap we make: 2^28 pixels (1 GiB at four bytes a pixel).
// Larger sizes are refused rather than left to fail inside the allocator.
constexpr qint64 kMaxBitmapPixels = qint64(1) << 28;

// Records the plan into an enhanced metafile with the given description (an
// application name, no picture name). The frame is the box of what was drawn;
// an empty plan gives a valid, empty metafile.
QByteArray recordMetafile(const std::vector<GlyphDraw> &plan, const GlyphImageSource *images, MetafileSetup setup,
                          const QString &description);

// A width x height bitmap, fully transparent, with the plan drawn in pixels
// (antialiased, smooth scaling). A null image when a side is below one pixel
// or the size is above kMaxBitmapPixels.
QImage renderBitmap(const std::vector<GlyphDraw> &plan, const GlyphImageSource *images, int width, int height);

// The metafile's picture at one metafile unit per pixel, on a transparent
// ground: the frame fills the image. A null image when the bytes are no
// metafile, the picture is empty or the size is refused as above.
QImage rasteriseMetafile(const QByteArray &emf);

// The size of the metafile's frame in its units; empty when the bytes are no
// metafile or hold no picture.
QSizeF metafileFrameSize(const QByteArray &emf);

// The converter's picture: opaque white (paper, as PostScript and PDF have no
// transparency), the metafile's frame drawn onto picture.drawing, and the
// picture's density stated as its resolution. A null image when the bytes
// hold no picture or the size is refused as above.
QImage renderForConverter(const QByteArray &emf, const ConverterPicture &picture);

// Why a bitmap of that size cannot be made, or empty when it can.
QString bitmapSizeProblem(qint64 width, qint64 height);

} // namespace zenvok::exporting
