#pragma once
// Dots, madda and gaf stroke of pens 1 to 9: a separate secondary glyph placed
// on the anchor that the letter's own metrics give for that mark.
#include "model/letter.h"

namespace zenvok::typeset {

// Gives a placed letter its mark, if its code and form take one: sets the
// secondary glyph (left at -1 for a gaf stroke of pens 6 to 9, which have no
// stroke drawing), the secondary flag and the secondary position, which is the
// letter's position plus the anchor in letter.m_metrics. Reads only the letter
// and the pen index 0 to 8; writes only the secondary members.
void PlaceMark(Letter &letter, int pen);

} // namespace zenvok::typeset
