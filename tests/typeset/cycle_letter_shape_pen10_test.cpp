// Change Letters for pen 10: ring steps, the previous letter's join drawings,
// the re-layout by form, the secondary-glyph rules, and refusals.
#include "model/pen.h"
#include "test_support/shape_test_support.h"
#include "typeset/cycle_letter_shape_pen10.h"
#include "test_support/fake_typeset_host.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace zenvok::typeset;
using shapes_test::Box;
using shapes_test::FakeMetrics;
using shapes_test::MakeWord;

namespace {

constexpr int kPen10 = penIndex(Pen::Pen10);

struct CycleLetterShapePen10Test : ::testing::Test {
    FakeTypesetHost host;
    FakeMetrics metrics;

    Word &add(std::initializer_list<GlyphId> glyphs, std::initializer_list<int32_t> chars = {})
    {
        Word &w = host.m_page.push_back(MakeWord(glyphs, static_cast<int>(host.m_page.size()), kPen10));
        int k = 0;
        for (int32_t c : chars)
            w.letterAt(k++).m_nChar = c;
        return w;
    }
    Letter &at(int w, int k) { return host.m_page.edit(w).letterAt(k); }
    void click(int w, int k) { CycleLetterShapePen10(host, w, k, metrics.source()); }
};

} // namespace

TEST_F(CycleLetterShapePen10Test, EndAlefRing)
{
    add({3822, 3197}, {0x0628, 0x0627});
    click(0, 1);
    EXPECT_EQ(at(0, 1).m_nGlyph, 3191);
    for (int i = 0; i < 7; ++i)
        click(0, 1);
    EXPECT_EQ(at(0, 1).m_nGlyph, 3191);
    EXPECT_EQ(host.m_snapshots, 8);
}

// The ring is chosen by the character's group: a beh showing an alef drawing keeps it.
TEST_F(CycleLetterShapePen10Test, EndRingNeedsTheCharactersGroup)
{
    add({3822, 3191}, {0x0628, 0x0628});
    click(0, 1);
    EXPECT_EQ(at(0, 1).m_nGlyph, 3191);
    EXPECT_EQ(host.m_snapshots, 1);
}

namespace {

struct FollowCase {
    const char *name;
    int32_t endChar;
    GlyphId end;
    GlyphId previous;
    std::vector<std::pair<GlyphId, GlyphId>> clicks; // (end, previous) after each click
};

} // namespace

TEST_F(CycleLetterShapePen10Test, PreviousLetterFollowsEndYaAndNoon)
{
    const std::vector<FollowCase> cases = {
        {"ya into long", 0x06CC, 4306, 3371, {{3348, 3375}, {3349, 3375}}},
        {"ya eleven", 0x06CC, 3338, 3371, {{4306, 3371}}},
        {"noon into long", 0x0646, 3282, 3404, {{3283, 3428}}},
        {"noon back", 0x0646, 3288, 3428, {{3270, 3404}}},
    };
    for (const auto &c : cases) {
        host.m_page.clear();
        add({3821, c.previous, c.end}, {0x0628, 0x0628, c.endChar});
        for (const auto &[end, previous] : c.clicks) {
            click(0, 2);
            EXPECT_EQ(at(0, 2).m_nGlyph, end) << c.name;
            EXPECT_EQ(at(0, 1).m_nGlyph, previous) << c.name;
        }
    }
}

// An end ya walking its whole ring brings a previous sbe_ya_02 back as sbe_ya_01.
TEST_F(CycleLetterShapePen10Test, WholeYaRingThroughTheJoinMaps)
{
    add({3844, 3329}, {0x0628, 0x06CC});
    for (int i = 0; i < 23; ++i)
        click(0, 1);
    EXPECT_EQ(at(0, 1).m_nGlyph, 3329);
    EXPECT_EQ(at(0, 0).m_nGlyph, 3843);
}

TEST_F(CycleLetterShapePen10Test, MiddleSinKashidaStep)
{
    add({3838, 4331, 3269}, {0x0628, 0x0633, 0x0645});
    click(0, 1);
    EXPECT_EQ(at(0, 1).m_nGlyph, 4332);
    EXPECT_EQ(at(0, 0).m_nGlyph, 3839);
    host.m_page.clear();
    add({3840, 4331, 3269}, {0x0628, 0x0633, 0x0645});
    click(0, 1);
    EXPECT_EQ(at(0, 1).m_nGlyph, 4332);
    EXPECT_EQ(at(0, 0).m_nGlyph, 3840);
}

