// The shape operations on words made by the real typesetters with the real
// metrics table: the drawings the typesetters chose step and come back.
#include "model/pen.h"
#include "typeset/cycle_letter_shape.h"
#include "typeset/cycle_letter_shape_pen10.h"
#include "test_support/fake_typeset_host.h"
#include "typeset/pair_toggle.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"

#include <gtest/gtest.h>

using namespace zenvok::typeset;

namespace {

constexpr int kPen1 = penIndex(Pen::Pen1), kPen10 = penIndex(Pen::Pen10);

struct Placed {
    GlyphId glyph;
    float x, y;
    bool operator==(const Placed &) const = default;
};

std::vector<Placed> placesOf(const Word &w)
{
    std::vector<Placed> out;
    for (const auto &l : w.m_arLetters)
        out.push_back({l->m_nGlyph, l->m_fX, l->m_fY});
    return out;
}

} // namespace

// A middle letter stepped once round its ring stands again exactly where the
// typesetter put it, and so do the letters before it: the re-layout joins
// letters with the same arithmetic as the typesetter.
TEST(TypesetWords, Pen1MiddleRingComesBackToTheTypesetWord)
{
    FakeTypesetHost host;
    TypesetText(host, u"\u0628\u0628\u0645", kPen1);
    ASSERT_EQ(host.m_page.size(), 1u);
    Word &w = host.m_page.edit(0);
    ASSERT_EQ(w.letterAt(1).m_nGlyph, 5); // middle be
    ASSERT_TRUE(w.letterAt(1).m_bHasAlternates);
    const auto typeset = placesOf(w);
    std::vector<GlyphId> path;
    for (int i = 0; i < 6; ++i) {
        CycleLetterShape(host, 0, 1);
        path.push_back(w.letterAt(1).m_nGlyph);
    }
    EXPECT_EQ(path, (std::vector<GlyphId>{128, 129, 130, 131, 132, 5}));
    EXPECT_EQ(placesOf(w), typeset);
    EXPECT_EQ(host.m_snapshots, 1 + 6);
}

// Beh, seen, meem with pen 10: the seen's kashida pair and back, then a
// shape step of the toggled seen that moves the beh's join along with it.
TEST(TypesetWords, Pen10BehSeenMeem)
{
    FakeTypesetHost host;
    TypesetTextPen10(host, u"\u0628\u0633\u0645");
    ASSERT_EQ(host.m_page.size(), 1u);
    Word &w = host.m_page.edit(0);
    ASSERT_EQ(w.letterCount(), 3);
    const std::vector<GlyphId> typeset = {3836, 3710, 3257};
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(w.letterAt(k).m_nGlyph, typeset[static_cast<size_t>(k)]);
    ASSERT_NE(w.letterAt(1).m_fPairAlternative, 0.0f);

    TogglePairAlternative(host, 0, 1);
    EXPECT_EQ(w.letterAt(0).m_nGlyph, 3837);
    EXPECT_EQ(w.letterAt(1).m_nGlyph, 4330);
    EXPECT_EQ(w.letterAt(2).m_nGlyph, 3269);
    CycleLetterShapePen10(host, 0, 1);
    EXPECT_EQ(w.letterAt(1).m_nGlyph, 4331);
    EXPECT_EQ(w.letterAt(0).m_nGlyph, 3838);
    for (int i = 0; i < 3; ++i)
        CycleLetterShapePen10(host, 0, 1);
    EXPECT_EQ(w.letterAt(0).m_nGlyph, 3837);
    TogglePairAlternative(host, 0, 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(w.letterAt(k).m_nGlyph, typeset[static_cast<size_t>(k)]);
    // Every letter was measured at its own scale, the word size.
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(w.letterAt(k).m_metrics.m_width, 0.0f);
    EXPECT_EQ(host.m_snapshots, 1 + 1 + 4 + 1);
}

namespace {

struct MarkOffset {
    float x, y; // secondary glyph corner minus its letter's centre
};

MarkOffset markOffsetOf(const Letter &l)
{
    return {l.m_fSecondaryX - (l.m_fX + l.m_metrics.m_width * 0.5f),
            l.m_fSecondaryY - (l.m_fY + l.m_metrics.m_height * 0.5f)};
}

std::vector<MarkOffset> markOffsetsOf(const Word &w)
{
    std::vector<MarkOffset> offsets;
    for (const auto &l : w.m_arLetters)
        offsets.push_back(markOffsetOf(*l));
    return offsets;
}

// The letter's secondary glyph sits where it sat on its letter, within rounding.
void expectMarkKept(const Letter &l, const MarkOffset &before, float tolerance)
{
    const MarkOffset after = markOffsetOf(l);
    EXPECT_NEAR(after.x, before.x, tolerance);
    EXPECT_NEAR(after.y, before.y, tolerance);
}

} // namespace

// Pen 1 "beh teh noon" typed high on the page, one Change Letters click on
// the teh: every dot stays on its letter (the beh's dot once flew from y 61
// to y -3556).
TEST(TypesetWords, Pen1DotsStayOnTheirLettersNearTheTopOfThePage)
{
    FakeTypesetHost host;
    host.m_insertY = 100.0f;
    TypesetText(host, u"\u0628\u062A\u0646", kPen1);
    ASSERT_EQ(host.m_page.size(), 1u);
    Word &w = host.m_page.edit(0);
    ASSERT_TRUE(w.letterAt(1).m_bHasAlternates);
    const std::vector<MarkOffset> before = markOffsetsOf(w);
    const GlyphId teh = w.letterAt(1).m_nGlyph;
    CycleLetterShape(host, 0, 1);
    ASSERT_NE(w.letterAt(1).m_nGlyph, teh);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(w.letterAt(k).m_bHasSecondary);
        expectMarkKept(w.letterAt(k), before[static_cast<size_t>(k)], 0.01f);
    }
}

