// Change Letters for pens 1 to 9: which glyphs a click gives (rings, pen 7's
// kashida groups and partners, pen 5's kaf strokes), where the word then
// stands, and the snapshot and repaint.
#include "model/pen.h"
#include "test_support/shape_test_support.h"
#include "test_support/fake_typeset_host.h"
#include "typeset/cycle_letter_shape.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace zenvok::typeset;
using shapes_test::Box;
using shapes_test::FakeMetrics;
using shapes_test::MakeWord;

namespace {

constexpr int kPen1 = penIndex(Pen::Pen1), kPen5 = penIndex(Pen::Pen5), kPen7 = penIndex(Pen::Pen7);

struct CycleLetterShapeTest : ::testing::Test {
    FakeTypesetHost host;
    FakeMetrics metrics;

    Word &add(std::initializer_list<GlyphId> glyphs, int pen)
    {
        return host.m_page.push_back(MakeWord(glyphs, static_cast<int>(host.m_page.size()), pen));
    }
    Letter &at(int w, int k) { return host.m_page.edit(w).letterAt(k); }
    void click(int w, int k) { CycleLetterShape(host, w, k, metrics.source()); }
};

} // namespace

TEST_F(CycleLetterShapeTest, AloneRingWalksAndComesBack)
{
    add({3}, kPen1);
    std::vector<GlyphId> path;
    for (int i = 0; i < 5; ++i) {
        click(0, 0);
        path.push_back(at(0, 0).m_nGlyph);
    }
    EXPECT_EQ(path, (std::vector<GlyphId>{60, 61, 62, 63, 3}));
    EXPECT_EQ(host.m_snapshots, 5);
    EXPECT_EQ(host.m_repaints, 5);
}

TEST_F(CycleLetterShapeTest, NotChangeableDoesNothing)
{
    add({3}, kPen1).letterAt(0).m_bHasAlternates = false;
    add({60}, kPen1).letterAt(0).m_nForm = FormNone;
    click(0, 0);
    click(1, 0);
    EXPECT_EQ(at(0, 0).m_nGlyph, 3);
    EXPECT_EQ(at(1, 0).m_nGlyph, 60);
    EXPECT_EQ(host.m_snapshots, 0);
    EXPECT_EQ(host.m_repaints, 0);
}

// A glyph in no ring stays; the word is laid out again (unmoved, its metrics
// unchanged) and the click still takes a snapshot.
TEST_F(CycleLetterShapeTest, GlyphInNoRingStaysButIsLaidOut)
{
    Word &w = add({6, 40}, kPen1);
    metrics.row(40) = Box(30, 20, 0, 0, 4, 5);
    metrics.row(6) = Box(10, 10, -2, -3, 0, 0);
    w.letterAt(1).m_metrics = metrics.row(40);
    w.letterAt(1).m_fX = 100;
    w.letterAt(1).m_fY = 50;
    w.letterAt(0).m_metrics = metrics.row(6);
    w.letterAt(0).m_fX = 102;
    w.letterAt(0).m_fY = 52;
    click(0, 1);
    EXPECT_EQ(at(0, 1).m_nGlyph, 40);
    EXPECT_EQ(at(0, 1).m_fX, 100.0f);
    EXPECT_EQ(at(0, 0).m_fX, 102.0f);
    EXPECT_EQ(at(0, 0).m_fY, 52.0f);
    EXPECT_EQ(host.m_snapshots, 1);
}

namespace {

struct KashidaCase {
    const char *name;
    GlyphId l;
    GlyphId n;
    int32_t nChar;
    std::vector<std::pair<GlyphId, GlyphId>> clicks; // (L, N) after each click
};

} // namespace

// Pen 7's middle he and its neighbours through several clicks.
TEST_F(CycleLetterShapeTest, Pen7KashidaGroups)
{
    const std::vector<KashidaCase> cases = {
        {"after alef", 1630, 1558, 0x0627, {{1631, 1562}, {1629, 1558}}},
        {"after reh", 1630, 1593, 0x0631, {{1631, 1595}, {1632, 1592}, {1633, 1592}, {1631, 1595}}},
        {"no partner", 1630, 1565, 0x0628, {{1629, 1565}}},
        {"kashida, no partner", 1631, 1565, 0x0628, {{1631, 1565}}},
        {"run of one", 1653, 1565, 0x0628, {{1653, 1565}}},
    };
    for (const auto &c : cases) {
        host.m_page.clear();
        Word &w = add({1664, c.l, c.n}, kPen7);
        w.letterAt(2).m_nChar = c.nChar;
        for (const auto &[l, n] : c.clicks) {
            click(0, 1);
            EXPECT_EQ(at(0, 1).m_nGlyph, l) << c.name;
            EXPECT_EQ(at(0, 2).m_nGlyph, n) << c.name;
        }
    }
}

