/*
 * Sizes the converter's picture: at a density lowered to the converter's caps, or centred on a
 * fixed PostScript page.
 */
#include "export/converter_picture.h"

#include "export/converter_policy.h"

#include <algorithm>
#include <cmath>

namespace zenvok::exporting {

namespace {

constexpr double kPointsPerInch = 72.0;

bool positive(double v)
{
    return v > 0.0 && std::isfinite(v);
}

} // namespace

double metafileUnitsPerInch(float targetWidth, float extentWidth)
{
    // Example: 1920 metafile units over 480 page units gives 96 x 4 = 384 units per inch; the
    // ratio is checked because it can overflow or underflow.
    const double ratio = double(targetWidth) / double(extentWidth);
    return positive(targetWidth) && positive(extentWidth) && positive(ratio) ? kPageUnitsPerInch * ratio : 0.0;
}

ConverterPicture pictureAtDensity(const QSizeF &frame, double unitsPerInch, double density)
{
    if (!positive(frame.width()) || !positive(frame.height()) || !positive(unitsPerInch) || !positive(density))
        return {};
    const double inchesW = frame.width() / unitsPerInch;
    const double inchesH = frame.height() / unitsPerInch;
    // The highest density whose picture stays within the caps, rounded pixels included.
    const double fits = std::min({double(kConverterMaxSide) / inchesW, double(kConverterMaxSide) / inchesH,
                                  std::sqrt(double(kConverterMaxPixels) / (inchesW * inchesH))});
    // Example: 10 by 5 inches at 3000 ppi gives fits = min(1600, 3200, 1600), so 1600 ppi and
    // 16000 by 8000 pixels.
    const bool capped = density > fits;
    const double d = capped ? fits : density;
    const auto side = [capped](double exact) {
        // Capped sides round down so the caps hold; others round up to cover the drawing, with a
        // tolerance so 800.0000000001 stays 800.
        const double whole = capped ? std::floor(exact) : std::ceil(exact - 1e-9);
        return int(std::clamp(whole, 1.0, double(kConverterMaxSide)));
    };
    ConverterPicture picture;
    picture.pixels = QSize(side(inchesW * d), side(inchesH * d));
    picture.drawing = QRectF(0, 0, inchesW * d, inchesH * d);
    picture.density = d;
    return picture;
}

ConverterPicture pictureOnPaper(const QSizeF &frame, double unitsPerInch)
{
    if (!positive(frame.width()) || !positive(frame.height()) || !positive(unitsPerInch))
        return {};
    const double d = kPostScriptDensity;
    const double toPixels = d / kPointsPerInch;
    const double roomW = (kPaperWidthPt - 2 * kPaperMarginPt) * toPixels;
    const double roomH = (kPaperHeightPt - 2 * kPaperMarginPt) * toPixels;
    const double ownW = frame.width() / unitsPerInch * d;
    const double ownH = frame.height() / unitsPerInch * d;
    // Never enlarged. Example: 10 by 5 inches is 3000 by 1500 pixels; the room is 2179 by 3000, so
    // scale 0.726 gives 2179 by 1090 on the 2479 by 3300 page, at x 150, y 150.
    const double scale = std::min({1.0, roomW / ownW, roomH / ownH});
    ConverterPicture picture;
    picture.pixels = QSize(int(std::lround(kPaperWidthPt * toPixels)), int(std::lround(kPaperHeightPt * toPixels)));
    const double w = ownW * scale;
    const double h = ownH * scale;
    picture.drawing = QRectF((picture.pixels.width() - w) / 2, kPaperMarginPt * toPixels, w, h);
    picture.density = d;
    return picture;
}

} // namespace zenvok::exporting
