// Hand-editing of a page without a window: hit tests of words and secondary
// glyphs, the size band of a scale, stamps, guide picks, the rubber band and
// Select All, the clipboard, lock and delete, and the resize box arithmetic.
#include "view/page_edit.h"
#include "view/resize_box.h"
#include "test_support/view_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zenvok::view;
using viewtest::fakeMetrics;
using viewtest::letter;

namespace {

using LetterPtr = std::unique_ptr<Letter>;

// Words of letters given as (x, y, width, height), numbered as the typesetters number them.
template <typename... Words> Page pageOf(Words... given)
{
    std::vector<std::vector<LetterPtr>> words;
    (words.push_back(std::move(given)), ...);
    Page page;
    for (auto &letters : words) {
        for (size_t i = 0; i < letters.size(); ++i) {
            letters[i]->m_nWordIndex = static_cast<int32_t>(page.size());
            letters[i]->m_nIndexInWord = static_cast<int32_t>(i);
        }
        page.push_back(viewtest::word(std::move(letters)));
    }
    return page;
}

std::vector<LetterPtr> letters(std::initializer_list<std::array<float, 4>> boxes)
{
    std::vector<LetterPtr> v;
    for (const auto &b : boxes)
        v.push_back(letter(b[0], b[1], b[2], b[3]));
    return v;
}

// A secondary glyph of fake size 40 x 20 at the letter's scale 0.04.
void giveSecondary(Letter &l, float x, float y)
{
    l.m_bHasSecondary = true;
    l.m_nSecondaryGlyph = 9;
    l.m_fSecondaryX = x;
    l.m_fSecondaryY = y;
    l.m_fSecondaryScale = 0.04f;
}

Letter &at(Page &page, size_t w, size_t l)
{
    return *page.edit(w).m_arLetters[l];
}

} // namespace

TEST(PageEdit, TheNearestLetterCentreNamesTheHitWord)
{
    // Two words overlap at x 50..60; centres at 35 and 70.
    Page page = pageOf(letters({{10, 10, 50, 20}}), letters({{50, 10, 40, 20}}));
    struct Case {
        float x;
        int word;
    } cases[] = {{51, 0}, {59, 1}, {52.4f, 0}, {52.5f, 0} /* 17.5 and 17.5 truncate alike: the first wins */,
                 {53, 1}, {10, -1} /* on the edge: not strictly inside */, {89, 1}, {95, -1}};
    for (const Case &c : cases) {
        const WordHit hit = findWordHit(page, c.x, 20);
        EXPECT_EQ(hit.word, c.word) << c.x;
        EXPECT_EQ(hit.letter, hit.hit() ? 0 : -1);
    }
    at(page, 1, 0).m_bLocked = true; // no longer pickable
    EXPECT_EQ(findWordHit(page, 59, 20).word, 0);
    at(page, 0, 0).m_nGlyph = kNoGlyph;
    EXPECT_FALSE(findWordHit(page, 59, 20).hit());
}

TEST(PageEdit, TheHitWordIsTheFirstThatCarriesTheBestWordNumber)
{
    // A word number that does not match the page position: the first word
    // holding a containing letter with that number is hit.
    Page page = pageOf(letters({{0, 0, 10, 10}, {20, 0, 30, 30}}), letters({{25, 0, 10, 30}}));
    at(page, 1, 0).m_nWordIndex = 0;
    const WordHit hit = findWordHit(page, 30, 5);
    EXPECT_EQ(hit.bestWord, 0);
    EXPECT_EQ(hit.word, 0);
    EXPECT_EQ(hit.letter, 1);
}