TEST_F(CycleLetterShapeTest, MiddleAinTakesTheNextLettersAlternativesAway)
{
    add({1664, 1610, 1615, 1558}, kPen7);
    click(0, 1);
    EXPECT_EQ(at(0, 1).m_nGlyph, 1611);
    EXPECT_EQ(at(0, 2).m_nGlyph, 1719);
    EXPECT_FALSE(at(0, 2).m_bHasAlternates);
    click(0, 1);
    EXPECT_EQ(at(0, 2).m_nGlyph, 1614);
    EXPECT_FALSE(at(0, 2).m_bHasAlternates); // nothing sets it back
}

TEST_F(CycleLetterShapeTest, StartHAlefBecomesHAndNextAlef)
{
    add({1685, 1562}, kPen7);
    click(0, 0);
    EXPECT_EQ(at(0, 0).m_nGlyph, 1683);
    EXPECT_EQ(at(0, 1).m_nGlyph, 1558);
    click(0, 0);
    EXPECT_EQ(at(0, 0).m_nGlyph, 1684);
}

// Pen 7's start and middle rings need the letter's pen to be pen 7; its alone
// and end rings do not.
TEST_F(CycleLetterShapeTest, Pen7StartMiddleRingsNeedPen7)
{
    add({1700, 1558}, kPen1);
    add({1586}, kPen1).letterAt(0).m_nForm = FormEnd;
    add({1630 /*start form here*/, 1558}, kPen1);
    click(0, 0);
    click(1, 0);
    click(2, 0);
    EXPECT_EQ(at(0, 0).m_nGlyph, 1700);
    EXPECT_EQ(at(1, 0).m_nGlyph, 1587);
    EXPECT_EQ(at(2, 0).m_nGlyph, 1630);
    EXPECT_EQ(host.m_snapshots, 3);
}

TEST_F(CycleLetterShapeTest, Pen5KafStrokeSteps)
{
    Letter &kaf = add({1118}, kPen5).letterAt(0);
    kaf.m_nSecondaryGlyph = 1100;
    const std::vector<std::pair<GlyphId, GlyphId>> expected = {{1119, 1288}, {1120, 1288}, {1048, 1100}, {1118, 1100}};
    for (const auto &[glyph, stroke] : expected) {
        click(0, 0);
        EXPECT_EQ(at(0, 0).m_nGlyph, glyph);
        EXPECT_EQ(at(0, 0).m_nSecondaryGlyph, stroke);
    }
}

TEST_F(CycleLetterShapeTest, GafStrokeFollowsTheNewAnchor)
{
    Letter &gaf = add({29}, kPen1).letterAt(0);
    gaf.m_nChar = 0x06AF;
    gaf.m_metrics = Box(40, 40, 0, 0, 0, 0);
    gaf.m_fX = 200;
    gaf.m_fY = 100;
    GlyphMetrics m = Box(50, 40, 0, 0, 0, 0);
    m.m_gafStrokeX = 7;
    m.m_gafStrokeY = 3;
    metrics.row(70) = m;
    click(0, 0);
    EXPECT_EQ(at(0, 0).m_nGlyph, 70);
    EXPECT_EQ(at(0, 0).m_fX, 195.0f);
    EXPECT_EQ(at(0, 0).m_fSecondaryX, 202.0f);
    EXPECT_EQ(at(0, 0).m_fSecondaryY, 103.0f);
}

