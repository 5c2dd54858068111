// Exact positions of typeset letters with real metrics rows, worked out by hand
// in single precision, step by step, and compared bit for bit.
#include "test_support/fake_typeset_host.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using zenvok::typeset::TypesetText;

namespace {

// Pen 1 at word size 0.04 (selector index 3), metrics at s = 0.04f, each field the
// double product s * coefficient rounded once to single precision:
//   glyph 10, start jeem:  entry (-0.19999999, -127.12), exit (107.94, 0), dot below (0, 235.2)
//   glyph 5, middle beh:   entry (-0.19999999, -60.727997), exit (63.8, 60.8), dot below (-8, 120.8)
//   glyph 2, end alef:     entry (-69.6, -153.2), exit (69.2, 124.028)
//   glyph 3, alone beh:    entry (-260.75998, -97.2), exit (0, 97.2), dot below (101.6, 131.2)
//   glyph 1, alone alef:   entry (-31.2, -153.32), exit (0, 153.32), madda (-72, -59.2)
// Space width: 0.04f * 1300 = 52, / 3 = 17.333334.
//
// Word 1, jeem beh alef, advance (last letter first, truncating end and middle shares):
//   alef: trunc(0 + 69.2) = 69;  beh: trunc((63.8 - 0.2) + 69) = 132;
//   jeem: m_fAdvance = (107.94 - 0.2) + 132 = 239.74
// Layout from the pen (500, 200):
//   alef: x = 500 - 239.74 = 260.26, y = 200 - 153.2 = 46.8; pen (329.46, 170.828)
//   beh:  x = 329.46 - 0.2 = 329.26, y = 170.828 - 60.728 = 110.1; pen (393.06, 170.9)
//   jeem: x = 393.06 - 0.2 = 392.86, y = 170.9 - 127.12 = 43.78;
//         pen x = ((107.94 - 17.333334) + 392.86) - 239.74 = 243.72665
// Word 2, beh alone after one blank: pen x = 243.72665 - 17.333334 = 226.39333;
//   x = 226.39333 - 260.75998 = -34.366653, y = 200 - 97.2 = 102.8; pen x = (0 - 17.333334) + x
// Word 3, alef with madda alone after two blanks: pen x = -51.699986 - 34.666668 = -86.36665;
//   x = -86.36665 - 31.2 = -117.56665, y = 200 - 153.32 = 46.680008; pen x = -134.89998
struct Expected {
    float x, y;
    GlyphId mark;
    float markX, markY;
};

TEST(TypesetPositions, Pen1WordsFromTheInsertionPointBitForBit)
{
    FakeTypesetHost host;
    // jeem beh alef, one blank, beh, two blanks, alef with madda
    TypesetText(host, u"\u062C\u0628\u0627 \u0628  \u0622", 0);
    ASSERT_EQ(host.m_page.size(), 3u);
    ASSERT_EQ(host.m_page[0]->letterCount(), 3);

    EXPECT_EQ(host.m_spaceWidth, 0x1.155556p+4f); // 17.333334
    EXPECT_EQ(host.m_page[0]->m_arLetters[0]->m_fAdvance, 0x1.df7aep+7f); // 239.74
    EXPECT_EQ(host.m_page[0]->m_arLetters[1]->m_fAdvance, 0.0f);
    EXPECT_EQ(host.m_page[0]->m_arLetters[2]->m_fAdvance, 0.0f);

    const Expected word1[] = {
        {0x1.88dc28p+8f, 0x1.5e3d78p+5f, 220, 0x1.88dc28p+8f, 0x1.16fae2p+8f}, // jeem 392.86, 43.780014; dot 278.98
        {0x1.494290p+8f, 0x1.b86668p+6f, 220, 0x1.414290p+8f, 0x1.cdccccp+7f}, // beh 329.26, 110.100006; dot 321.26, 230.9
        {0x1.044290p+8f, 0x1.766668p+5f, -1, 0.0f, 0.0f},                      // alef 260.26, 46.800003
    };
    const Expected beh = {-0x1.12eee8p+5f, 0x1.9b3334p+6f, 220, 0x1.0ceef2p+6f, 0x1.d4p+7f};     // -34.366653, 102.8
    const Expected madda = {-0x1.d64440p+6f, 0x1.7570a8p+5f, 219, -0x1.7b2220p+7f, -0x1.90a3c0p+3f}; // -117.56665, 46.68

    auto check = [](const Letter &l, const Expected &e, const char *what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(l.m_fX, e.x);
        EXPECT_EQ(l.m_fY, e.y);
        EXPECT_EQ(l.m_fScale, 0.04f);
        EXPECT_EQ(l.m_fSecondaryScale, 0.04f);
        EXPECT_EQ(l.m_bHasSecondary, e.mark != -1);
        EXPECT_EQ(l.m_nSecondaryGlyph, e.mark);
        EXPECT_EQ(l.m_fSecondaryX, e.markX);
        EXPECT_EQ(l.m_fSecondaryY, e.markY);
    };
    check(*host.m_page[0]->m_arLetters[0], word1[0], "jeem");
    check(*host.m_page[0]->m_arLetters[1], word1[1], "beh");
    check(*host.m_page[0]->m_arLetters[2], word1[2], "alef");
    check(*host.m_page[1]->m_arLetters[0], beh, "alone beh");
    check(*host.m_page[2]->m_arLetters[0], madda, "alef with madda");

    EXPECT_EQ(host.m_insertX, -0x1.0dcccap+7f); // -134.89998
    EXPECT_EQ(host.m_insertY, 200.0f);
    EXPECT_EQ(host.m_snapshots, 1);
    EXPECT_EQ(host.m_repaints, 1);
}

TEST(TypesetPositions, SecondTextContinuesLeftOnTheSameBaseline)
{
    FakeTypesetHost once;
    TypesetText(once, u"\u062C\u0628\u0627 \u0628", 0);
    FakeTypesetHost twice;
    TypesetText(twice, u"\u062C\u0628\u0627", 0);
    TypesetText(twice, u" \u0628", 0);
    ASSERT_EQ(twice.m_page.size(), 2u);
    const Letter &a = *once.m_page[1]->m_arLetters[0];
    const Letter &b = *twice.m_page[1]->m_arLetters[0];
    EXPECT_EQ(a.m_fX, b.m_fX);
    EXPECT_EQ(a.m_fY, b.m_fY);
    EXPECT_EQ(once.m_insertX, twice.m_insertX);
    EXPECT_EQ(twice.m_snapshots, 2);
}

TEST(TypesetPositions, BlankBetweenWordsLeavesTwoSpaceWidths)
{
    FakeTypesetHost host;
    TypesetText(host, u"\u0628 \u0628", 0);
    ASSERT_EQ(host.m_page.size(), 2u);
    const Letter &first = *host.m_page[0]->m_arLetters[0];
    const Letter &second = *host.m_page[1]->m_arLetters[0];
    // An alone beh hangs with its right edge on the pen.
    EXPECT_EQ(first.m_fX + first.m_metrics.m_width, 500.0f);
    EXPECT_NEAR(first.m_fX - (second.m_fX + second.m_metrics.m_width), 2 * 17.333334f, 1e-4);
}

TEST(TypesetPositions, MarkOffsetsScaleWithTheWordSize)
{
    FakeTypesetHost small, large;
    small.m_selectorIndex = 1; // 0.02
    large.m_selectorIndex = 7; // 0.08
    TypesetText(small, u"\u0628", 0);
    TypesetText(large, u"\u0628", 0);
    const Letter &s = *small.m_page[0]->m_arLetters[0];
    const Letter &l = *large.m_page[0]->m_arLetters[0];
    EXPECT_NEAR(l.m_fSecondaryX - l.m_fX, 4.0f * (s.m_fSecondaryX - s.m_fX), 1e-3);
    EXPECT_NEAR(l.m_fSecondaryY - l.m_fY, 4.0f * (s.m_fSecondaryY - s.m_fY), 1e-3);
    EXPECT_NE(s.m_fSecondaryX - s.m_fX, 0.0f);
}

TEST(TypesetPositions, Pen5EndRehGivesBackAFifthOfItsExit)
{
    FakeTypesetHost host;
    TypesetText(host, u"\u0628\u0631 \u0628\u062F", 4); // beh reh, beh dal with pen 5
    ASSERT_EQ(host.m_page.size(), 2u);
    const Word &reh = *host.m_page[0];
    const Word &dal = *host.m_page[1];
    ASSERT_EQ(reh.m_arLetters[1]->m_nGlyph, 1070);
    ASSERT_NE(dal.m_arLetters[1]->m_nGlyph, 1070);

    auto shareOfStart = [](const Letter &start) {
        return start.m_metrics.m_exitX - std::fabs(start.m_metrics.m_entryX);
    };
    // Only the end reh gives back a fifth of its exit, truncated again afterwards.
    const float rehExit = reh.m_arLetters[1]->m_metrics.m_exitX;
    const int32_t rehRunning = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(rehExit)) - rehExit / 5.0f);
    EXPECT_EQ(reh.m_arLetters[0]->m_fAdvance, shareOfStart(*reh.m_arLetters[0]) + static_cast<float>(rehRunning));
    const float dalExit = dal.m_arLetters[1]->m_metrics.m_exitX;
    EXPECT_EQ(dal.m_arLetters[0]->m_fAdvance,
              shareOfStart(*dal.m_arLetters[0]) + static_cast<float>(static_cast<int32_t>(dalExit)));
    EXPECT_GT(rehExit, 5.0f);
    // The end letter hangs one advance left of the pen.
    EXPECT_EQ(reh.m_arLetters[1]->m_fX, 500.0f - reh.m_arLetters[0]->m_fAdvance);
}

