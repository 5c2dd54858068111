// The generated rings of pens 1 to 9 and of the secondary glyphs: their stated
// counts, the drawings they name in the catalogue, and stepping and wrapping.
#include "catalogue/glyph_catalogue.h"
#include "typeset/data/dot_ring_data.h"
#include "typeset/data/shape_ring_data_pens1to9.h"
#include "typeset/shape_rings.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace zenvok::typeset;
namespace catalogue = zenvok::catalogue;

namespace {

std::string fileOf(GlyphId glyph)
{
    const catalogue::CatalogueEntry *e = catalogue::findByGlyph(glyph);
    return e ? e->fileName : "<none>";
}

constexpr char kFormLetter[] = {'?', 's', 'm', 'e', 'a'};

// Walks a ring from glyph until it comes back, with a bound.
std::vector<GlyphId> walk(GlyphId start, int form, bool pen7)
{
    std::vector<GlyphId> seen{start};
    GlyphId g = start;
    for (int i = 0; i < 40; ++i) {
        const auto n = NextShapeGlyph(form, g, pen7);
        if (!n || *n == start)
            break;
        g = *n;
        seen.push_back(g);
    }
    return seen;
}

} // namespace

TEST(ShapeRingsPens1to9, CountsAsStated)
{
    EXPECT_EQ(data::kShapeRingCount, 498);
    std::map<int, int> perPen;
    for (const auto &r : data::kShapeRings) {
        ++perPen[r.pen];
        EXPECT_GE(r.count, 2);
    }
    const std::map<int, int> stated{{1, 45}, {2, 56}, {3, 58}, {4, 54}, {5, 54}, {6, 63}, {7, 50}, {8, 57}, {9, 61}};
    EXPECT_EQ(perPen, stated);
}

// Every member is a drawing of its ring's pen, form and stem: f{pen}_{form}_{stem}[n].emf.
TEST(ShapeRingsPens1to9, MembersNameTheirPenFormAndStem)
{
    for (const auto &r : data::kShapeRings) {
        const std::regex name("f" + std::to_string(r.pen) + "_" + kFormLetter[r.form] + "_" + r.group + "\\d*\\.emf");
        for (int i = 0; i < r.count; ++i) {
            const GlyphId g = data::kShapeMembers[r.first + i];
            EXPECT_TRUE(std::regex_match(fileOf(g), name)) << g << " " << fileOf(g) << " in " << r.group;
        }
        // The first member is the plain drawing.
        const std::string first = fileOf(data::kShapeMembers[r.first]);
        EXPECT_EQ(first, "f" + std::to_string(r.pen) + "_" + kFormLetter[r.form] + "_" + r.group + ".emf");
    }
}

TEST(ShapeRingsPens1to9, NoGlyphInTwoRingsOfOneForm)
{
    std::set<std::pair<int, GlyphId>> seen;
    for (const auto &r : data::kShapeRings)
        for (int i = 0; i < r.count; ++i)
            EXPECT_TRUE(seen.insert({r.form, data::kShapeMembers[r.first + i]}).second);
}

namespace {

struct RingCase {
    int form;
    bool pen7;
    std::vector<GlyphId> ring;
};

} // namespace

TEST(ShapeRingsPens1to9, StepAndWrap)
{
    const std::vector<RingCase> cases = {
        {FormAlone, false, {3, 60, 61, 62, 63}},                        // pen 1 alone be
        {FormEnd, false, {302, 525, 526, 527, 528, 388}},               // pen 2 end mim, not in number order
        {FormEnd, false, {20, 99, 101, 102, 103}},                      // 100 has no drawing
        {FormStart, false, {1092, 1230, 1231, 1233, 1234, 1235, 1236, 1232}}, // pen 5 start kaf
        {FormMiddle, false, {2177, 2179}},
        {FormStart, false, {2176, 2178}},
        {FormAlone, false, {1527, 1528}},
        {FormStart, true, {1700, 1701, 1702}},                          // pen 7 start mim
    };
    for (const auto &c : cases)
        EXPECT_EQ(walk(c.ring.front(), c.form, c.pen7), c.ring) << c.ring.front();
    EXPECT_EQ(NextShapeGlyph(FormStart, 182, false), 6);
}

TEST(ShapeRingsPens1to9, GlyphsOutsideEveryRing)
{
    for (GlyphId g : {1, 40, 54, 108, 773, 1212, 1256, 1529, 1625, 1680, 1685, 1562, 1719, -1, 0, 5000})
        for (int form = FormStart; form <= FormAlone; ++form)
            EXPECT_FALSE(NextShapeGlyph(form, g, true)) << g;
    // A ring is found only among the rings of the letter's form.
    EXPECT_FALSE(NextShapeGlyph(FormEnd, 3, false));
    // Pen 7's start and middle rings need pen 7; its alone and end rings do not.
    EXPECT_FALSE(NextShapeGlyph(FormStart, 1700, false));
    EXPECT_EQ(NextShapeGlyph(FormEnd, 1586, false), 1587);
}

