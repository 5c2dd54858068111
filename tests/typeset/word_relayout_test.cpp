// The re-layout steps one by one, with hand-made metrics so that every
// position can be compared exactly.
#include "test_support/shape_test_support.h"
#include "typeset/word_relayout.h"

#include <gtest/gtest.h>

using namespace zenvok::typeset;
using shapes_test::Box;
using shapes_test::FakeMetrics;
using shapes_test::MakeWord;

namespace {

struct RelayoutTest : ::testing::Test {
    FakeMetrics metrics;
    MetricsSource source = metrics.source();
};

} // namespace

// The end-form example: a changed last letter keeps its centre, and the chain
// hangs the letters before it from its new join point, refreshed.
TEST_F(RelayoutTest, EndLetterKeepsCentreAndChainFollowsRefreshed)
{
    auto word = MakeWord({10, 11, 12}, 0, 0);
    Letter &l = word->letterAt(2);
    l.m_metrics = Box(108, 81, 0, 0, 0, 0);
    l.m_fX = 600;
    l.m_fY = 321;
    metrics.row(12) = Box(100, 80, 0, 0, 53, 8);
    metrics.row(11) = Box(40, 30, -7, -13, 20, 5);
    metrics.row(10) = Box(30, 20, -3, -4, 0, 0);

    relayout::KeepCentre(l, source);
    EXPECT_FLOAT_EQ(l.m_fX, 604.0f);
    EXPECT_FLOAT_EQ(l.m_fY, 321.5f);
    relayout::Chain(*word, 2, true, source);
    EXPECT_FLOAT_EQ(word->letterAt(1).m_fX, 650.0f);
    EXPECT_FLOAT_EQ(word->letterAt(1).m_fY, 316.5f);
    // Place 0 hangs from place 1's join point (670, 321.5) with entry (-3, -4).
    EXPECT_FLOAT_EQ(word->letterAt(0).m_fX, 667.0f);
    EXPECT_FLOAT_EQ(word->letterAt(0).m_fY, 317.5f);
    EXPECT_EQ(word->letterAt(0).m_metrics, metrics.row(10));
}

// A secondary glyph moves by the change of its letter's centre, wherever the
// letter lies: near coordinate 0 (where a ratio of the centres would throw the
// dot thousands of units away), at 0, on negative coordinates and far out.
TEST_F(RelayoutTest, SecondaryFollowsTheChangeOfItsLettersCentre)
{
    struct Case {
        const char *name;
        float x, y;       // corner before; the box is 10 by 8
        float newX, newY; // corner after
        float dotX, dotY; // secondary glyph before
        float wantX, wantY;
    };
    const Case cases[] = {
        // The worked example: the centre moves from 753.5 to 704 in x.
        {"worked example", 748.5f, 321, 699, 321, 710, 300, 660.5f, 300},
        {"unmoved letter", 123.25f, 77.75f, 123.25f, 77.75f, 119.5f, 61, 119.5f, 61},
        {"near 0", -4.5f, -3.5f, -2, 30, 1, -20, 3.5f, 13.5f},
        {"centre at 0", -5, -4, 5, -4, -3, 9, 7, 9},
        {"negative", -300, -200, -310, -190, -298, -230, -308, -220},
        {"far out", 99995, 80000, 100005, 79990, 100020, 79950, 100030, 79940},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Letter l;
        l.m_bHasSecondary = true;
        l.m_metrics = Box(10, 8, 0, 0, 0, 0);
        l.m_fX = c.x;
        l.m_fY = c.y;
        l.m_fSecondaryX = c.dotX;
        l.m_fSecondaryY = c.dotY;
        relayout::TakeReferenceCentre(l);
        l.m_fX = c.newX;
        l.m_fY = c.newY;
        relayout::FollowCentre(l);
        EXPECT_EQ(l.m_fSecondaryX, c.wantX);
        EXPECT_EQ(l.m_fSecondaryY, c.wantY);
    }
}

TEST_F(RelayoutTest, LettersWithoutSecondaryKeepTheirDotsAndReferences)
{
    Letter l;
    l.m_fRefCenterX = 1;
    l.m_fSecondaryX = 5;
    l.m_fX = 100;
    relayout::TakeReferenceCentre(l);
    relayout::FollowCentre(l);
    EXPECT_EQ(l.m_fRefCenterX, 1.0f);
    EXPECT_EQ(l.m_fSecondaryX, 5.0f);
}

