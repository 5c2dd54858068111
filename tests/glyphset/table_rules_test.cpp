// Rules that every row of the generated metrics table holds, checked over the
// whole table, and the frames of the generated drawings against their rows.
#include "generated_glyphs.h"

#include "catalogue/glyph_catalogue.h"
#include "metrics/glyph_metrics_table.h"
#include "platform/glyph_image.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

using namespace zenvok;
using zenvok::metrics::table::MetricsRow;

const MetricsRow *rowOf(GlyphId g)
{
    if (g < 0 || g > zenvok::metrics::table::kLastGlyph)
        return nullptr;
    const int index = zenvok::metrics::table::kRowOfGlyph[size_t(g)];
    return index < 0 ? nullptr : &zenvok::metrics::table::kRows[size_t(index)];
}

double c(const MetricsRow &r, int field) { return r.coefficient[size_t(field)]; }
bool stores(const MetricsRow &r, int field) { return (r.stored >> field) & 1u; }

struct Name {
    int pen = -1;          // 0..9
    char form = 0;         // a e m s, 0 for other drawings
    std::string stem;      // letter group
    bool base = false;     // pens 1 to 9: plain drawing without number or hyphen
    std::string file;
};

Name nameOf(const catalogue::CatalogueEntry &e)
{
    Name n;
    n.pen = e.pen;
    n.file = e.fileName;
    static const std::regex letter(R"(f\d_([aems])_([a-z]+)(\d*)(-.*)?\.emf)");
    static const std::regex pen10(R"(([aems])(ain|alef|be|dal|fe|ghaf|h1|h2|he|h|kaf|lam|mim|noon|re|sad|sin|ta|waw|ya)(ksh)?(_.*|\d)?\.emf)");
    std::smatch m;
    if (e.pen >= 0 && e.pen < 9 && std::regex_match(n.file, m, letter)) {
        n.form = m[1].str()[0];
        n.stem = m[2];
        n.base = m[3].str().empty() && !m[4].matched;
    } else if (e.pen == 9 && n.file.rfind("z_", 0) != 0 && n.file.rfind("symbol_", 0) != 0 && n.file != "enter.emf"
               && std::regex_match(n.file, m, pen10)) {
        n.form = m[1].str()[0];
        n.stem = m[2];
    } else if (e.pen == 9 && n.file.rfind("msinksh", 0) == 0) {
        n.form = 'm';
        n.stem = "sin";
    }
    return n;
}

// Anchor fields (first of each pair) that a base drawing of pens 1 to 9 stores.
std::set<int> baseAnchors(int pen, char form, const std::string &g)
{
    enum { Madda = 6, DotAbove = 8, DotBelow = 10, TwoAbove = 12, TwoBelow = 14, ThreeAbove = 16, ThreeBelow = 18, Gaf = 20 };
    const bool joins = form == 's' || form == 'm';
    if (g == "alef") return form == 'a' ? std::set<int>{Madda} : std::set<int>{};
    if (g == "be") return joins ? std::set<int>{DotAbove, DotBelow, TwoAbove, TwoBelow, ThreeAbove, ThreeBelow}
                                : std::set<int>{DotBelow, TwoAbove, ThreeAbove, ThreeBelow};
    if (g == "he") return {DotAbove, DotBelow, ThreeBelow};
    if (g == "ain" || g == "sad" || g == "ta" || g == "noon" || g == "dal") return {DotAbove};
    if (g == "fe") return joins && pen != 5 ? std::set<int>{DotAbove, TwoAbove} : std::set<int>{DotAbove};
    if (g == "ghaf") return !joins || pen == 5 ? std::set<int>{TwoAbove} : std::set<int>{};
    if (g == "sin") return {ThreeAbove};
    if (g == "kaf") return pen <= 4 ? std::set<int>{Gaf} : std::set<int>{};
    if (g == "re") return {DotAbove, ThreeAbove};
    return {};
}

std::set<int> storedAnchors(const MetricsRow &r)
{
    std::set<int> s;
    for (int f = 6; f < 22; f += 2)
        if (stores(r, f))
            s.insert(f);
    return s;
}