TEST(TypesetPositions, WordWithUndrawnLettersKeepsThemUnplaced)
{
    FakeTypesetHost host;
    // beh, tatweel (no drawing), meem: one word whose middle letter is passed over
    TypesetText(host, u"\u0628\u0640\u0645", 0);
    ASSERT_EQ(host.m_page.size(), 1u);
    const Word &w = *host.m_page[0];
    EXPECT_EQ(w.m_arLetters[1]->m_nGlyph, -1);
    EXPECT_EQ(w.m_arLetters[1]->m_fX, 0.0f);
    EXPECT_EQ(w.m_arLetters[1]->m_fY, 0.0f);
    // The start beh attaches straight to the meem's exit.
    const Letter &meem = *w.m_arLetters[2];
    const Letter &beh = *w.m_arLetters[0];
    EXPECT_EQ(beh.m_fX, (meem.m_fX + meem.m_metrics.m_exitX) + beh.m_metrics.m_entryX);
}

TEST(TypesetPositions, WordsBesideAnUndrawnFirstOrLastLetterKeepTheirDistance)
{
    // The gaps between a word's placed ink and the words on its right and left.
    auto gaps = [](const std::u16string &text, int pen) {
        FakeTypesetHost host;
        TypesetText(host, text, pen);
        EXPECT_EQ(host.m_page.size(), 3u);
        float left[3], right[3];
        for (size_t w = 0; w < 3 && w < host.m_page.size(); ++w) {
            left[w] = 1e9f;
            right[w] = -1e9f;
            for (const auto &l : host.m_page[w]->m_arLetters)
                if (l->m_nGlyph != -1) {
                    left[w] = std::min(left[w], l->m_fX);
                    right[w] = std::max(right[w], l->m_fX + l->m_metrics.m_width);
                }
        }
        return std::pair{left[0] - right[1], left[1] - right[2]};
    };
    // Each between two alone behs: yeh with hamza, farsi yeh, zain (the second
    // piece of "paeez"), and beh meem teh marbuta. Set over the word beside it
    // the gap would be negative; apart, it is about two space widths, less the
    // ink a letter reaches past its join.
    const std::u16string cases[] = {u"\u0628 \u0626\u06CC\u0632 \u0628", u"\u0628 \u0628\u0645\u0629 \u0628"};
    for (const auto &text : cases)
        for (int pen = 0; pen < 9; ++pen) {
            const float sw = 1300.0f * 0.04f / 3.0f;
            const auto [right, left] = gaps(text, pen);
            EXPECT_GT(right, sw / 2) << "pen " << pen + 1;
            EXPECT_GT(left, sw / 2) << "pen " << pen + 1;
        }
}

} // namespace

