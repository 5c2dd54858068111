// Pen 10's generated tables: their sizes, their consistency with each other
// and with the glyph catalogue's file names of pen 10.
#include "model/pen.h"
#include "catalogue/glyph_catalogue.h"
#include "typeset/pen10_table_index.h"
#include "typeset/pen10_tables.h"
#include "typeset/select_glyph_pen10.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace zenvok::typeset::pen10;
namespace catalogue = zenvok::catalogue;

namespace {

constexpr int kPen10 = penIndex(Pen::Pen10);

// The catalogue's file of a glyph, which must be a pen 10 drawing.
std::string pen10File(GlyphId glyph)
{
    const catalogue::CatalogueEntry *entry = catalogue::findByGlyph(glyph);
    if (!entry)
        return "<no drawing>";
    if (entry->pen != kPen10 || std::string(entry->folder) != "font010")
        return "<not pen 10>";
    return entry->fileName;
}

// What a start or middle drawing may name as the letter that follows it.
const std::set<std::string> kNextNames = {"alef", "be", "dal", "fe", "h", "he", "mim", "noon", "re",
                                          "sad", "sin", "waw", "ya", "yaback", "yalong"};

// "sbe_alef_01" -> "alef"; "mhe_waw" -> "waw".
std::string nextNameOf(const std::string &drawing, const std::string &prefix)
{
    std::string rest = drawing.substr(prefix.size());
    const auto underscore = rest.find('_');
    return underscore == std::string::npos ? rest : rest.substr(0, underscore);
}

} // namespace

TEST(Pen10Tables, SizesAsWritten)
{
    EXPECT_EQ(groupMembers().size(), 29u);
    EXPECT_EQ(classMembers().size(), 70u);
    EXPECT_EQ(aloneDrawings().size(), 84u);
    EXPECT_EQ(endDrawings().size(), 39u);
    EXPECT_EQ(markRules().size(), 89u);
    for (const auto *cells : {kStartCells, kMiddleCells}) {
        int filled = 0;
        for (int c = 0; c < kClassCount; ++c)
            for (int g = 0; g < kGroupCount; ++g)
                filled += cells[c][g].glyph != -1;
        EXPECT_EQ(filled, 231 - kGroupCount); // only the hamza alef row is empty
    }
    EXPECT_STREQ(kClassNames[1], "hamza alef");
    for (int g = 0; g < kGroupCount; ++g) {
        EXPECT_EQ(kStartCells[1][g].glyph, -1);
        EXPECT_EQ(kMiddleCells[1][g].glyph, -1);
    }
}

TEST(Pen10Tables, EveryCodeHasOneRowPerTable)
{
    std::set<int> groupCodes, aloneCodes, endCodes;
    std::set<std::pair<int, int>> classKeys;
    for (const auto &m : groupMembers())
        EXPECT_TRUE(groupCodes.insert(m.code).second) << std::hex << int(m.code);
    for (const auto &m : classMembers()) {
        EXPECT_TRUE(classKeys.insert({m.code, m.form}).second) << std::hex << int(m.code);
        // A next letter is always in middle or end form.
        EXPECT_TRUE(m.form == FormMiddle || m.form == FormEnd);
    }
    for (const auto &row : aloneDrawings())
        EXPECT_TRUE(aloneCodes.insert(row.code).second) << std::hex << int(row.code);
    for (const auto &row : endDrawings())
        EXPECT_TRUE(endCodes.insert(row.code).second) << std::hex << int(row.code);
    // Every joining letter has an end drawing and an alone drawing.
    for (int code : groupCodes) {
        EXPECT_TRUE(endCodes.count(code)) << std::hex << code;
        EXPECT_TRUE(aloneCodes.count(code)) << std::hex << code;
    }
}

TEST(Pen10Tables, LookupsAgreeWithTheRows)
{
    for (const auto &m : groupMembers())
        EXPECT_EQ(groupOf(m.code), m.group);
    for (const auto &m : classMembers())
        EXPECT_EQ(classOf(m.code, m.form), m.cls);
    EXPECT_EQ(classOf(0x0628, FormStart), kNoClass);
    EXPECT_EQ(classOf(0x0628, FormAlone), kNoClass);
    EXPECT_EQ(groupOf(0x0627), kNoGroup);
    EXPECT_EQ(groupOf(-1), kNoGroup);
    EXPECT_EQ(groupOf(0x10000), kNoGroup);
    EXPECT_EQ(aloneDrawing(0x0700), nullptr);
    EXPECT_EQ(markRuleFor(0x0628, 5, 3000), nullptr);
    EXPECT_EQ(markRuleFor(0x0628, 0, 3000), nullptr);
    // Every mark rule is reached by its own letter, form and a drawing that passes its test.
    for (const auto &rule : markRules()) {
        const GlyphId glyph = rule.test == GlyphTest::Is ? rule.testGlyph : 3000;
        EXPECT_EQ(markRuleFor(rule.code, rule.form, glyph), &rule) << std::hex << int(rule.code);
    }
}

