// Pen 10's kashida pair toggle: its maps against the catalogue, the worked
// words both ways, refusals, and the re-layout of the middle and start rows.
#include "model/pen.h"
#include "catalogue/glyph_catalogue.h"
#include "test_support/shape_test_support.h"
#include "typeset/data/pair_toggle_data.h"
#include "test_support/fake_typeset_host.h"
#include "typeset/pair_toggle.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

#include <string>

using namespace zenvok::typeset;
using shapes_test::Box;
using shapes_test::FakeMetrics;
using shapes_test::MakeWord;
namespace d = zenvok::typeset::data::pairtoggle;

namespace {

constexpr int kPen10 = penIndex(Pen::Pen10);

std::string fileOf(GlyphId glyph)
{
    const zenvok::catalogue::CatalogueEntry *e = zenvok::catalogue::findByGlyph(glyph);
    return e && e->pen == 9 ? e->fileName : "<not pen 10>";
}

bool contains(const std::string &s, const char *part)
{
    return s.find(part) != std::string::npos;
}

struct PairToggleTest : ::testing::Test {
    FakeTypesetHost host;
    FakeMetrics metrics;

    Word &add(std::initializer_list<GlyphId> glyphs)
    {
        Word &w = host.m_page.push_back(MakeWord(glyphs, static_cast<int>(host.m_page.size()), kPen10));
        for (auto &l : w.m_arLetters)
            l->m_fPairAlternative = 1.0f;
        return w;
    }
    GlyphId glyph(int k) { return wordAt(host.m_page, 0).letterAt(k).m_nGlyph; }
    void click(int k) { TogglePairAlternative(host, 0, k, metrics.source()); }
};

} // namespace

// Every image of the maps is the kind of drawing its map promises.
TEST(PairToggleMaps, ImagesNameKashidaDrawings)
{
    for (const auto &e : d::kLetterKashida)
        EXPECT_TRUE(contains(fileOf(e.to), "_ksh_1.emf")) << e.from;
    for (const auto &e : d::kNextJoin)
        EXPECT_TRUE(contains(fileOf(e.to), "ksh")) << e.from;
    for (const auto &e : d::kPreviousSinJoin)
        EXPECT_TRUE(contains(fileOf(e.to), "_sinksh_1.emf")) << e.from;
    for (const auto &e : d::kPreviousSinJoinBack) {
        EXPECT_TRUE(contains(fileOf(e.from), "_sinksh_")) << e.from;
        // The restored drawing joins into the same series again, except for
        // the ta's series, whose kashida joins are reached from the ta's
        // before-sad drawings but go back to its before-be drawing.
        const GlyphId again = pairtoggle::PreviousSinJoin(e.to).value_or(-100);
        const bool ta = contains(fileOf(e.from), "ta_sinksh_");
        EXPECT_EQ(e.from - again >= 0 && e.from - again < 4, !ta) << e.from << " restored as " << e.to;
    }
    EXPECT_EQ(std::size(d::kPreviousSinJoinBack), 84u); // 21 series of four
    EXPECT_EQ(std::size(d::kPlainOfKashida), 72u);      // 18 rows of four
    EXPECT_EQ(std::size(d::kNextJoinBack), 66u);
    EXPECT_STREQ(d::kClassNames[0], "alef");
    EXPECT_STREQ(d::kClassNames[5], "be");
}

TEST(PairToggleMaps, NextJoinsGoBackToTheLowestOfTheirRowWithTheirClass)
{
    const auto at = [](GlyphId join) { return pairtoggle::NextJoinBack(join).value_or(pairtoggle::NextBack{-1, -1}); };
    EXPECT_EQ(at(3198).restored, 3191); // ealef_ksh
    EXPECT_EQ(at(3198).cls, 0);
    EXPECT_EQ(at(3210).cls, 1);         // edal_ksh: sad
    EXPECT_EQ(at(3269).restored, 3257); // emim_ksh
    EXPECT_EQ(at(3269).cls, 2);
    EXPECT_EQ(at(3295).cls, 3);         // ere_ksh: ya
    EXPECT_EQ(at(3319).cls, 4);         // esin_ksh: sin
    EXPECT_EQ(at(4305).restored, 3448); // mfeksh_he
    EXPECT_EQ(at(4305).cls, 0);
    EXPECT_EQ(at(3434).restored, 3403); // mbeksh_noon
    EXPECT_EQ(at(3434).cls, 5);
    EXPECT_FALSE(pairtoggle::NextJoinBack(3191));
    EXPECT_EQ(pairtoggle::PlainOfKashida(4332, 2), 3710);
    EXPECT_FALSE(pairtoggle::PlainOfKashida(4332, 6));
    EXPECT_FALSE(pairtoggle::PlainOfKashida(3191, 0));
}

