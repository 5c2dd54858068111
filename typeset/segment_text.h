#pragma once
// The first step of every typesetting: the typed text is cut into pieces that
// are drawn joined, each kept code unit becomes a Letter and each piece that
// holds a letter becomes a Word appended to the page.
#include "model/word.h"
#include "typeset/typeset_host.h"

#include <string_view>

namespace zenvok::typeset {

// The pen index of pen 10, whose segmentation differs in spacing and closing letters.
// With pen 10, every letter's gap starts at this many units before blanks are added.
constexpr int kPen10BaseGap = 5;

// Appends one word per piece of text to the end of page. Each letter gets its
// code, its word's page index, its index in the word, the pen index and the
// spacing typed before it: the blank count with pens 1 to 9, with pen 10
// (pen == 9) a gap of 5 units that grows by spaceWidth per blank, the fraction
// dropped after each addition. Forms and glyphs are left to the engines.
void SegmentText(Page &page, std::u16string_view text, int pen, float spaceWidth);

// The view's form: the page and, with pen 10, the space width come from host.
void SegmentText(TypesetHost &host, std::u16string_view text, int pen);

} // namespace zenvok::typeset
