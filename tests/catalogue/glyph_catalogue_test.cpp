/*
 * Checks the static glyph catalogue: the entry lists of the ten pens and of the symbols, their
 * counts, folders, file-name prefixes, number ranges with their gaps, listing order, and the
 * lookups by number and by folder plus file name. The helpers turn an entry span into its glyph
 * numbers in list order and build an expected inclusive range with gaps taken out, so a whole list
 * is compared in one assertion. The path tests check how relativePath and absolutePath join the
 * base, folder and file name.
 */
#include "catalogue/glyph_catalogue.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace zenvok::catalogue;

namespace {

// Glyph numbers in list order, so comparisons of whole vectors also check the order.
std::vector<int> glyphsOf(std::span<const CatalogueEntry> entries)
{
    std::vector<int> glyphs;
    for (const CatalogueEntry &e : entries)
        glyphs.push_back(e.glyph);
    return glyphs;
}

// Inclusive on both ends: range(1, 5, {3}) gives 1, 2, 4, 5.
std::vector<int> range(int first, int last, std::set<int> without = {})
{
    std::vector<int> out;
    for (int g = first; g <= last; ++g)
        if (!without.count(g))
            out.push_back(g);
    return out;
}

std::string pathOf(GlyphId glyph)
{
    const CatalogueEntry *e = findByGlyph(glyph);
    return e ? relativePath(*e).toStdString() : std::string("<none>");
}

} // namespace

TEST(GlyphCatalogue, PenAndSymbolCounts)
{
    // These per-pen counts sum to 3493: 267 + 262 + 241 + 262 + 250 + 207 + 259 + 187 + 224 +
    // 1334.
    const int expected[kPenCount] = {267, 262, 241, 262, 250, 207, 259, 187, 224, 1334};
    int total = 0;
    for (int pen = 0; pen < kPenCount; ++pen) {
        EXPECT_EQ(static_cast<int>(penEntries(pen).size()), expected[pen]) << "pen index " << pen;
        total += expected[pen];
    }
    EXPECT_EQ(total, kPenEntryCount);
    EXPECT_EQ(static_cast<int>(allPenEntries().size()), 3493);
    EXPECT_EQ(static_cast<int>(symbolEntries().size()), 32);
    // Any index outside 0 to 9, however far, gives an empty span.
    EXPECT_TRUE(penEntries(-1).empty());
    EXPECT_TRUE(penEntries(10).empty());
    EXPECT_TRUE(penEntries(INT_MIN).empty());
}

TEST(GlyphCatalogue, EveryPenEntryLivesInItsFolderWithItsPrefix)
{
    for (int pen = 0; pen < kPenCount; ++pen) {
        char folder[16];
        // Pen index 0 lives in font001, pen index 9 in font010; the first nine pens prefix their
        // files f1_ to f9_, and pen index 9 has no prefix, which rfind always matches.
        std::snprintf(folder, sizeof folder, "font%03d", pen + 1);
        const std::string prefix = pen < 9 ? "f" + std::to_string(pen + 1) + "_" : "";
        for (const CatalogueEntry &e : penEntries(pen)) {
            EXPECT_EQ(e.pen, pen);
            EXPECT_STREQ(e.folder, folder);
            const std::string name = e.fileName;
            // rfind at position 0 returning 0 is a starts-with test.
            EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
            // The size check keeps a bare ".emf" from passing as a name.
            EXPECT_TRUE(name.size() > 4 && name.compare(name.size() - 4, 4, ".emf") == 0) << name;
            // findByGlyph must return the very entry in the list, not a copy.
            EXPECT_EQ(findByGlyph(e.glyph), &e);
        }
    }
    for (const CatalogueEntry &e : symbolEntries()) {
        // Symbols belong to no pen and all sit in one folder.
        EXPECT_EQ(e.pen, -1);
        EXPECT_STREQ(e.folder, "Symbols");
        EXPECT_EQ(findByGlyph(e.glyph), &e);
    }
}