namespace {

// Numbers typed with pen 7 and pen 10, with the real metrics rows: every digit,
// the colon and the full stop is a word of its own. Taken as they stand from
// right to left, each box lies wholly left of the one before, less than a
// digit's width away, and stands on the baseline (the rows of the digit
// drawings alone would pile pen 7's digits on one spot far left of the pen,
// and hang pen 10's below the baseline over the word before).
TEST(TypesetPositions, DigitsFollowOneAnotherLeftwardsOnTheBaseline)
{
    struct Case {
        int pen;
        std::u16string text;
    };
    const Case cases[] = {
        {6, u"\u06F1\u06F2\u06F0\u06F3."}, {6, u"1234567890"}, {6, u"\u0669\u0660"},
        {9, u"\u06F8:\u06F3\u06F0."},        {9, u"0123456789"},
    };
    for (const Case &c : cases) {
        FakeTypesetHost host;
        float previousLeft = host.m_insertX;
        if (c.pen == 9)
            zenvok::typeset::TypesetTextPen10(host, c.text);
        else
            TypesetText(host, c.text, c.pen);
        ASSERT_EQ(host.m_page.size(), c.text.size()) << c.pen;
        std::vector<const Letter *> rightToLeft;
        for (const auto &word : host.m_page)
            rightToLeft.push_back(word->m_arLetters[0].get());
        std::ranges::sort(rightToLeft, std::ranges::greater{}, &Letter::m_fX);
        for (const Letter *letter : rightToLeft) {
            const Letter &l = *letter;
            ASSERT_NE(l.m_nGlyph, kNoGlyph);
            const float right = l.m_fX + l.m_metrics.m_width;
            SCOPED_TRACE(::testing::Message() << "pen " << c.pen + 1 << " glyph " << l.m_nGlyph);
            EXPECT_LE(right, previousLeft);
            EXPECT_LT(previousLeft - right, l.m_metrics.m_width);
            EXPECT_NEAR(l.m_fY + l.m_metrics.m_height, host.m_insertY, 1e-3f);
            previousLeft = l.m_fX;
        }
        EXPECT_LT(host.m_insertX, previousLeft);
    }
}

} // namespace

