// Cutting typed text into words: pieces, letter indices, spacing counts and forms.
#include "typeset/letter_form.h"
#include "typeset/segment_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zenvok::typeset::LetterFormAt;
using zenvok::typeset::SegmentText;

namespace {

// Each constant is a single UTF-16 code unit, so texts can be written as brace lists of them.
constexpr char16_t kBeh = 0x0628, kReh = 0x0631, kWaw = 0x0648, kMeem = 0x0645, kFarsiYeh = 0x06CC;
constexpr char16_t kZwnj = 0x200C, kTatweel = 0x0640, kTehMarbuta = 0x0629;

// The page as lists of code units per word, for comparing whole cuts at once.
std::vector<std::u16string> wordsOf(const Page &page, size_t from = 0)
{
    // Each letter code is narrowed to one code unit. The from argument lets a test compare only
    // the words a later call appended.
    std::vector<std::u16string> out;
    for (size_t w = from; w < page.size(); ++w) {
        std::u16string word;
        for (const auto &letter : page[w]->m_arLetters)
            word.push_back(static_cast<char16_t>(letter->m_nChar));
        out.push_back(word);
    }
    return out;
}

// Every letter reaches itself through its two indices.
void expectPageInvariant(const Page &page)
{
    // The walk covers the whole page, so words appended by a second call must carry on numbering
    // from the words already there.
    for (size_t w = 0; w < page.size(); ++w)
        for (size_t k = 0; k < page[w]->m_arLetters.size(); ++k) {
            const Letter &l = *page[w]->m_arLetters[k];
            EXPECT_EQ(l.m_nWordIndex, static_cast<int>(w));
            EXPECT_EQ(l.m_nIndexInWord, static_cast<int>(k));
        }
}

struct CutCase {
    const char *name;
    std::u16string text;
    // Pen is a zero-based index. Index 9 is pen 10, whose rows close words at more letters.
    int pen;
    std::vector<std::u16string> words;
};

class SegmentCuts : public ::testing::TestWithParam<CutCase> {};

TEST_P(SegmentCuts, CutsTextIntoWords)
{
    const CutCase &c = GetParam();
    Page page;
    // The space width is passed, but the cut cases check only pieces, indices and the values every
    // letter starts with.
    SegmentText(page, c.text, c.pen, 1.3333334f);
    EXPECT_EQ(wordsOf(page), c.words);
    expectPageInvariant(page);
    for (const auto &word : page) {
        // A cut never yields an empty word, even where the text holds only blanks and skipped
        // characters.
        EXPECT_FALSE(word->m_arLetters.empty());
        for (const auto &l : word->m_arLetters) {
            // Straight after cutting, every letter carries its pen, glyph -1 and form 0. The form
            // values come from LetterFormAt, tested at the end of this file.
            EXPECT_EQ(l->m_nPen, c.pen);
            EXPECT_EQ(l->m_nGlyph, -1);
            EXPECT_EQ(l->m_nForm, 0);
        }
    }
}

// Meem, Farsi yeh, ZWNJ, reh, waw, meem. The ZWNJ is dropped without ending the word. Reh and waw
// each close their word, so the cut is meem-yeh-reh, waw, meem.
const std::u16string kMeemYehZwnjRehWawMeem{kMeem, kFarsiYeh, kZwnj, kReh, kWaw, kMeem};

// The rows show the cutting rules. Small Latin letters, spaces, ZWNJ and LF leave no piece.
// Capitals stay together with a full stop that follows them. Each digit of any script is its own
// word, and CR is a word of its own. With pen index 9, teh marbuta and the alefs and waw with
// hamza close the word.
INSTANTIATE_TEST_SUITE_P(
    Pens1to10, SegmentCuts,
    ::testing::Values(
        CutCase{"BehFullStop", {kBeh, u'.'}, 0, {{kBeh}, {u'.'}}},
        CutCase{"CapitalThenFullStop", u"A.", 0, {u"A."}},
        CutCase{"ZwnjJoinsRightJoinerSplits", kMeemYehZwnjRehWawMeem, 0,
                {{kMeem, kFarsiYeh, kReh}, {kWaw}, {kMeem}}},
        CutCase{"PersianDigits", u"\u06F1\u06F2", 0, {u"\u06F1", u"\u06F2"}},
        CutCase{"ThreeDigitsInEveryScript", u"123\u0661\u0662", 3, {u"1", u"2", u"3", u"\u0661", u"\u0662"}},
        CutCase{"LineBreak", {kBeh, u'\r', u'\n', kBeh}, 0, {{kBeh}, {u'\r'}, {kBeh}}},
        CutCase{"EmptyText", u"", 0, {}},
        CutCase{"OnlySkippedAndBlanks", u"abc \r\n\u200C z", 0, {{u'\r'}}},
        CutCase{"OnlySkippedAndSpaces", u"abc  \u200C xyz", 0, {}},
        CutCase{"CapitalsMakeOneWord", u"ABC", 0, {u"ABC"}},
        CutCase{"LatinSmallThenWord", u"abc \u0628\u0645", 0, {u"\u0628\u0645"}},
        CutCase{"CommaAfterBeh", u"\u0628,", 0, {u"\u0628", u","}},
        CutCase{"CommaAfterTatweel", {kTatweel, u','}, 0, {{kTatweel, u','}}},
        CutCase{"RehSplitsWord", {kBeh, kReh, kBeh}, 0, {{kBeh, kReh}, {kBeh}}},
        CutCase{"TehMarbutaJoinsWithPens1to9", {kBeh, kTehMarbuta, kBeh}, 4, {{kBeh, kTehMarbuta, kBeh}}},
        CutCase{"TehMarbutaClosesWithPen10", {kBeh, kTehMarbuta, kBeh}, 9, {{kBeh, kTehMarbuta}, {kBeh}}},
        CutCase{"HamzaCarriersCloseWithPen10", u"\u0628\u0623\u0628\u0624\u0628\u0625", 9,
                {u"\u0628\u0623", u"\u0628\u0624", u"\u0628\u0625"}},
        CutCase{"HamzaCarriersJoinWithPens1to9", u"\u0628\u0623\u0628\u0624\u0628\u0625", 0,
                {u"\u0628\u0623\u0628\u0624\u0628\u0625"}},
        CutCase{"TehMarbutaFullStopPen10", {kTehMarbuta, u'.'}, 9, {{kTehMarbuta}, {u'.'}}},
        CutCase{"SeparatorAfterSkippedKeepsPrevious", u"\u0628a,", 0, {u"\u0628", u","}},
        CutCase{"ArabicIndicOneIsNotSkipped", u"\u0661", 0, {u"\u0661"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SegmentText, CountsBlanksBeforeEachLetter)
{
    Page page;
    // For pens other than 10 the count is just the number of blank code units before a letter. CR
    // and LF count as blanks even though CR also becomes a word.
    SegmentText(page, u"  \u0628 \r\n\u0628\u0628", 2, 0.0f);
    ASSERT_EQ(wordsOf(page), (std::vector<std::u16string>{u"\u0628", u"\r", u"\u0628\u0628"}));
    EXPECT_EQ(page[0]->m_arLetters[0]->m_nSpaceBefore, 2); // two leading spaces, no empty word
    EXPECT_EQ(page[1]->m_arLetters[0]->m_nSpaceBefore, 2); // the space before it and the CR itself
    EXPECT_EQ(page[2]->m_arLetters[0]->m_nSpaceBefore, 1); // the LF
    EXPECT_EQ(page[2]->m_arLetters[1]->m_nSpaceBefore, 0);
}

// Around a line break, the CR word counts itself and the letter after it counts the LF, so each
// side gets 1.
TEST(SegmentText, LineBreakCountsOnBothSides)
{
    Page page;
    SegmentText(page, std::u16string{kBeh, u'\r', u'\n', kBeh}, 0, 0.0f);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0]->m_arLetters[0]->m_nSpaceBefore, 0);
    EXPECT_EQ(page[1]->m_arLetters[0]->m_nSpaceBefore, 1);
    EXPECT_EQ(page[2]->m_arLetters[0]->m_nSpaceBefore, 1);
}

TEST(SegmentText, AppendsAfterExistingWords)
{
    Page page;
    SegmentText(page, u"\u0628\u0645", 0, 0.0f);
    // The second call drops "abc " and splits at reh. Its two words are numbered 1 and 2, after
    // the word from the first call.
    SegmentText(page, u"abc \u0628\u0631\u0628", 0, 0.0f);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(wordsOf(page, 1), (std::vector<std::u16string>{u"\u0628\u0631", u"\u0628"}));
    EXPECT_EQ(page[1]->m_arLetters[0]->m_nWordIndex, 1);
    EXPECT_EQ(page[2]->m_arLetters[0]->m_nWordIndex, 2);
    expectPageInvariant(page);
}

TEST(SegmentText, YehWithHamzaIsInertOnlyWithPens1to9)
{
    // Pen indices 0 and 8 stand for pens 1 to 9; index 9 is pen 10.
    for (int pen : {0, 8, 9}) {
        Page page;
        SegmentText(page, u"\u0626\u0628", pen, 1.0f);
        ASSERT_EQ(page.size(), 1u);
        // Only the yeh with hamza is marked inert, and only outside pen 10. The beh after it never
        // is.
        EXPECT_EQ(page[0]->m_arLetters[0]->m_bSecondaryInert, pen != 9) << pen;
        EXPECT_FALSE(page[0]->m_arLetters[1]->m_bSecondaryInert);
    }
}

struct GapCase {
    float spaceWidth;
    int blanks;
    int gap;
};

class Pen10Gaps : public ::testing::TestWithParam<GapCase> {};

// Pen 10 starts each gap at 5 and adds the space width truncated to a whole number once per blank.
// With width 0.667 and three blanks the gap stays 5. Summing first and then truncating would give
// 7.
TEST_P(Pen10Gaps, GapGrowsBySpaceWidthTruncatedEachTime)
{
    const GapCase &c = GetParam();
    std::u16string text(static_cast<size_t>(c.blanks), u' ');
    text += u"\u0628";
    Page page;
    SegmentText(page, text, 9, c.spaceWidth);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0]->m_arLetters[0]->m_nSpaceBefore, c.gap);
}

