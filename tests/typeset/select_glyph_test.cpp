// Glyph selection of pens 1 to 9: groups, borrowed drawings, flags and pen 7's neighbours.
#include "model/pen.h"
#include "typeset/select_glyph.h"

#include <gtest/gtest.h>

#include <string>

using zenvok::typeset::SelectGlyph;

namespace {

constexpr int S = FormStart, M = FormMiddle, E = FormEnd, A = FormAlone;
// The zero-based index of pen 7, the only pen whose rows below depend on neighbours.
constexpr int kPen7 = penIndex(Pen::Pen7);

struct Selected {
    GlyphId glyph;
    bool flag;
};

// The flag comes back true only where the selection wrote true; starting it
// from both values shows whether the selection wrote it at all.
Selected select(int ch, int form, int pen, int nextCh = -1, int prevCh = -1, int wordLen = -1, int nextForm = -1)
{
    bool flag = false;
    // The arguments go: code, form, the flag by reference, next code, previous code, word length,
    // next form, and the pen last. A -1 for a neighbour means no context.
    const GlyphId glyph = SelectGlyph(ch, form, flag, nextCh, prevCh, wordLen, nextForm, pen);
    return {glyph, flag};
}

bool flagUntouched(int ch, int form, int pen)
{
    bool flag = true;
    SelectGlyph(ch, form, flag, -1, -1, -1, -1, pen);
    bool cleared = false;
    SelectGlyph(ch, form, cleared, -1, -1, -1, -1, pen);
    // The result is true only if the run starting true stayed true and the run starting false
    // stayed false, which means the flag was never written.
    return flag && !cleared;
}

TEST(SelectGlyph, LettersThatShareADrawingGetTheSameNumber)
{
    // Each row holds letters that share drawings. Yeh and jeh are repeated only to fill four
    // columns.
    const int classes[][4] = {{0x0628, 0x062A, 0x062B, 0x067E}, {0x0649, 0x064A, 0x06CC, 0x06CC},
                              {0x062C, 0x062D, 0x062E, 0x0686}, {0x0631, 0x0632, 0x0698, 0x0698}};
    for (const auto &cls : classes)
        for (int pen = 0; pen < 9; ++pen)
            for (int form : {S, M, E, A})
                for (int i = 1; i < 4; ++i) {
                    // Every pair is compared in the same fixed context: beh on both sides, a word
                    // of three letters, and a middle next form.
                    const Selected a = select(cls[0], form, pen, 0x0628, 0x0628, 3, M);
                    const Selected b = select(cls[i], form, pen, 0x0628, 0x0628, 3, M);
                    EXPECT_EQ(a.glyph, b.glyph) << std::hex << cls[i] << " form " << form << " pen " << pen;
                    EXPECT_EQ(a.flag, b.flag);
                }
}

struct Case {
    const char *name;
    int ch, form, pen, nextCh, prevCh, wordLen, nextForm;
    GlyphId glyph;
    bool flag;
};

class SelectCases : public ::testing::TestWithParam<Case> {};

TEST_P(SelectCases, GivesDrawingAndFlag)
{
    const Case &c = GetParam();
    // The flag starts false, so an expected false cannot tell "wrote false" from "did not write".
    // flagUntouched covers that case.
    const Selected s = select(c.ch, c.form, c.pen, c.nextCh, c.prevCh, c.wordLen, c.nextForm);
    EXPECT_EQ(s.glyph, c.glyph);
    EXPECT_EQ(s.flag, c.flag);
}

// Here noon at the start borrows beh's drawing and qaf at the start borrows feh's. Pen 1 gaf uses
// kaf's drawing. Pen 6 has its own qaf. With pen 7, the next letter, next form, previous letter
// and word length change the result. For example, alef after heh gives 1560 in a two-letter word
// but 1558 in a three-letter word. Pen 1 gives the same drawing whatever the neighbours.
INSTANTIATE_TEST_SUITE_P(
    Pens1to9, SelectCases,
    ::testing::Values(
        Case{"NoonStartBorrowsBe", 0x0646, S, 2, -1, -1, -1, -1, 581, true},
        Case{"NoonEndOwnDrawing", 0x0646, E, 2, -1, -1, -1, -1, 561, true},
        Case{"Pen1NoonEndFlagFalse", 0x0646, E, 0, -1, -1, -1, -1, 38, false},
        Case{"QafStartBorrowsFe", 0x0642, S, 0, -1, -1, -1, -1, 22, true},
        Case{"QafEndOwn", 0x0642, E, 0, -1, -1, -1, -1, 24, false},
        Case{"Pen6QafStartOwn", 0x0642, S, 5, -1, -1, -1, -1, 1413, true},
        Case{"Pen6QafMiddleOwn", 0x0642, M, 5, -1, -1, -1, -1, 1387, true},
        Case{"Pen1GafUsesKaf", 0x06AF, S, 0, -1, -1, -1, -1, 32, true},
        Case{"Pen1KehehStart", 0x06A9, S, 0, -1, -1, -1, -1, 32, true},
        Case{"Pen8GafOwn", 0x06AF, S, 7, -1, -1, -1, -1, 1941, true},
        Case{"Pen6KehehEndIsKaf1", 0x06A9, E, 5, -1, -1, -1, -1, 1358, true},
        Case{"Pen9LamStart", 0x0644, S, 8, -1, -1, -1, -1, 2176, true},
        Case{"Pen9LamMiddle", 0x0644, M, 8, -1, -1, -1, -1, 2177, true},
        Case{"Pen9HehAloneFlagFalse", 0x0647, A, 8, -1, -1, -1, -1, 1976, false},
        Case{"Pen6SeenMiddleFlagFalse", 0x0633, M, 5, -1, -1, -1, -1, 1402, false},
        Case{"Pen8TahEndFlagFalse", 0x0637, E, 7, -1, -1, -1, -1, 1857, false},
        Case{"Pen2HehAloneFlagFalse", 0x0647, A, 1, -1, -1, -1, -1, 279, false},
        Case{"Pen2HehEndFlagTrue", 0x0647, E, 1, -1, -1, -1, -1, 280, true},
        Case{"Pen1AlefAlone", 0x0627, A, 0, -1, -1, -1, -1, 1, false},
        Case{"Pen3AlefMaddaEnd", 0x0622, E, 2, -1, -1, -1, -1, 580, true},
        // Pen 7 and its neighbours.
        Case{"Pen7BehBeforeMeem", 0x0628, S, kPen7, 0x0645, -1, -1, E, 1671, true},
        Case{"Pen7NoonBeforeMeem", 0x0646, S, kPen7, 0x0645, -1, -1, E, 1671, false},
        Case{"Pen7YehBeforeMeem", 0x06CC, M, kPen7, 0x0645, 0x0628, 3, E, 1617, false},
        Case{"Pen7BehBeforeMiddleHeh", 0x0628, S, kPen7, 0x0647, -1, -1, M, 1671, true},
        Case{"Pen7BehBeforeEndHeh", 0x0628, S, kPen7, 0x0647, -1, -1, E, 1669, true},
        Case{"Pen7BehMiddleBeforeEndYeh", 0x0628, M, kPen7, 0x06CC, 0x0628, 3, E, 1617, true},
        Case{"Pen7BehMiddleBeforeMiddleYeh", 0x0628, M, kPen7, 0x06CC, 0x0628, 4, M, 1614, true},
        Case{"Pen7BehBeforeDal", 0x0628, S, kPen7, 0x062F, -1, -1, E, 1669, true},
        Case{"Pen7BehBeforeThal", 0x0628, S, kPen7, 0x0630, -1, -1, E, 1669, true},
        Case{"Pen7BehBeforeWaw", 0x0628, S, kPen7, 0x0648, -1, -1, E, 1669, true},
        Case{"Pen7BehBeforeAlefHasNoAlefDrawing", 0x0628, S, kPen7, 0x0627, -1, -1, E, 1669, true},
        Case{"Pen7BehBeforeJehMiddleNextForm", 0x0628, S, kPen7, 0x0698, -1, -1, E, 1671, true},
        Case{"Pen7HehStartBeforeAlef", 0x0647, S, kPen7, 0x0627, -1, -1, E, 1685, true},
        Case{"Pen7HehStartBeforeMadda", 0x0647, S, kPen7, 0x0622, -1, -1, E, 1685, true},
        Case{"Pen7HehMiddleBeforeAlef", 0x0647, M, kPen7, 0x0627, 0x0628, 3, E, 1627, true},
        Case{"Pen7AlefAfterHehTwoLetters", 0x0627, E, kPen7, 0x0627, 0x0647, 2, -1, 1560, false},
        Case{"Pen7AlefAfterHehThreeLetters", 0x0627, E, kPen7, 0x0627, 0x0647, 3, -1, 1558, true},
        Case{"Pen7AlefAfterLam", 0x0627, E, kPen7, 0x0627, 0x0644, 2, -1, 1563, false},
        Case{"Pen7AlefAfterKeheh", 0x0627, E, kPen7, 0x0627, 0x06A9, 2, -1, 1561, false},
        Case{"Pen7MaddaAfterGaf", 0x0622, E, kPen7, 0x0622, 0x06AF, 4, -1, 1561, false},
        Case{"Pen7AlefAfterBeh", 0x0627, E, kPen7, 0x0627, 0x0628, 2, -1, 1558, true},
        Case{"Pen7AlefAlone", 0x0627, A, kPen7, -1, 0x0644, 2, -1, 1506, true},
        Case{"Pen7LamBeforeAlef", 0x0644, S, kPen7, 0x0627, -1, -1, E, 1698, true},
        Case{"Pen7LamBeforeBeh", 0x0644, S, kPen7, 0x0628, -1, -1, E, 1697, false},
        Case{"Pen7LamMiddleBeforeYeh", 0x0644, M, kPen7, 0x064A, 0x0628, 3, E, 1643, false},
        Case{"Pen7KafBeforeAlef", 0x06A9, S, kPen7, 0x0627, -1, -1, E, 1695, false},
        Case{"Pen7GafMiddleBeforeAlef", 0x06AF, M, kPen7, 0x0622, 0x0628, 3, E, 1624, false},
        Case{"Pen7SeenMiddleBeforeReh", 0x0633, M, kPen7, 0x0631, 0x0628, 3, E, 1658, false},
        Case{"Pen7QafUsesFeContext", 0x0642, S, kPen7, 0x062D, -1, -1, M, 1675, true},
        Case{"Pen7EndLamPlain", 0x0644, E, kPen7, 0x0644, 0x0628, 2, -1, 1583, true},
        // Other pens ignore the neighbours.
        Case{"Pen1IgnoresNeighbours", 0x0628, S, 0, 0x0645, -1, -1, E, 6, true},
        Case{"Pen1AlefAfterHeh", 0x0627, E, 0, 0x0627, 0x0647, 2, -1, 2, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SelectGlyph, Pen7DigitsInEveryScriptAndForm)
{
    // Forms 0 and 7 are outside the four real forms, yet pen 7 digits and the full stop still get
    // their drawings.
    for (int form : {S, M, E, A, 0, 7}) {
        EXPECT_EQ(select(u'3', form, kPen7).glyph, 1755);
        EXPECT_EQ(select(0x0663, form, kPen7).glyph, 1755);
        EXPECT_EQ(select(0x06F3, form, kPen7).glyph, 1755);
        EXPECT_EQ(select(u'.', form, kPen7).glyph, 1752);
    }
    // Zero shares the full stop's drawing, 1752. Extended Arabic-Indic nine gets 1761.
    EXPECT_EQ(select(u'0', A, kPen7).glyph, 1752);
    EXPECT_EQ(select(0x06F9, A, kPen7).glyph, 1761);
    // The flag is not written for a digit drawing.
    EXPECT_TRUE(flagUntouched(u'7', A, kPen7));
    EXPECT_TRUE(flagUntouched(u'.', S, kPen7));
}

TEST(SelectGlyph, NoDrawingGivesMinusOneAndLeavesFlag)
{
    struct Miss {
        int ch, form, pen;
    };
    // The misses are the hamza forms, teh marbuta, tatweel and Arabic kaf, plus punctuation,
    // Latin, digits and CR outside pen 7. They also cover alef and other letters that join only
    // from one side in start or middle form, forms 0 and 5, pens -1, 9 and 100, code -1, and a
    // code above 0xFFFF.
    const Miss misses[] = {
        {0x0621, A, 0}, {0x0623, A, 0}, {0x0624, E, 3}, {0x0625, A, 6}, {0x0626, S, 0}, {0x0629, E, 0},
        {0x0640, M, 0}, {0x0643, S, 0}, {0x0643, A, 6}, {0x060C, A, 0}, {0x061F, A, 6}, {u'A', A, 0},
        {u'!', A, 6},   {u'3', A, 0},   {0x0663, A, 8}, {u'.', A, 0},   {0x0627, S, 0}, {0x0627, M, 6},
        {0x0648, S, 2}, {0x062F, M, 4}, {0x0631, S, 6}, {0x0628, 0, 0}, {0x0628, 5, 3}, {0x0628, A, -1},
        {0x0628, A, 9}, {0x0628, A, 100}, {-1, A, 0}, {0x10628, A, 0}, {u'\r', A, 0}};
    for (const Miss &m : misses) {
        EXPECT_EQ(select(m.ch, m.form, m.pen, 0x0628, 0x0628, 3, M).glyph, -1)
            << std::hex << m.ch << std::dec << " form " << m.form << " pen " << m.pen;
        EXPECT_TRUE(flagUntouched(m.ch, m.form, m.pen));
    }
    // Arabic kaf has no drawing in start form on any of pens 1 to 9, while keheh has one on each.
    for (int pen = 0; pen < 9; ++pen) {
        EXPECT_EQ(select(0x0643, S, pen).glyph, -1);
        EXPECT_NE(select(0x06A9, S, pen).glyph, -1);
    }
}

} // namespace
