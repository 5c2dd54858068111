#pragma once
// Paints the page: the light grid, every visible letter's glyph and secondary
// glyph from the glyph images, the markers of selected letters and of letters
// with alternative shapes, the selection rectangle, the resize box with its
// handles and the guide lines. Glyphs and grid are drawn in logical units
// through the painter's prepared mapping; markers and lines in client pixels.
#include "view/selection_bounds.h"
#include "view/zoom_math.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QVector>
#include <cstdint>
#include <optional>
#include <vector>

class GlyphImageSource;
class QPainter;

namespace zenvok::view {

// A colour given as 0x00BBGGRR, red in the low byte.
QColor colourFromColorRef(uint32_t colorRef);

// The dashes of a dotted line on screen, in pixels: three on, three off.
inline const QVector<qreal> &dottedDashes()
{
    static const QVector<qreal> dashes = {3, 3};
    return dashes;
}

namespace colours {
constexpr uint32_t kGrid = 0xE6E6E6;
constexpr uint32_t kSelected = 0x0000FF;       // red: selected letters, secondary glyphs, selection rectangle
constexpr uint32_t kAlternatives = 0x00B600;   // green: the letter has alternative shapes
constexpr uint32_t kPair = 0xFF28FF;           // magenta: a pair alternative only
constexpr uint32_t kPairAndAlternatives = 0x008CFF; // orange: both
constexpr uint32_t kResizeBox = 0xFF0000;      // blue
constexpr uint32_t kResizeHandle = 0x000000;   // black
constexpr uint32_t kGuide = 0xFF0000;          // blue
} // namespace colours

struct PageDrawState {
    const Page *page = nullptr;
    QSize pageSize;           // logical page size
    ZoomAxis x;               // the conversion, with the scroll offset read once
    ZoomAxis y;
    float zoom = 1.0f;
    QRect visible;            // the client pixels being painted; letters wholly outside are skipped
    QRegion region;           // when not empty, the part of them to repaint; letters off it are skipped
    bool movingSel = false;
    bool resizeBox = false;
    bool resizing = false;
    bool showChangeables = false;
    bool showSelRect = false;
    bool dotDrag = false;
    LogicalBounds selection;
    const std::vector<QPoint> *guides = nullptr;
};

// Draws the page on a painter prepared with the zoomed mapping. Returns the
// selection's client bounds when the selection rectangle or the resize box was drawn.
std::optional<ClientBounds> drawPage(QPainter &painter, const PageDrawState &state, const GlyphImageSource *images,
                                     MetricsLookup metrics);

} // namespace zenvok::view
