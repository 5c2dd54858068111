#pragma once
// Lookups into pen 10's generated letter-shape rings and join maps. Every
// function accepts any code, form and glyph number.
#include "model/letter.h"

#include <optional>

namespace zenvok::typeset::pen10 {

// The character group of a code unit in the end (3) or alone (4) form, or -1.
int ShapeGroupOf(int32_t code, int32_t form);

// The successor of glyph in its ring: for the end and alone forms the ring of
// the given group, for the start and middle forms any ring of that form.
// Nothing when the glyph is in no such ring.
std::optional<GlyphId> NextShapeGlyphPen10(int32_t form, int group, GlyphId glyph);

// What an end letter's step from -> to does to the letter before it: the
// glyph that letter takes, when the step applies a join map that lists it.
std::optional<GlyphId> JoinMapImage(int group, GlyphId from, GlyphId to, GlyphId previous);

// The kashida step of a middle sin moving from msinksh{v} to msinksh{v+1}
// (4 to 1): the previous letter's new glyph when it shows variant v of a
// series that joins into the sin kashida.
std::optional<GlyphId> SinKashidaFollow(GlyphId from, GlyphId previous);

// The middle sin's kashida drawings msinksh1 to msinksh4.
constexpr GlyphId kSinKashidaFirst = 4330;
constexpr GlyphId kSinKashidaLast = 4333;
constexpr bool IsSinKashida(GlyphId glyph)
{
    return glyph >= kSinKashidaFirst && glyph <= kSinKashidaLast;
}

} // namespace zenvok::typeset::pen10