// Every pen 1 to 9, words typed near coordinate 0 and far from it, one click
// on each letter in turn: each secondary glyph keeps its place on its letter,
// except those the operation leaves alone on purpose (a start letter's next
// letter, and a gaf's stroke, which goes to the new drawing's anchor).
TEST(TypesetWords, Pens1To9EveryClickKeepsDotsOnTheirLetters)
{
    const std::u16string words[] = {u"\u0628\u062A\u0646", u"\u0646\u0628\u064A", u"\u062A\u0641\u0642\u062C",
                                    u"\u0634\u064A\u0646", u"\u0628\u0646"};
    const float origins[][2] = {{40.0f, 30.0f}, {12000.0f, 9000.0f}};
    int clicked = 0;
    for (int pen = 0; pen < 9; ++pen)
        for (const auto &origin : origins)
            for (const auto &text : words) {
                FakeTypesetHost host;
                host.m_insertX = origin[0];
                host.m_insertY = origin[1];
                TypesetText(host, text, pen);
                Word &w = host.m_page.edit(0);
                for (int k = 0; k < w.letterCount(); ++k) {
                    if (!w.letterAt(k).m_bHasAlternates)
                        continue;
                    const std::vector<MarkOffset> before = markOffsetsOf(w);
                    const int form = w.letterAt(k).m_nForm;
                    CycleLetterShape(host, 0, k);
                    ++clicked;
                    for (int i = 0; i < w.letterCount(); ++i) {
                        const Letter &l = w.letterAt(i);
                        if (!l.m_bHasSecondary || l.m_nChar == 0x06AF || (form == FormStart && i == k + 1))
                            continue;
                        SCOPED_TRACE(testing::Message() << "pen " << pen + 1 << " letter " << k << " mark of " << i
                                                        << " origin " << origin[0]);
                        expectMarkKept(l, before[static_cast<size_t>(i)], 0.05f);
                    }
                }
            }
    EXPECT_GT(clicked, 100);
}

// Pen 10, near coordinate 0 and far from it, one click on each end and middle
// letter: the dots of every other letter stay on their letters (the changed
// letter's own mark is placed by its own rule, and a letter before it that
// took a new drawing is measured anew at its old corner).
TEST(TypesetWords, Pen10ClicksKeepOtherLettersDotsOnTheirLetters)
{
    const std::u16string words[] = {u"\u0628\u062A\u0646", u"\u0646\u0628\u064A", u"\u0628\u0633\u062A",
                                    u"\u062A\u0641\u0642\u062C"};
    const float origins[][2] = {{40.0f, 30.0f}, {12000.0f, 9000.0f}};
    int checked = 0;
    for (const auto &origin : origins)
        for (const auto &text : words) {
            FakeTypesetHost host;
            host.m_insertX = origin[0];
            host.m_insertY = origin[1];
            TypesetTextPen10(host, text);
            Word &w = host.m_page.edit(0);
            for (int k = 1; k < w.letterCount(); ++k) {
                const std::vector<MarkOffset> before = markOffsetsOf(w);
                std::vector<GlyphId> glyphs;
                for (const auto &l : w.m_arLetters)
                    glyphs.push_back(l->m_nGlyph);
                CycleLetterShapePen10(host, 0, k);
                for (int i = 0; i < w.letterCount(); ++i) {
                    const Letter &l = w.letterAt(i);
                    if (!l.m_bHasSecondary || i == k || l.m_nGlyph != glyphs[static_cast<size_t>(i)])
                        continue;
                    SCOPED_TRACE(testing::Message() << "letter " << k << " mark of " << i << " origin " << origin[0]);
                    expectMarkKept(l, before[static_cast<size_t>(i)], 0.05f);
                    ++checked;
                }
            }
        }
    EXPECT_GT(checked, 10);
}