// Beh, seen, meem: a click on the seen turns all three into their kashida
// drawings, and a second click brings the typeset drawings back.
TEST_F(PairToggleTest, MiddleSinBothWays)
{
    add({3836, 3710, 3257});
    click(1);
    EXPECT_EQ(glyph(0), 3837);
    EXPECT_EQ(glyph(1), 4330);
    EXPECT_EQ(glyph(2), 3269);
    EXPECT_TRUE(wordAt(host.m_page, 0).letterAt(1).m_bPairToggled);
    EXPECT_EQ(host.m_snapshots, 1);
    EXPECT_EQ(host.m_repaints, 1);
    click(1);
    EXPECT_EQ(glyph(0), 3836);
    EXPECT_EQ(glyph(1), 3710);
    EXPECT_EQ(glyph(2), 3257);
    EXPECT_FALSE(wordAt(host.m_page, 0).letterAt(1).m_bPairToggled);
    EXPECT_EQ(host.m_snapshots, 2);
}

namespace {

struct RefusalCase {
    const char *name;
    std::vector<GlyphId> glyphs;
    int click;
};

} // namespace

TEST_F(PairToggleTest, PairsWithoutTheNeededDrawingsStay)
{
    const std::vector<RefusalCase> cases = {
        {"beh of beh-seen-meem: no kashida drawing", {3836, 3710, 3257}, 0},
        {"seen after seen: no join into the kashida", {4162, 3710, 3257}, 1},
        {"meem before waw: waw has no join", {4086, 3325}, 0},
        {"before an end ghaf", {3882, 3216}, 0},
    };
    for (const auto &c : cases) {
        host.m_page.clear();
        host.m_page.push_back(MakeWord(c.glyphs, 0, kPen10));
        click(c.click);
        for (size_t k = 0; k < c.glyphs.size(); ++k)
            EXPECT_EQ(glyph(static_cast<int>(k)), c.glyphs[k]) << c.name;
    }
    EXPECT_EQ(host.m_snapshots + host.m_repaints, 0);
}

TEST_F(PairToggleTest, DeletedLockedEndAloneRefused)
{
    Word &w = add({3849, 3191});
    w.letterAt(0).m_bLocked = true;
    click(0);
    w.letterAt(0).m_bLocked = false;
    w.letterAt(0).m_bDeleted = true;
    click(0);
    click(1); // end form
    w.letterAt(0).m_bDeleted = false;
    w.letterAt(0).m_nForm = FormAlone;
    click(0);
    EXPECT_EQ(glyph(0), 3849);
    EXPECT_EQ(glyph(1), 3191);
    EXPECT_EQ(host.m_snapshots + host.m_repaints, 0);
}

// A start letter at its third variant goes to the kashida and back to the first.
TEST_F(PairToggleTest, BackToTheFirstVariant)
{
    add({3849, 3193});
    click(0);
    EXPECT_EQ(glyph(0), 3856);
    EXPECT_EQ(glyph(1), 3198);
    click(0);
    EXPECT_EQ(glyph(0), 3847);
    EXPECT_EQ(glyph(1), 3191);
}

TEST_F(PairToggleTest, TaBeforeASeen)
{
    add({4205, 3710, 3257});
    click(1);
    EXPECT_EQ(glyph(0), 4209);
    click(1);
    EXPECT_EQ(glyph(0), 4189);
    EXPECT_EQ(glyph(1), 3710); // msin_mim_1, for the meem's class
}

// A letter that shows a kashida drawing without its flag is not toggled.
TEST_F(PairToggleTest, KashidaDrawingWithoutTheFlagStays)
{
    add({3856, 3198});
    click(0);
    EXPECT_EQ(glyph(0), 3856);
    EXPECT_EQ(host.m_snapshots, 0);
}

