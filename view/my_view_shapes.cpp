// The letter- and mark-shape members of the editing view: each hands the
// letter to its engine, which works on the view through TypesetHost.
#include "typeset/change_dots.h"
#include "typeset/cycle_letter_shape.h"
#include "typeset/cycle_letter_shape_pen10.h"
#include "typeset/pair_toggle.h"
#include "view/my_view.h"

void CMyView::CycleDotShape(int wordIndex, int letterIndex, bool extended)
{
    zenvok::typeset::CycleDotShape(m_arWords, wordIndex, letterIndex, extended);
}

void CMyView::CycleLetterShape(int wordIndex, int letterIndex)
{
    zenvok::typeset::CycleLetterShape(*this, wordIndex, letterIndex);
}

void CMyView::CycleLetterShapePen10(int wordIndex, int letterIndex)
{
    zenvok::typeset::CycleLetterShapePen10(*this, wordIndex, letterIndex);
}

void CMyView::TogglePairAlternative(int wordIndex, int letterIndex)
{
    zenvok::typeset::TogglePairAlternative(*this, wordIndex, letterIndex);
}

void CMyView::OnChangeDots()
{
    zenvok::typeset::ChangeDots(*this, m_bHasSelection);
}
