// The extracted glyph and mark tables of pens 1 to 9 against the glyph catalogue:
// every glyph they name is a drawing of the right pen, letter group and form.
#include "catalogue/glyph_catalogue.h"
#include "typeset/character_classes.h"
#include "typeset/data/character_class_data.h"
#include "typeset/data/glyph_tables_pens1to9.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zenvok::typeset::data;
using zenvok::catalogue::findByGlyph;

namespace {

// Form letters used in drawing file names, indexed by form minus one: start, middle, end, alone.
const char kFormLetter[] = {'s', 'm', 'e', 'a'}; // forms 1 to 4

// pen is zero-based, as in the catalogue entry; a missing glyph or a drawing of another pen yields
// a bracketed text that can equal no expected name, so the failure shows what was found.
std::string fileOf(GlyphId glyph, int pen)
{
    const auto *entry = findByGlyph(glyph);
    if (!entry)
        return "<no drawing " + std::to_string(glyph) + ">";
    if (entry->pen != pen)
        return "<pen " + std::to_string(entry->pen) + ": " + entry->fileName + ">";
    return entry->fileName;
}

// The stem of the drawing that a group uses in a form and pen: noon and the
// yehs borrow be's start and middle drawings, qaf fe's (except in pen 6), and
// gaf is drawn as kaf in pens 1 to 5.
std::string stemFor(LetterGroup group, int form, int pen)
{
    // Forms 1 and 2, start and middle, the ones joined to a following letter.
    const bool joinedForm = form == 1 || form == 2;
    switch (group) {
    case LetterGroup::Noon:
    case LetterGroup::Ya:
        return joinedForm ? "be" : kGroupStems[static_cast<int>(group)];
    case LetterGroup::Ghaf:
        // pen here is the zero-based index, so index 5 (pen 6) keeps "ghaf" in every form.
        return joinedForm && pen != 5 ? "fe" : "ghaf";
    case LetterGroup::Gaf:
        return pen <= 4 ? "kaf" : "gaf";
    default:
        return kGroupStems[static_cast<int>(group)];
    }
}

// A row exists where bit f of the group's form mask is set; -1 in pen 1's column marks an absent
// row; the pen 2 and pen 4 columns must sit 268 and 245 above pens 1 and 3.
TEST(GlyphTables, BaseTableHas68RowsAndItsStatedOffsets)
{
    EXPECT_EQ(kBaseRowCount, 68);
    EXPECT_EQ(kGroupCount, 19);
    int rows = 0;
    for (int g = 0; g < kGroupCount; ++g)
        for (int f = 0; f < 4; ++f) {
            const bool hasRow = kBaseGlyphs[g][f][0].glyph != -1;
            EXPECT_EQ(hasRow, (kGroupForms[g] >> f) & 1) << kGroupStems[g] << " form " << f + 1;
            if (!hasRow)
                continue;
            ++rows;
            EXPECT_EQ(kBaseGlyphs[g][f][1].glyph, kBaseGlyphs[g][f][0].glyph + 268);
            EXPECT_EQ(kBaseGlyphs[g][f][3].glyph, kBaseGlyphs[g][f][2].glyph + 245);
        }
    EXPECT_EQ(rows, 68);
}

TEST(GlyphTables, BaseCellsAreThePlainDrawingsOfTheirGroupAndForm)
{
    for (int g = 0; g < kGroupCount; ++g)
        for (int f = 0; f < 4; ++f)
            for (int pen = 0; pen < kPens1to9; ++pen) {
                const GlyphId glyph = kBaseGlyphs[g][f][pen].glyph;
                if (glyph == -1)
                    continue;
                // For example, noon in form 1 at pen index 0 gives "f1_s_be.emf", since noon
                // borrows be's start drawing.
                std::string expected = "f" + std::to_string(pen + 1) + "_" + kFormLetter[f] + "_" +
                                       stemFor(static_cast<LetterGroup>(g), f + 1, pen) + ".emf";
                if (glyph == 1358)
                    expected = "f6_e_kaf1.emf"; // pen 6's end keheh is the first variant
                EXPECT_EQ(fileOf(glyph, pen), expected) << kGroupStems[g] << " form " << f + 1 << " pen " << pen + 1;
            }
}

TEST(GlyphTables, BaseFlagsFalseOnlyInTheListedCells)
{
    // Collected as "pen stem form-letter" strings and compared as sets, so both an extra and a
    // missing false cell are reported.
    std::set<std::string> falseCells;
    for (int g = 0; g < kGroupCount; ++g)
        for (int f = 0; f < 4; ++f)
            for (int pen = 0; pen < kPens1to9; ++pen)
                if (kBaseGlyphs[g][f][pen].glyph != -1 && !kBaseGlyphs[g][f][pen].hasAlternates)
                    falseCells.insert(std::to_string(pen + 1) + " " + kGroupStems[g] + " " + kFormLetter[f]);
    const std::set<std::string> expected = {
        "1 alef e", "1 alef a", "1 he e", "1 he a", "1 h a",   "1 ghaf e", "1 ghaf a", "1 noon e",
        "1 noon a", "1 waw e",  "1 waw a", "1 re e", "2 he a", "2 h a",    "6 sin m",  "7 lam s",
        "7 lam m",  "7 sin m",  "8 alef e", "8 alef a", "8 h a", "8 ta e", "8 ta a",   "9 h a"};
    EXPECT_EQ(falseCells, expected);
}

TEST(GlyphTables, Pen7ContextDrawingsMatchTheirNames)
{
    // Drawing kinds 0, 1 and 2: plain, before ya, before alef; only start and middle forms are
    // checked.
    const char *const suffix[] = {"", "-ya", "-alef"};
    int drawings = 0;
    for (int g = 0; g < kGroupCount; ++g)
        for (int f = 0; f < 2; ++f)
            for (int kind = 0; kind < 3; ++kind) {
                const ContextDrawing &d = kPen7Context[g][f][kind];
                if (d.glyph == -1)
                    continue;
                ++drawings;
                // Pen 7 is index 6, e.g. noon in form 1 of kind 1 must be named "s_be-ya" and
                // drawn by "f7_s_be-ya.emf".
                const std::string expected =
                    std::string(1, kFormLetter[f]) + "_" + stemFor(static_cast<LetterGroup>(g), f + 1, 6) + suffix[kind];
                EXPECT_EQ(d.name, expected) << kGroupStems[g];
                EXPECT_EQ(fileOf(d.glyph, 6), "f7_" + expected + ".emf") << kGroupStems[g];
                // The plain context drawing must be the base table's pen 7 cell itself, flag
                // included.
                if (kind == 0) {
                    EXPECT_EQ(d.glyph, kBaseGlyphs[g][f][6].glyph) << kGroupStems[g];
                    EXPECT_EQ(d.hasAlternates, kBaseGlyphs[g][f][6].hasAlternates) << kGroupStems[g];
                }
            }
    // 13 table rows, two of them for two groups, each with plain and before-ya drawings in
    // both forms, plus the before-alef drawings of h (start), kaf, gaf and lam (both).
    EXPECT_EQ(drawings, 15 * 4 + 7);
}

TEST(GlyphTables, Pen7AlefDigitAndMarkDrawings)
{
    EXPECT_EQ(fileOf(kPen7AlefDefault.glyph, 6), "f7_e_alef.emf");
    const std::set<std::string> alefDrawings = {"f7_e_alef-h.emf", "f7_e_alef.emf", "f7_e_alef-kaf.emf",
                                                "f7_e_alef-lam.emf"};
    // Every alef-after rule must land on one of the four end alef drawings, whichever it is.
    for (const AlefAfter &rule : kPen7AlefAfter)
        EXPECT_TRUE(alefDrawings.count(fileOf(rule.glyph, 6))) << rule.glyph;

    const char *const digits[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // Digit drawings are consecutive from kPen7DigitBase, zero through nine, and the full stop
    // reuses the zero drawing.
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(fileOf(kPen7DigitBase + d, 6), std::string("f7_") + digits[d] + ".emf");
    EXPECT_EQ(fileOf(kPen7FullStop, 6), "f7_zero.emf");

    for (int pen = 0; pen < kPens1to9; ++pen) {
        const std::string p = "f" + std::to_string(pen + 1) + "_";
        // Pens 7 and 8, indices 6 and 7, name their three-dot marks without the underscore.
        const bool joinedThree = pen == 6 || pen == 7;
        const std::string names[kMarkCount] = {"kolah", "dot", "twodot", joinedThree ? "threedotup" : "threedot_up",
                                               joinedThree ? "threedotdown" : "threedot_down", "sarkesh_ge"};
        for (int m = 0; m < kMarkCount; ++m) {
            const GlyphId glyph = kMarkGlyphs[m][pen];
            // The gaf-stroke mark has no glyph at pen index 5 and above, that is pens 6 to 9.
            if (m == static_cast<int>(Mark::GafStroke) && pen >= 5) {
                EXPECT_EQ(glyph, -1);
                continue;
            }
            EXPECT_EQ(fileOf(glyph, pen), p + names[m] + ".emf") << "mark " << m;
        }
    }
}

TEST(GlyphTables, CharacterClassCounts)
{
    EXPECT_EQ(kSkippedCodeCount, 27u);
    EXPECT_EQ(kBlankCodeCount, 3u);
    EXPECT_EQ(kDualJoiningCodeCount, 30u);
    EXPECT_EQ(kSeparatorCodeCount, 14u + 30u);
    using namespace zenvok::typeset;
    int classed = 0;
    // Scans every 16-bit code unit, counting those with any class bit set.
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        const uint8_t cls = characterClassOf(static_cast<char16_t>(c));
        classed += cls != 0;
        // Skipped, blank and the rest exclude each other.
        EXPECT_FALSE((cls & ClassSkipped) && cls != ClassSkipped) << c;
        // A blank may carry the closing bit but no other class.
        EXPECT_FALSE((cls & ClassBlank) && (cls & ~(ClassBlank | ClassClosing))) << c;
    }
    EXPECT_TRUE(isClosing(u'\r', 0));
    EXPECT_TRUE(isClosing(u',', 0));
    EXPECT_FALSE(isClosing(0x0629, 0));
    // The second argument selects the pen: 0x0629 closes only at index 9, pen 10, one of the three
    // pen-10 closers counted below.
    EXPECT_TRUE(isClosing(0x0629, 9));
    EXPECT_TRUE(isDualJoining(0x0629));
    EXPECT_FALSE(isSkipped(0x0661));
    // 27 + 3 + 30 + 44, the 8 right-joining letters and 3 pen-10 closers of no other class.
    EXPECT_EQ(classed, 27 + 3 + 30 + 44 + 8 + 3);
}

} // namespace