TEST(PageEdit, SecondaryPicksSkipInertLockedAndDeletedGlyphs)
{
    Page page = pageOf(letters({{0, 100, 40, 20}, {50, 100, 40, 20}}));
    giveSecondary(at(page, 0, 0), 10, 10); // box 10..50 x 10..30
    giveSecondary(at(page, 0, 1), 30, 10); // box 30..70: nearer for x 45
    auto picks = findSecondaryPicks(page, &fakeMetrics, 45, 20);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], (zenvok::LetterPlace{0, 1}));

    at(page, 0, 1).m_bSecondaryInert = true;
    picks = findSecondaryPicks(page, &fakeMetrics, 45, 20);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], (zenvok::LetterPlace{0, 0}));
    at(page, 0, 0).m_bLocked = true;
    EXPECT_TRUE(findSecondaryPicks(page, &fakeMetrics, 45, 20).empty());
    at(page, 0, 0).m_bLocked = false;
    at(page, 0, 0).m_fSecondaryDeleted = 1.0f;
    EXPECT_TRUE(findSecondaryPicks(page, &fakeMetrics, 45, 20).empty());
}

TEST(PageEdit, ScaleBandsAndStampGlyphs)
{
    const std::pair<float, int> bands[] = {{0.001f, 0}, {0.0199f, 0}, {0.02f, 1}, {0.045f, 3},
                                           {0.0899f, 7}, {0.09f, 8},  {0.5f, 8}};
    for (const auto &[scale, item] : bands)
        EXPECT_EQ(scaleBandItem(scale), item) << scale;
    EXPECT_EQ(stampGlyph(0, false), 10001);
    EXPECT_EQ(stampGlyph(3, true), 10034);
    EXPECT_EQ(stampGlyph(15, false), 10016);

    const auto word = makeStampWord(10034, 7, 0.04f, fakeMetrics(10034, 0.04f), QPoint(401, 300));
    ASSERT_EQ(word->letterCount(), 1);
    const Letter &l = *word->m_arLetters[0];
    EXPECT_EQ(l.m_nChar, 111);
    EXPECT_EQ(l.m_nGlyph, 10034);
    EXPECT_EQ(l.m_nForm, 0);
    EXPECT_EQ(l.m_nWordIndex, 7);
    EXPECT_EQ(l.m_nIndexInWord, 0);
    EXPECT_EQ(l.m_nSecondaryGlyph, kNoGlyph);
    EXPECT_EQ(l.m_fX, 381.0f);
    EXPECT_EQ(l.m_fY, 290.0f);
    EXPECT_EQ(l.m_metrics.m_width, 40.0f);
}

TEST(PageEdit, AGuideWithinTwoUnitsIsPickedFirstAddedFirst)
{
    const std::vector<QPoint> guides = {QPoint(5, 100), QPoint(9, 103)};
    EXPECT_EQ(guideNear(guides, 101), 0);
    EXPECT_EQ(guideNear(guides, 102), 0);
    EXPECT_EQ(guideNear(guides, 103), 1);
    EXPECT_EQ(guideNear(guides, 97), -1);
    EXPECT_EQ(guideNear(guides, 98), 0);
    EXPECT_EQ(guideNear({}, 0), -1);
}

TEST(PageEdit, ARubberBandTakesWholeWordsByALetterCentre)
{
    // Word 0: a letter centred at (20, 20) and a locked one far away; word 1 only partly in the band.
    Page page = pageOf(letters({{10, 10, 20, 20}, {300, 300, 20, 20}}), letters({{40, 10, 40, 20}}));
    at(page, 0, 1).m_bLocked = true;
    LogicalBounds bounds;
    int taken = 0;
    ASSERT_TRUE(selectWordsInBand(page, &fakeMetrics, 0, 0, 50, 50, bounds, [&](const LogicalBounds &) { ++taken; }));
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(at(page, 0, 1).m_bSelected); // the locked letter goes with its word
    EXPECT_TRUE(at(page, 0, 1).m_bSecondarySelected);
    EXPECT_FALSE(at(page, 1, 0).m_bSelected);
    EXPECT_EQ(bounds, (LogicalBounds{320, 10, 10, 320}));

    Page empty = pageOf(letters({{10, 10, 20, 20}}));
    EXPECT_FALSE(selectWordsInBand(empty, &fakeMetrics, 100, 100, 200, 200, bounds, {}));
    EXPECT_EQ(bounds, LogicalBounds{});
}

