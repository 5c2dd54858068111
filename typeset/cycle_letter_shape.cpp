/*
 * Steps a clicked pen 1–9 letter to the next drawing of its ring of alternatives. For a pen 7
 * start or middle letter whose ring gives no step, the kashida groups or the h-alef pair choose
 * the drawing instead and may also switch the following letter N, keeping N's hanging point. A
 * stroke table may then reset the secondary glyph. The word is laid out again according to the
 * letter's form, followed by one undo snapshot and one repaint. Eligibility is read through wordAt
 * before page().edit is called.
 */
#include "typeset/cycle_letter_shape.h"

#include "typeset/data/shape_ring_data_pens1to9.h"
#include "typeset/shape_rings.h"

#include <algorithm>

namespace zenvok::typeset {
namespace {

// Pen 7 as a zero-based m_nPen value.
constexpr int32_t kPen7Index = 6;

bool isReMim(int32_t code)
{
    // The range test comes before the cast, so a value such as 0x10631 cannot truncate onto a
    // listed code.
    return code >= 0 && code <= 0xFFFF &&
           std::ranges::find(data::kReMimCodes, static_cast<char16_t>(code)) != std::end(data::kReMimCodes);
}

// N takes its partner drawing and stays attached where it hung.
void takePartner(Letter &next, GlyphId partner, const MetricsSource &metrics)
{
    next.m_nGlyph = partner;
    relayout::KeepHangingPoint(next, metrics);
}

// A run is a short list of drawings; its index of glyph, or -1.
int indexIn(const GlyphId *run, int count, GlyphId glyph)
{
    for (int i = 0; i < count; ++i)
        if (run[i] == glyph)
            return i;
    return -1;
}

// Pen 7's kashida groups: returns the letter's new glyph when it belongs to a
// group of its form, changing N as the rules say.
std::optional<GlyphId> stepKashidaGroup(int form, GlyphId glyph, Letter &next, const MetricsSource &metrics)
{
    for (const auto &g : data::kKashidaGroups) {
        if (g.form != form)
            continue;
        // A partner of 0 or below means N has no partner drawing; this decides every branch below.
        const GlyphId partner = GetPartnerGlyph(next.m_nGlyph);
        if (glyph == g.kashida) {
            if (partner <= 0)
                return glyph;
            takePartner(next, partner, metrics);
            // From the kashida drawing, the letter goes back to the first drawing of the ya run
            // when N's character is in kReMimCodes, otherwise to the plain run.
            return isReMim(next.m_nChar) ? g.ya[0] : g.plain[0];
        }
        // The plain run is tried first, then the ya run. Inside a run the glyph steps forward;
        // past the last member it goes to the kashida drawing if N has a partner, otherwise it
        // wraps. With run {a,b,c}, glyph c and no partner, the result is a.
        for (const auto &[run, count] : {std::pair{g.plain, g.plainCount}, std::pair{g.ya, g.yaCount}}) {
            const int i = indexIn(run, count, glyph);
            if (i < 0)
                continue;
            if (i + 1 < count)
                return run[i + 1];
            if (partner > 0) {
                takePartner(next, partner, metrics);
                if (glyph == data::kAinKashidaFrom && g.kashida == data::kAinKashidaTo)
                    next.m_bHasAlternates = false;
                return g.kashida;
            }
            return run[0];
        }
    }
    // Returned when the glyph is in no group of this form; stepGlyph then tries the h-alef pair.
    return std::nullopt;
}

GlyphId stepGlyph(Letter &l, Letter *next, const MetricsSource &metrics)
{
    const int form = l.m_nForm;
    const bool pen7 = l.m_nPen == kPen7Index && (form == FormStart || form == FormMiddle);
    // The ring comes first. The pen 7 rules apply only when the ring gives nothing and there is a
    // following letter; otherwise the glyph stays unchanged.
    if (const auto n = NextShapeGlyph(form, l.m_nGlyph, pen7))
        return *n;
    if (!pen7 || !next)
        return l.m_nGlyph;
    if (const auto n = stepKashidaGroup(form, l.m_nGlyph, *next, metrics))
        return *n;
    if (form == FormStart && l.m_nGlyph == data::kHAlef) {
        next->m_nGlyph = data::kHAlefNextBecomes;
        relayout::KeepHangingPoint(*next, metrics);
        return data::kHAlefBecomes;
    }
    return l.m_nGlyph;
}

void relayoutByForm(Word &word, int k, Letter &l, Letter *next, const MetricsSource &metrics)
{
    using namespace relayout;
    switch (l.m_nForm) {
    case FormAlone:
        KeepCentre(l, metrics);
        break;
    case FormEnd:
        TakeReferenceCentres(word);
        KeepCentre(l, metrics);
        Chain(word, k, true, metrics);
        FollowCentres(word);
        break;
    case FormMiddle:
        TakeReferenceCentres(word);
        // N is refreshed before the letter, so HangFrom works from N's current metrics.
        Refresh(*next, metrics);
        Refresh(l, metrics);
        HangFrom(l, *next);
        Chain(word, k, false, metrics);
        FollowCentres(word);
        break;
    case FormStart:
        TakeReferenceCentre(l);
        KeepHangingPoint(*next, metrics);
        Refresh(l, metrics);
        HangFrom(l, *next);
        FollowCentre(l);
        break;
    default:
        break;
    }
    // Runs for every form, including the default branch.
    PlaceGafStroke(l);
}

} // namespace

void CycleLetterShape(TypesetHost &host, int wordIndex, int letterIndex, const MetricsSource &metrics)
{
    const Letter &clicked = wordAt(host.page(), wordIndex).letterAt(letterIndex);
    // The check runs before anything changes, so an ineligible letter causes no snapshot and no
    // repaint.
    if (!clicked.m_bHasAlternates || clicked.m_nForm < FormStart || clicked.m_nForm > FormAlone)
        return;
    Word &word = host.page().edit(wordIndex);
    Letter &l = word.letterAt(letterIndex);
    Letter *next = nullptr;
    if (l.m_nForm == FormStart || l.m_nForm == FormMiddle)
        next = &word.letterAt(letterIndex + 1);

    // The old glyph is kept so kStrokeSteps can match the exact from→to change. Every matching row
    // writes the stroke, so the last match wins.
    const GlyphId before = l.m_nGlyph;
    l.m_nGlyph = stepGlyph(l, next, metrics);
    for (const auto &s : data::kStrokeSteps)
        if (s.form == l.m_nForm && s.from == before && s.to == l.m_nGlyph)
            l.m_nSecondaryGlyph = s.stroke;

    relayoutByForm(word, letterIndex, l, next, metrics);
    host.pushUndoSnapshot();
    host.invalidateView();
}

} // namespace zenvok::typeset
