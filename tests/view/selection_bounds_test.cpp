// The selection's bounds: which letters count, the accumulation with its
// "0.0 is not set" rule, secondary boxes at the letter's own scale, and the
// client rectangle kept by the view.
#include "view/selection_bounds.h"
#include "test_support/view_fixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zenvok::view;
using viewtest::fakeMetrics;
using viewtest::letter;

namespace {

// Builds a page with one word per inner vector; every call in this file passes an empty list and
// pushes its words afterwards.
Page pageOf(std::vector<std::vector<std::unique_ptr<Letter>>> words)
{
    Page page;
    for (auto &letters : words)
        page.push_back(viewtest::word(std::move(letters)));
    return page;
}

// Wraps a single letter into the vector that a word is built from.
std::vector<std::unique_ptr<Letter>> one(std::unique_ptr<Letter> l)
{
    std::vector<std::unique_ptr<Letter>> v;
    v.push_back(std::move(l));
    return v;
}

// Marks the letter selected and hands it back, so the call can wrap letter(...) directly.
std::unique_ptr<Letter> selected(std::unique_ptr<Letter> l)
{
    l->m_bSelected = true;
    return l;
}

// A secondary glyph of fake size 1000 x 500 times the letter's scale.
std::unique_ptr<Letter> withSecondary(std::unique_ptr<Letter> l, float x, float y)
{
    l->m_bHasSecondary = true;
    l->m_nSecondaryGlyph = 9;
    l->m_fSecondaryX = x;
    l->m_fSecondaryY = y;
    l->m_fSecondaryScale = 0.5f; // not used for bounds
    return l;
}

} // namespace

// Neither letter is selected, so only the all-letters computation applies. The first letter spans
// x 0..20 and the second 30..40. Because a left edge of 0.0 counts as unset, the second letter's
// 30 replaces it rather than losing to it. The other edges accumulate normally: right max(20, 40)
// = 40, top min(10, 5) = 5, bottom max(30, 15) = 30.
TEST(SelectionBounds, ALeftEdgeOfExactlyZeroDoesNotFixTheBound)
{
    Page page = pageOf({});
    page.push_back(viewtest::word([] {
        std::vector<std::unique_ptr<Letter>> v;
        v.push_back(letter(0, 10, 20, 20));
        v.push_back(letter(30, 5, 10, 10));
        return v;
    }()));
    LogicalBounds b;
    ASSERT_TRUE(computeAllBounds(page, &fakeMetrics, b));
    EXPECT_EQ(b.left, 30.0f);
    EXPECT_EQ(b.right, 40.0f);
    EXPECT_EQ(b.top, 5.0f);
    EXPECT_EQ(b.bottom, 30.0f);
}

TEST(SelectionBounds, SecondaryIsMeasuredAtTheLettersOwnScale)
{
    // The letter spans 100..120 on both axes. Its secondary at (110, 80) is 40 x 20, so it pushes
    // right to 150 and top to 80; m_fSecondaryScale plays no part in that size.
    auto l = withSecondary(selected(letter(100, 100, 20, 20)), 110, 80); // scale 0.04: 40 x 20
    Page page = pageOf({});
    page.push_back(viewtest::word(one(std::move(l))));
    LogicalBounds b;
    ASSERT_TRUE(computeSelectionBounds(page, &fakeMetrics, b));
    // Braced LogicalBounds values go right, left, top, bottom: here right 150, left 100, top 80,
    // bottom 120.
    EXPECT_EQ(b, (LogicalBounds{150.0f, 100.0f, 80.0f, 120.0f}));
    // Computing the selection also flags the selected letter's secondary as selected.
    EXPECT_TRUE(page[0]->m_arLetters[0]->m_bSecondarySelected);
}

