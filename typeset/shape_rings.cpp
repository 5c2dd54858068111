/*
 * Answers which drawing comes next among alternatives. Each ring is a run of count consecutive
 * entries in a members array, and the last entry's successor is the first. Shape rings are
 * filtered by form and, for pen 7's start and middle rings, by a caller flag. Dot rings are
 * filtered by whether extended rings are wanted, and free-mark rings are all searched. The partner
 * lookup is a separate pair of linear tables.
 */
#include "typeset/shape_rings.h"

#include "model/pen.h"
#include "typeset/data/dot_ring_data.h"
#include "typeset/data/shape_ring_data_pens1to9.h"

namespace zenvok::typeset {
namespace {

// The member after index i of a ring whose members start at first.
template <typename Ring>
GlyphId successorIn(const GlyphId *members, const Ring &ring, int i)
{
    // Wraps round: in a ring of count 3 that starts at 10, the successor of index 2 is
    // members[10].
    return members[ring.first + (i + 1) % ring.count];
}

template <typename Ring, typename Accept>
std::optional<GlyphId> nextIn(const GlyphId *members, const Ring *rings, int ringCount, GlyphId glyph, Accept accept)
{
    // Rings are searched in order, and the first accepted ring that holds the glyph decides, so a
    // glyph in two rings always moves within the earlier one.
    for (int r = 0; r < ringCount; ++r) {
        const Ring &ring = rings[r];
        if (!accept(ring))
            continue;
        for (int i = 0; i < ring.count; ++i)
            if (members[ring.first + i] == glyph)
                return successorIn(members, ring, i);
    }
    return std::nullopt;
}

} // namespace

std::optional<GlyphId> NextShapeGlyph(int form, GlyphId glyph, bool withPen7StartMiddle)
{
    return nextIn(data::kShapeMembers, data::kShapeRings, data::kShapeRingCount, glyph,
                  [&](const data::ShapeRing &ring) {
                      if (ring.form != form)
                          return false;
                      // A ring is rejected only when it belongs to pen 7, the form is start or
                      // middle, and the caller did not ask for those rings.
                      const bool pen7StartMiddle = ring.pen == penNumber(Pen::Pen7) && (form == FormStart || form == FormMiddle);
                      return !pen7StartMiddle || withPen7StartMiddle;
                  });
}

GlyphId GetPartnerGlyph(GlyphId glyph)
{
    // The forward pairs are searched before the back table, so a glyph listed in both gets its
    // partner. 0 means no match.
    for (const auto &p : data::kPartnerPairs)
        if (p.normal == glyph)
            return p.partner;
    for (const auto &p : data::kPartnerBack)
        if (p.partner == glyph)
            return p.normal;
    return 0;
}

std::optional<GlyphId> NextDotGlyph(GlyphId glyph, bool extended)
{
    return nextIn(data::kDotMembers, data::kDotRings, data::kDotRingCount, glyph,
                  [&](const data::DotRing &ring) { return extended || !ring.extended; });
}

std::optional<GlyphId> NextFreeMarkGlyphPen10(GlyphId glyph)
{
    return nextIn(data::kFreeMarkMembers, data::kFreeMarkRings, data::kFreeMarkRingCount, glyph,
                  [](const data::FreeMarkRing &) { return true; });
}

} // namespace zenvok::typeset
