/*
 * Hit tests for clicks in logical page units. A letter's box and its secondary glyph's box are
 * both open, so a click on an edge misses; the distance from a box's centre chooses between boxes.
 */
#include "view/letter_boxes.h"

#include <cmath>

namespace zenvok::view {

namespace {

bool openBoxContains(float left, float top, float width, float height, float x, float y)
{
    // A zero or negative width or height contains no point.
    return left < x && x < left + width && top < y && y < top + height;
}

} // namespace

int distanceFromCentre(float x, float left, float width)
{
    // Held in the int range: a letter far off or infinitely wide is merely far.
    return truncateToInt(std::fabs(x - (left + width * 0.5f)));
}

bool letterBoxContains(const Letter &letter, float x, float y)
{
    return openBoxContains(letter.m_fX, letter.m_fY, letter.m_metrics.m_width, letter.m_metrics.m_height, x, y);
}

bool secondaryBoxContains(const Letter &letter, float scale, MetricsLookup metrics, float x, float y)
{
    // With no secondary glyph or no metrics lookup, nothing is hit.
    if (letter.m_nSecondaryGlyph < 0 || !metrics)
        return false;
    const GlyphMetrics m = metrics(letter.m_nSecondaryGlyph, scale);
    return openBoxContains(letter.m_fSecondaryX, letter.m_fSecondaryY, m.m_width, m.m_height, x, y);
}

bool isFreeSecondaryCandidate(const Letter &letter)
{
    return !letter.m_bLocked && !letter.m_bDeleted && !letter.m_bSecondaryInert && letter.m_nSecondaryGlyph >= 0;
}

} // namespace zenvok::view