TEST(PageEdit, HiddenLettersJoinTheirWordButNotItsBounds)
{
    Page page = pageOf(letters({{10, 10, 20, 20}, {kParkedCoordinate, kParkedCoordinate, 20, 20}}));
    at(page, 0, 1).m_bDeleted = true;
    LogicalBounds bounds;
    ASSERT_TRUE(selectAllWords(page, &fakeMetrics, bounds));
    EXPECT_TRUE(at(page, 0, 1).m_bSelected);
    EXPECT_EQ(bounds, (LogicalBounds{30, 10, 10, 30}));
}

TEST(PageEdit, SelectAllPassesOverWordsWithoutAVisibleUnlockedGlyph)
{
    Page page = pageOf(letters({{10, 10, 20, 20}}), letters({{50, 10, 20, 20}}), letters({{90, 10, 20, 20}}));
    at(page, 0, 0).m_bLocked = true;
    at(page, 1, 0).m_nGlyph = kNoGlyph;
    giveSecondary(at(page, 2, 0), 100, 0); // 40 x 20 at the letter's scale
    LogicalBounds bounds;
    ASSERT_TRUE(selectAllWords(page, &fakeMetrics, bounds));
    EXPECT_FALSE(at(page, 0, 0).m_bSelected);
    EXPECT_FALSE(at(page, 1, 0).m_bSelected);
    EXPECT_TRUE(at(page, 2, 0).m_bSecondarySelected);
    EXPECT_EQ(bounds, (LogicalBounds{140, 90, 0, 30}));

    at(page, 2, 0).m_bLocked = true;
    EXPECT_FALSE(selectAllWords(page, &fakeMetrics, bounds));
}

TEST(PageEdit, CopyAndPasteMakeNewNumberedWordsOffsetByTwenty)
{
    Page page = pageOf(letters({{10, 10, 20, 20}, {40, 10, 20, 20}, {70, 10, 20, 20}}));
    giveSecondary(at(page, 0, 2), 75, 0);
    at(page, 0, 1).m_bSelected = true;
    at(page, 0, 2).m_bSelected = true;
    at(page, 0, 2).m_bLocked = true;
    Page clipboard = pageOf(letters({{0, 0, 1, 1}})); // emptied first
    ASSERT_EQ(copySelectionToClipboard(page, clipboard, false), 2);
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(clipboard[0]->letterCount(), 2);
    EXPECT_FALSE(at(page, 0, 1).m_bDeleted);

    pasteClipboard(page, clipboard);
    pasteClipboard(page, clipboard);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_FALSE(at(page, 0, 1).m_bSelected); // the page was deselected
    for (size_t w = 1; w < 3; ++w) {
        ASSERT_EQ(page[w]->letterCount(), 2);
        EXPECT_EQ(page[w]->letterCount(), 2);
        for (size_t i = 0; i < 2; ++i) {
            const Letter &l = at(page, w, i);
            EXPECT_EQ(l.m_nWordIndex, static_cast<int>(w));
            EXPECT_EQ(l.m_nIndexInWord, static_cast<int>(i));
            EXPECT_EQ(l.m_fX, at(page, 0, i + 1).m_fX + 20.0f); // the offset does not add up
            EXPECT_EQ(l.m_fY, 30.0f);
            EXPECT_EQ(l.m_bSelected, w == 2); // each paste deselects what was there
        }
        EXPECT_TRUE(at(page, w, 1).m_bLocked);
        EXPECT_EQ(at(page, w, 1).m_fSecondaryX, 95.0f);
        EXPECT_EQ(at(page, w, 1).m_fSecondaryY, 20.0f);
    }
}

