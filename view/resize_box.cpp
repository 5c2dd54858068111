/*
 * Turns a drag of the resize box into new letter sizes and positions. A press picks a handle with
 * resizeHandleAt, and each mouse move reshapes the client box with reshapeResizeBox. The release
 * hands the final box and the press-time logical bounds to resizeSelection. It converts the box
 * edges back to logical units and scales every selected letter by the ratio of the new width to
 * the old one, about the box's right edge.
 */
#include "view/resize_box.h"

#include "model/page_letters.h"
#include "typeset/word_layout.h"

#include <cmath>

namespace zenvok::view {

namespace {

constexpr float kHandleReach = 10.0f;
constexpr double kSmallestReferenceScale = 0.001;
constexpr float kSmallestViewScale = 0.01f;

// ((S + c) x B) / Z in single precision: a client edge back in logical units.
float toLogical(float client, const ZoomAxis &axis)
{
    // A zoomed extent of zero or less is taken as 1 so the division cannot fail. For example,
    // scroll 0, client 200, base 100 and zoomed 200 give 100.
    const float base = static_cast<float>(axis.base);
    const float zoomed = static_cast<float>(axis.zoomed > 0 ? axis.zoomed : 1);
    return ((static_cast<float>(axis.scroll) + client) * base) / zoomed;
}

// `numerator / denominator`, or `fallback` where the denominator is zero: a
// letter standing exactly on the old right edge has no distance to scale by,
// and takes the box's own ratio instead.
float ratioOr(float numerator, float denominator, float fallback)
{
    return denominator != 0.0f ? numerator / denominator : fallback;
}

} // namespace

int resizeHandleAt(const ClientBounds &box, QPoint point)
{
    const float x = static_cast<float>(point.x());
    const float y = static_cast<float>(point.y());
    // The bottom test runs second, so it wins when both handles are within reach.
    const float centre = box.left + std::fabs(box.left - box.right) * 0.5f;
    int handle = NoResizeHandle;
    if (std::fabs(centre - x) < kHandleReach && std::fabs(box.top - y) < kHandleReach)
        handle = TopResizeHandle;
    if (std::fabs(centre - x) < kHandleReach && std::fabs(box.bottom - y) < kHandleReach)
        handle = BottomResizeHandle;
    return handle;
}

void reshapeResizeBox(ClientBounds &box, QPoint anchor, int handle, int mouseX)
{
    const float half = std::fabs(box.left - box.right) * 0.5f;
    box.left = static_cast<float>(mouseX) - half;
    const float fixedEdge = handle == TopResizeHandle ? box.bottom : box.top;
    const float w0 = std::fabs(box.right - static_cast<float>(anchor.x()));
    // For example, right 300 and anchor x 100 give w0 200; a fixed bottom of 250 and anchor y 150
    // give h0 100. A new left of 150 gives wn 150, so a top drag sets top to 250 - 75 = 175.
    const float h0 = std::fabs(fixedEdge - static_cast<float>(anchor.y()));
    const float wn = std::fabs(box.right - box.left);
    // The left edge has already moved when a zero starting width returns here; only the height is
    // kept.
    if (w0 == 0.0f)
        return;
    if (handle == TopResizeHandle)
        box.top = box.bottom - (wn * h0) / w0;
    else if (handle == BottomResizeHandle)
        box.bottom = box.top + (wn * h0) / w0;
}

ResizeResult resizeSelection(Page &page, MetricsLookup metrics, const ResizeRequest &r)
{
    ResizeResult result;
    const LogicalBounds &old = r.before;
    const float newLeft = toLogical(r.box.left, r.x);
    const float newRight = toLogical(r.box.right, r.x);
    const float d = newRight - newLeft;
    const float w = std::fabs(newRight - old.left);
    // The old width is measured from the old left to the new right: d 50 over w 100 turns a
    // reference scale of 1.0 into 0.5.
    const float reference = (d * r.referenceScale) / w;
    // Filled before the check so that a refused result still reports the unchanged reference
    // scale; the negated comparison also refuses NaN.
    result.referenceScale = r.referenceScale;
    if (!std::isfinite(reference) || !(static_cast<double>(reference) >= kSmallestReferenceScale)) {
        result.refused = true;
        return result;
    }
    result.referenceScale = reference;
    const float newBottom = toLogical(r.box.bottom, r.y);
    const float boxRatio = d / w;
    float largest = kSmallestViewScale;

    const auto resized = [](const Letter &letter) {
        return !letter.m_bLocked && !letter.m_bDeleted && letter.m_bSelected;
    };
    editLetters(page, resized, [&](Letter &letter) {
        const float x0 = letter.m_fX;
        const float y0 = letter.m_fY;
        const float scale = (d * letter.m_fScale) / w;
        letter.m_fScale = scale;
        letter.m_metrics = metrics(letter.m_nGlyph, scale);
        // A digit keeps standing as its typesetter set it, should its word be edited again.
        zenvok::typeset::StandDigitAsAloneLetter(letter);
        largest = std::fmax(largest, scale);

        // The distance from the new right edge shrinks by d/w. For example, new right 300, old
        // left 100, d 100 and x0 200 give q 50 and x 250; the height above the new bottom shrinks
        // in the same proportion.
        const float q = ((newRight - x0) * d) / (newRight - old.left);
        letter.m_fX = newRight - q;
        letter.m_fY = newBottom - ratioOr((old.bottom - y0) * q, old.right - x0, (old.bottom - y0) * boxRatio);

        // This return skips only the secondary glyph; the letter's own scale and position are
        // already set.
        if (!letter.m_bHasSecondary || letter.m_bSecondaryInert)
            return;
        const float sx0 = letter.m_fSecondaryX;
        const float sy0 = letter.m_fSecondaryY;
        letter.m_fSecondaryScale =
            (std::fabs(newLeft - newRight) * letter.m_fSecondaryScale) / std::fabs(old.left - newRight);
        const float q2 = (std::fabs(newRight - sx0) * std::fabs(newRight - newLeft)) / std::fabs(newRight - old.left);
        letter.m_fSecondaryX = newRight - q2;
        // A top drag measures the secondary's height from the new bottom, a bottom drag from the
        // old top.
        if (r.handle == TopResizeHandle)
            letter.m_fSecondaryY =
                newBottom - ratioOr((newBottom - sy0) * q2, old.right - sx0, (newBottom - sy0) * boxRatio);
        else
            letter.m_fSecondaryY = old.top + ratioOr(std::fabs(old.top - sy0) * q2, std::fabs(old.right - sx0),
                                                     std::fabs(old.top - sy0) * boxRatio);
    });
    result.largestScale = largest;
    return result;
}

} // namespace zenvok::view