TEST(GlyphCatalogue, NoGlyphNumberOrFileTwice)
{
    std::set<int> glyphs;
    std::set<std::string> names;
    std::set<std::pair<std::string, std::string>> paths;
    // Glyph numbers, bare file names and folder plus name pairs must all be unique, so the same
    // file name is never used in two folders either.
    auto add = [&](const CatalogueEntry &e) {
        EXPECT_TRUE(glyphs.insert(e.glyph).second) << e.glyph;
        EXPECT_TRUE(names.insert(e.fileName).second) << e.fileName;
        EXPECT_TRUE(paths.insert({e.folder, e.fileName}).second) << e.fileName;
    };
    for (const CatalogueEntry &e : allPenEntries())
        add(e);
    for (const CatalogueEntry &e : symbolEntries())
        add(e);
    EXPECT_EQ(glyphs.size(), 3525u);
    // Pen numbers stay below 10001, where the symbols begin.
    for (const CatalogueEntry &e : allPenEntries())
        EXPECT_LT(e.glyph, 10001) << "a pen entry uses a symbol number";
}

TEST(GlyphCatalogue, NumbersWithoutDrawing)
{
    // Each pen's range and the numbers inside it that name no drawing.
    struct PenRange {
        int first, last;
        std::set<int> gaps;
    };
    // Pen index 0 spans 1 to 268 without 100, giving its 267 entries; 777 and 2180 to 2999 lie
    // between ranges and belong to no pen.
    const PenRange ranges[kPenCount] = {
        {1, 268, {100}},
        {269, 532, {473, 474}},
        {533, 776, {664, 665, 666}},
        {778, 1039, {}},
        {1040, 1296, {1205, 1206, 1207, 1258, 1259, 1260, 1261}},
        {1297, 1503, {}},
        {1504, 1766, {1516, 1574, 1678, 1682}},
        {1767, 1953, {}},
        {1954, 2179, {2010, 2073}},
        {3000, 4333, {}},
    };
    for (int pen = 0; pen < kPenCount; ++pen) {
        // Sorted first, since some pens list their numbers out of order.
        std::vector<int> sorted = glyphsOf(penEntries(pen));
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, range(ranges[pen].first, ranges[pen].last, ranges[pen].gaps)) << "pen index " << pen;
        for (int gap : ranges[pen].gaps)
            EXPECT_EQ(findByGlyph(gap), nullptr) << gap;
    }
    // The extreme ints, zero and the numbers between ranges and between the two symbol blocks all
    // find nothing.
    for (int g : {INT_MIN, -1, 0, 777, 2180, 2500, 2999, 4334, 10000, 10017, 10030, 10047, INT_MAX})
        EXPECT_EQ(findByGlyph(g), nullptr) << g;
    // The symbols are two blocks in list order, 10001 to 10016 then 10031 to 10046, with 10017 to
    // 10030 unused.
    EXPECT_EQ(glyphsOf(symbolEntries()), [] {
        std::vector<int> v = range(10001, 10016);
        std::vector<int> second = range(10031, 10046);
        v.insert(v.end(), second.begin(), second.end());
        return v;
    }());
}

