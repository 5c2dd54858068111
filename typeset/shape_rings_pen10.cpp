/*
 * Stateless linear scans over pen 10's constant shape data. They give a code's group by form, the
 * next drawing in a form's ring, the glyph that a join map gives the previous letter, and the next
 * of the sin kashida's four variants.
 */
#include "typeset/shape_rings_pen10.h"

#include "typeset/data/shape_ring_data_pen10.h"

#include <span>

namespace zenvok::typeset::pen10 {
namespace {

namespace d = data::pen10shapes;

constexpr int kSinKashidaVariants = 4;

template <typename Ring>
std::optional<GlyphId> nextIn(std::span<const GlyphId> members, std::span<const Ring> rings, GlyphId glyph,
                              int group)
{
    for (const Ring &ring : rings) {
        // Only ring types that have a group member are filtered by group, and this is decided at
        // compile time, so the start and middle series rings match any group.
        if constexpr (requires { ring.group; }) {
            if (ring.group != group)
                continue;
        }
        for (int i = 0; i < ring.count; ++i)
            if (members[static_cast<size_t>(ring.first + i)] == glyph)
                return members[static_cast<size_t>(ring.first + (i + 1) % ring.count)];
    }
    return std::nullopt;
}

} // namespace

int ShapeGroupOf(int32_t code, int32_t form)
{
    // When a code and form appear more than once, the first match wins.
    for (const auto &m : d::kGroupMembers)
        if (m.code == code && m.form == form)
            return m.group;
    return -1;
}

std::optional<GlyphId> NextShapeGlyphPen10(int32_t form, int group, GlyphId glyph)
{
    switch (form) {
    case FormAlone:
        return nextIn<d::GroupRing>(d::kAloneMembers, d::kAloneRings, glyph, group);
    case FormEnd:
        return nextIn<d::GroupRing>(d::kEndMembers, d::kEndRings, glyph, group);
    case FormStart:
        return nextIn<d::SeriesRing>(d::kStartMembers, d::kStartRings, glyph, group);
    case FormMiddle:
        return nextIn<d::SeriesRing>(d::kMiddleMembers, d::kMiddleRings, glyph, group);
    default:
        return std::nullopt;
    }
}

std::optional<GlyphId> JoinMapImage(int group, GlyphId from, GlyphId to, GlyphId previous)
{
    for (const auto &t : d::kJoinTriggers) {
        if (t.group != group || t.from != from || t.to != to)
            continue;
        // Only the first trigger that matches group, from and to is consulted. If its map lacks
        // previous, the result is empty even when a later trigger lists it.
        for (const auto &e : std::span(t.map, static_cast<size_t>(t.mapSize)))
            if (e.from == previous)
                return e.to;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<GlyphId> SinKashidaFollow(GlyphId from, GlyphId previous)
{
    if (!IsSinKashida(from))
        return std::nullopt;
    // IsSinKashida bounded from, so v is 0 to 3 here; for example, 4332 gives v = 2.
    const int v = from - kSinKashidaFirst; // variant v + 1, 0-based
    for (const auto &s : d::kSinKashidaSeries)
        if (previous == s.first + v)
            return s.first + (v + 1) % kSinKashidaVariants;
    return std::nullopt;
}

} // namespace zenvok::typeset::pen10