TEST(GlyphMetricsRows, HoldTheRowSetFactorsAndPrecision)
{
    std::set<GlyphId> expected{1678};
    for (const auto &e : catalogue::allPenEntries())
        expected.insert(e.glyph);
    for (const auto &e : catalogue::symbolEntries())
        expected.insert(e.glyph);
    std::set<GlyphId> actual;
    for (const MetricsRow &r : zenvok::metrics::table::kRows)
        actual.insert(r.glyph);
    EXPECT_EQ(actual.size(), 3526u);
    EXPECT_TRUE(actual == expected);

    for (const MetricsRow &r : zenvok::metrics::table::kRows) {
        int factor = 1;
        if (r.glyph >= 3000 && r.glyph <= 4333)
            factor = r.glyph == 4271 ? 4 : 8;
        else if (r.glyph >= 10001 && r.glyph <= 10016)
            factor = (r.glyph == 10003 || (r.glyph >= 10010 && r.glyph <= 10014)) ? 8 : 4;
        EXPECT_EQ(r.factor, factor) << r.glyph;
        EXPECT_EQ(r.stored & 0x3fu, 0x3fu) << r.glyph;
        // Measures: a whole number is held in single precision, a fraction in double.
        const int last = r.glyph >= 3000 && r.glyph <= 4333 ? 3 : 21;
        for (int f = 0; f <= last; ++f)
            if (stores(r, f)) {
                EXPECT_EQ(bool((r.doublePrecision >> f) & 1u), c(r, f) != std::floor(c(r, f)))
                    << r.glyph << " field " << f;
            }
    }
}

TEST(GlyphMetricsRows, StoreTheAnchorsOfTheirKindAndGroup)
{
    int withAnchors = 0;
    for (const auto &e : catalogue::allPenEntries()) {
        const MetricsRow *r = rowOf(e.glyph);
        ASSERT_NE(r, nullptr) << e.glyph;
        const Name n = nameOf(e);
        const std::set<int> stored = storedAnchors(*r);
        if (!stored.empty())
            ++withAnchors;
        std::set<int> wanted;
        const std::string file = n.file;
        const bool contextualYa = e.pen == 6 && (n.form == 's' || n.form == 'm') && file.size() > 7
            && file.compare(file.size() - 7, 7, "-ya.emf") == 0
            && std::set<std::string>{"be", "fe", "he", "ain", "sad", "sin", "ta"}.count(n.stem);
        if (n.base || contextualYa)
            wanted = baseAnchors(e.pen, n.form, n.stem);
        else if (e.pen <= 4 && n.stem == "kaf" && n.form != 0)
            wanted = {20};
        EXPECT_TRUE(stored == wanted) << e.glyph << " " << file;
        for (int f : stored) {
            if (f == 10 || f == 14 || f == 18) {
                EXPECT_GT(c(*r, f + 1), 0) << e.glyph << ": a mark below the letter";
            }
            if (f == 6 || f == 20) {
                EXPECT_LT(c(*r, f + 1), 0) << e.glyph << ": the madda and the gaf stroke stand above";
            }
        }
    }
    EXPECT_EQ(withAnchors, 423);
}

TEST(GlyphMetricsRows, FollowTheJoinRulesOfTheirForms)
{
    const double overlap[9] = {-5, -5, -5, -5, -5, -8, -5, -15, -1};
    for (const auto &e : catalogue::allPenEntries()) {
        const MetricsRow &r = *rowOf(e.glyph);
        const Name n = nameOf(e);
        const double w = c(r, 0), h = c(r, 1);
        EXPECT_GT(w, 0) << e.glyph;
        EXPECT_GT(h, 0) << e.glyph;
        if (n.form == 'a' || n.form == 'e') {
            EXPECT_EQ(c(r, 2), -w) << e.glyph << " " << n.file;
            EXPECT_LT(c(r, 3), 0) << e.glyph;
            EXPECT_GE(c(r, 3), -h) << e.glyph;
        }
        if (e.pen < 9 && (n.form == 's' || n.form == 'm')) {
            EXPECT_LT(c(r, 3), 0) << e.glyph;
            EXPECT_GT(c(r, 3), -h) << e.glyph;
            EXPECT_LE(c(r, 2), 0) << e.glyph;
            if (r.glyph != 1678 && n.form == 's') {
                EXPECT_EQ(c(r, 4), w) << e.glyph;
                EXPECT_EQ(c(r, 5), 0) << e.glyph;
            }
            (void)overlap;
        }
        if (e.pen < 9 && n.form == 'e') {
            EXPECT_LE(c(r, 4), w) << e.glyph;
            EXPECT_GE(c(r, 5), 0) << e.glyph;
        }
        if (e.pen == 9 && n.form == 's') {
            // A width with a fraction is held, and its sum formed, in double precision.
            EXPECT_EQ(c(r, 4), w == std::floor(w) ? double(float(w) - 0.7f) : w - double(0.7f)) << e.glyph;
            EXPECT_EQ(c(r, 5), double(0.3f)) << e.glyph;
        }
        if (e.pen == 9 && n.form == 'a' && r.glyph != 3001) {
            EXPECT_EQ(c(r, 3), -h) << e.glyph;
            // The exit stands on the box's left edge, or left of it by the
            // room on its left that the box does not hold.
            EXPECT_LE(c(r, 4), double(-0.7f)) << e.glyph;
        }
    }
    // Pen 7's end lam 1584 stands with its pen's other end forms.
    const MetricsRow &lam = *rowOf(1584);
    EXPECT_LT(c(lam, 3), 0);
    EXPECT_GE(c(lam, 3), -c(lam, 1));
}

