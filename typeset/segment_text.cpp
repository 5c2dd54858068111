/*
 * Cuts typed text into words appended to a page. Each code unit is classified and skipped units
 * are ignored. Every other unit except space and line feed becomes a Letter in the open word, and
 * that word is created only when its first letter arrives. A blank, a separator after a
 * dual-joining letter, or a closing letter ends the open piece. SpacingCounter carries the spacing
 * typed since the last letter into that letter's m_nSpaceBefore.
 */
#include "typeset/segment_text.h"

#include "model/pen.h"
#include "typeset/character_classes.h"
#include "typeset/truncate.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace zenvok::typeset {
namespace {

constexpr char16_t kSpace = 0x0020;
constexpr char16_t kLineFeed = 0x000A;
constexpr char16_t kYehWithHamzaAbove = 0x0626;

// The spacing typed since the last letter: a count of blanks with pens 1 to 9,
// a gap in whole units with pen 10.
class SpacingCounter {
public:
    // Calling reset in the constructor gives the first letter the same starting value as a letter
    // that follows an earlier one.
    SpacingCounter(int pen, float spaceWidth) : m_pen10(pen == penIndex(Pen::Pen10)), m_spaceWidth(spaceWidth) { reset(); }

    void addBlank()
    {
        // With pen 10 each blank adds spaceWidth and drops the fraction. Starting from 5 with a
        // width of 33.3, one blank gives trunc(38.3) = 38 and a second gives trunc(71.3) = 71.
        if (m_pen10)
            m_gap = std::trunc(m_gap + m_spaceWidth);
        else if (m_blanks < std::numeric_limits<int32_t>::max())
            ++m_blanks;
    }

    void reset()
    {
        m_blanks = 0;
        m_gap = static_cast<float>(kPen10BaseGap);
    }

    // TruncateToInt32 saturates, so a very large gap reports the int32 maximum.
    int32_t value() const { return m_pen10 ? TruncateToInt32(m_gap) : m_blanks; }

private:
    bool m_pen10;
    float m_spaceWidth;
    int32_t m_blanks = 0;
    float m_gap = 0.0f;
};

} // namespace

void SegmentText(Page &page, std::u16string_view text, int pen, float spaceWidth)
{
    SpacingCounter spacing(pen, spaceWidth);
    // A null pointer means the next kept letter starts a new word. Closing a piece only clears the
    // pointer, so an empty piece never creates a word.
    Word *open = nullptr; // the open piece's word, once it holds a letter
    bool hasPrevious = false;
    char16_t previous = 0;

    auto closePiece = [&open] { open = nullptr; };

    for (const char16_t code : text) {
        const uint8_t cls = characterClassOf(code);
        if (cls & ClassSkipped)
            continue;
        if (cls & ClassBlank) {
            closePiece();
            spacing.addBlank();
        }
        if ((cls & ClassSeparator) && hasPrevious && isDualJoining(previous))
            closePiece();
        // Space and line feed never become letters. Any other kept unit does, even one that has
        // just closed the piece as a blank or separator.
        if (code != kSpace && code != kLineFeed) {
            if (!open)
                open = &page.push_back(std::make_unique<Word>());
            auto letter = std::make_unique<Letter>();
            letter->m_nChar = code;
            // The open word is always the page's last word here, because inside this loop a word
            // is pushed only when a piece opens.
            letter->m_nWordIndex = static_cast<int32_t>(page.size() - 1);
            letter->m_nIndexInWord = static_cast<int32_t>(open->m_arLetters.size());
            letter->m_nPen = pen;
            letter->m_nSpaceBefore = spacing.value();
            // Only pens 1 to 9 make the secondary glyph of yeh with hamza above inert at this
            // step. With pen 10 that flag comes from its glyph tables.
            if (code == kYehWithHamzaAbove && pen != penIndex(Pen::Pen10))
                letter->m_bSecondaryInert = true;
            open->m_arLetters.push_back(std::move(letter));
            spacing.reset();
        }
        // The closing test runs after the letter is added, so a closing letter ends its own piece
        // and the letter after it starts a new word.
        if (isClosing(code, pen))
            closePiece();
        // previous is also updated for blanks and separators, so a separator right after a blank
        // does not see a dual-joining letter before it.
        previous = code;
        hasPrevious = true;
    }
}

void SegmentText(TypesetHost &host, std::u16string_view text, int pen)
{
    SegmentText(host.page(), text, pen, host.spaceWidth());
}

} // namespace zenvok::typeset
