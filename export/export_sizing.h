#pragma once
// The sizes of an exported picture, free of any window: the export quality's
// bands, the extent of the selection bounds worked out from their client
// pixels, and the ladders that turn quality and extent into the drawing's
// target width (metafiles) or target size (bitmaps). All single precision.
#include "platform/settings_keys.h"
#include "view/selection_bounds.h"
#include "view/zoom_math.h"

#include <optional>

namespace zenvok::exporting {

// The default export quality, and the slider's range in the quality dialog.
constexpr int kDefaultQuality = settings::kExportQuality.defaultValue;

// The band of a quality: 0 for up to 100 (zero and negative values too),
// 1 for 101 to 200, ... 7 for 701 to 800, 8 for 801 to 1100, 9 above 1100.
int qualityBand(int quality);

// The selection's width m and height n in logical units, taken back from
// its client bounds through the zoom: X(c) = (sx + c) * bx / zx per axis.
struct Extent {
    float m = 0.0f;
    float n = 0.0f;
};
Extent boundsExtent(const view::ClientBounds &client, const view::ZoomAxis &x, const view::ZoomAxis &y);

// Metafile width of the toolbar EMF and PNG exports: (m * k) * 3, reduced by
// 1.8 up to five times while above 8000 when m is above 1000/3.
float ladderA(int quality, float m);
// Metafile width of the EPS exports: (m * k) * 3, reduced by 1.8 up to five
// times while above 9000 when m is above 375.
float ladderB(int quality, float m);
// Metafile width of the PDF and PostScript exports: 3 m at every quality.
float factor3(float m);

struct TargetSize {
    float width = 0.0f;
    float height = 0.0f;
};
// Bitmap size of the PNG export with a chosen path: (|m| * k) * 3 by (|n| * k) * 3,
// both reduced by 1.6 up to ten times while either side is above 15000.
TargetSize ladderD(int quality, float m, float n);
// Metafile size of the EMF export with a chosen path: as ladder D with the
// multiplier 5 and the limit 40000.
TargetSize ladderE(int quality, float m, float n);

// The converter's density for the PDF exports: none up to 100, then 150 to
// 500 in steps of 50 per band, 500 from 801 on.
std::optional<int> pdfDensity(int quality);

// A float size truncated toward zero to whole pixels, as a bitmap is made.
int truncatePixels(float value);

} // namespace zenvok::exporting