// After the pair toggle: a seen whose only licence is its toggled pair steps,
// and four clicks bring both letters back; the meem's kashida join is in no ring.
TEST_F(CycleLetterShapePen10Test, ToggledPairSteps)
{
    Word &w = add({3837, 4330, 3269}, {0x0628, 0x0633, 0x0645});
    w.letterAt(1).m_bHasAlternates = false;
    w.letterAt(1).m_bPairToggled = true;
    w.letterAt(0).m_bLocked = true; // a locked previous letter still follows
    click(0, 1);
    EXPECT_EQ(at(0, 1).m_nGlyph, 4331);
    EXPECT_EQ(at(0, 0).m_nGlyph, 3838);
    for (int i = 0; i < 3; ++i)
        click(0, 1);
    EXPECT_EQ(at(0, 1).m_nGlyph, 4330);
    EXPECT_EQ(at(0, 0).m_nGlyph, 3837);
    click(0, 2);
    EXPECT_EQ(at(0, 2).m_nGlyph, 3269);
    EXPECT_EQ(host.m_snapshots, 5);
    EXPECT_TRUE(at(0, 1).m_bPairToggled);
    EXPECT_FALSE(at(0, 1).m_bHasAlternates);
}

TEST_F(CycleLetterShapePen10Test, RefusalsOnlyRepaint)
{
    Word &w = add({3910, 3191, 3191}, {0x0628, 0x0628, 0x0627});
    w.letterAt(2).m_bHasAlternates = false;
    w.letterAt(2).m_bPairToggled = true; // not enough for an end letter
    Word &locked = add({3197}, {0x0627});
    locked.letterAt(0).m_nForm = FormEnd;
    locked.letterAt(0).m_bLocked = true;
    Word &deleted = add({3009}, {0x0627});
    deleted.letterAt(0).m_bDeleted = true;
    Word &stamp = add({3009}, {0x0627});
    stamp.letterAt(0).m_nForm = FormNone;
    click(0, 2);
    click(1, 0);
    click(2, 0);
    click(3, 0);
    EXPECT_EQ(at(0, 2).m_nGlyph, 3191);
    EXPECT_EQ(at(1, 0).m_nGlyph, 3197);
    EXPECT_EQ(at(2, 0).m_nGlyph, 3009);
    EXPECT_EQ(at(3, 0).m_nGlyph, 3009);
    EXPECT_EQ(host.m_snapshots, 0);
    EXPECT_EQ(host.m_repaints, 4);
}

// Start form: L and N refreshed, N keeps its corner, L hangs from it; no dot moves.
TEST_F(CycleLetterShapePen10Test, StartFormPositions)
{
    Word &w = add({3912, 3325}, {0x0647, 0x0648});
    w.letterAt(0).m_bHasAlternates = false;
    w.letterAt(0).m_bPairToggled = true;
    Letter &l = w.letterAt(0), &n = w.letterAt(1);
    metrics.row(3913) = Box(30, 20, -2.5f, -4, 0, 0);
    metrics.row(3325) = Box(40, 40, 0, 0, 11, 13);
    n.m_metrics = Box(1, 1, 0, 0, 99, 99);
    n.m_fX = 400;
    n.m_fY = 300;
    n.m_bHasSecondary = true;
    n.m_fSecondaryX = 1;
    l.m_bHasSecondary = true;
    l.m_fSecondaryX = 2;
    l.m_fSecondaryY = 3;
    click(0, 0);
    EXPECT_EQ(l.m_nGlyph, 3913);
    EXPECT_EQ(n.m_fX, 400.0f);
    EXPECT_EQ(l.m_fX, 408.5f);
    EXPECT_EQ(l.m_fY, 309.0f);
    EXPECT_EQ(l.m_fSecondaryX, 2.0f);
    EXPECT_EQ(l.m_fSecondaryY, 3.0f);
    EXPECT_EQ(n.m_fSecondaryX, 1.0f);
    click(0, 0);
    EXPECT_EQ(l.m_nGlyph, 3910);
}

// End form, bit for bit: L keeps its centre, the chain is refreshed (the
// previous letter measured with its new join drawing), every dot follows by
// the change of its letter's centre, and a noon's dot is then placed by its own rule.
TEST_F(CycleLetterShapePen10Test, EndFormPositionsAndNoonDot)
{
    Word &w = add({3821, 3404, 3282}, {0x0628, 0x0628, 0x0646});
    Letter &first = w.letterAt(0), &p = w.letterAt(1), &l = w.letterAt(2);
    l.m_metrics = Box(100, 60, 0, 0, 0, 0);
    l.m_fX = 200;
    l.m_fY = 100;
    l.m_bHasSecondary = true;
    l.m_nSecondaryGlyph = 4263;
    p.m_metrics = Box(30, 30, 0, 0, 0, 0);
    p.m_fX = 290;
    p.m_fY = 90;
    p.m_bHasSecondary = true;
    p.m_fSecondaryX = 300;
    p.m_fSecondaryY = 80;
    metrics.row(3283) = Box(120, 50, 0, 0, 90.5f, 6.25f);
    metrics.row(3428) = Box(26, 28, -5.5f, -9, 14, 3);
    metrics.row(3821) = Box(20, 20, -1, -1, 0, 0);
    metrics.row(4263) = Box(8, 6, 0, 0, 0, 0);

    click(0, 2);
    EXPECT_EQ(l.m_nGlyph, 3283);
    EXPECT_EQ(p.m_nGlyph, 3428);
    EXPECT_EQ(l.m_fX, 190.0f);
    EXPECT_EQ(l.m_fY, 105.0f);
    EXPECT_EQ(p.m_fX, 190.0f + 90.5f - 5.5f);
    EXPECT_EQ(p.m_fY, 105.0f + 6.25f - 9.0f);
    EXPECT_EQ(p.m_fSecondaryX, 300.0f + ((p.m_fX + 13.0f) - 305.0f));
    EXPECT_EQ(p.m_fSecondaryY, 80.0f + ((p.m_fY + 14.0f) - 105.0f));
    EXPECT_EQ(first.m_fX, (p.m_fX + 14.0f) - 1.0f);
    EXPECT_EQ(l.m_fSecondaryX, (190.0f + 60.0f) - 8.0f);
    EXPECT_EQ(l.m_fSecondaryY, 105.0f - 6.0f * 2.0f);
}

