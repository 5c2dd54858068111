/*
 * Pen 10's Change Letters. An eligibility check runs on a read-only view of the clicked letter,
 * and an ineligible letter only gets a repaint. Otherwise the letter steps along its ring; end and
 * alone letters pick the ring's group from their character. The previous letter may switch to a
 * drawing that joins the new one. The word is then laid out again by form, with pen 10's own
 * secondary placement for end and alone letters, followed by one undo snapshot and repaint.
 */
#include "typeset/cycle_letter_shape_pen10.h"

#include "typeset/shape_rings_pen10.h"

#include <array>

namespace zenvok::typeset {
namespace {

// The Unicode code points of Arabic kaf, keheh and gaf.
bool isKafLike(int32_t code)
{
    return code == 0x0643 || code == 0x06A9 || code == 0x06AF;
}

template <size_t N>
bool oneOf(GlyphId glyph, const std::array<GlyphId, N> &set)
{
    for (GlyphId g : set)
        if (g == glyph)
            return true;
    return false;
}

// Pen 10's own placing of a secondary glyph after an end letter's change;
// rows are tried in order and a later match overwrites an earlier one.
void placeEndSecondary(Letter &l, const MetricsSource &metrics)
{
    const GlyphMetrics sec = metrics(l.m_nSecondaryGlyph, l.m_fScale);
    const float x = l.m_fX, y = l.m_fY, w = l.m_metrics.m_width;
    const GlyphId g = l.m_nGlyph;
    if (g >= 3270 && g <= 3282) { // enoon_01 .. enoon_13
        l.m_fSecondaryX = (x + w * 0.5f) - sec.m_width;
        l.m_fSecondaryY = y + sec.m_height * 0.5f;
    }
    if (g >= 3283 && g <= 3288) { // enoon_long_01 .. 06
        l.m_fSecondaryX = (x + w * 0.5f) - sec.m_width;
        l.m_fSecondaryY = y - sec.m_height * 2.0f;
    }
    if (isKafLike(l.m_nChar)) {
        // Computed in double, then narrowed: x=100 and w=50 gives X=142.
        l.m_fSecondaryX = static_cast<float>(static_cast<double>(x) + static_cast<double>(w) * 0.84);
        l.m_fSecondaryY = (y - sec.m_height) - w * 0.0625f;
    }
}

void placeAloneSecondary(Letter &l, const MetricsSource &metrics)
{
    static constexpr std::array<GlyphId, 6> kKafStroke = {3068, 3069, 3070, 3071, 3073, 3074};
    static constexpr std::array<GlyphId, 10> kNoonDotBelow = {3102, 3103, 3104, 3107, 3108,
                                                              3111, 3113, 3115, 3117, 3119};
    static constexpr std::array<GlyphId, 9> kNoonDotAbove = {3105, 3106, 3109, 3110, 3112,
                                                              3114, 3116, 3118, 3120};
    // Same overwrite rule as the end case. For the noon-dot-below list with a secondary 5 high, Y
    // is y+21.
    const GlyphMetrics sec = metrics(l.m_nSecondaryGlyph, l.m_fScale);
    const float x = l.m_fX, y = l.m_fY, w = l.m_metrics.m_width;
    const GlyphId g = l.m_nGlyph;
    if (oneOf(g, kKafStroke)) {
        l.m_fSecondaryX = x + w;
        l.m_fSecondaryY = y - sec.m_height * 1.2f;
    }
    if (g == 3072) {
        l.m_fSecondaryX = (x + w) - w / 10.0f;
        l.m_fSecondaryY = y - sec.m_height * 1.3f;
    }
    if (oneOf(g, kNoonDotBelow)) {
        l.m_fSecondaryX = (x + w * 0.5f) - sec.m_width * 0.5f;
        l.m_fSecondaryY = y + sec.m_height * 4.2f;
    }
    if (oneOf(g, kNoonDotAbove)) {
        l.m_fSecondaryX = (x + w * 0.5f) - sec.m_width * 0.5f;
        l.m_fSecondaryY = y - sec.m_height * 4.2f;
    }
    if (g >= 3036 && g <= 3043) { // afe_01 .. afe_08
        l.m_fSecondaryX = (x + w) - sec.m_width * 2.0f;
        l.m_fSecondaryY = y - sec.m_height * 3.2f;
    }
}

bool mayChange(const Letter &l)
{
    switch (l.m_nForm) {
    case FormEnd:
    case FormAlone:
        return l.m_bHasAlternates;
    case FormStart:
    case FormMiddle:
        // Start and middle letters may also change when only their pair toggle is set.
        return l.m_bHasAlternates || l.m_bPairToggled;
    default:
        return false;
    }
}

} // namespace

void CycleLetterShapePen10(TypesetHost &host, int wordIndex, int letterIndex, const MetricsSource &metrics)
{
    using namespace relayout;
    const Letter &clicked = wordAt(host.page(), wordIndex).letterAt(letterIndex);
    // The repaint happens without an undo snapshot, and the word is never edited.
    if (clicked.m_bDeleted || clicked.m_bLocked || !mayChange(clicked)) {
        host.invalidateView();
        return;
    }
    Word &word = host.page().edit(wordIndex);
    Letter &l = word.letterAt(letterIndex);
    const int form = l.m_nForm;
    Letter *next = nullptr;
    if (form == FormStart || form == FormMiddle)
        next = &word.letterAt(letterIndex + 1);
    Letter *previous = letterIndex > 0 ? &word.letterAt(letterIndex - 1) : nullptr;

    // Step the letter along its ring.
    const int group = (form == FormEnd || form == FormAlone) ? pen10::ShapeGroupOf(l.m_nChar, form) : -1;
    const GlyphId before = l.m_nGlyph;
    // When the ring gives no next glyph, the glyph stays unchanged. The steps below still run, and
    // a snapshot is still pushed.
    if (const auto n = pen10::NextShapeGlyphPen10(form, group, before))
        l.m_nGlyph = *n;

    // The letter before follows into the series the new drawing needs.
    if (previous && l.m_nGlyph != before) {
        std::optional<GlyphId> follow;
        if (form == FormEnd)
            follow = pen10::JoinMapImage(group, before, l.m_nGlyph, previous->m_nGlyph);
        else if (form == FormMiddle)
            follow = pen10::SinKashidaFollow(before, previous->m_nGlyph);
        if (follow)
            previous->m_nGlyph = *follow;
    }

    switch (form) {
    case FormEnd:
        TakeReferenceCentres(word);
        KeepCentre(l, metrics);
        Chain(word, letterIndex, true, metrics);
        FollowCentres(word);
        // Runs after the re-layout, so these secondary coordinates are the last ones written in
        // this call.
        placeEndSecondary(l, metrics);
        break;
    case FormStart:
        // The start form takes no reference centres and runs no Chain; only the letter and the
        // letter after it are refreshed and hung together.
        Refresh(l, metrics);
        Refresh(*next, metrics);
        HangFrom(l, *next);
        break;
    case FormMiddle:
        // The previous letter's glyph may just have been switched by SinKashidaFollow, so its
        // metrics are refreshed before the word is re-chained.
        if (pen10::IsSinKashida(l.m_nGlyph) && previous)
            Refresh(*previous, metrics);
        TakeReferenceCentres(word);
        Refresh(*next, metrics);
        Refresh(l, metrics);
        HangFrom(l, *next);
        Chain(word, letterIndex, false, metrics);
        FollowCentres(word);
        break;
    case FormAlone:
        // The reference centre is taken and followed only for letters with a secondary glyph;
        // placeAloneSecondary then sets that glyph's final position.
        if (l.m_bHasSecondary)
            TakeReferenceCentre(l);
        Refresh(l, metrics);
        if (l.m_bHasSecondary) {
            FollowCentre(l);
            placeAloneSecondary(l, metrics);
        }
        break;
    default:
        break;
    }
    host.pushUndoSnapshot();
    host.invalidateView();
}

} // namespace zenvok::typeset
