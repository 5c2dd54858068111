/*
 * Places the mark of pens 1 to 9 by scanning the marked-letter table for the first row that
 * matches the letter's code and form. The mark's position is the letter's position offset by the
 * anchor members that row names in the letter's metrics.
 */
#include "typeset/place_marks.h"

#include "typeset/data/glyph_tables_pens1to9.h"

namespace zenvok::typeset {

using namespace data;

void PlaceMark(Letter &letter, int pen)
{
    if (pen < 0 || pen >= kPens1to9 || letter.m_nForm < FormStart || letter.m_nForm > FormAlone)
        return;
    // Forms 1 to 4 become bits 1, 2, 4 and 8. row.forms is a mask of these bits, so a row for the
    // start and middle forms holds 3.
    const int formBit = 1 << (letter.m_nForm - 1);
    for (const MarkedLetter &row : kMarkedLetters) {
        if (row.code != letter.m_nChar || !(row.forms & formBit))
            continue;
        const GlyphId mark = kMarkGlyphs[static_cast<int>(row.mark)][pen];
        // When this pen has no drawing for the mark, m_nSecondaryGlyph keeps its value, while the
        // flag and the position are still set.
        if (mark != kNoGlyph)
            letter.m_nSecondaryGlyph = mark;
        letter.m_bHasSecondary = true;
        letter.m_fSecondaryX = letter.m_fX + letter.m_metrics.*row.anchorX;
        letter.m_fSecondaryY = letter.m_fY + letter.m_metrics.*row.anchorY;
        return;
    }
}

} // namespace zenvok::typeset
