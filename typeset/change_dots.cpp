#include "typeset/change_dots.h"

#include "model/page_letters.h"
#include "typeset/shape_rings.h"

namespace zenvok::typeset {

void CycleDotShape(Letter &letter, bool extended)
{
    if (const auto next = NextDotGlyph(letter.m_nSecondaryGlyph, extended))
        letter.m_nSecondaryGlyph = *next;
}

void CycleDotShape(Page &page, int wordIndex, int letterIndex, bool extended)
{
    CycleDotShape(page.edit(wordIndex).letterAt(letterIndex), extended);
}

void ChangeDots(TypesetHost &host, bool hasSelection)
{
    if (hasSelection) {
        // Each selected letter is stepped where it stands: its stored indices
        // are not trusted to lead back to it.
        const auto stepped = [](const Letter &letter) { return letter.m_nGlyph != kNoGlyph && letter.m_bSelected; };
        editLetters(host.page(), stepped, [](Letter &letter) { CycleDotShape(letter, false); });
    }
    host.pushUndoSnapshot();
    host.invalidateView();
}

} // namespace zenvok::typeset
