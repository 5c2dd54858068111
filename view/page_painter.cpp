/*
 * Paints the page onto a QPainter in one pass: the grid, then each shown letter's glyph and
 * secondary glyph with their markers, then the selection or resize box with its handles, then the
 * guide lines. Glyphs are drawn in page units with the view transform on, inside one GlyphRun.
 * Before drawing, each marker flushes the pending glyphs and turns the transform off, so outlines
 * land above the glyphs in client pixels. Every outline goes through outline(), which clamps and
 * orders the box and skips empty ones. drawPage returns the client box of the selection when it
 * drew one.
 */
#include "view/page_painter.h"

#include "view/view_frame.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zenvok::view {

namespace {

// Grid spacing in page units, drawn with the view transform on.
constexpr int kGridStepX = 80;
constexpr int kGridStepY = 40;
// Each handle spans 20 by 10 client pixels around the middle of the box's top or bottom edge.
constexpr int kHandleHalfWidth = 10;
constexpr int kHandleHalfHeight = 5;

QPen makePen(uint32_t colorRef, Qt::PenStyle style, int width = 0)
{
    QPen pen(colourFromColorRef(colorRef));
    pen.setWidth(width);
    // Cosmetic, so the line keeps its pixel width whatever the view transform scales by.
    pen.setCosmetic(true);
    // Dotted pens take their dash pattern from dottedDashes rather than from Qt's DotLine style.
    if (style == Qt::DotLine)
        pen.setDashPattern(dottedDashes());
    else
        pen.setStyle(style);
    return pen;
}

// One pen per outline kind; drawPage builds them once as a static.
struct Pens {
    QPen grid = makePen(colours::kGrid, Qt::DotLine);
    QPen selected = makePen(colours::kSelected, Qt::DotLine);
    QPen alternatives = makePen(colours::kAlternatives, Qt::SolidLine);
    QPen pair = makePen(colours::kPair, Qt::SolidLine);
    QPen pairAndAlternatives = makePen(colours::kPairAndAlternatives, Qt::SolidLine, 1);
    QPen resizeBox = makePen(colours::kResizeBox, Qt::DotLine);
    QPen handle = makePen(colours::kResizeHandle, Qt::SolidLine);
    QPen guide = makePen(colours::kGuide, Qt::SolidLine);
};

// An outline as the platform's Rectangle draws it with a hollow brush: the
// pixels from left to right - 1 and from top to bottom - 1.
// Far beyond any screen, yet with room for rectangle arithmetic in int.
constexpr int kFarthestPixel = 1 << 24;

void outline(QPainter &painter, const QPen &pen, int left, int top, int right, int bottom)
{
    // Clamped first so the subtractions below stay inside int.
    left = std::clamp(left, -kFarthestPixel, kFarthestPixel);
    top = std::clamp(top, -kFarthestPixel, kFarthestPixel);
    right = std::clamp(right, -kFarthestPixel, kFarthestPixel);
    bottom = std::clamp(bottom, -kFarthestPixel, kFarthestPixel);
    // Reversed edges are swapped, so a box dragged up or left still draws.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // A box less than one pixel wide or high draws nothing.
    if (right - left < 1 || bottom - top < 1)
        return;
    painter.setPen(pen);
    // With a one-pixel aliased pen, a rectangle of width right - left - 1 covers pixels left to
    // right - 1. For example, left 10 and right 14 draw columns 10 to 13.
    painter.drawRect(QRectF(left, top, static_cast<qreal>(right - left - 1), static_cast<qreal>(bottom - top - 1)));
}

void outline(QPainter &painter, const QPen &pen, const ClientBounds &box)
{
    outline(painter, pen, truncateToInt(box.left), truncateToInt(box.top), truncateToInt(box.right),
            truncateToInt(box.bottom));
}

// Only the corner goes through logicalToClient; width and height scale by zoom, so at zoom 2 a
// 30-unit glyph is 60 pixels wide.
ClientBounds clientBox(const PageDrawState &state, float x, float y, float width, float height)
{
    ClientBounds box;
    box.left = logicalToClient(x, state.x);
    box.top = logicalToClient(y, state.y);
    box.right = box.left + state.zoom * width;
    box.bottom = box.top + state.zoom * height;
    return box;
}

bool outsideRect(const QRect &visible, const ClientBounds &box)
{
    // A null visible rect sets no limit.
    if (visible.isNull())
        return false;
    // Two pixels of slack keep an outline drawn when its box just touches the edge.
    const float slack = 2.0f;
    return box.right < static_cast<float>(visible.left()) - slack || box.left > static_cast<float>(visible.right()) + slack ||
           box.bottom < static_cast<float>(visible.top()) - slack || box.top > static_cast<float>(visible.bottom()) + slack;
}

// Off the client area, or off the part of it being repainted.
bool outside(const PageDrawState &state, const ClientBounds &box)
{
    if (outsideRect(state.visible, box))
        return true;
    // An empty region means the whole area is being repainted.
    if (state.region.isEmpty())
        return false;
    // Coordinates are clamped before the 2-pixel growth so the addition cannot overflow;
    // normalized covers reversed boxes.
    const auto held = [](float v) { return std::clamp(truncateToInt(v), -kFarthestPixel, kFarthestPixel); };
    const QRect area(QPoint(held(box.left) - 2, held(box.top) - 2), QPoint(held(box.right) + 2, held(box.bottom) + 2));
    return !state.region.intersects(area.normalized());
}

void drawGrid(QPainter &painter, const PageDrawState &state, const Pens &pens)
{
    painter.setPen(pens.grid);
    const qreal width = state.pageSize.width();
    const qreal height = state.pageSize.height();
    // Lines start at 0 and stop before the page's width or height, so none lands on the far edge.
    for (int x = 0; x < state.pageSize.width(); x += kGridStepX)
        painter.drawLine(QLineF(x, 0, x, height));
    for (int y = 0; y < state.pageSize.height(); y += kGridStepY)
        painter.drawLine(QLineF(0, y, width, y));
}

// Markers go over the glyphs drawn so far, in client pixels.
void markersOver(QPainter &painter, const GlyphImageSource *images)
{
    // Flushing first puts the glyphs queued so far below the marker about to be drawn; the next
    // glyph drawn turns the transform back on.
    if (images)
        images->flushGlyphs();
    painter.setViewTransformEnabled(false);
}

// The page's glyphs as one run of the glyph images, ended however drawing ends.
class GlyphRun {
public:
    GlyphRun(QPainter &painter, const GlyphImageSource *images) : m_images(images)
    {
        if (m_images)
            m_images->beginGlyphRun(painter);
    }
    ~GlyphRun()
    {
        if (m_images)
            m_images->endGlyphRun();
    }
    // Copying is deleted so the run is ended exactly once.
    GlyphRun(const GlyphRun &) = delete;
    GlyphRun &operator=(const GlyphRun &) = delete;

private:
    const GlyphImageSource *m_images;
};

void drawLetter(QPainter &painter, const PageDrawState &state, const Letter &letter, const GlyphImageSource *images,
                MetricsLookup metrics, const Pens &pens)
{
    const float width = letter.m_metrics.m_width;
    const float height = letter.m_metrics.m_height;
    const ClientBounds box = clientBox(state, letter.m_fX, letter.m_fY, width, height);
    // Markers are hidden while the selection moves, while the resize box shows, and on locked
    // letters.
    const bool markersAllowed = !state.movingSel && !state.resizeBox && !letter.m_bLocked;
    const bool changeables = markersAllowed && state.showChangeables;
    const bool pairAlternative = letter.m_fPairAlternative != 0.0f;

    // A position or size that is not a number (a damaged file) has no place on the page.
    if (finiteBox(letter.m_fX, letter.m_fY, width, height) && !outside(state, box)) {
        if (images && letter.m_nGlyph != kNoGlyph) {
            painter.setViewTransformEnabled(true);
            images->drawGlyph(painter, letter.m_nGlyph, QRectF(letter.m_fX, letter.m_fY, width, height));
        }
        const bool selected = markersAllowed && letter.m_bSelected;
        // The cases overlap when changeables are shown. A selected letter with a pair alternative
        // and no alternates gets both the selected and the pair outline, while a selected letter
        // that has both gets only the selected one.
        const bool alternatives = changeables && letter.m_bHasAlternates && !letter.m_bSelected;
        const bool pair = changeables && pairAlternative && !letter.m_bHasAlternates;
        const bool both = changeables && pairAlternative && letter.m_bHasAlternates && !letter.m_bSelected;
        if (selected || alternatives || pair || both) {
            markersOver(painter, images);
            if (selected)
                outline(painter, pens.selected, box);
            if (alternatives)
                outline(painter, pens.alternatives, box);
            if (pair)
                outline(painter, pens.pair, box);
            if (both)
                outline(painter, pens.pairAndAlternatives, box);
        }
    }

    // The secondary glyph is checked on its own, so it is drawn even when the letter's main box
    // was off screen or not finite.
    if (!letter.m_bHasSecondary || letter.m_fSecondaryDeleted != 0.0f)
        return;
    // The secondary's size comes from the metrics lookup at m_fSecondaryScale.
    const GlyphMetrics secondary = metrics(letter.m_nSecondaryGlyph, letter.m_fSecondaryScale);
    const ClientBounds secondaryBox =
        clientBox(state, letter.m_fSecondaryX, letter.m_fSecondaryY, secondary.m_width, secondary.m_height);
    if (!finiteBox(letter.m_fSecondaryX, letter.m_fSecondaryY, secondary.m_width, secondary.m_height) ||
        outside(state, secondaryBox))
        return;
    if (images && letter.m_nSecondaryGlyph != kNoGlyph) {
        painter.setViewTransformEnabled(true);
        images->drawGlyph(painter, letter.m_nSecondaryGlyph,
                          QRectF(letter.m_fSecondaryX, letter.m_fSecondaryY, secondary.m_width, secondary.m_height));
    }
    // The secondary outline is also hidden during a dot drag.
    if (letter.m_bSecondarySelected && !state.dotDrag && markersAllowed) {
        markersOver(painter, images);
        outline(painter, pens.selected, secondaryBox);
    }
}

void drawResizeHandles(QPainter &painter, const ClientBounds &box, const Pens &pens)
{
    // For example, a box from 100 to 200 puts the middle at 150, and each handle runs from 140 to
    // 160 across.
    const float half = std::fabs(box.left - box.right) * 0.5f;
    const float middle = box.left + half;
    for (const float edge : {box.top, box.bottom})
        outline(painter, pens.handle, truncateToInt(middle - kHandleHalfWidth), truncateToInt(edge - kHandleHalfHeight),
                truncateToInt(middle + kHandleHalfWidth), truncateToInt(edge + kHandleHalfHeight));
}

void drawGuides(QPainter &painter, const PageDrawState &state, const Pens &pens)
{
    if (!state.guides || state.guides->empty())
        return;
    painter.setPen(pens.guide);
    // Both ends converted, so that a guide spans the page at every zoom and scroll.
    const int x0 = truncateToInt(logicalToClient(0.0f, state.x));
    const int x1 = truncateToInt(logicalToClient(static_cast<float>(state.pageSize.width()), state.x));
    // A base of zero or less is taken as 1, so the division below never divides by zero.
    const int64_t base = state.y.base > 0 ? state.y.base : 1;
    for (const QPoint &guide : *state.guides) {
        // 64-bit integer arithmetic: the guide's y times zoomed, divided by base, minus the scroll
        // offset.
        const int64_t y = static_cast<int64_t>(guide.y()) * state.y.zoomed / base - state.y.scroll;
        // Guides beyond half the int range are skipped, so the cast to int keeps the value.
        if (y < INT32_MIN / 2 || y > INT32_MAX / 2)
            continue;
        if (x1 - 1 >= x0) // the last pixel of a line is not drawn
            painter.drawLine(QPoint(x0, static_cast<int>(y)), QPoint(x1 - 1, static_cast<int>(y)));
    }
}

} // namespace

