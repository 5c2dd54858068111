/*
 * Re-lays a word around one changed letter, using four points derived from a letter's corner and
 * its held metrics. Refresh swaps in new metrics from a MetricsSource. The Keep functions read a
 * point before refreshing and set the corner from it afterwards. Chain walks toward letter 0,
 * hanging each letter on the join point of the one placed before it. Marks move only by the
 * difference from a centre stored by TakeReferenceCentre, so that call must come before the
 * change.
 */
#include "typeset/word_relayout.h"

namespace zenvok::typeset::relayout {
namespace {

constexpr int32_t kGaf = 0x06AF;

struct Point {
    float x;
    float y;
};

Point centreOf(const Letter &l)
{
    return {l.m_fX + l.m_metrics.m_width * 0.5f, l.m_fY + l.m_metrics.m_height * 0.5f};
}

Point joinPointOf(const Letter &l)
{
    return {l.m_fX + l.m_metrics.m_exitX, l.m_fY + l.m_metrics.m_exitY};
}

// This undoes placeAt. For example, a corner x of 100 with an entry x of -20 gives 120; placing
// again with an entry x of -30 puts the corner at 90.
Point hangingPointOf(const Letter &l)
{
    return {l.m_fX - l.m_metrics.m_entryX, l.m_fY - l.m_metrics.m_entryY};
}

void placeAt(Letter &l, Point p)
{
    l.m_fX = p.x + l.m_metrics.m_entryX;
    l.m_fY = p.y + l.m_metrics.m_entryY;
}

} // namespace

void Refresh(Letter &letter, const MetricsSource &metrics)
{
    letter.m_metrics = metrics(letter.m_nGlyph, letter.m_fScale);
}

void TakeReferenceCentre(Letter &letter)
{
    // A letter without a mark keeps whatever reference it held.
    if (!letter.m_bHasSecondary)
        return;
    const Point c = centreOf(letter);
    letter.m_fRefCenterX = c.x;
    letter.m_fRefCenterY = c.y;
}

void TakeReferenceCentres(Word &word)
{
    for (auto &slot : word.m_arLetters)
        if (slot)
            TakeReferenceCentre(*slot);
}

void KeepCentre(Letter &letter, const MetricsSource &metrics)
{
    // The centre is read with the old metrics. For example, x 100 and width 40 give a centre of
    // 120; after refreshing to width 60, x becomes 90.
    const Point c = centreOf(letter);
    Refresh(letter, metrics);
    letter.m_fX = c.x - letter.m_metrics.m_width * 0.5f;
    letter.m_fY = c.y - letter.m_metrics.m_height * 0.5f;
}

void KeepHangingPoint(Letter &letter, const MetricsSource &metrics)
{
    const Point p = hangingPointOf(letter);
    Refresh(letter, metrics);
    placeAt(letter, p);
}

void HangFrom(Letter &letter, const Letter &next)
{
    placeAt(letter, joinPointOf(next));
}

void Chain(Word &word, int k, bool refresh, const MetricsSource &metrics)
{
    Letter &changed = word.letterAt(k);
    // The start point comes from the changed letter's held metrics; it is not refreshed here.
    Point j = joinPointOf(changed);
    for (int i = k - 1; i >= 0; --i) {
        Letter *l = word.m_arLetters[static_cast<size_t>(i)].get();
        // The start point is unchanged across an empty slot, so the next letter hangs on the last
        // one placed.
        if (!l)
            continue; // an empty slot holds no letter to place
        // Refreshing before placing makes placeAt use the new entry offset.
        if (refresh)
            Refresh(*l, metrics);
        placeAt(*l, j);
        j = joinPointOf(*l);
    }
}

void FollowCentre(Letter &letter)
{
    if (!letter.m_bHasSecondary)
        return;
    // A shift by the change of the centre keeps the mark where it sat on its
    // letter; a ratio of the centres would throw it far off near coordinate 0.
    const Point c = centreOf(letter);
    // For example, a centre that moves from 120 to 130 shifts the mark by +10. This assumes the
    // reference was taken before the change.
    letter.m_fSecondaryX = letter.m_fSecondaryX + (c.x - letter.m_fRefCenterX);
    letter.m_fSecondaryY = letter.m_fSecondaryY + (c.y - letter.m_fRefCenterY);
}

void FollowCentres(Word &word)
{
    for (auto &slot : word.m_arLetters)
        if (slot)
            FollowCentre(*slot);
}

void PlaceGafStroke(Letter &letter)
{
    // Only a gaf's secondary is moved, and it is anchored to the letter's corner rather than its
    // centre.
    if (letter.m_nChar != kGaf)
        return;
    letter.m_fSecondaryX = letter.m_fX + letter.m_metrics.m_gafStrokeX;
    letter.m_fSecondaryY = letter.m_fY + letter.m_metrics.m_gafStrokeY;
}

} // namespace zenvok::typeset::relayout