// Space widths of pen 10 at word sizes 0.04, 0.01, 0.02 and 0.06.
INSTANTIATE_TEST_SUITE_P(WordSizes, Pen10Gaps,
                         ::testing::Values(GapCase{0.04f * 100.0f / 3.0f, 0, 5}, GapCase{0.04f * 100.0f / 3.0f, 1, 6},
                                           GapCase{0.04f * 100.0f / 3.0f, 2, 7}, GapCase{0.01f * 100.0f / 3.0f, 3, 5},
                                           GapCase{0.02f * 100.0f / 3.0f, 3, 5}, GapCase{0.06f * 100.0f / 3.0f, 1, 7},
                                           GapCase{0.06f * 100.0f / 3.0f, 2, 9}));

TEST(SegmentText, Pen10GapRestartsAtFiveAfterEachLetter)
{
    Page page;
    SegmentText(page, u" \u0628\u0645", 9, 2.0f);
    ASSERT_EQ(page.size(), 1u);
    // One blank of width 2 gives 5 + 2 = 7.
    EXPECT_EQ(page[0]->m_arLetters[0]->m_nSpaceBefore, 7);
    // The second letter has no blanks before it, so its gap restarts at 5 and does not carry the 7
    // over.
    EXPECT_EQ(page[0]->m_arLetters[1]->m_nSpaceBefore, 5);
}

TEST(LetterForm, FollowsPlaceInWord)
{
    // The arguments are the letter's index and the word's letter count. A single letter is alone,
    // the first of several is a start, the last is an end, and all others are middle.
    EXPECT_EQ(LetterFormAt(0, 1), FormAlone);
    EXPECT_EQ(LetterFormAt(0, 2), FormStart);
    EXPECT_EQ(LetterFormAt(1, 2), FormEnd);
    const LetterForm five[] = {FormStart, FormMiddle, FormMiddle, FormMiddle, FormEnd};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(LetterFormAt(k, 5), five[k]) << k;
}

} // namespace
