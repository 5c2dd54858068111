#include "typeset/typeset_pen10.h"

#include "typeset/letter_form.h"
#include "typeset/place_mark_pen10.h"
#include "typeset/segment_text.h"
#include "typeset/select_glyph_pen10.h"
#include "typeset/truncate.h"

#include <cmath>

namespace zenvok::typeset {

float SpaceWidthPen10(float scale)
{
    return scale * 100.0f / 3.0f;
}

namespace pen10 {

namespace {

// The running advance of a word takes part in the float sums converted to float.
float asFloat(int32_t value) { return static_cast<float>(value); }

void addAdvanceShare(Letters &letter, int32_t &runningAdvance)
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

// The pen moving through one text: its point, the x to return to at a line break.
struct Pen {
    float x;
    float y;
    float lineStartX;
};

void placeLetter(TypesetHost &host, const Letters &first, Letters &letter, Pen &pen, float spaceWidth)
{
    const GlyphMetrics &m = letter.m_metrics;
    switch (letter.m_nForm) {
    case FormAlone:
        if (letter.m_nGlyph == kLineBreak) {
            pen.x = pen.lineStartX;
            host.insertY() = host.insertY() + m.m_height;
            letter.m_bDeleted = true;
            letter.m_fX = kParkedCoordinate;
            letter.m_fY = kParkedCoordinate;
            return;
        }
        pen.x = pen.x - static_cast<float>(letter.m_nSpaceBefore) * spaceWidth;
        letter.m_fX = pen.x + m.m_entryX;
        pen.y = pen.y + m.m_entryY;
        letter.m_fY = pen.y;
        pen.x = (m.m_exitX - spaceWidth) + letter.m_fX;
        pen.y = host.insertY();
        return;
    case FormEnd:
        // The last letter stands by the word's advance and the gap typed before
        // the word, both kept on the first letter; its own entry x is not used.
        pen.x = pen.x - static_cast<float>(first.m_nSpaceBefore) * spaceWidth;
        letter.m_fX = pen.x - first.m_fAdvance;
        pen.y = pen.y + m.m_entryY;
        letter.m_fY = pen.y;
        pen.x = m.m_exitX + letter.m_fX;
        pen.y = pen.y + m.m_exitY;
        return;
    case FormMiddle:
        pen.x = pen.x + m.m_entryX;
        letter.m_fX = pen.x;
        pen.y = pen.y + m.m_entryY;
        letter.m_fY = pen.y;
        pen.x = pen.x + m.m_exitX;
        pen.y = pen.y + m.m_exitY;
        return;
    case FormStart:
        pen.x = pen.x + m.m_entryX;
        letter.m_fX = pen.x;
        pen.y = pen.y + m.m_entryY;
        letter.m_fY = pen.y;
        pen.y = pen.y + m.m_exitY;
        pen.x = ((m.m_exitX - spaceWidth) + letter.m_fX) - letter.m_fAdvance;
        return;
    default:
        return;
    }
}

} // namespace

void RunGlyphPass(Page &page, std::size_t firstWord, float scale, const MetricsSource &metrics)
{
    for (std::size_t w = firstWord; w < page.size(); ++w) {
        Word &word = wordAt(page, static_cast<long long>(w));
        const int n = word.letterCount();
        int32_t runningAdvance = 0;
        for (int k = n - 1; k >= 0; --k) {
            Letters &letter = word.letterAt(k);
            letter.m_nForm = LetterFormAt(k, n);
            SelectGlyphPen10(word, k);
            letter.m_metrics = metrics(letter.m_nGlyph, scale);
            addAdvanceShare(letter, runningAdvance);
        }
    }
}

void RunLayoutPass(TypesetHost &host, std::size_t firstWord, float scale, const MetricsSource &metrics)
{
    const float spaceWidth = host.spaceWidth();
    Page &page = host.page();
    Pen pen{host.insertX(), 0.0f, host.insertX()};
    for (std::size_t w = firstWord; w < page.size(); ++w) {
        Word &word = wordAt(page, static_cast<long long>(w));
        pen.y = host.insertY();
        const int n = word.letterCount();
        if (n == 0)
            continue;
        const Letters &first = word.letterAt(0);
        for (int k = n - 1; k >= 0; --k) {
            Letters &letter = word.letterAt(k);
            letter.m_bHasAlternatesCopy = letter.m_bHasAlternates;
            if (letter.m_nGlyph == kNoGlyph)
                continue; // left out of layout, drawing and marks
            letter.m_fScale = scale;
            letter.m_fSecondaryScale = scale;
            placeLetter(host, first, letter, pen, spaceWidth);
            PlaceMarkPen10(letter, scale, metrics);
        }
    }
    host.insertX() = pen.x;
}

} // namespace pen10

void TypesetTextPen10(TypesetHost &host, std::u16string_view text, const pen10::MetricsSource &metrics)
{
    host.updateScaleFromToolbar();
    const float scale = host.scale();
    host.spaceWidth() = SpaceWidthPen10(scale);
    const std::size_t firstWord = host.page().size();
    SegmentText(host, text, kPen10Index);
    pen10::RunGlyphPass(host.page(), firstWord, scale, metrics);
    pen10::RunLayoutPass(host, firstWord, scale, metrics);
    host.pushUndoSnapshot();
    host.invalidateView();
}

} // namespace zenvok::typeset