TEST(GlyphCatalogue, ExamplesOfTheLists)
{
    const std::pair<GlyphId, const char *> examples[] = {
        {1, "font001/f1_a_alef.emf"},       {2, "font001/f1_e_alef.emf"},
        {60, "font001/f1_a_be1.emf"},       {63, "font001/f1_a_be4.emf"},
        {99, "font001/f1_e_fe1.emf"},       {101, "font001/f1_e_fe2.emf"},
        {182, "font001/f1_s_be13.emf"},     {220, "font001/f1_dot.emf"},
        {591, "font003/f3_dot.emf"},        {598, "font003/f3_threedot_down.emf"},
        {601, "font003/f3_threedot_down3.emf"}, {1543, "font007/f7_a_waw.emf"},
        {1546, "font007/f7_a_waw3.emf"},    {1560, "font007/f7_e_alef-h.emf"},
        {1752, "font007/f7_zero.emf"},      {1761, "font007/f7_nine.emf"},
        {1815, "font008/f8_dot.emf"},       {1938, "font008/f8_threedotdown.emf"},
        {1939, "font008/f8_threedotup.emf"}, {2179, "font009/f9_m_lam1.emf"},
        {3000, "font010/aain_01.emf"},      {3008, "font010/aain_09.emf"},
        {3018, "font010/aalef_10.emf"},     {3184, "font010/eain_01.emf"},
        {3332, "font010/eya_04.emf"},       {3333, "font010/eya_06.emf"},
        {3351, "font010/main_alef_1.emf"},  {3690, "font010/msad_ya_2.emf"},
        {3693, "font010/msad_ya_5.emf"},    {3771, "font010/sain_alef_1.emf"},
        {4229, "font010/symbol_1.emf"},     {4230, "font010/symbol_10.emf"},
        {4233, "font010/symbol_13.emf"},    {4234, "font010/symbol_2.emf"},
        {4241, "font010/symbol_9.emf"},     {4248, "font010/z_3dotdowm_1.emf"},
        {4263, "font010/z_dot_1.emf"},      {4271, "font010/z_hamzeh.emf"},
        {4304, "font010/z_zero.emf"},       {4305, "font010/mfeksh_he.emf"},
        {4306, "font010/eya_05.emf"},       {4326, "font010/msad_ya_1.emf"},
        {4329, "font010/enter.emf"},        {4333, "font010/msinksh4.emf"},
        {10001, "Symbols/Symb_1.emf"},      {10016, "Symbols/Symb_16.emf"},
        {10031, "Symbols/Symb_31.emf"},     {10046, "Symbols/Symb_46.emf"},
    };
    for (const auto &[glyph, path] : examples)
        EXPECT_EQ(pathOf(glyph), path) << glyph;

    // The plain marks of pens 1 to 9: dot, two dots, three below, three above, madda.
    const int marks[9][5] = {
        {220, 221, 222, 223, 219},      {328, 329, 330, 331, 327},      {591, 606, 598, 602, 594},
        {836, 841, 839, 840, 837},      {1098, 1103, 1101, 1102, 1099}, {1336, 1436, 1432, 1434, 1379},
        {1549, 1733, 1721, 1727, 1607}, {1815, 1940, 1938, 1939, 1865}, {2011, 2172, 2164, 2168, 2074},
    };
    // For each of the first nine pens the five listed numbers must name the same five marks,
    // differing only in prefix.
    for (int pen = 0; pen < 9; ++pen) {
        const std::string p = "f" + std::to_string(pen + 1) + "_";
        // Pen indices 6 and 7 are pens 7 and 8, whose three-dot names have no underscore.
        const bool joined = pen == 6 || pen == 7; // pens 7 and 8 write threedotdown / threedotup
        EXPECT_EQ(findByGlyph(marks[pen][0])->fileName, p + "dot.emf");
        EXPECT_EQ(findByGlyph(marks[pen][1])->fileName, p + "twodot.emf");
        EXPECT_EQ(findByGlyph(marks[pen][2])->fileName, p + (joined ? "threedotdown.emf" : "threedot_down.emf"));
        EXPECT_EQ(findByGlyph(marks[pen][3])->fileName, p + (joined ? "threedotup.emf" : "threedot_up.emf"));
        EXPECT_EQ(findByGlyph(marks[pen][4])->fileName, p + "kolah.emf");
    }
}

TEST(GlyphCatalogue, LoadingOrder)
{
    // Takes glyph out of the order and puts it right after the given one; pen index 1 thus lists
    // 499 after 400.
    auto moved = [](std::vector<int> order, int glyph, int after) {
        order.erase(std::find(order.begin(), order.end(), glyph));
        order.insert(std::find(order.begin(), order.end(), after) + 1, glyph);
        return order;
    };
    std::vector<int> pen2 = moved(range(269, 532, {473, 474}), 499, 400);
    std::vector<int> pen5 = range(1040, 1296, {1205, 1206, 1207, 1258, 1259, 1260, 1261});
    // Pen index 4 lists 1256 after 1124 and 1257 after 1256.
    pen5 = moved(moved(pen5, 1256, 1124), 1257, 1256);
    // Pen index 7: 1767 to 1937 without 1815 and 1865, then the five marks, then 1941 to 1953; 169
    // + 5 + 13 = 187 entries.
    std::vector<int> pen8 = range(1767, 1937, {1815, 1865});
    for (int g : {1815, 1940, 1938, 1939, 1865})
        pen8.push_back(g);
    for (int g = 1941; g <= 1953; ++g)
        pen8.push_back(g);

    EXPECT_EQ(glyphsOf(penEntries(1)), pen2);
    EXPECT_EQ(glyphsOf(penEntries(4)), pen5);
    EXPECT_EQ(glyphsOf(penEntries(7)), pen8);
    // Every other pen lists its numbers in ascending order.
    for (int pen : {0, 2, 3, 5, 6, 8, 9}) {
        const std::vector<int> order = glyphsOf(penEntries(pen));
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "pen index " << pen;
    }
    // allPenEntries is the pens one after another.
    std::vector<int> concatenated;
    for (int pen = 0; pen < kPenCount; ++pen) {
        const std::vector<int> order = glyphsOf(penEntries(pen));
        concatenated.insert(concatenated.end(), order.begin(), order.end());
    }
    EXPECT_EQ(glyphsOf(allPenEntries()), concatenated);
}

