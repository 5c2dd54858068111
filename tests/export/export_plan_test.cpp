// Which letters an export draws and where: the selection and page sets, the
// secondary-glyph rule, and the anchored and fitted placements.
#include "export/export_plan.h"

#include "test_support/view_fixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zenvok::exporting;
using zenvok::view::LogicalBounds;
using viewtest::fakeMetrics;

namespace {

// A page of one word: letters at x = 100, 200, 300 (40 x 30), glyphs 1, 2, 3.
Page threeLetters()
{
    std::vector<std::unique_ptr<Letter>> letters;
    for (int i = 0; i < 3; ++i)
        letters.push_back(viewtest::letter(100.0f * float(i + 1), 50.0f, 40.0f, 30.0f, GlyphId(i + 1)));
    Page page;
    page.push_back(viewtest::word(std::move(letters)));
    return page;
}

std::vector<GlyphId> glyphs(const std::vector<GlyphDraw> &plan)
{
    std::vector<GlyphId> out;
    for (const auto &d : plan)
        out.push_back(d.glyph);
    return out;
}

const LogicalBounds kBounds{340.0f, 100.0f, 50.0f, 80.0f}; // right, left, top, bottom

} // namespace

TEST(ExportPlan, SelectionSetLeavesOutLockedAndDeletedLetters)
{
    Page page = threeLetters();
    for (auto &l : page.edit(0).m_arLetters)
        l->m_bSelected = true;
    page.edit(0).m_arLetters[1]->m_bLocked = true;
    page.edit(0).m_arLetters[2]->m_bDeleted = true;
    const AnchoredPlacement place{240.0f, {240.0f, 30.0f}};
    EXPECT_EQ(glyphs(planAnchored(page, LetterSet::Selection, kBounds, place, fakeMetrics)), std::vector<GlyphId>{1});
    // The page set keeps locked and unselected letters and still drops deleted ones.
    page.edit(0).m_arLetters[0]->m_bSelected = false;
    EXPECT_EQ(glyphs(planAnchored(page, LetterSet::Page, kBounds, place, fakeMetrics)),
              (std::vector<GlyphId>{1, 2}));
}

TEST(ExportPlan, SecondaryGlyphFollowsItsLetterUnlessInertOrDeleted)
{
    Page page = threeLetters();
    for (auto &l : page.edit(0).m_arLetters) {
        l->m_bHasSecondary = true;
        l->m_nSecondaryGlyph = 10 + l->m_nGlyph;
        l->m_fSecondaryX = l->m_fX;
        l->m_fSecondaryY = 60.0f;
        l->m_fSecondaryScale = 0.01f; // fake metrics: 10 x 5
    }
    page.edit(0).m_arLetters[1]->m_bSecondaryInert = true;
    page.edit(0).m_arLetters[2]->m_fSecondaryDeleted = 1.0f;
    const auto plan = planAnchored(page, LetterSet::Page, kBounds, {240.0f, {240.0f, 30.0f}}, fakeMetrics);
    EXPECT_EQ(glyphs(plan), (std::vector<GlyphId>{1, 11, 2, 3}));
    // Scale 1: the secondary glyph's size comes from the metrics at its own scale.
    EXPECT_DOUBLE_EQ(plan[1].rect.width(), 10.0);
    EXPECT_DOUBLE_EQ(plan[1].rect.height(), 5.0);
}

TEST(ExportPlan, AnchoredPlacementPutsTheBoundsCornerAtTheExtent)
{
    const Page page = threeLetters();
    // t = 480 over a bounds width of 240: s = 2. The letter at x = 300 (right edge 340) ends at m.
    const auto plan = planAnchored(page, LetterSet::Page, kBounds, {480.0f, {240.0f, 30.0f}}, fakeMetrics);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_DOUBLE_EQ(plan[2].rect.right(), 240.0);
    EXPECT_DOUBLE_EQ(plan[2].rect.bottom(), 30.0);
    EXPECT_DOUBLE_EQ(plan[0].rect.left(), 240.0 - 480.0);
    EXPECT_DOUBLE_EQ(plan[0].rect.width(), 80.0);
    EXPECT_DOUBLE_EQ(plan[0].rect.height(), 60.0);
}

TEST(ExportPlan, FittedPlacementFillsTheTarget)
{
    const Page page = threeLetters();
    const auto plan = planFitted(page, LetterSet::Page, kBounds, {{2400.0f, 300.0f}}, fakeMetrics);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].rect, QRectF(0, 0, 400, 300));
    EXPECT_DOUBLE_EQ(plan[2].rect.right(), 2400.0);
    EXPECT_DOUBLE_EQ(plan[2].rect.bottom(), 300.0);
    EXPECT_EQ(planBox(plan), QRectF(0, 0, 2400, 300));
}

TEST(ExportPlan, BoundsWithoutSizeOrNumbersDrawNothing)
{
    Page page = threeLetters();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(planAnchored(page, LetterSet::Page, LogicalBounds{}, {100.0f, {0, 0}}, fakeMetrics).empty());
    EXPECT_TRUE(planFitted(page, LetterSet::Page, LogicalBounds{340, 100, 50, 50}, {{10, 10}}, fakeMetrics).empty());
    EXPECT_TRUE(planAnchored(page, LetterSet::Page, kBounds, {nan, {0, 0}}, fakeMetrics).empty());
    // One letter with a broken position is left out; the others are drawn.
    page.edit(0).m_arLetters[1]->m_fX = std::numeric_limits<float>::infinity();
    EXPECT_EQ(glyphs(planAnchored(page, LetterSet::Page, kBounds, {240.0f, {240.0f, 30.0f}}, fakeMetrics)),
              (std::vector<GlyphId>{1, 3}));
}
