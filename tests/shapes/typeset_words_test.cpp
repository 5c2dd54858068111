// The shape operations on words made by the real typesetters with the real
// metrics table: the drawings the typesetters chose step and come back.
#include "typeset/cycle_letter_shape.h"
#include "typeset/cycle_letter_shape_pen10.h"
#include "typeset/fake_typeset_host.h"
#include "typeset/pair_toggle.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"

#include <gtest/gtest.h>

using namespace zenvok::typeset;

namespace {

constexpr int kPen1 = 0, kPen10 = 9;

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
    Word &w = *host.m_page[0];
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
    Word &w = *host.m_page[0];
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