// The middle row, bit for bit: N keeps its corner with its refreshed metrics,
// L hangs from N's join point, the letter before L follows with its held
// metrics, and every secondary glyph moves by the change of its letter's centre.
TEST_F(CycleLetterShapeTest, MiddleRowPositions)
{
    Word &w = add({6, 128, 34}, kPen1); // start be, middle be 128 -> 129, end mim
    metrics.row(34) = Box(60, 30, 0, 0, 12.5f, 7.25f);
    metrics.row(129) = Box(22, 18, -3.5f, -1.5f, 9, 2);
    Letter &first = w.letterAt(0), &l = w.letterAt(1), &n = w.letterAt(2);
    n.m_metrics = Box(60, 30, 0, 0, 10, 5);
    n.m_fX = 300;
    n.m_fY = 200;
    l.m_metrics = Box(20, 16, -3, -1, 8, 2);
    l.m_fX = 307;
    l.m_fY = 204;
    l.m_bHasSecondary = true;
    l.m_fSecondaryX = 310;
    l.m_fSecondaryY = 230;
    first.m_metrics = Box(10, 12, -2, -2, 0, 0);
    first.m_fX = 313;
    first.m_fY = 204;
    first.m_bHasSecondary = true;
    first.m_fSecondaryX = 315;
    first.m_fSecondaryY = 190;

    click(0, 1);
    EXPECT_EQ(l.m_nGlyph, 129);
    EXPECT_EQ(n.m_fX, 300.0f);
    EXPECT_EQ(n.m_metrics, metrics.row(34));
    EXPECT_EQ(l.m_fX, 300.0f + 12.5f - 3.5f);
    EXPECT_EQ(l.m_fY, 200.0f + 7.25f - 1.5f);
    EXPECT_EQ(first.m_fX, (l.m_fX + 9.0f) - 2.0f);
    EXPECT_EQ(first.m_fY, (l.m_fY + 2.0f) - 2.0f);
    const float lcx = l.m_fX + 11.0f, lcy = l.m_fY + 9.0f;
    EXPECT_EQ(l.m_fSecondaryX, 310.0f + (lcx - 317.0f));
    EXPECT_EQ(l.m_fSecondaryY, 230.0f + (lcy - 212.0f));
    const float fcx = first.m_fX + 5.0f, fcy = first.m_fY + 6.0f;
    EXPECT_EQ(first.m_fSecondaryX, 315.0f + (fcx - 318.0f));
    EXPECT_EQ(first.m_fSecondaryY, 190.0f + (fcy - 210.0f));
}

// Start row: N keeps its hanging point; L hangs from it; only L's dots follow.
TEST_F(CycleLetterShapeTest, StartRowPositions)
{
    Word &w = add({6, 34}, kPen1); // start be 6 -> 170
    metrics.row(34) = Box(60, 30, -1, -1, 10, 5);
    metrics.row(170) = Box(22, 18, -4, -2, 0, 0);
    Letter &l = w.letterAt(0), &n = w.letterAt(1);
    n.m_metrics = Box(60, 30, -1, -1, 10, 5);
    n.m_fX = 300;
    n.m_fY = 200;
    n.m_bHasSecondary = true;
    n.m_fSecondaryX = 333;
    l.m_metrics = Box(20, 16, -3, -1, 8, 2);
    l.m_fX = 307;
    l.m_fY = 204;
    click(0, 0);
    EXPECT_EQ(l.m_nGlyph, 170);
    EXPECT_EQ(n.m_fX, 300.0f);
    EXPECT_EQ(n.m_fY, 200.0f);
    EXPECT_EQ(n.m_fSecondaryX, 333.0f);
    EXPECT_EQ(l.m_fX, 306.0f);
    EXPECT_EQ(l.m_fY, 203.0f);
}

TEST_F(CycleLetterShapeTest, LockedAndDeletedLettersAreLaidOutLikeOthers)
{
    Word &w = add({6, 5, 34}, kPen1);
    w.letterAt(2).m_bLocked = true; // a locked N still takes part
    w.letterAt(0).m_bDeleted = true;
    w.letterAt(0).m_fX = kParkedCoordinate;
    metrics.row(34) = Box(60, 30, 0, 0, 10, 5);
    metrics.row(128) = Box(20, 10, 0, 0, 3, 4);
    w.letterAt(2).m_fX = 50;
    click(0, 1);
    EXPECT_EQ(w.letterAt(1).m_nGlyph, 128);
    EXPECT_EQ(w.letterAt(0).m_fX, 63.0f);
    EXPECT_TRUE(w.letterAt(0).m_bDeleted);
}

// Indices are checked before anything changes.
TEST_F(CycleLetterShapeTest, BadIndicesChangeNothing)
{
    Word &w = add({6}, kPen1);
    w.letterAt(0).m_nForm = FormStart; // a start letter with no letter after it
    EXPECT_THROW(click(0, 0), zenvok::InvalidArgumentError);
    EXPECT_THROW(click(1, 0), zenvok::InvalidArgumentError);
    EXPECT_THROW(click(0, 1), zenvok::InvalidArgumentError);
    EXPECT_THROW(click(-1, 0), zenvok::InvalidArgumentError);
    EXPECT_EQ(w.letterAt(0).m_nGlyph, 6);
    EXPECT_EQ(host.m_snapshots, 0);
}
