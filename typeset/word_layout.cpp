#include "typeset/word_layout.h"

#include "model/pen.h"
#include "typeset/data/glyph_tables_pens1to9.h"
#include "typeset/segment_text.h"
#include "typeset/truncate.h"

#include <algorithm>
#include <cmath>

namespace zenvok::typeset {
namespace {

// The running advance takes part in the float sums converted to float.
float asFloat(int32_t value)
{
    return static_cast<float>(value);
}

// The steps of PlaceLetterByForm: the letter's corner goes to x and y.
void stepByForm(const Letter &letter, const Letter &first, PenPosition &pen, float spaceWidth, float baseline,
                float &x, float &y)
{
    const GlyphMetrics &m = letter.m_metrics;
    switch (letter.m_nForm) {
    case FormAlone:
        pen.x = pen.x - static_cast<float>(letter.m_nSpaceBefore) * spaceWidth;
        x = pen.x + m.m_entryX;
        pen.y = pen.y + m.m_entryY;
        y = pen.y;
        pen.x = (m.m_exitX - spaceWidth) + x;
        pen.y = baseline;
        break;
    case FormEnd:
        // The last letter stands by the word's advance and the spacing typed
        // before the word, both kept on the first letter; its own entry x is not used.
        pen.y = baseline;
        pen.x = pen.x - static_cast<float>(first.m_nSpaceBefore) * spaceWidth;
        x = pen.x - first.m_fAdvance;
        pen.y = pen.y + m.m_entryY;
        y = pen.y;
        pen.x = m.m_exitX + x;
        pen.y = pen.y + m.m_exitY;
        break;
    case FormMiddle:
        pen.x = pen.x + m.m_entryX;
        x = pen.x;
        pen.y = pen.y + m.m_entryY;
        y = pen.y;
        pen.x = pen.x + m.m_exitX;
        pen.y = pen.y + m.m_exitY;
        break;
    case FormStart:
        pen.x = pen.x + m.m_entryX;
        x = pen.x;
        pen.y = pen.y + m.m_entryY;
        y = pen.y;
        pen.y = pen.y + m.m_exitY;
        pen.x = ((m.m_exitX - spaceWidth) + x) - letter.m_fAdvance;
        break;
    default:
        break;
    }
}

// The digits of the three ranges the typesetters know.
bool isDigit(int32_t ch)
{
    return std::ranges::any_of(data::kPen7DigitRanges,
                               [ch](const data::DigitRange &r) { return ch >= r.zero && ch <= r.nine; });
}

// A digit, or the full stop, which both pens draw with the zero digit's drawing.
bool isDigitOrFullStop(int32_t ch)
{
    return ch == u'.' || isDigit(ch);
}

// A separator that stays inside a number when it stands between two digits:
// "۸:۳۰" and "۳.۱۴" are one number each to a reader.
bool isNumberSeparator(int32_t ch)
{
    return ch == u'.' || ch == u',' || ch == u':' || ch == 0x060C;
}

// The letter that makes up the word at w on its own, in alone form, or null.
const Letter *loneLetterOf(const Page &page, std::size_t w)
{
    const Page::SharedWord &word = page[w];
    if (!word || word->letterCount() != 1 || !word->m_arLetters.front())
        return nullptr;
    const Letter &l = *word->m_arLetters.front();
    return l.m_nForm == FormAlone ? &l : nullptr;
}

// The drawn digit that makes up the word at w on its own, or null.
const Letter *loneDigitOf(const Page &page, std::size_t w)
{
    const Letter *l = loneLetterOf(page, w);
    return l && l->m_nGlyph != kNoGlyph && isDigit(l->m_nChar) ? l : nullptr;
}

// Whether no blank was typed before the letter: its spacing is what the
// segmenter counts from for its pen.
bool typedRightAfterThePrevious(const Letter &l)
{
    return l.m_nSpaceBefore == (l.m_nPen == penIndex(Pen::Pen10) ? kPen10BaseGap : 0);
}

// Whether the word at w is a digit typed right after the word before.
bool digitGoesOn(const Page &page, std::size_t w)
{
    const Letter *l = w < page.size() ? loneDigitOf(page, w) : nullptr;
    return l && typedRightAfterThePrevious(*l);
}

// Whether the word at w is a separator typed right after the word before
// and followed the same way by a digit.
bool separatorGoesOn(const Page &page, std::size_t w)
{
    const Letter *l = w < page.size() ? loneLetterOf(page, w) : nullptr;
    return l && isNumberSeparator(l->m_nChar) && typedRightAfterThePrevious(*l) && digitGoesOn(page, w + 1);
}

// Mirrors the one-letter words first to end-1, set right to left, within
// their span, so the first of them stands leftmost; a mark moves along. A
// separator the pen has no drawing for has no place to turn.
void turnRunRound(Page &page, std::size_t first, std::size_t end)
{
    const Letter &rightmost = *loneDigitOf(page, first);
    const float spanRight = rightmost.m_fX + rightmost.m_metrics.m_width;
    const float spanLeft = loneDigitOf(page, end - 1)->m_fX;
    for (std::size_t w = first; w < end; ++w) {
        if (loneLetterOf(page, w)->m_nGlyph == kNoGlyph)
            continue;
        Letter &l = page.edit(static_cast<long long>(w)).letterAt(0);
        const float x = spanLeft + (spanRight - (l.m_fX + l.m_metrics.m_width));
        if (l.m_bHasSecondary)
            l.m_fSecondaryX = l.m_fSecondaryX + (x - l.m_fX);
        l.m_fX = x;
    }
}

} // namespace

void StandDigitAsAloneLetter(Letter &letter)
{
    if (letter.m_nForm != FormAlone || letter.m_nGlyph == kNoGlyph || !isDigitOrFullStop(letter.m_nChar))
        return;
    GlyphMetrics &m = letter.m_metrics;
    m.m_entryX = -m.m_width;
    m.m_entryY = -m.m_height;
    m.m_exitX = 0.0f;
    m.m_exitY = 0.0f;
}

void SetNumbersInReadingOrder(Page &page, std::size_t firstWord)
{
    std::size_t w = firstWord;
    while (w < page.size()) {
        if (!loneDigitOf(page, w)) {
            ++w;
            continue;
        }
        std::size_t end = w + 1;
        for (;;) {
            if (digitGoesOn(page, end))
                end += 1;
            else if (separatorGoesOn(page, end))
                end += 2;
            else
                break;
        }
        if (end - w > 1)
            turnRunRound(page, w, end);
        w = end;
    }
}

void AddAdvanceShare(Letter &letter, int32_t &runningAdvance)
{
    const float entryX = letter.m_metrics.m_entryX;
    const float exitX = letter.m_metrics.m_exitX;
    switch (letter.m_nForm) {
    case FormEnd:
        runningAdvance = TruncateToInt32(asFloat(runningAdvance) + exitX);
        break;
    case FormMiddle:
        runningAdvance = TruncateToInt32((exitX - std::fabs(entryX)) + asFloat(runningAdvance));
        break;
    case FormStart:
        letter.m_fAdvance = (exitX - std::fabs(entryX)) + asFloat(runningAdvance);
        break;
    default:
        break;
    }
}

void PlaceLetterByForm(Letter &letter, const Letter &first, PenPosition &pen, float spaceWidth, float baseline)
{
    stepByForm(letter, first, pen, spaceWidth, baseline, letter.m_fX, letter.m_fY);
}

void PassOverUndrawnLetter(const Letter &letter, const Letter &first, PenPosition &pen, float spaceWidth,
                           float baseline)
{
    if (letter.m_nForm != FormStart && letter.m_nForm != FormEnd)
        return;
    float x = 0.0f, y = 0.0f;
    stepByForm(letter, first, pen, spaceWidth, baseline, x, y);
}

bool HasDrawing(const Word &word)
{
    return std::any_of(word.m_arLetters.begin(), word.m_arLetters.end(),
                       [](const auto &l) { return l->m_nGlyph != kNoGlyph; });
}

} // namespace zenvok::typeset