TEST(GlyphMetricsRows, FollowTheRulesOfMarksDigitsPunctuationAndSymbols)
{
    static const std::regex mark(R"(f\d_(kolah|dot|twodot|threedot_down|threedot_up|threedotdown|threedotup|sarkesh_ge)\d*\.emf)");
    for (const auto &e : catalogue::allPenEntries()) {
        const MetricsRow &r = *rowOf(e.glyph);
        const std::string file = e.fileName;
        if (e.pen < 9 && std::regex_match(file, mark)) {
            double entryX = e.pen <= 4 ? -5 : 0;
            if (e.pen == 5 && (file == "f6_twodot.emf" || file == "f6_twodot1.emf" || file == "f6_threedot_up.emf"
                               || file == "f6_threedot_up1.emf" || file == "f6_threedot_down.emf"
                               || file == "f6_threedot_down1.emf"))
                entryX = -8;
            EXPECT_EQ(c(r, 2), entryX) << file;
            EXPECT_EQ(c(r, 3), 0) << file;
            EXPECT_EQ(c(r, 4), 0) << file;
            EXPECT_EQ(c(r, 5), 0) << file;
        }
        if (e.glyph >= 1752 && e.glyph <= 1761) {
            EXPECT_EQ(c(r, 2), -(e.glyph == 1752 ? 5 : 10) * c(r, 0)) << file;
            EXPECT_EQ(c(r, 4), -c(r, 2)) << file;
            EXPECT_EQ(c(r, 3), 0);
            EXPECT_EQ(c(r, 5), 0);
        }
        if (e.pen == 9 && file.rfind("z_", 0) == 0) {
            static const std::set<std::string> digits{"z_zero.emf", "z_one.emf", "z_two.emf", "z_three.emf",
                                                      "z_four.emf", "z_five.emf", "z_six.emf", "z_seven.emf",
                                                      "z_eight.emf", "z_nine.emf"};
            static const std::regex markName(R"(z_(2dot|3dotup|3dotdowm|dot|kolah|sarkesh_gaf|sarkesh_kaf)_\d\.emf)");
            if (digits.count(file)) {
                EXPECT_EQ(c(r, 2), 0) << file;
                EXPECT_EQ(c(r, 4), double(float(c(r, 0) + (file == "z_zero.emf" ? 10 : 100)) - 0.7f)) << file;
            } else if (std::regex_match(file, markName)) {
                EXPECT_EQ(c(r, 2), 0) << file;
                EXPECT_EQ(c(r, 3), 0) << file;
            } else {
                EXPECT_EQ(c(r, 2), -c(r, 0)) << file;
                EXPECT_EQ(c(r, 3), -c(r, 1)) << file;
            }
            EXPECT_EQ(c(r, 5), double(0.3f)) << file;
        }
    }
    for (const auto &e : catalogue::symbolEntries()) {
        const MetricsRow &r = *rowOf(e.glyph);
        EXPECT_GT(c(r, 0), 0);
        EXPECT_GT(c(r, 1), 0);
        for (int f = 2; f < 6; ++f)
            EXPECT_EQ(c(r, f), 0) << e.glyph;
    }
}