TEST(SelectionBounds, WhatEachComputationCounts)
{
    Page page = pageOf({});
    page.push_back(viewtest::word(one(selected(letter(10, 10, 10, 10)))));
    auto locked = selected(letter(200, 200, 10, 10));
    locked->m_bLocked = true;
    page.push_back(viewtest::word(one(std::move(locked))));
    auto hidden = letter(300, 300, 10, 10);
    hidden->m_bDeleted = true;
    page.push_back(viewtest::word(one(std::move(hidden))));
    page.push_back(viewtest::word(one(letter(50, 400, 10, 10, kNoGlyph)))); // a box of its metrics at its place

    LogicalBounds b;
    // All letters: the locked letter (to x 210) and the glyphless one (to y 410) widen the box,
    // while the deleted one at 300 is left out.
    ASSERT_TRUE(computeAllBounds(page, &fakeMetrics, b));
    EXPECT_EQ(b, (LogicalBounds{210.0f, 10.0f, 10.0f, 410.0f}));
    // Selection: only the first letter's 10..20 counts. The locked letter is left out although it
    // is selected, and unselected letters never count.
    ASSERT_TRUE(computeSelectionBounds(page, &fakeMetrics, b));
    EXPECT_EQ(b, (LogicalBounds{20.0f, 10.0f, 10.0f, 20.0f}));
}

TEST(SelectionBounds, NothingCountedLeavesZeroBounds)
{
    Page page = pageOf({});
    auto hidden = selected(letter(300, 300, 10, 10));
    hidden->m_bDeleted = true;
    page.push_back(viewtest::word(one(std::move(hidden))));
    // Preset values show that a computation counting nothing resets the bounds to zero and returns
    // false.
    LogicalBounds b{1, 2, 3, 4};
    EXPECT_FALSE(computeAllBounds(page, &fakeMetrics, b));
    EXPECT_EQ(b, LogicalBounds{});
    b = {1, 2, 3, 4};
    EXPECT_FALSE(computeSelectionBounds(page, &fakeMetrics, b));
    EXPECT_EQ(b, LogicalBounds{});
}

// A letter whose position or size is not a finite number (a damaged file) is
// left out of every bounds computation, as the page drawing leaves it out; a
// secondary glyph that is not finite is left out on its own.
TEST(SelectionBounds, NonFiniteBoxesAreLeftOut)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char *name;
        float x, y, w, h;   // the damaged letter
        float sx, sy;       // its secondary glyph
        bool letterCounts;
    };
    const Case cases[] = {
        {"x -inf", -inf, 300, 10, 10, 310, 280, false},
        {"y +inf", 300, inf, 10, 10, 310, 280, false},
        {"x nan", nan, 300, 10, 10, 310, 280, false},
        {"width inf", 300, 300, inf, 10, 310, 280, false},
        {"height nan", 300, 300, 10, nan, 310, 280, false},
        {"secondary x -inf", 300, 300, 10, 10, -inf, 280, true},
        {"secondary y nan", 300, 300, 10, 10, 310, nan, true},
    };
    // The good letter alone: (100, 100) to (120, 120).
    const LogicalBounds good{120.0f, 100.0f, 100.0f, 120.0f};
    // The damaged letter at (300, 300), sized 10 x 10, widens right and bottom to 310 when only
    // its secondary is bad.
    const LogicalBounds withDamagedLetter{310.0f, 100.0f, 100.0f, 310.0f};
    using Compute = bool (*)(Page &, MetricsLookup, LogicalBounds &);
    // A lambda adapts computeAllBounds to the Compute pointer type; the other two are taken by
    // address. Both letters are selected and each is its own word, so all three computations see
    // the same boxes.
    const std::pair<const char *, Compute> computations[] = {
        {"all", [](Page &p, MetricsLookup m, LogicalBounds &b) { return computeAllBounds(p, m, b); }},
        {"selection", &computeSelectionBounds},
        {"selected words", &computeSelectedWordsBounds},
    };
    for (const Case &c : cases)
        for (const auto &[what, compute] : computations) {
            // Names the failing case and computation in any assertion message.
            SCOPED_TRACE(testing::Message() << c.name << ", " << what);
            Page page = pageOf({});
            page.push_back(viewtest::word(one(selected(letter(100, 100, 20, 20)))));
            auto damaged = selected(letter(c.x, c.y, c.w, c.h));
            damaged->m_bHasSecondary = true;
            damaged->m_nSecondaryGlyph = 9; // 40 x 20 at scale 0.04
            damaged->m_fSecondaryX = c.sx;
            damaged->m_fSecondaryY = c.sy;
            page.push_back(viewtest::word(one(std::move(damaged))));
            LogicalBounds b;
            // The good letter counts in every case, so each computation reports true.
            EXPECT_TRUE(compute(page, &fakeMetrics, b));
            EXPECT_EQ(b, c.letterCounts ? withDamagedLetter : good);
        }
    // A page of damaged letters alone counts nothing.
    Page page = pageOf({});
    // Its x is -inf, so nothing on the page is counted.
    page.push_back(viewtest::word(one(selected(letter(-inf, 100, 20, 20)))));
    LogicalBounds b;
    EXPECT_FALSE(computeAllBounds(page, &fakeMetrics, b));
    EXPECT_EQ(b, LogicalBounds{});
}

