// A right press in Change Letters mode: Ctrl toggles the kashida pair of the
// letter under the click; otherwise a click on a letter's secondary glyph
// steps its mark, a click on a letter steps its drawing, and a click that
// hits no word steps a free secondary glyph of pen 10. Any such click turns
// typing by right click off and keeps the release from typing or editing.
#include "model/pen.h"
#include "platform/errors.h"
#include "typeset/shape_rings.h"
#include "view/change_letters_hits.h"
#include "view/my_view.h"
#include "view/zoom_math.h"

#include <optional>
#include <string>

namespace letterclick = zenvok::view::letterclick;

namespace {


// The operations find a letter by its stored numbers; on a page where they
// lead elsewhere the click must not change some other letter.
void requireIndicesLeadBack(const Page &page, const Letter &letter)
{
    if (!letterclick::indicesLeadTo(page, letter))
        throw zenvok::InvalidArgumentError("letter " + std::to_string(letter.m_nIndexInWord) + " of word " +
                                           std::to_string(letter.m_nWordIndex) + " is not the letter clicked");
}

} // namespace

void CMyView::ChangeLettersClick(Qt::KeyboardModifiers flags, QPoint point)
{
    // The click in page units, as the insertion point takes it.
    const float x = static_cast<float>(zenvok::view::clientToLogical(point.x(), AxisX()));
    const float y = static_cast<float>(zenvok::view::clientToLogical(point.y(), AxisY()));
    if (!m_modes.bChangeLettersMode)
        return;

    try {
        const std::optional<int> word = letterclick::chooseClickedWord(m_arWords, x, y);

        if (flags & Qt::ControlModifier) {
            const Letter *target = word ? letterclick::firstLetterHitInWord(m_arWords, *word, x, y) : nullptr;
            if (!target)
                return; // Ctrl never steps a free secondary glyph
            m_modes.bTypeOnRightClick = false;
            if (target->m_fPairAlternative != 0.0f) {
                m_bRightClickHandled = true;
                requireIndicesLeadBack(m_arWords, *target);
                TogglePairAlternative(target->m_nWordIndex, target->m_nIndexInWord);
            }
            return;
        }

        if (word) {
            const letterclick::WordLetterHit hit =
                letterclick::findLetterHitInWord(m_arWords, m_metricsLookup, *word, x, y);
            if (!hit.letter)
                return; // the letter that chose the word is always hit; nothing else to do
            const Letter &letter = *hit.letter;
            m_modes.bTypeOnRightClick = false;
            m_bRightClickHandled = true;
            requireIndicesLeadBack(m_arWords, letter);
            const int wordIndex = letter.m_nWordIndex;
            const int letterIndex = letter.m_nIndexInWord;
            if (hit.onSecondary) {
                CycleDotShape(wordIndex, letterIndex, true);
                PushUndoSnapshot();
                InvalidateAll();
            } else if (letter.m_nPen == penIndex(Pen::Pen10)) {
                CycleLetterShapePen10(wordIndex, letterIndex);
            } else {
                CycleLetterShape(wordIndex, letterIndex);
            }
            return;
        }

        const std::optional<zenvok::LetterPlace> free = letterclick::findFreeSecondary(m_arWords, m_metricsLookup, x, y);
        if (!free)
            return;
        m_modes.bTypeOnRightClick = false;
        m_bRightClickHandled = true;
        // Marks of pens 1 to 9 have no ring here: they stay, the snapshot is taken all the same.
        const GlyphId mark = wordAt(m_arWords, free->word).letterAt(free->letter).m_nSecondaryGlyph;
        if (const auto next = zenvok::typeset::NextFreeMarkGlyphPen10(mark))
            zenvok::editLetter(m_arWords, *free).m_nSecondaryGlyph = *next;
        PushUndoSnapshot();
        InvalidateAll();
    } catch (const zenvok::InvalidArgumentError &e) {
        // Nothing was changed: the operations check every index first.
        qWarning("Change Letters click ignored: %s", e.what());
    }
}
