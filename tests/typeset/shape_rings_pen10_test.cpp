// Pen 10's generated rings and join maps: stated counts, the drawings they
// name in the catalogue, and their stepping, wrapping and mapping.
#include "catalogue/glyph_catalogue.h"
#include "typeset/data/shape_ring_data_pen10.h"
#include "typeset/shape_rings_pen10.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace zenvok::typeset::pen10;
namespace d = zenvok::typeset::data::pen10shapes;
namespace catalogue = zenvok::catalogue;

namespace {

// Returns the catalogue file name, or a marker for a glyph that is missing or belongs to another
// pen. The marker then fails every prefix check below.
std::string fileOf(GlyphId glyph)
{
    const catalogue::CatalogueEntry *e = catalogue::findByGlyph(glyph);
    if (!e || e->pen != 9)
        return "<not pen 10>";
    return e->fileName;
}

bool startsWith(const std::string &s, const std::string &prefix)
{
    // compare returns 0 only when s begins with the whole prefix. A string shorter than the prefix
    // never matches.
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Returns -1 for an unknown name. The tests below also pass -1 on purpose.
int groupNamed(const char *name)
{
    for (int g = 0; g < d::kGroupCount; ++g)
        if (std::string(d::kGroupNames[g]) == name)
            return g;
    return -1;
}

// Follows the ring from start until there is no next glyph or the walk is back at start. The walk
// is capped at 40 steps, so a ring that never returns gives at most 41 entries instead of looping
// forever.
std::vector<GlyphId> walk(int form, int group, GlyphId start)
{
    std::vector<GlyphId> seen{start};
    GlyphId g = start;
    for (int i = 0; i < 40; ++i) {
        const auto n = NextShapeGlyphPen10(form, group, g);
        if (!n || *n == start)
            break;
        seen.push_back(g = *n);
    }
    return seen;
}

} // namespace

TEST(ShapeRingsPen10, CountsAsStated)
{
    EXPECT_EQ(d::kGroupCount, 18);
    EXPECT_EQ(d::kAloneRingCount, 18);
    EXPECT_EQ(d::kEndRingCount, 19); // h has two
    EXPECT_EQ(std::size(d::kJoinMapY1), 72u);
    EXPECT_EQ(std::size(d::kJoinMapY2), 77u);
    EXPECT_EQ(std::size(d::kJoinMapY3), 70u);
    EXPECT_EQ(std::size(d::kJoinMapN1), 87u);
    EXPECT_EQ(std::size(d::kJoinMapN2), 77u);
    EXPECT_EQ(std::size(d::kSinKashidaSeries), 21u);
    EXPECT_EQ(std::size(d::kJoinTriggers), 5u);
}

// Alone rings hold a{group}_ drawings, end rings e{group}_ ones, start and
// middle rings the drawings of their stem and series; no glyph is in two rings.
TEST(ShapeRingsPen10, MembersNameTheirFormAndSeries)
{
    // Shared by all four forms, so a glyph listed in any two rings fails its second insert.
    std::set<GlyphId> seen;
    auto check = [&](GlyphId g, const std::string &prefix) {
        EXPECT_TRUE(seen.insert(g).second) << g;
        EXPECT_TRUE(startsWith(fileOf(g), prefix)) << g << " " << fileOf(g) << " not " << prefix;
    };
    for (const auto &r : d::kAloneRings)
        for (int i = 0; i < r.count; ++i)
            check(d::kAloneMembers[r.first + i], std::string("a") + d::kGroupNames[r.group] + "_");
    for (const auto &r : d::kEndRings)
        for (int i = 0; i < r.count; ++i)
            check(d::kEndMembers[r.first + i], std::string("e") + d::kGroupNames[r.group] + "_");
    // Start and middle rings share one loop, and each ring table picks its own members array. A
    // ring with no next part checks only its stem as prefix.
    for (const auto *rings : {&d::kStartRings, &d::kMiddleRings}) {
        const GlyphId *members = rings == &d::kStartRings ? d::kStartMembers : d::kMiddleMembers;
        for (const auto &r : *rings)
            for (int i = 0; i < r.count; ++i)
                check(members[r.first + i], std::string(r.stem) + (*r.next ? std::string("_") + r.next + "_" : ""));
    }
    // Each series covers four consecutive glyph numbers from first, named name_1.emf to
    // name_4.emf.
    for (const auto &s : d::kSinKashidaSeries)
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(fileOf(s.first + v), std::string(s.name) + "_" + std::to_string(v + 1) + ".emf");
}

// Every join map turns a start or middle drawing of pen 10 into another.
TEST(ShapeRingsPen10, JoinMapsStayWithinPen10JoinDrawings)
{
    for (const auto &t : d::kJoinTriggers)
        for (int i = 0; i < t.mapSize; ++i)
            for (GlyphId g : {t.map[i].from, t.map[i].to}) {
                const std::string f = fileOf(g);
                // Both sides of every entry must be start (s) or middle (m) drawings. A glyph not
                // in pen 10 yields the marker, whose first character is neither.
                EXPECT_TRUE(f[0] == 's' || f[0] == 'm') << g << " " << f;
            }
}

namespace {

struct RingCase {
    int form;
    const char *group;
    std::vector<GlyphId> ring;
};

} // namespace

TEST(ShapeRingsPen10, StepAndWrap)
{
    // Each ring is listed in stepping order, which need not be numeric: the alone alef ring goes
    // from 3009 to 3015.
    const std::vector<RingCase> cases = {
        {FormAlone, "alef", {3009, 3015, 3011, 3012, 3013, 3014, 3010, 3016, 3017, 3018}},
        {FormAlone, "mim", {3085, 3096, 3087, 3088, 3089, 3090, 3091, 3092, 3093, 3094, 3095, 3086, 3097, 3098, 3099,
                            3100, 3101}},
        {FormEnd, "alef", {3191, 3192, 3193, 3194, 3195, 3196, 3197}},
        {FormEnd, "h", {3231, 3232, 3233}},
        {FormStart, "", {3845, 3846}},
        {FormStart, "", {3910, 3911, 3912, 3913}},
        {FormMiddle, "", {3690, 3691, 3692, 3693, 4326}},
        {FormMiddle, "", {4330, 4331, 4332, 4333}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(walk(c.form, groupNamed(c.group), c.ring.front()), c.ring) << c.ring.front();
    const int ya = groupNamed("ya");
    // The ya end ring steps from 3338 to 4306 and on to 3348, outside numeric order. In all it
    // holds 23 members.
    EXPECT_EQ(NextShapeGlyphPen10(FormEnd, ya, 3338), 4306);
    EXPECT_EQ(NextShapeGlyphPen10(FormEnd, ya, 4306), 3348);
    EXPECT_EQ(walk(FormEnd, ya, 3329).size(), 23u);
    // Alone and end rings belong to their group; other glyphs are in no ring.
    EXPECT_FALSE(NextShapeGlyphPen10(FormEnd, groupNamed("be"), 3191));
    EXPECT_FALSE(NextShapeGlyphPen10(FormEnd, -1, 3191));
    for (GlyphId none : {3198, 3199, 3269, 4329, 4183, 3721, 4305, 4018, -1, 0, 220})
        for (int form = FormStart; form <= FormAlone; ++form)
            EXPECT_FALSE(NextShapeGlyphPen10(form, ya, none)) << none;
}

// The group depends on the form as well as the code. Teh marbuta is in h only when alone, alef
// with hamza above is in alef only at the end, and gaf is in kaf only at the end.
TEST(ShapeRingsPen10, GroupsByForm)
{
    EXPECT_EQ(ShapeGroupOf(0x0629, FormAlone), groupNamed("h"));
    EXPECT_EQ(ShapeGroupOf(0x0629, FormEnd), -1);
    EXPECT_EQ(ShapeGroupOf(0x0623, FormEnd), groupNamed("alef"));
    EXPECT_EQ(ShapeGroupOf(0x0623, FormAlone), -1);
    EXPECT_EQ(ShapeGroupOf(0x06AF, FormEnd), groupNamed("kaf"));
    EXPECT_EQ(ShapeGroupOf(0x06AF, FormStart), -1);
    EXPECT_EQ(ShapeGroupOf(0x10628, FormEnd), -1);
}

TEST(ShapeRingsPen10, JoinMaps)
{
    const int ya = groupNamed("ya"), noon = groupNamed("noon");
    // The arguments are the group, a step between two of its end glyphs (4306 to 3348 is the step
    // checked above), and a join glyph to map. Both 3843 and 3844 become 3846.
    EXPECT_EQ(JoinMapImage(ya, 4306, 3348, 3843), 3846);
    EXPECT_EQ(JoinMapImage(ya, 4306, 3348, 3844), 3846);
    EXPECT_EQ(JoinMapImage(ya, 3350, 3339, 3846), 3845);
    EXPECT_EQ(JoinMapImage(ya, 3347, 3329, 3845), 3843);
    EXPECT_EQ(JoinMapImage(ya, 3350, 3339, 3725), 3721);
    EXPECT_EQ(JoinMapImage(ya, 3347, 3329, 3721), 3719);
    EXPECT_EQ(JoinMapImage(ya, 3347, 3329, 3694), 4326);
    // For noon, the step from 3282 to 3283 turns all five glyphs from 4157 to 4161 into 4183. The
    // step from 3288 to 3270 turns 4183 back into 4157 only.
    for (GlyphId g = 4157; g <= 4161; ++g)
        EXPECT_EQ(JoinMapImage(noon, 3282, 3283, g), 4183);
    EXPECT_EQ(JoinMapImage(noon, 3288, 3270, 4183), 4157);
    // Other steps, other groups and unlisted glyphs map nothing.
    EXPECT_FALSE(JoinMapImage(ya, 3348, 3349, 3375));
    EXPECT_FALSE(JoinMapImage(noon, 4306, 3348, 3843));
    EXPECT_FALSE(JoinMapImage(ya, 4306, 3348, 3375));
}

TEST(ShapeRingsPen10, SinKashidaFollow)
{
    // The first argument is a middle drawing and the second the drawing that follows it. 4331
    // moves 3838 to 3839, and 4333 moves 3840 to 3837.
    EXPECT_EQ(SinKashidaFollow(4331, 3838), 3839);
    EXPECT_EQ(SinKashidaFollow(4333, 3840), 3837);
    EXPECT_EQ(SinKashidaFollow(4330, 4209), 4210);
    // 4331 leaves 3840 as it is, and a first glyph that is not a trigger, such as 3710, changes
    // nothing.
    EXPECT_FALSE(SinKashidaFollow(4331, 3840)); // another variant stays
    EXPECT_FALSE(SinKashidaFollow(4331, 3836));
    EXPECT_FALSE(SinKashidaFollow(3710, 3838));
}