TEST(Pen10Tables, AloneAndEndDrawingsAreTheCataloguesFiles)
{
    for (const auto &row : aloneDrawings()) {
        SCOPED_TRACE(row.drawing);
        EXPECT_EQ(pen10File(row.glyph), std::string(row.drawing) + ".emf");
        const std::string name = row.drawing;
        EXPECT_TRUE(name[0] == 'a' || name.rfind("z_", 0) == 0 || name == "enter");
        // Only letters offer alternatives; digits, punctuation, hamza and the line break do not.
        EXPECT_EQ(row.alternates, name[0] == 'a');
    }
    for (const auto &row : endDrawings()) {
        SCOPED_TRACE(row.drawing);
        EXPECT_EQ(pen10File(row.glyph), std::string(row.drawing) + ".emf");
        EXPECT_EQ(row.drawing[0], 'e');
        EXPECT_TRUE(row.alternates);
    }
}

TEST(Pen10Tables, StartAndMiddleDrawingsAreNamedForTheirGroupAndAFollowingLetter)
{
    for (const auto &[cells, form] : {std::pair{kStartCells, 's'}, std::pair{kMiddleCells, 'm'}}) {
        for (int c = 0; c < kClassCount; ++c) {
            for (int g = 0; g < kGroupCount; ++g) {
                const ContextCell &cell = cells[c][g];
                if (cell.glyph == -1)
                    continue;
                const std::string drawing = cell.drawing;
                SCOPED_TRACE(std::string(kClassNames[c]) + " / " + kGroupNames[g] + ": " + drawing);
                EXPECT_EQ(pen10File(cell.glyph), drawing + ".emf");
                const std::string prefix = std::string(1, form) + kGroupNames[g] + "_";
                ASSERT_EQ(drawing.rfind(prefix, 0), 0u);
                EXPECT_TRUE(kNextNames.count(nextNameOf(drawing, prefix)));
            }
        }
    }
}

TEST(Pen10Tables, ClassesNamedAfterALetterChooseItsDrawings)
{
    // Where a class bears the name of one following letter, the start and
    // middle drawings of the be group are made for that letter.
    const std::pair<const char *, const char *> named[] = {
        {"alef", "alef"}, {"waw", "waw"}, {"ya end", "ya"}, {"he", "he"},
        {"sad", "sad"}, {"mim", "mim"}, {"sin end", "sin"}, {"be middle", "be"}};
    for (const auto &[className, next] : named) {
        int cls = -1;
        for (int c = 0; c < kClassCount; ++c)
            if (std::string(kClassNames[c]) == className)
                cls = c;
        ASSERT_GE(cls, 0) << className;
        EXPECT_EQ(nextNameOf(kStartCells[cls][0].drawing, "sbe_"), next) << className;
        EXPECT_EQ(nextNameOf(kMiddleCells[cls][0].drawing, "mbe_"), next) << className;
    }
}

TEST(Pen10Tables, MarksAndFixedDrawingsAreTheCataloguesFiles)
{
    for (const auto &rule : markRules()) {
        SCOPED_TRACE(rule.markDrawing);
        EXPECT_EQ(pen10File(rule.mark), std::string(rule.markDrawing) + ".emf");
        EXPECT_TRUE(rule.x && rule.y);
    }
    EXPECT_EQ(pen10File(kAlefAfterLam), "ealef_la.emf");
    EXPECT_EQ(pen10File(kHehAfterKaf), "eh_keh_01.emf");
    EXPECT_EQ(pen10File(kAllahFirstLam), "slam_allah.emf");
    EXPECT_EQ(pen10File(kAllahSecondLam), "mlam_allah.emf");
    EXPECT_EQ(pen10File(kLineBreak), "enter.emf");
    // The drawings that choose the other stroke of kaf and gaf.
    std::set<std::string> conditions;
    for (const auto &rule : markRules())
        if (rule.test != GlyphTest::Any)
            conditions.insert(pen10File(rule.testGlyph));
    EXPECT_EQ(conditions, (std::set<std::string>{"skaf_alef.emf", "mkaf_alef.emf"}));
}