// The low byte is red, the next green and the third blue: 0x0000FF gives pure red and 0xFF0000
// pure blue.
QColor colourFromColorRef(uint32_t colorRef)
{
    return QColor(static_cast<int>(colorRef & 0xFF), static_cast<int>((colorRef >> 8) & 0xFF),
                  static_cast<int>((colorRef >> 16) & 0xFF));
}

std::optional<ClientBounds> drawPage(QPainter &painter, const PageDrawState &state, const GlyphImageSource *images,
                                     MetricsLookup metrics)
{
    // Built on the first call and kept for every later one.
    static const Pens pens;
    painter.save();
    // Antialiasing is off and there is no brush, so outlines are hollow one-pixel lines as
    // outline() expects.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);

    painter.setViewTransformEnabled(true);
    drawGrid(painter, state, pens);

    if (state.page) {
        // The run ends at the closing brace, before the boxes and guides are drawn.
        const GlyphRun run(painter, images);
        for (const auto &word : *state.page) {
            if (!word)
                continue;
            for (const auto &letter : word->m_arLetters)
                if (letter && !letter->m_bDeleted)
                    drawLetter(painter, state, *letter, images, metrics, pens);
        }
    }

    // Boxes, handles and guides are all drawn in client pixels.
    painter.setViewTransformEnabled(false);
    std::optional<ClientBounds> selectionClient;
    if (state.showSelRect) {
        selectionClient = toClient(state.selection, state.x, state.y);
        outline(painter, pens.selected, *selectionClient);
    }
    // When both flags are set, the resize box is drawn over the selection outline, and the box
    // returned is the same.
    if (state.resizeBox) {
        selectionClient = toClient(state.selection, state.x, state.y);
        outline(painter, pens.resizeBox, *selectionClient);
        // Handles are left out while a resize is in progress.
        if (!state.resizing)
            drawResizeHandles(painter, *selectionClient, pens);
    }
    drawGuides(painter, state, pens);
    painter.restore();
    return selectionClient;
}

} // namespace zenvok::view
