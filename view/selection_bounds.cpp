/*
 * Computes logical bounding rectangles of letters and turns them into client and repaint
 * rectangles. Every bounds function resets its rectangle and feeds letters through accumulate.
 * That widening treats a bound of exactly 0.0 as unset, so the first counted edge replaces it
 * instead of being compared. The selection-bound functions also change selection flags after
 * measuring: secondary glyphs or whole words become selected. clearSelection reports the area the
 * deselected letters covered.
 */
#include "view/selection_bounds.h"

#include "model/page_letters.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zenvok::view {

namespace {

constexpr int kInvalidationMargin = 10;

// The secondary glyph measured at the letter's own scale.
GlyphMetrics secondaryMetrics(const Letter &letter, MetricsLookup metrics)
{
    // Uses the letter's own scale, not the secondary glyph's scale.
    return metrics(letter.m_nSecondaryGlyph, letter.m_fScale);
}

void widenHigh(float &bound, float letterEdge, bool withSecondary, float secondaryEdge)
{
    // An unset 0.0 bound takes the first edge outright: 0 then 40 gives 40, and a later 30 keeps
    // 40. The secondary edge is compared without that check.
    bound = bound == 0.0f ? letterEdge : std::max(bound, letterEdge);
    if (withSecondary)
        bound = std::max(bound, secondaryEdge);
}

void widenLow(float &bound, float letterEdge, bool withSecondary, float secondaryEdge)
{
    bound = bound == 0.0f ? letterEdge : std::min(bound, letterEdge);
    if (withSecondary)
        bound = std::min(bound, secondaryEdge);
}

bool accumulateWithShownSecondary(LogicalBounds &bounds, const Letter &letter, MetricsLookup metrics)
{
    // Without a shown secondary glyph its metrics are not fetched, and a zero size is passed with
    // the secondary left out.
    const bool shown = hasShownSecondary(letter);
    const GlyphMetrics secondary = shown ? secondaryMetrics(letter, metrics) : GlyphMetrics{};
    return accumulate(bounds, letter, shown, secondary.m_width, secondary.m_height);
}

} // namespace

bool finiteBox(float x, float y, float width, float height)
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(width) && std::isfinite(height);
}

bool accumulateWordLetter(LogicalBounds &bounds, const Letter &letter, MetricsLookup metrics)
{
    return !letter.m_bDeleted && accumulateWithShownSecondary(bounds, letter, metrics);
}

bool isPickable(const Letter &letter)
{
    // A letter holding kNoGlyph cannot be picked, whatever its flags.
    return letter.m_nGlyph != kNoGlyph && !letter.m_bLocked && !letter.m_bDeleted;
}

bool isSelected(const Letter &letter)
{
    return letter.m_bSelected;
}

bool hasShownSecondary(const Letter &letter)
{
    // The deleted mark is a float, and only exactly 0.0 counts as shown.
    return letter.m_nSecondaryGlyph >= 0 && letter.m_fSecondaryDeleted == 0.0f;
}

bool accumulate(LogicalBounds &bounds, const Letter &letter, bool withSecondary, float secondaryW, float secondaryH)
{
    // One infinite or NaN edge would take over the whole rectangle.
    if (!finiteBox(letter.m_fX, letter.m_fY, letter.m_metrics.m_width, letter.m_metrics.m_height))
        return false;
    // A non-finite secondary box drops just the secondary; the letter's own box still counts and
    // true is returned.
    withSecondary = withSecondary && finiteBox(letter.m_fSecondaryX, letter.m_fSecondaryY, secondaryW, secondaryH);
    const float letterRight = letter.m_fX + letter.m_metrics.m_width;
    const float letterBottom = letter.m_fY + letter.m_metrics.m_height;
    widenHigh(bounds.right, letterRight, withSecondary, letter.m_fSecondaryX + secondaryW);
    widenLow(bounds.left, letter.m_fX, withSecondary, letter.m_fSecondaryX);
    widenHigh(bounds.bottom, letterBottom, withSecondary, letter.m_fSecondaryY + secondaryH);
    widenLow(bounds.top, letter.m_fY, withSecondary, letter.m_fSecondaryY);
    return true;
}