TEST(PartnerMap, NormalToPartnerAndBackToTheRowsFirst)
{
    EXPECT_EQ(GetPartnerGlyph(1558), 1562);
    EXPECT_EQ(GetPartnerGlyph(1559), 1562);
    EXPECT_EQ(GetPartnerGlyph(1562), 1558);
    EXPECT_EQ(GetPartnerGlyph(1587), 1589);
    EXPECT_EQ(GetPartnerGlyph(1589), 1586);
    EXPECT_EQ(GetPartnerGlyph(1615), 1719);
    EXPECT_EQ(GetPartnerGlyph(1719), 1614);
    EXPECT_EQ(GetPartnerGlyph(1565), 0);
    EXPECT_EQ(GetPartnerGlyph(-1), 0);
    EXPECT_EQ(std::size(data::kPartnerBack), 11u);
    EXPECT_EQ(std::size(data::kPartnerPairs), 22u);
    // Every partner is a lengthened drawing of pen 7.
    for (const auto &p : data::kPartnerBack) {
        const std::string f = fileOf(p.partner);
        EXPECT_TRUE(f.find("-ksh") != std::string::npos || f.find("-long") != std::string::npos) << f;
    }
}

TEST(KashidaGroups, DrawingNamesMatchTheirRoles)
{
    EXPECT_EQ(std::size(data::kKashidaGroups), 15u);
    for (const auto &g : data::kKashidaGroups) {
        const std::string stem = std::string("f7_") + kFormLetter[g.form] + "_" + g.letter;
        EXPECT_EQ(fileOf(g.plain[0]), stem + ".emf");
        EXPECT_EQ(fileOf(g.kashida), stem + "-ksh.emf");
        EXPECT_EQ(fileOf(g.ya[0]), stem + "-ya.emf");
        if (g.yaCount == 2) {
            EXPECT_EQ(fileOf(g.ya[1]), stem + "-ya1.emf");
        }
    }
}

TEST(DotRings, CountsAndNames)
{
    EXPECT_EQ(data::kDotRingCount, 40); // six of pen 1, five of pens 2 to 5, 7 and 9, four of pen 6
    EXPECT_EQ(data::kFreeMarkRingCount, 7);
    int extended = 0;
    std::set<GlyphId> seen;
    for (const auto &r : data::kDotRings) {
        extended += r.extended;
        for (int i = 0; i < r.count; ++i) {
            const GlyphId g = data::kDotMembers[r.first + i];
            EXPECT_TRUE(seen.insert(g).second) << g;
            const catalogue::CatalogueEntry *e = catalogue::findByGlyph(g);
            ASSERT_NE(e, nullptr) << g;
            EXPECT_EQ(e->pen, r.pen - 1) << g;
        }
    }
    EXPECT_EQ(extended, 2);
}

TEST(DotRings, StepAndWrap)
{
    // Pen 1 one dot: eight steps bring 220 back.
    GlyphId g = 220;
    std::vector<GlyphId> path;
    for (int i = 0; i < 8; ++i) {
        g = NextDotGlyph(g, false).value_or(-99);
        path.push_back(g);
    }
    EXPECT_EQ(path, (std::vector<GlyphId>{225, 226, 227, 228, 229, 230, 231, 220}));
    EXPECT_EQ(NextDotGlyph(523, false), 331);
    EXPECT_EQ(NextDotGlyph(1551, false), 1554);
    EXPECT_EQ(NextDotGlyph(1554, false), 1549);
    EXPECT_EQ(NextDotGlyph(1336, false), 1447); // pen 6: base, variant 2, variant 1
    EXPECT_EQ(NextDotGlyph(1447, false), 1337);
    // Extended rings only when asked.
    EXPECT_FALSE(NextDotGlyph(219, false));
    EXPECT_EQ(NextDotGlyph(219, true), 260);
    EXPECT_EQ(NextDotGlyph(224, true), 266);
    EXPECT_EQ(NextDotGlyph(268, true), 224);
    for (GlyphId none : {-1, 332, 1379, 1815, 1940, 1552, 4263})
        EXPECT_FALSE(NextDotGlyph(none, true)) << none;
}

TEST(FreeMarkRingsPen10, StepAndWrap)
{
    EXPECT_EQ(NextFreeMarkGlyphPen10(4273), 4272);
    EXPECT_EQ(NextFreeMarkGlyphPen10(4288), 4280);
    EXPECT_EQ(NextFreeMarkGlyphPen10(4297), 4289);
    EXPECT_EQ(NextFreeMarkGlyphPen10(4265), 4263);
    EXPECT_FALSE(NextFreeMarkGlyphPen10(220));
    EXPECT_FALSE(NextFreeMarkGlyphPen10(-1));
}
