#pragma once
// The picture handed to the converter, worked out without any window: how
// many pixels it has, where the metafile's drawing lands in it, and the
// resolution it states. The drawing keeps its physical size: the selection
// as the page shows it at 100 % zoom, kPageUnitsPerInch page units to the
// inch. The density (pixels per inch) only chooses how many pixels that
// size gets, and is lowered where the picture would pass the converter's
// caps (converter_policy.h), so the converter always accepts it.
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace zenvok::exporting {

constexpr double kPageUnitsPerInch = 96.0;
// The density of the PDF exports at the qualities without one of their own:
// ImageMagick's own for a drawing that states none.
constexpr double kDefaultPdfDensity = 72.0;
// The PostScript page: 595 x 792 pt, the area A4 and US Letter paper share,
// with half-inch margins, at a printer's 300 pixels per inch.
constexpr double kPaperWidthPt = 595.0;
constexpr double kPaperHeightPt = 792.0;
constexpr double kPaperMarginPt = 36.0;
constexpr double kPostScriptDensity = 300.0;

struct ConverterPicture {
    QSize pixels;       // the whole picture
    QRectF drawing;     // where the metafile's frame lands, in pixels
    double density = 0; // pixels per inch, in both directions
};

// Metafile units to the inch of the drawing: the metafile is `targetWidth`
// units wide where the selection is `extentWidth` page units wide. Zero when
// either is not a positive finite number.
double metafileUnitsPerInch(float targetWidth, float extentWidth);

// The drawing alone, at `density` or at the highest density below it that
// the converter accepts. An empty picture when the frame or a number is empty.
ConverterPicture pictureAtDensity(const QSizeF &frame, double unitsPerInch, double density);

// The PostScript page: the drawing keeps its physical size where it fits
// within the margins and is otherwise scaled down to fit, its aspect kept;
// it is centred across the page and set at the top margin.
ConverterPicture pictureOnPaper(const QSizeF &frame, double unitsPerInch);

} // namespace zenvok::exporting