// A wider drawing in the alone form moves the corner half the growth left.
TEST_F(RelayoutTest, KeepCentreWiderDrawing)
{
    Letter l;
    l.m_nGlyph = 3;
    l.m_metrics = Box(50, 40, 0, 0, 0, 0);
    l.m_fX = 100;
    l.m_fY = 100;
    metrics.row(3) = Box(55, 40, 0, 0, 0, 0);
    relayout::KeepCentre(l, source);
    EXPECT_EQ(l.m_fX, 97.5f);
    EXPECT_EQ(l.m_fY, 100.0f);
}

// Keep hanging point: an unchanged entry offset leaves the letter in place,
// a new one moves it by the difference.
TEST_F(RelayoutTest, KeepHangingPoint)
{
    Letter n;
    n.m_nGlyph = 7;
    n.m_metrics = Box(10, 10, -4, -6, 0, 0);
    n.m_fX = 96;
    n.m_fY = 94;
    metrics.row(7) = Box(20, 12, -4, -6, 1, 1);
    relayout::KeepHangingPoint(n, source);
    EXPECT_EQ(n.m_fX, 96.0f);
    EXPECT_EQ(n.m_fY, 94.0f);
    metrics.row(7) = Box(20, 12, -9, 2, 1, 1);
    n.m_metrics = Box(10, 10, -4, -6, 0, 0);
    relayout::KeepHangingPoint(n, source);
    EXPECT_EQ(n.m_fX, 91.0f);
    EXPECT_EQ(n.m_fY, 102.0f);
}

// A letter of the chain without a glyph gets zero metrics: it lands on the
// join point and the letter before it attaches at that same point; a deleted
// letter is placed like any other and stays deleted.
TEST_F(RelayoutTest, ChainThroughNoGlyphAndDeletedLetters)
{
    auto word = MakeWord({20, -1, 22, 23}, 0, 0);
    word->letterAt(1).m_metrics = Box(9, 9, 9, 9, 9, 9);
    word->letterAt(2).m_bDeleted = true;
    word->letterAt(2).m_fX = kParkedCoordinate;
    word->letterAt(2).m_fY = kParkedCoordinate;
    Letter &last = word->letterAt(3);
    last.m_metrics = Box(10, 10, 0, 0, 30, 40);
    metrics.row(20) = Box(5, 5, -1, -2, 0, 0);
    metrics.row(22) = Box(8, 8, 2, 3, 4, 5);

    relayout::Chain(*word, 3, true, source);
    EXPECT_EQ(word->letterAt(2).m_fX, 32.0f);
    EXPECT_EQ(word->letterAt(2).m_fY, 43.0f);
    EXPECT_TRUE(word->letterAt(2).m_bDeleted);
    EXPECT_EQ(word->letterAt(1).m_metrics, GlyphMetrics{});
    EXPECT_EQ(word->letterAt(1).m_fX, 36.0f);
    EXPECT_EQ(word->letterAt(1).m_fY, 48.0f);
    EXPECT_EQ(word->letterAt(0).m_fX, 35.0f);
    EXPECT_EQ(word->letterAt(0).m_fY, 46.0f);
}

// The held chain places with the metrics the letters hold, stale or not.
TEST_F(RelayoutTest, HeldChainUsesHeldMetrics)
{
    auto word = MakeWord({30, 31}, 0, 0);
    word->letterAt(0).m_metrics = Box(5, 5, -1, -1, 0, 0);
    word->letterAt(1).m_metrics = Box(5, 5, 0, 0, 10, 10);
    metrics.row(30) = Box(5, 5, -50, -50, 0, 0);
    relayout::Chain(*word, 1, false, source);
    EXPECT_EQ(word->letterAt(0).m_fX, 9.0f);
    EXPECT_EQ(word->letterAt(0).m_metrics.m_entryX, -1.0f);
}

TEST_F(RelayoutTest, GafStrokeOnlyForGaf)
{
    Letter gaf;
    gaf.m_nChar = 0x06AF;
    gaf.m_fX = 10;
    gaf.m_fY = 20;
    gaf.m_metrics.m_gafStrokeX = 3;
    gaf.m_metrics.m_gafStrokeY = 4;
    relayout::PlaceGafStroke(gaf); // whether or not it carries a secondary glyph
    EXPECT_EQ(gaf.m_fSecondaryX, 13.0f);
    EXPECT_EQ(gaf.m_fSecondaryY, 24.0f);
    Letter keheh = gaf;
    keheh.m_nChar = 0x06A9;
    keheh.m_fSecondaryX = 1;
    relayout::PlaceGafStroke(keheh);
    EXPECT_EQ(keheh.m_fSecondaryX, 1.0f);
}

TEST_F(RelayoutTest, RefreshUsesTheLettersOwnScale)
{
    Letter l;
    l.m_nGlyph = 5;
    l.m_fScale = 0.07f;
    relayout::Refresh(l, source);
    EXPECT_EQ(metrics.lastScale, 0.07f);
}