namespace {

bool isDigitCode(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

void typesetWithPen(FakeTypesetHost &host, std::u16string_view text, int pen)
{
    if (pen == 9)
        zenvok::typeset::TypesetTextPen10(host, text);
    else
        TypesetText(host, text, pen);
}

// The text cut between every two digits typed in a row, each piece set by a
// call of its own: the digits of a number then come out as the typesetter sets
// words, one after the other leftwards, the first typed rightmost.
bool isNumberSeparatorCode(char16_t c)
{
    return c == u'.' || c == u',' || c == u':' || c == 0x060C;
}

// Whether the character at i belongs to a number: a digit, or a separator
// between two digits.
bool inNumber(std::u16string_view text, std::size_t i)
{
    if (isDigitCode(text[i]))
        return true;
    return isNumberSeparatorCode(text[i]) && i > 0 && i + 1 < text.size() && isDigitCode(text[i - 1])
        && isDigitCode(text[i + 1]);
}

void typesetDigitByDigit(FakeTypesetHost &host, std::u16string_view text, int pen)
{
    std::size_t from = 0;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || (inNumber(text, i - 1) && inNumber(text, i))) {
            typesetWithPen(host, text.substr(from, i - from), pen);
            from = i;
        }
}

std::u16string wordText(const Word &word)
{
    std::u16string text;
    for (const auto &l : word.m_arLetters)
        text += static_cast<char16_t>(l->m_nChar);
    return text;
}

// The page's words as they stand from right to left (by the right edge of
// their first letter's box), joined by '|'.
std::u16string wordsRightToLeft(const Page &page)
{
    std::vector<const Word *> words;
    for (const auto &w : page)
        words.push_back(w.get());
    const auto rightEdge = [](const Word *w) {
        const Letter &l = *w->m_arLetters.front();
        return l.m_fX + l.m_metrics.m_width;
    };
    std::ranges::stable_sort(words, std::ranges::greater{}, rightEdge);
    std::u16string out;
    for (const Word *w : words)
        out += (out.empty() ? u"" : u"|") + wordText(*w);
    return out;
}

// A number typed with pen 7 or pen 10 reads left to right: its digits, each a
// word of its own, stand in the span and with the gaps the typesetter gives
// them set one by one right to left, turned round, so the first digit typed
// stands leftmost; every other word, the insertion point after the text and
// the words' order on the page stay as that setting has them. A blank ends a
// number; a full stop, comma or colon ends it unless a digit follows.
TEST(TypesetPositions, NumbersReadLeftToRightInTheSpanTheirDigitsTake)
{
    struct Case {
        int pen;
        std::u16string text;
        std::u16string rightToLeft;
    };
    const Case cases[] = {
        {6, u"\u06F1\u06F4\u06F0\u06F2", u"\u06F2|\u06F0|\u06F4|\u06F1"}, // a number alone
        {6, u"\u0633\u0627\u0644 \u06F1\u06F4\u06F0\u06F2 \u0628\u0648\u062F",
         u"\u0633\u0627|\u0644|\u06F2|\u06F0|\u06F4|\u06F1|\u0628\u0648|\u062F"}, // between words
        {6, u"\u06F1\u06F2 \u06F3\u06F4", u"\u06F2|\u06F1|\u06F4|\u06F3"}, // two numbers, a blank between
        {6, u"\u06F1\u06F4\u06F0\u06F2.", u"\u06F2|\u06F0|\u06F4|\u06F1|."}, // a full stop after
        {6, u"\u06F3.\u06F1\u06F4", u"\u06F4|\u06F1|.|\u06F3"}, // a full stop between digits
        {6, u"2024", u"4|2|0|2"}, // ASCII digits
        {6, u"\u0661\u0669", u"\u0669|\u0661"}, // Arabic-Indic digits
        {9, u"\u0633\u0627\u0644 \u06F1\u06F4\u06F0\u06F2 \u0628\u0648\u062F",
         u"\u0633\u0627|\u0644|\u06F2|\u06F0|\u06F4|\u06F1|\u0628\u0648|\u062F"}, // between words
        {9, u"\u06F1\u06F2 \u06F3\u06F4", u"\u06F2|\u06F1|\u06F4|\u06F3"}, // two numbers, a blank between
        {9, u"\u06F1\u06F4\u06F0\u06F2.", u"\u06F2|\u06F0|\u06F4|\u06F1|."}, // a full stop after
        {9, u"\u06F8:\u06F3\u06F0", u"\u06F0|\u06F3|:|\u06F8"}, // a colon between digits
        {9, u"\u06F8: \u06F3\u06F0", u"\u06F8|:|\u06F0|\u06F3"}, // a colon and a blank end a number
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "pen " << c.pen + 1 << " case " << &c - cases);
        FakeTypesetHost host, oneByOne;
        typesetWithPen(host, c.text, c.pen);
        typesetDigitByDigit(oneByOne, c.text, c.pen);
        EXPECT_TRUE(wordsRightToLeft(host.m_page) == c.rightToLeft);
        EXPECT_EQ(host.m_insertX, oneByOne.m_insertX);
        ASSERT_EQ(host.m_page.size(), oneByOne.m_page.size());

        // Where each word's first letter was typed, to tell a number's digits.
        std::vector<std::size_t> typedAt;
        for (std::size_t i = 0, w = 0; w < host.m_page.size(); ++w) {
            while (c.text[i] == u' ')
                ++i;
            typedAt.push_back(i);
            i += static_cast<std::size_t>(host.m_page[w]->letterCount());
        }
        const auto letterOf = [](const FakeTypesetHost &h, std::size_t w, int k) -> const Letter & {
            return *h.m_page[w]->m_arLetters[static_cast<std::size_t>(k)];
        };
        const auto isNumberWord = [&](std::size_t w) {
            return host.m_page[w]->letterCount() == 1 && inNumber(c.text, typedAt[w]);
        };
        for (std::size_t w = 0; w < host.m_page.size();) {
            EXPECT_TRUE(wordText(*host.m_page[w]) == wordText(*oneByOne.m_page[w]));
            std::size_t end = w + 1;
            while (isNumberWord(w) && end < host.m_page.size() && isNumberWord(end) &&
                   typedAt[end] == typedAt[end - 1] + 1)
                ++end;
            if (end - w == 1) {
                for (int k = 0; k < host.m_page[w]->letterCount(); ++k) {
                    EXPECT_EQ(letterOf(host, w, k).m_fX, letterOf(oneByOne, w, k).m_fX) << "word " << w;
                    EXPECT_EQ(letterOf(host, w, k).m_fY, letterOf(oneByOne, w, k).m_fY) << "word " << w;
                }
            } else {
                // The span the digits took one by one, from the last typed's
                // left edge to the first typed's right edge, turned round.
                const float spanLeft = letterOf(oneByOne, end - 1, 0).m_fX;
                const float spanRight = letterOf(oneByOne, w, 0).m_fX + letterOf(oneByOne, w, 0).m_metrics.m_width;
                for (std::size_t d = w; d < end; ++d) {
                    const Letter &was = letterOf(oneByOne, d, 0);
                    EXPECT_NEAR(letterOf(host, d, 0).m_fX - spanLeft, spanRight - (was.m_fX + was.m_metrics.m_width),
                                1e-3f)
                        << "digit " << d - w;
                    EXPECT_EQ(letterOf(host, d, 0).m_fY, was.m_fY);
                }
            }
            w = end;
        }
    }
}

} // namespace