// An end kaf in no ring still has its stroke placed, partly in double precision.
TEST_F(CycleLetterShapePen10Test, EndKafStroke)
{
    Word &w = add({3821, 3191}, {0x0628, 0x06A9});
    Letter &l = w.letterAt(1);
    l.m_nSecondaryGlyph = 4280;
    metrics.row(3191) = Box(33.3f, 20, 0, 0, 0, 0);
    metrics.row(4280) = Box(5, 7.5f, 0, 0, 0, 0);
    l.m_metrics = metrics.row(3191);
    l.m_fX = 101.7f;
    l.m_fY = 50;
    click(0, 1);
    EXPECT_EQ(l.m_nGlyph, 3191);
    EXPECT_EQ(l.m_fSecondaryX, static_cast<float>(static_cast<double>(101.7f) + static_cast<double>(33.3f) * 0.84));
    EXPECT_EQ(l.m_fSecondaryY, (50.0f - 7.5f) - 33.3f * 0.0625f);
}

TEST_F(CycleLetterShapePen10Test, AloneKafStrokeRules)
{
    Letter &l = add({3071}, {0x06A9}).letterAt(0);
    l.m_bHasSecondary = true;
    l.m_nSecondaryGlyph = 4280;
    l.m_fX = 10;
    l.m_fY = 200;
    metrics.row(3072) = Box(50, 40, 0, 0, 0, 0);
    metrics.row(3073) = Box(60, 40, 0, 0, 0, 0);
    metrics.row(4280) = Box(5, 10, 0, 0, 0, 0);
    click(0, 0);
    EXPECT_EQ(l.m_nGlyph, 3072);
    EXPECT_EQ(l.m_fX, 10.0f); // keeps its corner
    EXPECT_EQ(l.m_fSecondaryX, (10.0f + 50.0f) - 50.0f / 10.0f);
    EXPECT_EQ(l.m_fSecondaryY, 200.0f - 10.0f * 1.3f);
    click(0, 0);
    EXPECT_EQ(l.m_nGlyph, 3073);
    EXPECT_EQ(l.m_fSecondaryX, 70.0f);
    EXPECT_EQ(l.m_fSecondaryY, 200.0f - 10.0f * 1.2f);
}

// Without a secondary glyph an alone letter only takes its new metrics.
TEST_F(CycleLetterShapePen10Test, AloneWithoutSecondary)
{
    Letter &l = add({3009}, {0x0627}).letterAt(0);
    l.m_fSecondaryX = 7;
    l.m_fX = 10;
    metrics.row(3015) = Box(50, 40, 3, 3, 0, 0);
    click(0, 0);
    EXPECT_EQ(l.m_nGlyph, 3015);
    EXPECT_EQ(l.m_metrics, metrics.row(3015));
    EXPECT_EQ(l.m_fX, 10.0f);
    EXPECT_EQ(l.m_fSecondaryX, 7.0f);
}

// A letter without a drawing lands on the join point, and so does the one before it.
TEST_F(CycleLetterShapePen10Test, NoGlyphLetterOnTheChain)
{
    Word &w = add({3821, -1, 3191}, {0x0628, 0x0621, 0x0627});
    metrics.row(3192) = Box(10, 10, 0, 0, 4, 6);
    metrics.row(3821) = Box(10, 10, 0, 0, 0, 0);
    w.letterAt(1).m_metrics = Box(9, 9, 9, 9, 9, 9);
    click(0, 2);
    EXPECT_EQ(w.letterAt(1).m_fX, w.letterAt(2).m_fX + 4.0f);
    EXPECT_EQ(w.letterAt(0).m_fX, w.letterAt(1).m_fX);
    EXPECT_EQ(w.letterAt(0).m_fY, w.letterAt(1).m_fY);
}

TEST_F(CycleLetterShapePen10Test, BadIndicesChangeNothing)
{
    Word &w = add({3910}, {0x0647});
    w.letterAt(0).m_nForm = FormStart; // a start letter with nothing after it
    EXPECT_THROW(click(0, 0), zenvok::InvalidArgumentError);
    EXPECT_THROW(click(0, 1), zenvok::InvalidArgumentError);
    EXPECT_THROW(click(2, 0), zenvok::InvalidArgumentError);
    EXPECT_EQ(w.letterAt(0).m_nGlyph, 3910);
    EXPECT_EQ(host.m_snapshots + host.m_repaints, 0);
}
