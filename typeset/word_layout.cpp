#include "typeset/word_layout.h"

#include "typeset/truncate.h"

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

// The digits of the three ranges the typesetters know, and the full stop, which
// both pens draw with the zero digit's drawing.
bool isDigitOrFullStop(int32_t ch)
{
    return ch == u'.' || (ch >= u'0' && ch <= u'9') || (ch >= 0x0660 && ch <= 0x0669)
        || (ch >= 0x06F0 && ch <= 0x06F9);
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

} // namespace zenvok::typeset
