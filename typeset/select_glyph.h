#pragma once
// Which drawing shows a letter typeset with pens 1 to 9: the pen's drawing of
// the letter's group in the letter's form, with pen 7 also looking at the
// neighbouring letters. Stateless; no allocation.
#include "model/letter.h"

namespace zenvok::typeset {

// Returns the glyph number, or -1 when no drawing of pens 1 to 9 shows the
// letter. The caller clears hasAlternates first; it is set to whether the
// letter is offered alternative drawings, and left alone for -1 and for pen 7's
// digits. nextCh and nextForm are read only by pen 7 in the start and middle
// forms, prevCh and wordLen only by pen 7's end form of alef; pass -1 where
// there is nothing to tell. pen is the pen index 0 to 8.
GlyphId SelectGlyph(int ch, int form, bool &hasAlternates, int nextCh, int prevCh, int wordLen, int nextForm,
                    int pen);

} // namespace zenvok::typeset
