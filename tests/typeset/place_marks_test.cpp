// Marks of pens 1 to 9: which letters and forms get which mark glyph on which anchor.
#include "typeset/place_marks.h"

#include <gtest/gtest.h>

#include <string>

using zenvok::typeset::PlaceMark;

namespace {

// Short names for the four letter forms, so each row of the case table below stays on one line.
constexpr int S = FormStart, M = FormMiddle, E = FormEnd, A = FormAlone;

// Every field of the record distinct, so a letter that reads the wrong anchor shows.
GlyphMetrics distinctMetrics()
{
    GlyphMetrics m;
    for (int i = 0; i < GlyphMetrics::kFieldCount; ++i)
        m.field(i) = 1.5f + 10.0f * static_cast<float>(i);
    return m;
}

// Each value is the index of the field holding an anchor's x offset. The test reads the y offset
// from the next field. For example, DotBelow reads fields 10 and 11. NoMark means the case expects
// no secondary mark at all.
enum Anchor { Madda = 6, DotAbove = 8, DotBelow = 10, TwoAbove = 12, TwoBelow = 14, ThreeAbove = 16,
              ThreeBelow = 18, GafStroke = 20, NoMark = -1 };

Letter placedLetter(int ch, int form)
{
    Letter l;
    l.m_nChar = ch;
    l.m_nForm = form;
    l.m_nGlyph = 5; // any placed drawing; placement reads only the code, form and metrics
    // The position is not a whole number and its y is negative, so an offset applied to the wrong
    // coordinate changes the result.
    l.m_fX = 300.25f;
    l.m_fY = -40.5f;
    l.m_metrics = distinctMetrics();
    return l;
}

struct MarkCase {
    const char *name;
    int ch;
    int form;
    // Pens are zero based here. The rows named Pen6 and Pen9 pass 5 and 8.
    int pen;
    Anchor anchor;
    // A mark of -1 with a real anchor means the anchor is still filled in and the flag set, but no
    // glyph is given. The two Gaf rows with no glyph check this.
    GlyphId mark;
};

class Marks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(Marks, PlacesMarkOnItsAnchor)
{
    const MarkCase &c = GetParam();
    Letter l = placedLetter(c.ch, c.form);
    // Copied before placement, so the checks after it can show that only the secondary members
    // moved.
    const Letter before = l;
    PlaceMark(l, c.pen);
    // A letter with no mark must keep the secondary values it had before placement: the flag
    // false, the glyph -1 and both offsets zero.
    if (c.anchor == NoMark) {
        EXPECT_FALSE(l.m_bHasSecondary);
        EXPECT_EQ(l.m_nSecondaryGlyph, -1);
        EXPECT_EQ(l.m_fSecondaryX, 0.0f);
        EXPECT_EQ(l.m_fSecondaryY, 0.0f);
        return;
    }
    const GlyphMetrics m = distinctMetrics();
    EXPECT_TRUE(l.m_bHasSecondary);
    EXPECT_EQ(l.m_nSecondaryGlyph, c.mark);
    // The mark position is the letter position plus the anchor field. For TehTwoAbove, x is 300.25
    // + 121.5 = 421.75 and y is -40.5 + 131.5 = 91.0.
    EXPECT_EQ(l.m_fSecondaryX, 300.25f + m.field(c.anchor));
    EXPECT_EQ(l.m_fSecondaryY, -40.5f + m.field(c.anchor + 1));
    // Nothing but the secondary members changes.
    EXPECT_EQ(l.m_fX, before.m_fX);
    EXPECT_EQ(l.m_fY, before.m_fY);
    EXPECT_EQ(l.m_metrics, before.m_metrics);
    // The scale is never written by placement, whatever the letter.
    EXPECT_EQ(l.m_fSecondaryScale, before.m_fSecondaryScale);
    EXPECT_EQ(l.m_nGlyph, before.m_nGlyph);
}

// The lambda turns each row's name into the test name. The last rows show three cases with no mark
// at all: form 0, pen index 9, and a negative pen.
INSTANTIATE_TEST_SUITE_P(
    Pens1to9, Marks,
    ::testing::Values(
        MarkCase{"MaddaAlone", 0x0622, A, 0, Madda, 219},
        MarkCase{"MaddaEndNone", 0x0622, E, 0, NoMark, -1},
        MarkCase{"BehDotBelowStart", 0x0628, S, 0, DotBelow, 220},
        MarkCase{"JeemDotBelowEndPen6", 0x062C, E, 5, DotBelow, 1336},
        MarkCase{"KhahDotAbove", 0x062E, M, 1, DotAbove, 328},
        MarkCase{"NoonEndPen1", 0x0646, E, 0, DotAbove, 220},
        MarkCase{"DadGhainFehZah", 0x0636, A, 8, DotAbove, 2011},
        MarkCase{"GhainStart", 0x063A, S, 3, DotAbove, 836},
        MarkCase{"FehMiddle", 0x0641, M, 4, DotAbove, 1098},
        MarkCase{"ZahEnd", 0x0638, E, 6, DotAbove, 1549},
        MarkCase{"ThalEnd", 0x0630, E, 0, DotAbove, 220},
        MarkCase{"ZainAlone", 0x0632, A, 2, DotAbove, 591},
        MarkCase{"TehTwoAbove", 0x062A, A, 0, TwoAbove, 221},
        MarkCase{"QafTwoAboveMiddle", 0x0642, M, 7, TwoAbove, 1940},
        MarkCase{"FarsiYehStart", 0x06CC, S, 0, TwoBelow, 221},
        MarkCase{"YehMiddle", 0x064A, M, 2, TwoBelow, 606},
        MarkCase{"AlefMaksuraMiddle", 0x0649, M, 6, TwoBelow, 1733},
        MarkCase{"FarsiYehEndNone", 0x06CC, E, 0, NoMark, -1},
        MarkCase{"FarsiYehAloneNone", 0x06CC, A, 0, NoMark, -1},
        MarkCase{"ThehThreeAbove", 0x062B, S, 0, ThreeAbove, 223},
        MarkCase{"SheenThreeAbovePen9", 0x0634, E, 8, ThreeAbove, 2168},
        MarkCase{"JehThreeAbove", 0x0698, A, 4, ThreeAbove, 1102},
        MarkCase{"PehPen8", 0x067E, S, 7, ThreeBelow, 1938},
        MarkCase{"TchehPen8", 0x0686, E, 7, ThreeBelow, 1938},
        MarkCase{"GafPen3", 0x06AF, M, 2, GafStroke, 597},
        MarkCase{"GafPen7NoGlyph", 0x06AF, S, 6, GafStroke, -1},
        MarkCase{"GafPen9NoGlyph", 0x06AF, A, 8, GafStroke, -1},
        MarkCase{"KehehNone", 0x06A9, S, 2, NoMark, -1},
        MarkCase{"DalNone", 0x062F, E, 0, NoMark, -1},
        MarkCase{"RehNone", 0x0631, A, 0, NoMark, -1},
        MarkCase{"AlefNone", 0x0627, A, 0, NoMark, -1},
        MarkCase{"HahNone", 0x062D, S, 0, NoMark, -1},
        MarkCase{"SeenNone", 0x0633, S, 0, NoMark, -1},
        MarkCase{"HehNone", 0x0647, M, 0, NoMark, -1},
        MarkCase{"WawNone", 0x0648, E, 0, NoMark, -1},
        MarkCase{"BehFormZeroNone", 0x0628, 0, 0, NoMark, -1},
        MarkCase{"BehPenOutsideNone", 0x0628, S, 9, NoMark, -1},
        MarkCase{"BehNegativePenNone", 0x0628, S, -1, NoMark, -1}),
    [](const auto &info) { return std::string(info.param.name); });

// With an empty metrics record, every anchor offset reads as zero.
TEST(PlaceMark, MissingAnchorPutsMarkAtLetterCorner)
{
    Letter l = placedLetter(0x0628, A);
    // Assigned after placedLetter, so this one case sees metrics with no anchors.
    l.m_metrics = GlyphMetrics{};
    PlaceMark(l, 0);
    EXPECT_TRUE(l.m_bHasSecondary);
    EXPECT_EQ(l.m_nSecondaryGlyph, 220);
    // The dot still gets its usual glyph, 220. It lands exactly on the letter's own x and y.
    EXPECT_EQ(l.m_fSecondaryX, 300.25f);
    EXPECT_EQ(l.m_fSecondaryY, -40.5f);
}

} // namespace