TEST(SelectionBounds, SelectionMarksTheSecondaryUnlessItIsDeleted)
{
    Page page = pageOf({});
    // A letter without any secondary glyph still gets m_bSecondarySelected set.
    page.push_back(viewtest::word(one(selected(letter(10, 10, 10, 10))))); // no secondary glyph at all
    auto gone = withSecondary(selected(letter(50, 10, 10, 10)), 100000, 100000);
    // A nonzero m_fSecondaryDeleted keeps this secondary unflagged and out of the bounds.
    gone->m_fSecondaryDeleted = 1.0f;
    page.push_back(viewtest::word(one(std::move(gone))));
    LogicalBounds b;
    ASSERT_TRUE(computeSelectionBounds(page, &fakeMetrics, b));
    EXPECT_TRUE(page[0]->m_arLetters[0]->m_bSecondarySelected);
    EXPECT_FALSE(page[1]->m_arLetters[0]->m_bSecondarySelected);
    EXPECT_EQ(b.right, 60.0f); // the parked secondary stays out
}

TEST(SelectionBounds, ClearingCoversEverySelectedBoxEvenAParkedSecondary)
{
    Page page = pageOf({});
    // Locked, and with its secondary parked far away, this letter still feeds the cleared area:
    // the parked secondary at x 100000 is 40 wide, giving right 100040.
    auto gone = withSecondary(selected(letter(50, 10, 10, 10)), 100000, 100000);
    gone->m_fSecondaryDeleted = 1.0f;
    gone->m_bLocked = true;
    page.push_back(viewtest::word(one(std::move(gone))));
    // This letter is not selected, but its secondary flag alone brings its left edge of 5 into the
    // cleared area.
    auto dots = letter(5, 5, 1, 1);
    dots->m_bSecondarySelected = true;
    page.push_back(viewtest::word(one(std::move(dots))));
    const LogicalBounds covered = clearSelection(page, &fakeMetrics);
    EXPECT_EQ(covered.right, 100040.0f);
    EXPECT_EQ(covered.left, 5.0f);
    // Clearing drops both selection flags on every letter.
    for (const auto &w : page) {
        EXPECT_FALSE(w->m_arLetters[0]->m_bSelected);
        EXPECT_FALSE(w->m_arLetters[0]->m_bSecondarySelected);
    }
    // Nothing selected: the 20-pixel square around the page origin.
    EXPECT_EQ(invalidationRect(toClient(clearSelection(page, &fakeMetrics), {1400, 1400, -30}, {800, 800, 0})),
              QRect(20, -10, 20, 20));
}