// Middle row, bit for bit: P refreshed at its old corner, N keeps its hanging
// point, L hangs from N, the chain places P with its held metrics, and the
// dots follow their letters by the change of their centres.
TEST_F(PairToggleTest, MiddleRowPositions)
{
    Word &w = add({3836, 3710, 3257});
    Letter &p = w.letterAt(0), &l = w.letterAt(1), &n = w.letterAt(2);
    n.m_metrics = Box(50, 40, -2, -3, 20, 6);
    n.m_fX = 100;
    n.m_fY = 200;
    l.m_metrics = Box(30, 20, -4, -1, 10, 2);
    l.m_fX = 116;
    l.m_fY = 205;
    p.m_metrics = Box(24, 30, -3, -2, 0, 0);
    p.m_fX = 123;
    p.m_fY = 205;
    p.m_bHasSecondary = true;
    p.m_fSecondaryX = 130;
    p.m_fSecondaryY = 240;
    metrics.row(3837) = Box(28, 34, -6, -5, 0, 0);
    metrics.row(4330) = Box(60, 22, -1.5f, -0.5f, 12.25f, 3);
    metrics.row(3269) = Box(44, 40, -7, 1, 25, 8);

    click(1);
    // N hangs where it hung, (102, 203), with its new entry offset.
    EXPECT_EQ(n.m_fX, 95.0f);
    EXPECT_EQ(n.m_fY, 204.0f);
    EXPECT_EQ(l.m_fX, (95.0f + 25.0f) - 1.5f);
    EXPECT_EQ(l.m_fY, (204.0f + 8.0f) - 0.5f);
    // P's reference centre was taken at its old corner with its new size.
    const float refX = 123.0f + 14.0f, refY = 205.0f + 17.0f;
    EXPECT_EQ(p.m_fX, (l.m_fX + 12.25f) - 6.0f);
    EXPECT_EQ(p.m_fY, (l.m_fY + 3.0f) - 5.0f);
    EXPECT_EQ(p.m_fSecondaryX, 130.0f + ((p.m_fX + 14.0f) - refX));
    EXPECT_EQ(p.m_fSecondaryY, 240.0f + ((p.m_fY + 17.0f) - refY));
}

// Start row: only L's dots follow; N keeps its hanging point.
TEST_F(PairToggleTest, StartRowPositions)
{
    Word &w = add({3849, 3193});
    Letter &l = w.letterAt(0), &n = w.letterAt(1);
    n.m_metrics = Box(50, 40, -2, -3, 20, 6);
    n.m_fX = 100;
    n.m_fY = 200;
    n.m_bHasSecondary = true;
    n.m_fSecondaryX = 77;
    l.m_metrics = Box(30, 20, 0, 0, 0, 0);
    l.m_fX = 120;
    l.m_fY = 206;
    l.m_bHasSecondary = true;
    l.m_fSecondaryX = 140;
    l.m_fSecondaryY = 190;
    metrics.row(3856) = Box(40, 20, -1, -1, 0, 0);
    metrics.row(3198) = Box(50, 40, -2, -3, 30, 7);
    click(0);
    EXPECT_EQ(n.m_fX, 100.0f);
    EXPECT_EQ(n.m_fY, 200.0f);
    EXPECT_EQ(n.m_fSecondaryX, 77.0f);
    EXPECT_EQ(l.m_fX, 129.0f);
    EXPECT_EQ(l.m_fY, 206.0f);
    // L's centre moved from (135, 216) to (149, 216): its dot moves 14 right.
    EXPECT_EQ(l.m_fSecondaryX, 154.0f);
    EXPECT_EQ(l.m_fSecondaryY, 190.0f);
}

TEST_F(PairToggleTest, BadIndicesChangeNothing)
{
    Word &w = add({3849});
    w.letterAt(0).m_nForm = FormStart;
    EXPECT_THROW(click(0), zenvok::InvalidArgumentError);
    EXPECT_THROW(click(1), zenvok::InvalidArgumentError);
    EXPECT_THROW(TogglePairAlternative(host, 3, 0, metrics.source()), zenvok::InvalidArgumentError);
    EXPECT_EQ(glyph(0), 3849);
    EXPECT_FALSE(w.letterAt(0).m_bPairToggled);
}