TEST(PageEdit, CutHidesInPlaceAndNothingSelectedEmptiesTheClipboard)
{
    Page page = pageOf(letters({{10, 10, 20, 20}}), letters({{40, 10, 20, 20}}));
    at(page, 1, 0).m_bSelected = true;
    at(page, 1, 0).m_bSecondarySelected = true;
    Page clipboard;
    ASSERT_EQ(copySelectionToClipboard(page, clipboard, true), 1);
    const Letter &cut = at(page, 1, 0);
    EXPECT_TRUE(cut.m_bDeleted);
    EXPECT_FALSE(cut.m_bSelected);
    EXPECT_FALSE(cut.m_bSecondarySelected);
    EXPECT_EQ(cut.m_fX, 40.0f); // not parked
    EXPECT_FALSE(clipboard[0]->m_arLetters[0]->m_bDeleted);

    at(page, 0, 0).m_bSecondarySelected = true; // a secondary glyph alone
    EXPECT_EQ(copySelectionToClipboard(page, clipboard, true), 0);
    EXPECT_TRUE(clipboard.empty());
}

TEST(PageEdit, LockDeleteAndArrowEdits)
{
    Page page = pageOf(letters({{10, 10, 20, 20}, {40, 10, 20, 20}}));
    giveSecondary(at(page, 0, 0), 12, 0);
    giveSecondary(at(page, 0, 1), 42, 0);
    at(page, 0, 0).m_bSelected = true;
    at(page, 0, 1).m_bSecondarySelected = true;
    nudgeSelection(page, -5.0f, 0.5f);
    EXPECT_EQ(at(page, 0, 0).m_fX, 5.0f);
    EXPECT_EQ(at(page, 0, 0).m_fSecondaryX, 7.0f);
    EXPECT_EQ(at(page, 0, 1).m_fX, 40.0f); // only its secondary glyph moves
    EXPECT_EQ(at(page, 0, 1).m_fSecondaryX, 37.0f);
    EXPECT_EQ(at(page, 0, 1).m_fSecondaryY, 0.5f);

    lockSelectedLetters(page);
    EXPECT_TRUE(at(page, 0, 0).m_bLocked);
    EXPECT_TRUE(at(page, 0, 0).m_bSelected);
    EXPECT_FALSE(at(page, 0, 1).m_bLocked);
    EXPECT_EQ(resizeReferenceScale(page), 0.04f);
    at(page, 0, 1).m_bDeleted = true;
    EXPECT_EQ(resizeReferenceScale(page), 500.0f);
    at(page, 0, 1).m_bDeleted = false;
    unlockAllLetters(page);
    EXPECT_FALSE(at(page, 0, 0).m_bLocked);

    deleteSelectedSecondaries(page, false);
    EXPECT_EQ(at(page, 0, 1).m_fSecondaryDeleted, 1.0f);
    EXPECT_TRUE(at(page, 0, 1).m_bSecondarySelected); // the Delete key keeps the flag
    EXPECT_EQ(at(page, 0, 1).m_fSecondaryX, kParkedCoordinate);
    EXPECT_FALSE(at(page, 0, 1).m_bDeleted);

    deleteSelectedLetters(page);
    EXPECT_TRUE(at(page, 0, 0).m_bDeleted);
    EXPECT_EQ(at(page, 0, 0).m_fX, kParkedCoordinate);
    EXPECT_EQ(at(page, 0, 0).m_fSecondaryY, kParkedCoordinate);
    EXPECT_EQ(page[0]->letterCount(), 2); // deleted letters stay in their word
}

