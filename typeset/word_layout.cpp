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

} // namespace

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
    const GlyphMetrics &m = letter.m_metrics;
    switch (letter.m_nForm) {
    case FormAlone:
        pen.x = pen.x - static_cast<float>(letter.m_nSpaceBefore) * spaceWidth;
        letter.m_fX = pen.x + m.m_entryX;
        pen.y = pen.y + m.m_entryY;
        letter.m_fY = pen.y;
        pen.x = (m.m_exitX - spaceWidth) + letter.m_fX;
        pen.y = baseline;
        break;
    case FormEnd:
        // The last letter stands by the word's advance and the spacing typed
        // before the word, both kept on the first letter; its own entry x is not used.
        pen.y = baseline;
        pen.x = pen.x - static_cast<float>(first.m_nSpaceBefore) * spaceWidth;
        letter.m_fX = pen.x - first.m_fAdvance;
        pen.y = pen.y + m.m_entryY;
        letter.m_fY = pen.y;
        pen.x = m.m_exitX + letter.m_fX;
        pen.y = pen.y + m.m_exitY;
        break;
    case FormMiddle:
        pen.x = pen.x + m.m_entryX;
        letter.m_fX = pen.x;
        pen.y = pen.y + m.m_entryY;
        letter.m_fY = pen.y;
        pen.x = pen.x + m.m_exitX;
        pen.y = pen.y + m.m_exitY;
        break;
    case FormStart:
        pen.x = pen.x + m.m_entryX;
        letter.m_fX = pen.x;
        pen.y = pen.y + m.m_entryY;
        letter.m_fY = pen.y;
        pen.y = pen.y + m.m_exitY;
        pen.x = ((m.m_exitX - spaceWidth) + letter.m_fX) - letter.m_fAdvance;
        break;
    default:
        break;
    }
}

} // namespace zenvok::typeset