ClientBounds toClient(const LogicalBounds &bounds, const ZoomAxis &x, const ZoomAxis &y)
{
    return {logicalToClient(bounds.left, x), logicalToClient(bounds.top, y), logicalToClient(bounds.right, x),
            logicalToClient(bounds.bottom, y)};
}

QRect invalidationRect(const ClientBounds &bounds)
{
    // Held well inside the int range so that the width and height cannot overflow.
    const auto edge = [](float value, int margin) {
        // Truncation happens after the margin is added. For example, left 5.7 becomes -4.3 and
        // then -4, and right 100.2 becomes 110.2 and then 110, giving a width of 114.
        return std::clamp(truncateToInt(value + static_cast<float>(margin)), -(1 << 30), 1 << 30);
    };
    const int left = edge(bounds.left, -kInvalidationMargin);
    const int top = edge(bounds.top, -kInvalidationMargin);
    const int right = edge(bounds.right, kInvalidationMargin);
    const int bottom = edge(bounds.bottom, kInvalidationMargin);
    // As the platform's rectangles: right and bottom lie just outside.
    return QRect(left, top, right - left, bottom - top);
}

LogicalBounds clearSelection(Page &page, MetricsLookup metrics)
{
    LogicalBounds covered;
    // Neither locked nor deleted letters are excluded, so every selected flag on the page is
    // cleared.
    const auto selected = [](const Letter &letter) { return letter.m_bSelected || letter.m_bSecondarySelected; };
    editLetters(page, selected, [&](Letter &letter) {
        const GlyphMetrics secondary = secondaryMetrics(letter, metrics);
        // Any secondary glyph index of 0 or more widens the area, even a deleted one, since a
        // glyph shown before may need repainting.
        accumulate(covered, letter, letter.m_nSecondaryGlyph >= 0, secondary.m_width, secondary.m_height);
        letter.m_bSelected = false;
        letter.m_bSecondarySelected = false;
    });
    return covered;
}

bool computeAllBounds(const Page &page, MetricsLookup metrics, LogicalBounds &bounds)
{
    bounds = {};
    bool counted = false;
    forEachLetter(page, [&](const Letter &letter) {
        // Locked letters count here; only deleted ones are skipped. counted turns true only when
        // accumulate accepted a finite box.
        if (!letter.m_bDeleted && accumulateWithShownSecondary(bounds, letter, metrics))
            counted = true;
    });
    return counted;
}

bool computeSelectionBounds(Page &page, MetricsLookup metrics, LogicalBounds &bounds)
{
    bounds = {};
    bool counted = false;
    forEachLetter(page, [&](const Letter &letter) {
        if (!isPickable(letter) || !letter.m_bSelected)
            return;
        if (accumulateWithShownSecondary(bounds, letter, metrics))
            counted = true;
    });
    // A selected letter's shown secondary glyph is selected with it.
    const auto secondaryLeftOut = [](const Letter &letter) {
        // The marking runs after the bounds pass and does not move them. It tests only the deleted
        // mark, not whether a secondary glyph index exists.
        return isPickable(letter) && letter.m_bSelected && letter.m_fSecondaryDeleted == 0.0f &&
               !letter.m_bSecondarySelected;
    };
    editLetters(page, secondaryLeftOut, [](Letter &letter) { letter.m_bSecondarySelected = true; });
    return counted;
}

bool computeSelectedWordsBounds(Page &page, MetricsLookup metrics, LogicalBounds &bounds)
{
    bounds = {};
    bool counted = false;
    const auto selectedAndPickable = [](const Letter &letter) { return isPickable(letter) && letter.m_bSelected; };
    for (std::size_t w = 0; w < page.size(); ++w) {
        // Null words are skipped. A word counts once any of its letters is selected and pickable.
        if (!page[w] || !wordHolds(*page[w], selectedAndPickable))
            continue;
        for (const auto &letter : page[w]->m_arLetters)
            if (letter)
                accumulateWordLetter(bounds, *letter, metrics);
        // The whole word is selected with its selected letter.
        editLetters(page, w, std::not_fn(isSelected), [](Letter &letter) { letter.m_bSelected = true; });
        // Set even when no letter of the word had a finite box.
        counted = true;
    }
    return counted;
}

} // namespace zenvok::view
