// Change Dots and the single-letter dot step.
#include "test_support/shape_test_support.h"
#include "typeset/change_dots.h"
#include "test_support/fake_typeset_host.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

using namespace zenvok::typeset;
using shapes_test::MakeWord;

namespace {

// Each added letter is the only letter of its own one-letter word, appended to the page at the
// end.
struct ChangeDotsTest : ::testing::Test {
    FakeTypesetHost host;

    Letter &addLetter(GlyphId glyph, GlyphId secondary, bool selected)
    {
        // The word index given to MakeWord is the page size before the push, so the first letter's
        // word is 0, the next 1, and so on; the pen is 0.
        Letter &l = host.m_page.push_back(MakeWord({glyph}, static_cast<int>(host.m_page.size()), 0)).letterAt(0);
        l.m_nSecondaryGlyph = secondary;
        // The secondary flag follows the glyph, so passing kNoGlyph gives a letter without dots.
        l.m_bHasSecondary = secondary != kNoGlyph;
        l.m_bSelected = selected;
        return l;
    }
};

} // namespace

// Six letters are stepped or not in one call, yet the call takes exactly one snapshot and one
// repaint.
TEST_F(ChangeDotsTest, StepsSelectedLettersOnly)
{
    Letter &a = addLetter(3, 220, true);
    Letter &b = addLetter(3, 220, false);
    Letter &c = addLetter(kNoGlyph, 220, true); // no glyph: not stepped
    Letter &madda = addLetter(1, 219, true);     // extended ring: not by the command
    Letter &deletedDots = addLetter(3, 331, true);
    deletedDots.m_fSecondaryDeleted = 1.0f;
    Letter &pen8 = addLetter(1767, 1815, true);
    a.m_fSecondaryX = 12;
    ChangeDots(host, true);
    EXPECT_EQ(a.m_nSecondaryGlyph, 225);
    EXPECT_EQ(a.m_fSecondaryX, 12.0f); // position, flags and metrics stay
    EXPECT_EQ(b.m_nSecondaryGlyph, 220);
    EXPECT_EQ(c.m_nSecondaryGlyph, 220);
    EXPECT_EQ(madda.m_nSecondaryGlyph, 219);
    EXPECT_EQ(deletedDots.m_nSecondaryGlyph, 517); // steps, unseen
    EXPECT_EQ(pen8.m_nSecondaryGlyph, 1815);
    EXPECT_EQ(host.m_snapshots, 1);
    EXPECT_EQ(host.m_repaints, 1);
}

// The first call, with false, leaves 220 alone; the second has a letter without dots. Both still
// count a snapshot and a repaint each.
TEST_F(ChangeDotsTest, SnapshotEvenWithoutSelectionOrChange)
{
    Letter &a = addLetter(3, 220, true);
    ChangeDots(host, false);
    EXPECT_EQ(a.m_nSecondaryGlyph, 220);
    addLetter(3, kNoGlyph, true);
    ChangeDots(host, true);
    EXPECT_EQ(host.m_snapshots, 2);
    EXPECT_EQ(host.m_repaints, 2);
}

// A letter whose stored indices lead elsewhere is still stepped itself, and
// the letter they point at is left alone.
TEST_F(ChangeDotsTest, StaleIndicesAreNotFollowed)
{
    Letter &a = addLetter(3, 220, true);
    Letter &b = addLetter(3, 220, false);
    // These point at word 1 and at a letter 7 that no word has; ChangeDots neither throws nor
    // touches b.
    a.m_nWordIndex = 1;
    a.m_nIndexInWord = 7;
    ChangeDots(host, true);
    EXPECT_EQ(a.m_nSecondaryGlyph, 225);
    EXPECT_EQ(b.m_nSecondaryGlyph, 220);
}

// Works on the page alone: with false a 219 dot stays, with true it steps to 260, a step
// ChangeDots left alone above; out-of-range word or letter indices throw, and no snapshot is
// taken.
TEST_F(ChangeDotsTest, CycleDotShapeByIndices)
{
    addLetter(1, 219, false);
    CycleDotShape(host.m_page, 0, 0, false);
    EXPECT_EQ(host.m_page[0]->letterAt(0).m_nSecondaryGlyph, 219);
    CycleDotShape(host.m_page, 0, 0, true);
    EXPECT_EQ(host.m_page[0]->letterAt(0).m_nSecondaryGlyph, 260);
    EXPECT_THROW(CycleDotShape(host.m_page, 1, 0, true), zenvok::InvalidArgumentError);
    EXPECT_THROW(CycleDotShape(host.m_page, 0, 1, true), zenvok::InvalidArgumentError);
    EXPECT_EQ(host.m_snapshots, 0);
}