TEST(ResizeBox, HandlesAreTenPixelsAroundTheEdgeMiddlesAndTheBottomWins)
{
    const ClientBounds box{100, 100, 140, 150};
    EXPECT_EQ(resizeHandleAt(box, QPoint(120, 95)), TopResizeHandle);
    EXPECT_EQ(resizeHandleAt(box, QPoint(129, 109)), TopResizeHandle);
    EXPECT_EQ(resizeHandleAt(box, QPoint(130, 100)), NoResizeHandle);
    EXPECT_EQ(resizeHandleAt(box, QPoint(120, 159)), BottomResizeHandle);
    EXPECT_EQ(resizeHandleAt(box, QPoint(120, 125)), NoResizeHandle);
    const ClientBounds flat{100, 100, 140, 115};
    EXPECT_EQ(resizeHandleAt(flat, QPoint(120, 107)), BottomResizeHandle);
}

TEST(ResizeBox, TheBoxKeepsItsProportionsAndFollowsOnlyTheMouseX)
{
    ClientBounds box{100, 100, 140, 120}; // 40 x 20
    const QPoint topAnchor(100, 100);
    reshapeResizeBox(box, topAnchor, TopResizeHandle, 60); // left = 60 - 20
    EXPECT_EQ(box, (ClientBounds{40, 70, 140, 120}));    // 100 wide: the top rises to keep 2:1
    reshapeResizeBox(box, topAnchor, TopResizeHandle, 60); // half of 100 less: the middle comes to 60
    EXPECT_EQ(box.left, 10.0f);

    ClientBounds bottom{100, 100, 140, 120};
    reshapeResizeBox(bottom, QPoint(100, 120), BottomResizeHandle, 140);
    EXPECT_EQ(bottom, (ClientBounds{120, 100, 140, 110}));

    ClientBounds line{100, 100, 100, 120}; // no width at the press: the height stays
    reshapeResizeBox(line, QPoint(100, 100), TopResizeHandle, 90);
    EXPECT_EQ(line, (ClientBounds{90, 100, 100, 120}));
}

namespace {

// The box of a selection from (100, 100) to (140, 120) at zoom 1, unscrolled.
ResizeRequest halfWidthRequest(int handle)
{
    ResizeRequest r;
    r.x = {1000, 1000, 0};
    r.y = {1000, 1000, 0};
    r.before = {140, 100, 100, 120};
    r.handle = handle;
    r.referenceScale = 0.04f;
    r.box = handle == TopResizeHandle ? ClientBounds{120, 110, 140, 120} : ClientBounds{120, 100, 140, 110};
    return r;
}

} // namespace

TEST(ResizeBox, HalfTheWidthHalvesScalesAndDistancesFromTheFixedEdges)
{
    for (const int handle : {TopResizeHandle, BottomResizeHandle}) {
        Page page = pageOf(letters({{100, 100, 40, 20}}), letters({{200, 200, 40, 20}}));
        Letter &l = at(page, 0, 0);
        l.m_bSelected = true;
        giveSecondary(l, 110, 100);
        l.m_fSecondaryScale = 0.03f;
        const ResizeResult result = resizeSelection(page, &fakeMetrics, halfWidthRequest(handle));
        ASSERT_FALSE(result.refused) << handle;
        EXPECT_FLOAT_EQ(result.referenceScale, 0.02f);
        EXPECT_FLOAT_EQ(result.largestScale, 0.02f);
        EXPECT_FLOAT_EQ(l.m_fScale, 0.02f);
        EXPECT_FLOAT_EQ(l.m_metrics.m_width, 20.0f); // fetched afresh at the new scale
        EXPECT_FLOAT_EQ(l.m_fX, 120.0f);
        EXPECT_FLOAT_EQ(l.m_fY, handle == TopResizeHandle ? 110.0f : 100.0f);
        EXPECT_FLOAT_EQ(l.m_fSecondaryScale, 0.015f);
        EXPECT_FLOAT_EQ(l.m_fSecondaryX, 125.0f);
        EXPECT_FLOAT_EQ(l.m_fSecondaryY, handle == TopResizeHandle ? 110.0f : 100.0f);
        EXPECT_EQ(at(page, 1, 0).m_fScale, 0.04f); // not selected
    }
}