// The groups of glyphs listed as having equal rows, one a line of the file.
std::vector<std::set<GlyphId>> listedGroups()
{
    std::vector<std::set<GlyphId>> groups;
    QFile f(QStringLiteral(ZENVOK_SOURCE_DIR "/tools/glyphgen/identical_groups.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        std::set<GlyphId> group;
        for (const QByteArray &g : line.split(' '))
            group.insert(g.toInt());
        groups.push_back(group);
    }
    return groups;
}

TEST(GlyphMetricsRows, GroupsOfIdenticalRowsAreEqual)
{
    const std::vector<std::set<GlyphId>> groups = listedGroups();
    for (const std::set<GlyphId> &group : groups) {
        const MetricsRow *first = rowOf(*group.begin());
        ASSERT_NE(first, nullptr);
        for (GlyphId g : group) {
            const MetricsRow *r = rowOf(g);
            ASSERT_NE(r, nullptr) << g;
            EXPECT_EQ(r->stored, first->stored) << g;
            EXPECT_EQ(r->doublePrecision, first->doublePrecision) << g;
            EXPECT_TRUE(r->coefficient == first->coefficient) << g;
        }
    }
    EXPECT_EQ(groups.size(), 136u);
}

// Rows that repeat outside the listed groups because the face draws the
// glyphs alike, each set with what makes them one drawing.
const std::vector<std::set<GlyphId>> kDrawnAlike = {
    {426, 427}, {431, 432}, {436, 437},  // pen 2 middle hah: one outline under several glyphs
    {1432, 1434},                        // pen 6 three dots below and above: one triangle turned over
    {1480, 1481},                        // pen 6 middle feh and qaf without dots
    {1559, 1560, 1561},                  // pen 7 end alef: its second drawing is the one after heh and kaf
    {1683, 1685},                        // pen 7 start heh: the same before alef
    {1759, 1760},                        // pen 7 seven and eight: one angle turned over
    {1754, 1755},                        // pen 7 two and three: the face's digits share one width, these two a height
    {3192, 3199},                        // pen 10 end alef: its second drawing is the one after lam
    {3226, 3231}, {3227, 3232}, {3228, 3233},  // pen 10 end heh: the same after keheh
    {3516, 3522},                        // pen 10 middle heh: before seen as before a kashida
    {3821, 3827}, {3822, 3828},          // pen 10 start beh: the same before alef and dal
    // Pen 10's keheh and gaf strokes: gaf takes keheh's, since the face's
    // smaller second stroke sets gaf over the dot of a noon before it, and
    // the face's alone and end keheh carry strokes of one size.
    {4233, 4280, 4289}, {4281, 4284, 4290, 4293}, {4294, 4295},
};

TEST(GlyphMetricsRows, RowsRepeatOnlyInListedGroupsOrWhereTheFaceDrawsAlike)
{
    using Content = std::tuple<int, std::uint32_t, std::uint32_t, std::vector<double>>;
    std::map<Content, std::set<GlyphId>> byContent;
    for (const MetricsRow &r : metrics::table::kRows)
        byContent[{r.factor, r.stored, r.doublePrecision, {r.coefficient.begin(), r.coefficient.end()}}].insert(r.glyph);
    std::vector<std::set<GlyphId>> allowed = listedGroups();
    allowed.insert(allowed.end(), kDrawnAlike.begin(), kDrawnAlike.end());
    int repeated = 0;
    for (const auto &[content, glyphs] : byContent) {
        if (glyphs.size() < 2)
            continue;
        ++repeated;
        const bool within = std::any_of(allowed.begin(), allowed.end(), [&](const std::set<GlyphId> &a) {
            return std::includes(a.begin(), a.end(), glyphs.begin(), glyphs.end());
        });
        std::string names;
        for (GlyphId g : glyphs)
            names += " " + std::to_string(g);
        EXPECT_TRUE(within) << "equal rows:" << names;
    }
    EXPECT_GT(repeated, 100);  // the listed groups are found
}

TEST(GeneratedDrawings, EveryFileLoadsWithTheAspectOfItsRow)
{
    const glyphset::Generated &g = glyphset::generated();
    ASSERT_TRUE(g.ok) << g.message.toStdString();
    auto check = [&](const catalogue::CatalogueEntry &e) {
        const GlyphImage image = GlyphImage::fromFile(catalogue::absolutePath(g.drawings, e));
        ASSERT_TRUE(image.isLoaded()) << e.fileName << ": " << image.error().toStdString();
        const MetricsRow &r = *rowOf(e.glyph);
        const QRectF frame = image.frame();
        const double rowAspect = c(r, 0) / c(r, 1);
        const double frameAspect = frame.width() / frame.height();
        EXPECT_NEAR(frameAspect / rowAspect, 1.0, 0.02) << e.fileName;
    };
    for (const auto &e : catalogue::allPenEntries())
        check(e);
    for (const auto &e : catalogue::symbolEntries())
        check(e);
}

} // namespace
