/*
 * Typesets text with pen 10 in a fixed order. It refreshes the scale from the toolbar, derives the
 * space width and segments the text into new words at the page's end. It then gives each new
 * letter its form, glyph and metrics, and only after that places letters and marks, records an
 * undo snapshot and repaints. Only words from firstWord onward are touched, so earlier words keep
 * their layout. The glyph pass must finish first because layout reads every letter's glyph and
 * metrics.
 */
#include "typeset/typeset_pen10.h"

#include "model/pen.h"
#include "typeset/letter_form.h"
#include "typeset/place_mark_pen10.h"
#include "typeset/segment_text.h"
#include "typeset/select_glyph_pen10.h"
#include "typeset/word_layout.h"

namespace zenvok::typeset {

float SpaceWidthPen10(float scale)
{
    // At scale 1.5 a blank is 50 units wide.
    return scale * 100.0f / 3.0f;
}

namespace pen10 {

namespace {

// The line break's letter is hidden and parked; it brings the pen back to the
// start of the line and moves the insertion point down by its own height.
void breakLine(TypesetHost &host, Letter &letter, PenPosition &pen, float lineStartX)
{
    // The pen's x returns to the insertion x that was read when this layout began.
    pen.x = lineStartX;
    host.insertY() = host.insertY() + letter.m_metrics.m_height;
    letter.m_bDeleted = true;
    letter.m_fX = kParkedCoordinate;
    letter.m_fY = kParkedCoordinate;
}

} // namespace

void RunGlyphPass(Page &page, std::size_t firstWord, float scale, const MetricsSource &metrics)
{
    for (std::size_t w = firstWord; w < page.size(); ++w) {
        Word &word = page.edit(static_cast<long long>(w));
        const int n = word.letterCount();
        int32_t runningAdvance = 0;
        // Letters are visited from last to first, so letter k + 1 already has its form when
        // SelectGlyphPen10 reads it for letter k. runningAdvance carries the advance shares across
        // this walk.
        for (int k = n - 1; k >= 0; --k) {
            Letter &letter = word.letterAt(k);
            letter.m_nForm = LetterFormAt(k, n);
            SelectGlyphPen10(word, k);
            // Metrics are measured after the glyph is chosen, even when the glyph is -1.
            letter.m_metrics = metrics(letter.m_nGlyph, scale);
            StandDigitAsAloneLetter(letter);
            AddAdvanceShare(letter, runningAdvance);
        }
    }
}

void RunLayoutPass(TypesetHost &host, std::size_t firstWord, float scale, const MetricsSource &metrics)
{
    const float spaceWidth = host.spaceWidth();
    Page &page = host.page();
    const float lineStartX = host.insertX();
    PenPosition pen{lineStartX, 0.0f};
    for (std::size_t w = firstWord; w < page.size(); ++w) {
        Word &word = page.edit(static_cast<long long>(w));
        // Each word starts at the current insertion y, which breakLine may have moved down.
        pen.y = host.insertY();
        const int n = word.letterCount();
        if (n == 0)
            continue;
        const Letter &first = word.letterAt(0);
        // drawn is computed once per word. Letters without a drawing touch the pen only when
        // HasDrawing is true for their word.
        const bool drawn = HasDrawing(word);
        for (int k = n - 1; k >= 0; --k) {
            Letter &letter = word.letterAt(k);
            // The copy is taken before the early continue, so undrawn letters also keep it equal
            // to m_bHasAlternates.
            letter.m_bHasAlternatesCopy = letter.m_bHasAlternates;
            if (letter.m_nGlyph == kNoGlyph) {
                if (drawn)
                    PassOverUndrawnLetter(letter, first, pen, spaceWidth, host.insertY());
                continue;
            }
            letter.m_fScale = scale;
            letter.m_fSecondaryScale = scale;
            // The pen stands on the word's baseline whenever its last letter is
            // placed, so the end letter's return to the baseline changes nothing here.
            if (letter.m_nForm == FormAlone && letter.m_nGlyph == kLineBreak)
                breakLine(host, letter, pen, lineStartX);
            else
                PlaceLetterByForm(letter, first, pen, spaceWidth, host.insertY());
            // The mark is placed after its letter, so its rule reads the letter's final position.
            PlaceMarkPen10(letter, scale, metrics);
        }
    }
    SetNumbersInReadingOrder(page, firstWord);
    // The next call starts where this call's pen stopped. insertY has already been advanced by any
    // line breaks.
    host.insertX() = pen.x;
}

} // namespace pen10

void TypesetTextPen10(TypesetHost &host, std::u16string_view text, const pen10::MetricsSource &metrics)
{
    host.updateScaleFromToolbar();
    const float scale = host.scale();
    host.spaceWidth() = SpaceWidthPen10(scale);
    // Recording the page size before segmenting marks where the new words begin.
    const std::size_t firstWord = host.page().size();
    SegmentText(host, text, penIndex(Pen::Pen10));
    pen10::RunGlyphPass(host.page(), firstWord, scale, metrics);
    pen10::RunLayoutPass(host, firstWord, scale, metrics);
    // The snapshot is pushed after both passes, so it holds the laid-out page.
    host.pushUndoSnapshot();
    host.invalidateView();
}

} // namespace zenvok::typeset