TEST(SelectionBounds, WholeWordsGrowButHiddenLettersNeverWiden)
{
    Page page = pageOf({});
    // One word mixes an unselected letter, a selected one, a deleted one parked at 100000 and a
    // locked one at (60, 90).
    auto w = viewtest::word([] {
        std::vector<std::unique_ptr<Letter>> v;
        v.push_back(letter(100, 100, 10, 10));
        v.push_back(selected(letter(80, 100, 10, 10)));
        v.push_back(letter(100000, 100000, 10, 10)); // deleted and parked
        v.back()->m_bDeleted = true;
        auto locked = letter(60, 90, 10, 10);
        locked->m_bLocked = true;
        v.push_back(std::move(locked));
        return v;
    }());
    page.push_back(std::move(w));
    page.push_back(viewtest::word(one(letter(500, 500, 10, 10))));
    LogicalBounds b;
    // The whole word of any selected letter is taken in. Its bounds come from letters spanning
    // 60..110 across and 90..110 down, so the locked letter widens them while the deleted one is
    // left out.
    ASSERT_TRUE(computeSelectedWordsBounds(page, &fakeMetrics, b));
    EXPECT_EQ(b, (LogicalBounds{110.0f, 60.0f, 90.0f, 110.0f}));
    // Every letter of the word ends selected, the deleted and locked ones too; the other word had
    // no selected letter and stays unselected.
    for (const auto &l : page[0]->m_arLetters)
        EXPECT_TRUE(l->m_bSelected);
    EXPECT_FALSE(page[1]->m_arLetters[0]->m_bSelected);
}

TEST(SelectionBounds, ViewKeepsClientBoundsInStep)
{
    viewtest::ShownView s(QSize(800, 600), QSize(1200, 900));
    CMyView &v = *s.view;
    // Logical box (100, 50) sized 40 x 20; the client values checked next equal its logical edges
    // 100 and 70.
    v.page().push_back(viewtest::word(one(selected(letter(100, 50, 40, 20)))));
    v.ComputeSelectionBounds();
    EXPECT_EQ(v.SelectionClient().left, 100.0f);
    EXPECT_EQ(v.SelectionClient().bottom, 70.0f);

    const QPoint origin(0, 0);
    v.SetHasSelection(false);
    // Zooming with no selection skips the client update.
    ASSERT_TRUE(v.ZoomInAt(&origin, 2.0f));
    EXPECT_EQ(v.SelectionClient().left, 100.0f); // without a selection the client bounds go stale

    v.SetHasSelection(true);
    // With a selection, the zoom change maps the logical edges through the factor 2 and the
    // scroll: left 100 becomes 200 minus scroll x, and bottom 70 becomes 140 minus scroll y.
    v.OnZoomChanged();
    EXPECT_EQ(v.SelectionClient().left, 200.0f - static_cast<float>(v.GetScrollPosition().x()));
    EXPECT_EQ(v.SelectionClient().bottom, 140.0f - static_cast<float>(v.GetScrollPosition().y()));

    v.page().edit(0).m_arLetters[0]->m_bSelected = false;
    v.ComputeSelectionBounds(); // none counted: logical bounds reset, client bounds kept
    EXPECT_EQ(v.SelectionBounds().left, 0.0f);
    EXPECT_EQ(v.SelectionClient().bottom, 140.0f - static_cast<float>(v.GetScrollPosition().y()));

    v.page().edit(0).m_arLetters[0]->m_bSelected = true;
    v.SetHasSelection(false);
    v.ComputeSelectedWordsBounds(); // without a selection it does nothing at all
    EXPECT_EQ(v.SelectionBounds().left, 0.0f);
    v.SetHasSelection(true);
    // With the flag set, the selected letter's word is measured again, giving left 100.
    v.ComputeSelectedWordsBounds();
    EXPECT_EQ(v.SelectionBounds().left, 100.0f);
    v.ClearSelection();
    EXPECT_FALSE(v.page()[0]->m_arLetters[0]->m_bSelected);
    EXPECT_TRUE(v.HasSelection()); // the callers clear that
}
