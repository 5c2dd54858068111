/*
 * Turns typed text into placed words for pens 1 to 9. TypesetText appends the text's words to the
 * host's page, then makes two passes over only those new words. The glyph pass visits each word
 * last letter first: it gives every letter its form, glyph and metrics, and sums the advance that
 * ends up on the start letter. The layout pass then places each word from one pen position that
 * carries x from word to word. The layout must run second because it reads each start letter's
 * m_fAdvance. After placing, numbers are turned to reading order.
 */
#include "typeset/typeset_text.h"

#include "metrics/glyph_metrics_lookup.h"
#include "model/pen.h"
#include "typeset/letter_form.h"
#include "typeset/place_marks.h"
#include "typeset/segment_text.h"
#include "typeset/select_glyph.h"
#include "typeset/truncate.h"
#include "typeset/word_layout.h"

#include <cstddef>

namespace zenvok::typeset {
namespace {

// Pen 5's end form of reh, zain and jeh: its word gives back a fifth of its exit.
constexpr GlyphId kPen5EndReh = 1070;

// Both bounds are inclusive; letters of any other pen get kNoGlyph below.
bool isPen1to9(int pen)
{
    return pen >= penIndex(Pen::Pen1) && pen <= penIndex(Pen::Pen9);
}

// Form, glyph and metrics of every letter, last letter first, and the word's
// advance along its joins, which ends up on the first letter.
void assignGlyphs(Word &word, int pen, float scale)
{
    const int n = word.letterCount();
    int32_t running = 0;
    // The loop runs backwards for two reasons: a start letter's advance is the sum of the letters
    // after it, and a letter's next neighbour already has its m_nForm set when nextForm is read.
    for (int k = n - 1; k >= 0; --k) {
        Letter &letter = *word.m_arLetters[static_cast<std::size_t>(k)];
        const LetterForm form = LetterFormAt(k, n);
        letter.m_nForm = form;

        // A value the form does not use stays -1, so an alone letter passes -1 in all four.
        int nextCh = -1, prevCh = -1, wordLen = -1, nextForm = -1;
        if (form == FormEnd) {
            nextCh = letter.m_nChar;
            prevCh = word.m_arLetters[static_cast<std::size_t>(k - 1)]->m_nChar;
            wordLen = n;
        } else if (form == FormMiddle || form == FormStart) {
            const Letter &next = *word.m_arLetters[static_cast<std::size_t>(k + 1)];
            nextCh = next.m_nChar;
            nextForm = next.m_nForm;
            if (form == FormMiddle) {
                prevCh = word.m_arLetters[static_cast<std::size_t>(k - 1)]->m_nChar;
                wordLen = n;
            }
        }

        bool hasAlternates = false;
        // For pens outside 1 to 9, metrics are still fetched for kNoGlyph.
        letter.m_nGlyph = isPen1to9(pen)
                              ? SelectGlyph(letter.m_nChar, form, hasAlternates, nextCh, prevCh, wordLen, nextForm, pen)
                              : kNoGlyph;
        letter.m_bHasAlternates = hasAlternates;
        letter.m_metrics = metrics::GetGlyphMetrics(letter.m_nGlyph, scale);
        // This runs after GetGlyphMetrics, because it overwrites the metrics it just got.
        StandDigitAsAloneLetter(letter);

        AddAdvanceShare(letter, running);
        // For example, an exit x of 500 takes the running advance from 0 to 500, and then down to
        // 400.
        if (form == FormEnd && letter.m_nGlyph == kPen5EndReh)
            running = TruncateToInt32(static_cast<float>(running) - letter.m_metrics.m_exitX / 5.0f);
    }
}

// Places the letters of one word, last letter first, and their marks.
void layoutWord(Word &word, PenPosition &pen, float baseline, float sw, float scale, int penIndex)
{
    const int n = word.letterCount();
    if (n == 0)
        return;
    const Letter &first = *word.m_arLetters.front();
    // In a word with no drawing at all, undrawn letters make no pen moves, so the word takes no
    // room.
    const bool drawn = HasDrawing(word);
    for (int k = n - 1; k >= 0; --k) {
        Letter &letter = *word.m_arLetters[static_cast<std::size_t>(k)];
        letter.m_bHasAlternatesCopy = letter.m_bHasAlternates;
        // An undrawn letter gets no scale, place or mark.
        if (letter.m_nGlyph == kNoGlyph) {
            if (drawn)
                PassOverUndrawnLetter(letter, first, pen, sw, baseline);
            continue;
        }
        letter.m_fScale = scale;
        letter.m_fSecondaryScale = scale;
        PlaceLetterByForm(letter, first, pen, sw, baseline);
        PlaceMark(letter, penIndex);
    }
}

} // namespace

void TypesetText(TypesetHost &host, std::u16string_view text, int pen)
{
    host.updateScaleFromToolbar();
    Page &page = host.page();
    // Words already on the page are not touched again.
    const std::size_t firstNew = page.size();
    SegmentText(host, text, pen);

    const float scale = host.scale();
    for (std::size_t w = firstNew; w < page.size(); ++w)
        assignGlyphs(page.edit(static_cast<long long>(w)), pen, scale);

    // The space width is set before the layout, which reads it. For example, a scale of 0.05 gives
    // about 21.67.
    host.spaceWidth() = scale * 1300.0f / 3.0f;
    const float sw = host.spaceWidth();
    const float baseline = host.insertY();
    PenPosition penPos{host.insertX(), baseline};
    for (std::size_t w = firstNew; w < page.size(); ++w) {
        // Only y restarts at the baseline for each word; x carries on from the last word.
        penPos.y = baseline;
        layoutWord(page.edit(static_cast<long long>(w)), penPos, baseline, sw, scale, pen);
    }
    // This has to come after every new word is placed, since it mirrors their x positions.
    SetNumbersInReadingOrder(page, firstNew);
    host.insertX() = penPos.x;

    // The whole typed text makes one undo step.
    host.pushUndoSnapshot();
    host.invalidateView();
}

} // namespace zenvok::typeset