TEST(GlyphCatalogue, PenTenFollowsAlphabeticalOrderUpTo4304)
{
    // Underscore sorts before digits and letters; the extension plays no part.
    auto key = [](std::string name) {
        // The ".emf" is cut off and '_' turned into '\x01', below every printable character; so
        // "symbol_10" sorts before "symbol_2", matching 4230 before 4234.
        name.resize(name.size() - 4);
        std::replace(name.begin(), name.end(), '_', '\x01');
        return name;
    };
    const auto pen10 = penEntries(9);
    std::string previous;
    for (const CatalogueEntry &e : pen10) {
        // Only entries up to 4304 follow the order.
        if (e.glyph > 4304)
            break;
        const std::string k = key(e.fileName);
        // A strict comparison, so a repeated key fails as well.
        EXPECT_LT(previous, k) << e.fileName;
        previous = k;
    }
    // The later drawings break that order on purpose.
    EXPECT_GT(key(findByGlyph(4304)->fileName), key(findByGlyph(4305)->fileName));
}

TEST(GlyphCatalogue, FindByFileIsExactAndCaseSensitive)
{
    for (const CatalogueEntry &e : allPenEntries())
        EXPECT_EQ(findByFile(e.folder, e.fileName), &e) << e.fileName;
    for (const CatalogueEntry &e : symbolEntries())
        EXPECT_EQ(findByFile(e.folder, e.fileName), &e) << e.fileName;

    // Lookups by file match folder and name exactly: other case, another folder, a missing
    // extension or empty strings find nothing.
    EXPECT_EQ(findByFile("font001", "f1_a_alef.emf")->glyph, 1);
    EXPECT_EQ(findByFile("font001", "F1_A_ALEF.emf"), nullptr);
    EXPECT_EQ(findByFile("FONT001", "f1_a_alef.emf"), nullptr);
    EXPECT_EQ(findByFile("symbols", "Symb_1.emf"), nullptr);
    EXPECT_EQ(findByFile("Symbols", "symb_1.emf"), nullptr);
    EXPECT_EQ(findByFile("font002", "f1_a_alef.emf"), nullptr); // right name, wrong folder
    EXPECT_EQ(findByFile("font001", "f1_a_alef"), nullptr);
    EXPECT_EQ(findByFile("", ""), nullptr);
    EXPECT_EQ(findByFile("font010", "zzz.emf"), nullptr);
}

TEST(GlyphCatalogue, RelativeAndAbsolutePaths)
{
    const CatalogueEntry &alef = *findByGlyph(1);
    const CatalogueEntry &stamp = *findByGlyph(10046);
    EXPECT_EQ(relativePath(alef), QStringLiteral("font001/f1_a_alef.emf"));
    EXPECT_EQ(relativePath(stamp), QStringLiteral("Symbols/Symb_46.emf"));

    // relativePath always joins with '/', while absolutePath uses the platform separator between
    // base, folder and file.
    const QString sep = QDir::separator();
    EXPECT_EQ(absolutePath(QStringLiteral("/data/zenvok"), alef),
              QStringLiteral("/data/zenvok") + sep + "font001" + sep + "f1_a_alef.emf");
    // A base that ends with a separator (a root folder) gets no second one.
    EXPECT_EQ(absolutePath(QStringLiteral("/"), stamp), QStringLiteral("/Symbols") + sep + "Symb_46.emf");
    // A base that already ends with '/' is not given a second separator.
    EXPECT_EQ(absolutePath(QStringLiteral("/data/"), alef), QStringLiteral("/data/font001") + sep + "f1_a_alef.emf");
    // An empty base still yields a leading separator, so the path starts at the root.
    EXPECT_EQ(absolutePath(QString(), alef), sep + "font001" + sep + "f1_a_alef.emf");
}
