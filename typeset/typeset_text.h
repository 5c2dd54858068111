#pragma once
// The typesetter of pens 1 to 9: typed text becomes words of placed glyphs,
// laid out leftwards from the insertion point on the descending baseline.
#include "typeset/typeset_host.h"

#include <string_view>

namespace zenvok::typeset {

// Reads the word size from the toolbar, cuts text into words appended to the
// host's page, gives every letter its form, glyph, metrics and mark, lays the
// words out from the insertion point (whose x moves past the text), sets the
// space width, then pushes one undo snapshot and repaints. pen is 0 to 8; any
// other index still appends the words, with every letter's glyph -1.
void TypesetText(TypesetHost &host, std::u16string_view text, int pen);

} // namespace zenvok::typeset
