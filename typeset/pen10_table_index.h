#pragma once
// Constant-time lookups into pen 10's tables by code unit, built once from the
// generated arrays. Every function accepts any code and form value.
#include "typeset/pen10_tables.h"

namespace zenvok::typeset::pen10 {

// The letter group of a code unit, or kNoGroup.
int groupOf(int32_t code);
// The next-letter class of a code unit in a form (2 middle, 3 end), or kNoClass.
int classOf(int32_t code, int32_t form);
// The alone or end row of a code unit, or nullptr.
const CodeDrawing *aloneDrawing(int32_t code);
const CodeDrawing *endDrawing(int32_t code);
// The mark rule for a letter's code, form (1..4) and drawing, or nullptr.
const MarkRule *markRuleFor(int32_t code, int32_t form, GlyphId glyph);

} // namespace zenvok::typeset::pen10
