/*
 * Turns a page's letters into a flat list of glyph rectangles and draws that list. The shared walk
 * picks letters by set and emits each glyph, then its secondary glyph. The two placement functions
 * supply only the mapping from page to picture coordinates, and they reject bounds they cannot
 * map. drawPlan and planBox use the finished list without looking at the page again.
 */
#include "export/export_plan.h"

#include "view/view_frame.h"

#include <QPainter>
#include <cmath>

namespace zenvok::exporting {

namespace {

bool finite(float a, float b, float c, float d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Walks the set's glyphs in drawing order and hands each one's page box (X, Y, W, H) to `place`.
template <typename Place>
std::vector<GlyphDraw> plan(const Page &page, LetterSet set, view::MetricsLookup metrics, Place &&place)
{
    std::vector<GlyphDraw> out;
    // A rectangle with any non-finite corner or size is dropped here, so a damaged letter loses
    // only its own glyph.
    const auto add = [&](GlyphId glyph, float x, float y, float w, float h) {
        const QRectF rect = place(x, y, w, h);
        if (finite(float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height())))
            out.push_back({glyph, rect});
    };
    for (const auto &word : page) {
        if (!word)
            continue;
        for (const auto &letter : word->m_arLetters) {
            if (!letter || !inLetterSet(*letter, set))
                continue;
            add(letter->m_nGlyph, letter->m_fX, letter->m_fY, letter->m_metrics.m_width, letter->m_metrics.m_height);
            if (exportsSecondary(*letter)) {
                // The secondary glyph's size comes from the lookup at its own scale, while the
                // letter's size is the metrics stored on the letter.
                const GlyphMetrics secondary = metrics(letter->m_nSecondaryGlyph, letter->m_fSecondaryScale);
                add(letter->m_nSecondaryGlyph, letter->m_fSecondaryX, letter->m_fSecondaryY, secondary.m_width,
                    secondary.m_height);
            }
        }
    }
    return out;
}

} // namespace

bool inLetterSet(const Letter &letter, LetterSet set)
{
    if (letter.m_bDeleted)
        return false;
    return set == LetterSet::Page || (letter.m_bSelected && !letter.m_bLocked);
}

bool exportsSecondary(const Letter &letter)
{
    // Any nonzero deletion value counts as deleted.
    return letter.m_bHasSecondary && !letter.m_bSecondaryInert && letter.m_fSecondaryDeleted == 0.0f;
}

std::vector<GlyphDraw> planAnchored(const Page &page, LetterSet set, const view::LogicalBounds &b,
                                    const AnchoredPlacement &placement, view::MetricsLookup metrics)
{
    const float width = b.right - b.left;
    const float s = placement.targetWidth / width;
    const float m = placement.extent.m;
    const float n = placement.extent.n;
    // Example: L = 100, R = 300, B = 200, t = 600 and (m, n) = (900, 500) give s = 3. A letter at
    // (250, 150) then lands at (900 - 50 * 3, 500 - 50 * 3) = (750, 350), and the right edge maps
    // to x = 900. The top edge is never used.
    if (width == 0.0f || !finite(s, m, n, b.bottom) || !std::isfinite(b.right))
        return {};
    return plan(page, set, metrics, [&](float x, float y, float w, float h) {
        const float px = m - (b.right - x) * s;
        const float py = n - (b.bottom - y) * s;
        return QRectF(px, py, w * s, h * s);
    });
}

std::vector<GlyphDraw> planFitted(const Page &page, LetterSet set, const view::LogicalBounds &b,
                                  const FittedPlacement &placement, view::MetricsLookup metrics)
{
    const float width = b.right - b.left;
    const float height = b.bottom - b.top;
    const float l = placement.target.width;
    const float h = placement.target.height;
    // Example: bounds from (100, 50) to (300, 150) with a 400 x 300 target put a 20 x 10 letter at
    // (150, 100) at (100, 150), sized 40 x 30. Each axis scales on its own, so the aspect ratio
    // can change.
    if (width == 0.0f || height == 0.0f || !finite(width, height, l, h) || !finite(b.left, b.top, 0, 0))
        return {};
    return plan(page, set, metrics, [&](float x, float y, float gw, float gh) {
        const float px = (x - b.left) * l / width;
        const float py = (y - b.top) * h / height;
        return QRectF(px, py, l * gw / width, h * gh / height);
    });
}

void drawPlan(QPainter &painter, const std::vector<GlyphDraw> &plan, const GlyphImageSource *images)
{
    if (!images)
        return;
    for (const GlyphDraw &draw : plan)
        if (draw.glyph != kNoGlyph)
            images->drawGlyph(painter, draw.glyph, draw.rect);
}

QRectF planBox(const std::vector<GlyphDraw> &plan)
{
    QRectF box;
    // The union starts from a null QRectF, so the first rectangle is taken as it is rather than
    // stretched to include the origin.
    for (const GlyphDraw &draw : plan)
        box = box.isNull() ? draw.rect : box.united(draw.rect);
    return box;
}

} // namespace zenvok::exporting
