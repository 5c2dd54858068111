#pragma once
// Lookups into the generated rings of alternative drawings: the letter-shape
// rings of pens 1 to 9, pen 7's partner drawings and kashida groups, and the
// rings of secondary glyphs. Every function accepts any glyph number.
#include "model/letter.h"

#include <optional>

namespace zenvok::typeset {

// The successor of glyph in the letter-shape ring of pens 1 to 9 that holds
// it among the rings of form (1 start .. 4 alone). Pen 7's start and middle
// rings count only when withPen7StartMiddle is set. Nothing when the glyph is
// in no such ring.
std::optional<GlyphId> NextShapeGlyph(int form, GlyphId glyph, bool withPen7StartMiddle);

// Pen 7: the lengthened partner of a normal drawing that can follow a
// kashida, the first normal drawing of its row for a partner, 0 otherwise.
GlyphId GetPartnerGlyph(GlyphId glyph);

// The successor of a secondary glyph of pens 1 to 9 in its ring of marks;
// the extended rings (pen 1's madda and gaf stroke) count only when asked.
std::optional<GlyphId> NextDotGlyph(GlyphId glyph, bool extended);

// The successor of a pen-10 mark in the ring that the free secondary-glyph
// step of the Change Letters click uses.
std::optional<GlyphId> NextFreeMarkGlyphPen10(GlyphId glyph);

} // namespace zenvok::typeset
