#pragma once
// Pen 10's glyph choice: a letter's drawing from its code, its form and the
// letter that follows it, with the alternatives, kashida-pair and inert flags.
#include "model/word.h"

namespace zenvok::typeset {

// Drawings the choice gives outside its tables.
namespace pen10 {
constexpr GlyphId kAlefAfterLam = 3199;     // ealef_la
constexpr GlyphId kHehAfterKaf = 3231;      // eh_keh_01
constexpr GlyphId kAllahFirstLam = 4018;    // slam_allah
constexpr GlyphId kAllahSecondLam = 3594;   // mlam_allah
constexpr GlyphId kLineBreak = 4329;        // enter
} // namespace pen10

// Writes letter k's m_nGlyph (-1 when pen 10 has no drawing for it in its
// context) and sets, never clears, its m_bHasAlternates, m_fPairAlternative
// and m_bSecondaryInert. Needs the forms of letter k and of letter k + 1.
// An index outside the word raises InvalidArgumentError.
void SelectGlyphPen10(Word &word, int k);

} // namespace zenvok::typeset