TEST(ResizeBox, ADigitKeepsStandingAsAnAloneLetter)
{
    // Its metrics at the new scale still lead from its right edge on the
    // baseline, as the typesetter set them, so that editing its word again
    // sets it where it stood.
    Page page = pageOf(letters({{100, 100, 40, 20}}));
    Letter &l = at(page, 0, 0);
    l.m_nChar = 0x06F1;
    l.m_nForm = FormAlone;
    l.m_bSelected = true;
    ASSERT_FALSE(resizeSelection(page, &fakeMetrics, halfWidthRequest(TopResizeHandle)).refused);
    EXPECT_EQ(l.m_metrics.m_entryX, -l.m_metrics.m_width);
    EXPECT_EQ(l.m_metrics.m_entryY, -l.m_metrics.m_height);
}

TEST(ResizeBox, LockedHiddenAndInertAreLeftAloneAndTheScaleNeverDropsBelowAHundredth)
{
    Page page = pageOf(letters({{100, 100, 40, 20}, {120, 100, 20, 20}, {110, 100, 10, 10}}));
    for (auto &l : page.edit(0).m_arLetters) {
        l->m_bSelected = true;
        l->m_fScale = 0.01f;
    }
    at(page, 0, 0).m_bLocked = true;
    at(page, 0, 1).m_bDeleted = true;
    giveSecondary(at(page, 0, 2), 105, 90);
    at(page, 0, 2).m_bSecondaryInert = true;
    const ResizeResult result = resizeSelection(page, &fakeMetrics, halfWidthRequest(TopResizeHandle));
    ASSERT_FALSE(result.refused);
    EXPECT_EQ(at(page, 0, 0).m_fScale, 0.01f);
    EXPECT_EQ(at(page, 0, 1).m_fX, 120.0f);
    EXPECT_FLOAT_EQ(at(page, 0, 2).m_fScale, 0.005f);
    EXPECT_EQ(at(page, 0, 2).m_fSecondaryX, 105.0f); // inert: keeps place and scale
    EXPECT_EQ(at(page, 0, 2).m_fSecondaryScale, 0.04f);
    EXPECT_EQ(result.largestScale, 0.01f);
}

TEST(ResizeBox, TooSmallOrWidthlessResizesAreRefused)
{
    Page page = pageOf(letters({{100, 100, 40, 20}}));
    at(page, 0, 0).m_bSelected = true;
    ResizeRequest r = halfWidthRequest(TopResizeHandle);
    r.referenceScale = 0.004f;
    r.box.left = 132.0f; // a fifth of the width: 0.0008
    ResizeResult result = resizeSelection(page, &fakeMetrics, r);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.referenceScale, 0.004f);
    EXPECT_EQ(at(page, 0, 0).m_fScale, 0.04f);

    r = halfWidthRequest(TopResizeHandle);
    r.before.left = 140.0f; // a selection without width
    r.box.left = 140.0f;
    EXPECT_TRUE(resizeSelection(page, &fakeMetrics, r).refused);
    EXPECT_EQ(at(page, 0, 0).m_fX, 100.0f);
}

TEST(ResizeBox, ALetterOnTheRightEdgeScalesWithTheBox)
{
    // A letter without a glyph or width standing on the right edge: its distance
    // to the edge is zero, and it takes the box's ratio instead of dividing by it.
    Page page = pageOf(letters({{100, 100, 40, 20}, {140, 110, 0, 0}}));
    at(page, 0, 1).m_nGlyph = kNoGlyph;
    for (auto &l : page.edit(0).m_arLetters)
        l->m_bSelected = true;
    ASSERT_FALSE(resizeSelection(page, &fakeMetrics, halfWidthRequest(TopResizeHandle)).refused);
    EXPECT_FLOAT_EQ(at(page, 0, 1).m_fX, 140.0f);
    EXPECT_FLOAT_EQ(at(page, 0, 1).m_fY, 115.0f);
}
