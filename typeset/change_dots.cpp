#include "typeset/change_dots.h"

#include "typeset/shape_rings.h"

namespace zenvok::typeset {

void CycleDotShape(Letter &letter, bool extended)
{
    if (const auto next = NextDotGlyph(letter.m_nSecondaryGlyph, extended))
        letter.m_nSecondaryGlyph = *next;
}

void CycleDotShape(Page &page, int wordIndex, int letterIndex, bool extended)
{
    CycleDotShape(wordAt(page, wordIndex).letterAt(letterIndex), extended);
}

void ChangeDots(TypesetHost &host, bool hasSelection)
{
    if (hasSelection) {
        // Each selected letter is stepped where it stands: its stored indices
        // are not trusted to lead back to it.
        for (auto &word : host.page()) {
            if (!word)
                continue;
            for (auto &letter : word->m_arLetters)
                if (letter && letter->m_nGlyph != kNoGlyph && letter->m_bSelected)
                    CycleDotShape(*letter, false);
        }
    }
    host.pushUndoSnapshot();
    host.invalidateView();
}

} // namespace zenvok::typeset
