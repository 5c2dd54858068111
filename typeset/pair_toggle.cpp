/*
 * Implements the pair toggle: lookup tables in data::pairtoggle map glyphs to their kashida, join
 * or plain counterparts, towardsKashida and backToPlain combine them into a Change, and
 * TogglePairAlternative applies it. The Change is worked out on the shown word before the page is
 * edited, so a missing drawing leaves the page, the undo stack and the view as they were. After
 * the glyphs change, the edited word is laid out again around the next letter, then an undo
 * snapshot is pushed and the view is invalidated.
 */
#include "typeset/pair_toggle.h"

#include "typeset/data/pair_toggle_data.h"
#include "typeset/shape_rings_pen10.h"

#include <span>

namespace zenvok::typeset {
namespace pairtoggle {
namespace {

namespace d = data::pairtoggle;

// Linear scan that returns the first entry whose from matches, so a later duplicate key is never
// reached.
std::optional<GlyphId> lookup(std::span<const d::GlyphMapEntry> map, GlyphId glyph)
{
    for (const auto &e : map)
        if (e.from == glyph)
            return e.to;
    return std::nullopt;
}

bool isMiddleSin(GlyphId glyph)
{
    // The range is inclusive: both kMiddleSinFirst and kMiddleSinLast count as a middle sin.
    return glyph >= d::kMiddleSinFirst && glyph <= d::kMiddleSinLast;
}

} // namespace

std::optional<GlyphId> KashidaOfLetter(GlyphId glyph)
{
    return lookup(d::kLetterKashida, glyph);
}

std::optional<GlyphId> NextJoin(GlyphId glyph)
{
    return lookup(d::kNextJoin, glyph);
}

std::optional<GlyphId> PreviousSinJoin(GlyphId glyph)
{
    return lookup(d::kPreviousSinJoin, glyph);
}

std::optional<GlyphId> PreviousSinJoinBack(GlyphId glyph)
{
    return lookup(d::kPreviousSinJoinBack, glyph);
}

std::optional<NextBack> NextJoinBack(GlyphId join)
{
    for (const auto &e : d::kNextJoinBack)
        if (e.join == join)
            return NextBack{e.restored, e.cls};
    return std::nullopt;
}

std::optional<GlyphId> PlainOfKashida(GlyphId kashida, int cls)
{
    // cls indexes e.plain directly, so a class outside 0..kClassCount-1 is turned away before the
    // scan.
    if (cls < 0 || cls >= d::kClassCount)
        return std::nullopt;
    for (const auto &e : d::kPlainOfKashida)
        if (e.kashida == kashida)
            return e.plain[cls];
    return std::nullopt;
}

namespace {

// What a toggle would do: the new glyphs of L, N and (before a sin) P.
struct Change {
    GlyphId letter;
    GlyphId next;
    std::optional<GlyphId> previous;
};

std::optional<Change> towardsKashida(const Letter &l, const Letter &n, const Letter *p)
{
    Change c{};
    std::optional<GlyphId> previous;
    // A middle sin takes the shared kMiddleSinKashida drawing and also needs the previous letter
    // re-joined. With no previous letter, or none in kPreviousSinJoin, the whole toggle is
    // refused.
    if (l.m_nForm == FormMiddle && isMiddleSin(l.m_nGlyph)) {
        if (!p || !(previous = PreviousSinJoin(p->m_nGlyph)))
            return std::nullopt;
        c.letter = d::kMiddleSinKashida;
    } else if (const auto k = KashidaOfLetter(l.m_nGlyph)) {
        c.letter = *k;
    } else {
        return std::nullopt;
    }
    const auto next = NextJoin(n.m_nGlyph);
    if (!next)
        return std::nullopt;
    c.next = *next;
    // previous stays empty unless the sin branch filled it, so P is changed only before a middle
    // sin.
    c.previous = previous;
    return c;
}

std::optional<Change> backToPlain(const Letter &l, const Letter &n, const Letter *p)
{
    // The class stored with N's join picks L's plain drawing. For example, cls 2 returns plain[2]
    // of L's kashida entry.
    const auto back = NextJoinBack(n.m_nGlyph);
    if (!back)
        return std::nullopt;
    Change c{};
    c.next = back->restored;
    // This mirrors the forward sin case: a sin kashida cannot be restored unless P can be restored
    // too.
    if (pen10::IsSinKashida(l.m_nGlyph)) {
        if (!p || !(c.previous = PreviousSinJoinBack(p->m_nGlyph)))
            return std::nullopt;
    }
    const auto plain = PlainOfKashida(l.m_nGlyph, back->cls);
    if (!plain)
        return std::nullopt;
    c.letter = *plain;
    return c;
}

} // namespace
} // namespace pairtoggle

void TogglePairAlternative(TypesetHost &host, int wordIndex, int letterIndex, const MetricsSource &metrics)
{
    using namespace relayout;
    const Word &shown = wordAt(host.page(), wordIndex);
    const Letter &clicked = shown.letterAt(letterIndex);
    // Only start and middle letters have a joined letter after them to pair with.
    if (clicked.m_bDeleted || clicked.m_bLocked || (clicked.m_nForm != FormStart && clicked.m_nForm != FormMiddle))
        return;
    const Letter &following = shown.letterAt(letterIndex + 1);
    const Letter *preceding = letterIndex > 0 ? &shown.letterAt(letterIndex - 1) : nullptr;
    const auto change = clicked.m_bPairToggled ? pairtoggle::backToPlain(clicked, following, preceding)
                                               : pairtoggle::towardsKashida(clicked, following, preceding);
    if (!change)
        return;

    Word &word = host.page().edit(wordIndex);
    Letter &l = word.letterAt(letterIndex);
    Letter &n = word.letterAt(letterIndex + 1);
    Letter *p = letterIndex > 0 ? &word.letterAt(letterIndex - 1) : nullptr;

    l.m_nGlyph = change->letter;
    if (change->previous) {
        // p is non-null here, because previous is set only when a preceding letter was passed in.
        p->m_nGlyph = *change->previous;
        Refresh(*p, metrics);
    }
    // Flipping the flag makes the next click take the other direction.
    l.m_bPairToggled = !l.m_bPairToggled;
    n.m_nGlyph = change->next;

    // A middle letter re-chains the word from letterIndex on, while a start letter moves only its
    // own centre.
    if (l.m_nForm == FormMiddle) {
        TakeReferenceCentres(word);
        KeepHangingPoint(n, metrics);
        Refresh(l, metrics);
        HangFrom(l, n);
        Chain(word, letterIndex, false, metrics);
        FollowCentres(word);
    } else {
        TakeReferenceCentre(l);
        KeepHangingPoint(n, metrics);
        Refresh(l, metrics);
        HangFrom(l, n);
        FollowCentre(l);
    }
    host.pushUndoSnapshot();
    host.invalidateView();
}

} // namespace zenvok::typeset
