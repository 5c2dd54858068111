/*
 * Checks that GetGlyphMetrics turns a glyph number and a word size into a record by finding the
 * glyph's row in the generated table, taking the pen-9 scale from lookupScale, and multiplying
 * each stored coefficient by scale and factor in double, rounded once to float. Numbers without a
 * row, at any scale, give a default-constructed GlyphMetrics. Spare fields and the sentinel stay
 * fixed for every glyph and scale. The table tests read table::kRows and table::kRowOfGlyph
 * directly and check the shape every row must keep: sorted, paired anchors, precision flags,
 * factors and exactly representable coefficients.
 */
#include "catalogue/glyph_catalogue.h"
#include "metrics/glyph_metrics_lookup.h"
#include "metrics/glyph_metrics_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <cmath>
#include <limits>
#include <vector>

using zenvok::metrics::GetGlyphMetrics;
using zenvok::metrics::lookupScale;
namespace table = zenvok::metrics::table;

namespace {

// 0.04 has no exact float, so every expected value below is built from this float and never from
// the decimal 0.04.
constexpr float kWordSize = 0.04f;

// Maps a glyph to its row through kRowOfGlyph, which holds one index per number from 0 to
// kLastGlyph, with a negative entry meaning no row.
const table::MetricsRow *rowOf(GlyphId glyph)
{
    // Negative and too-large numbers return nullptr before any indexing, so kRowOfGlyph is only
    // read inside its range.
    if (glyph < 0 || glyph > table::kLastGlyph)
        return nullptr;
    const int i = table::kRowOfGlyph[static_cast<std::size_t>(glyph)];
    return i < 0 ? nullptr : &table::kRows[static_cast<std::size_t>(i)];
}

// Tells which numbers may have a row: those the catalogue has a drawing for, plus 1678.
bool hasDrawingOrIs1678(GlyphId glyph)
{
    return glyph == 1678 || zenvok::catalogue::findByGlyph(glyph) != nullptr;
}

// The enumerators double as field indices for GlyphMetrics::field and for row coefficients, so
// their order, Width at 0 through DotAboveY at 9, must follow the record's field order.
enum Field {
    Width, Height, EntryX, EntryY, ExitX, ExitY, MaddaX, MaddaY, DotAboveX, DotAboveY,
};

// One expected field of one glyph: singleProduct is compared exactly, shown within a small
// tolerance.
struct Example {
    GlyphId glyph;
    Field field;
    float singleProduct; // the product formed in single precision, s * c * f
    double shown;        // the value as the worked example prints it (7 significant digits)
};

} // namespace

// The worked examples at the default word size. Every coefficient of these
// fields is a whole number or exact in single precision, so the double
// product rounded once equals the single-precision product bit for bit.
TEST(GlyphMetricsLookup, WorkedExamplesBitForBit)
{
    const float s = kWordSize;
    // The pen-9 scale, twenty times s formed in float, which is 0.79999995f rather than 0.8.
    const float s9 = s * 20.0f;
    // Glyph 3000 carries the factor 8, so for example its width is 0.04f * 842 * 8, shown as
    // 269.44, and its ExitX is 0.04f * (0 - 0.7f) * 8, about -0.224.
    const Example examples[] = {
        {1, Width, s * 780.0f, 31.2},           {1, Height, s * 3833.0f, 153.32},
        {1, EntryX, s * -780.0f, -31.2},        {1, EntryY, s * -3833.0f, -153.32},
        {1, ExitX, s * 0.0f, 0},                {1, ExitY, s * 3833.0f, 153.32},
        {1, MaddaX, s * -1800.0f, -72},         {1, MaddaY, s * -1480.0f, -59.2},
        {2, Width, s * 1740.0f, 69.6},          {2, Height, s * 3830.0f, 153.2},
        {2, EntryX, s * -1740.0f, -69.6},       {2, EntryY, s * -3830.0f, -153.2},
        {2, ExitX, s * 1730.0f, 69.2},          {1954, Width, s9 * 298.5f, 238.8},
        {1954, Height, s9 * 300.5f, 240.4},     {1954, EntryX, s9 * -298.5f, -238.8},
        {1954, EntryY, s9 * -190.5f, -152.4},   {1954, ExitX, s9 * 0.0f, 0},
        {1954, ExitY, s9 * 300.5f, 240.4},      {1954, DotAboveX, s9 * 177.0f, 141.6},
        {1954, DotAboveY, s9 * -99.0f, -79.2},  {3000, Width, s * 842.0f * 8.0f, 269.44},
        {3000, Height, s * 744.0f * 8.0f, 238.08}, {3000, EntryX, s * -842.0f * 8.0f, -269.44},
        {3000, EntryY, s * -744.0f * 8.0f, -238.08}, {3000, ExitX, s * (0.0f - 0.7f) * 8.0f, -0.224},
        {3000, ExitY, s * (744.0f + 0.3f) * 8.0f, 238.176}, {10001, Width, s * 434.0f * 4.0f, 69.44},
        {10001, Height, s * 400.0f * 4.0f, 64},
    };
    for (const Example &e : examples) {
        const GlyphMetrics m = GetGlyphMetrics(e.glyph, s);
        const float got = m.field(e.field);
        // Exact equality shows the double product rounded once lands on the same float as the
        // single-precision product.
        EXPECT_EQ(got, e.singleProduct) << "glyph " << e.glyph << " field " << e.field;
        // The absolute 1e-6 term keeps the tolerance above zero for the zero-valued expectations
        // such as glyph 1's ExitX.
        EXPECT_NEAR(got, e.shown, std::fabs(e.shown) * 1e-6 + 1e-6) << "glyph " << e.glyph << " field " << e.field;
    }

    // Everything the examples do not list is at its default.
    const GlyphMetrics defaults{};
    for (GlyphId glyph : {1, 2, 1954, 3000, 10001}) {
        const GlyphMetrics m = GetGlyphMetrics(glyph, s);
        // Runs over all kFieldCount fields of the record, not only the ten the enum names, so
        // fields beyond DotAboveY are checked against their defaults too.
        for (int i = 0; i < GlyphMetrics::kFieldCount; ++i) {
            // Glyph 2's m_exitY has a double-precision coefficient: its own test below.
            const bool listed = (glyph == 2 && i == ExitY) || std::any_of(std::begin(examples), std::end(examples),
                                            [&](const Example &e) { return e.glyph == glyph && e.field == i; });
            if (!listed) {
                EXPECT_EQ(m.field(i), defaults.field(i)) << "glyph " << glyph << " field " << i;
            }
        }
    }
    // Glyph 10001 lists only width and height, and its entry and exit are pinned at zero.
    const GlyphMetrics symbol = GetGlyphMetrics(10001, s);
    EXPECT_EQ(symbol.m_entryX, 0.0f);
    EXPECT_EQ(symbol.m_exitY, 0.0f);
}

TEST(GlyphMetricsLookup, DoublePrecisionCoefficientIsMultipliedInDouble)
{
    // Glyph 2's m_exitY coefficient is 3100.7 held in double precision.
    EXPECT_EQ(GetGlyphMetrics(2, kWordSize).m_exitY, 124.02799987792969f);
    // Rounding 3100.7 to float first would give this value instead, so the test can tell the two
    // paths apart.
    EXPECT_NE(GetGlyphMetrics(2, kWordSize).m_exitY, 124.02799224853516f);
    // The single-precision product would be the other value.
    EXPECT_EQ(kWordSize * 3100.7f, 124.02799224853516f);
}

TEST(GlyphMetricsLookup, PenNineScaleBoundary)
{
    const float s = kWordSize;
    // The pen-9 range is 1954 to 2179 inclusive, and its two neighbours and a negative number keep
    // the given scale.
    EXPECT_EQ(lookupScale(1953, s), s);
    EXPECT_EQ(lookupScale(1954, s), s * 20.0f);
    EXPECT_EQ(lookupScale(2179, s), s * 20.0f);
    EXPECT_EQ(lookupScale(2180, s), s);
    EXPECT_EQ(lookupScale(1954, s), 0.79999995f);
    EXPECT_EQ(lookupScale(-1, s), s);

    // Rows on both sides: pen 8's 1931 at the given scale, pen 9's 1954 and 2158 at twenty times it.
    EXPECT_EQ(GetGlyphMetrics(1931, s).m_width, s * 5189.0f);
    // The twenty-fold scale is applied as the float 0.79999995f and not as 0.8.
    EXPECT_EQ(GetGlyphMetrics(1954, s).m_width, 0.79999995f * 298.5f);
    EXPECT_EQ(GetGlyphMetrics(2158, s).m_width, 0.79999995f * 278.5f);
    EXPECT_EQ(GetGlyphMetrics(2158, s).m_threeDotsAboveY, 0.79999995f * -140.0f);
    // 2180 has no row, so the whole record, compared with operator==, equals the default.
    EXPECT_EQ(GetGlyphMetrics(2180, s), GlyphMetrics{});
}

TEST(GlyphMetricsLookup, NumbersWithoutRowGiveTheDefaultRecord)
{
    const GlyphMetrics defaults{};
    // Includes INT_MIN and INT_MAX and numbers just past each range, and the scale is irrelevant
    // because no row is found.
    for (GlyphId g : {INT_MIN, INT_MIN + 1, -1000, -1, 0, 100, 777, 2180, 2999, 4334, 10000, 10017, 10030, 10047,
                      20000, INT_MAX - 1, INT_MAX}) {
        for (float s : {0.04f, 1.0f, -2.5f, 0.0f})
            EXPECT_EQ(GetGlyphMetrics(g, s), defaults) << "glyph " << g << " scale " << s;
    }
    // Every number in range that names no drawing (1678 aside) has no row.
    for (GlyphId g = 0; g <= table::kLastGlyph + 1; ++g)
        if (!hasDrawingOrIs1678(g)) {
            // Covers one past kLastGlyph as well, which rowOf rejects by range.
            EXPECT_EQ(GetGlyphMetrics(g, 0.04f), defaults) << "glyph " << g;
        }
}

TEST(GlyphMetricsLookup, SpareFieldsAndSentinelNeverChange)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Infinity, 1e30 and negative scales must not reach the spare fields or the sentinel.
    for (float s : {0.04f, 1.0f, -7.0f, 0.0f, 1e30f, inf}) {
        for (GlyphId g = -2; g <= table::kLastGlyph + 2; ++g) {
            const GlyphMetrics m = GetGlyphMetrics(g, s);
            // ASSERT ends the test at the first mismatch, which keeps the many iterations from
            // flooding the output.
            ASSERT_EQ(m.m_spareX, 0.0f) << g;
            ASSERT_EQ(m.m_spareY, 0.0f) << g;
            ASSERT_EQ(m.m_sentinel, -1.0f) << g;
        }
    }
}

TEST(GlyphMetricsLookup, RowWithoutAnchorsLeavesAnchorFieldsZero)
{
    for (const table::MetricsRow &row : table::kRows) {
        // A stored mask of exactly 0x3f means only fields 0 to 5 have coefficients.
        if (row.stored != 0x3fu)
            continue;
        const GlyphMetrics m = GetGlyphMetrics(row.glyph, 1.7f);
        // Fields 6 to 21, every anchor coordinate, must be zero for such rows, whatever the scale.
        for (int i = 6; i < 22; ++i)
            EXPECT_EQ(m.field(i), 0.0f) << "glyph " << row.glyph << " field " << i;
    }
    // 1678 is one of them: the shape of pen 7's gaf start forms, no anchors.
    const GlyphMetrics gaf = GetGlyphMetrics(1678, 1.0f);
    // At scale 1.0 with factor 1 each field reads as its bare coefficient.
    EXPECT_EQ(gaf.m_width, 8051.0f);
    EXPECT_EQ(gaf.m_height, 10365.0f);
    EXPECT_EQ(gaf.m_entryX, -5.0f);
    EXPECT_EQ(gaf.m_entryY, -9962.0f);
    EXPECT_EQ(gaf.m_exitX, 1500.0f);
    EXPECT_EQ(gaf.m_exitY, 0.0f);
    EXPECT_EQ(gaf.m_dotAboveX, 0.0f);
}

TEST(GlyphMetricsLookup, ScaleIsNotChecked)
{
    for (const table::MetricsRow &row : table::kRows) {
        const GlyphMetrics zero = GetGlyphMetrics(row.glyph, 0.0f);
        const GlyphMetrics pos = GetGlyphMetrics(row.glyph, 0.37f);
        const GlyphMetrics neg = GetGlyphMetrics(row.glyph, -0.37f);
        for (int i = 0; i < 22; ++i) {
            // A zero scale makes every product zero, and -0.0f compares equal to 0.0f, so either
            // sign passes.
            EXPECT_EQ(zero.field(i), 0.0f) << row.glyph;
            // Negating the float scale negates the double product exactly, and rounding is
            // symmetric, so the result is the exact negation.
            EXPECT_EQ(neg.field(i), -pos.field(i)) << "glyph " << row.glyph << " field " << i;
        }
    }
}

TEST(GlyphMetricsLookup, FactorsOfHamzaSymbolsAndMarks)
{
    EXPECT_EQ(GetGlyphMetrics(4271, 1.0f).m_width, 708.0f); // pen 10's hamza has the factor 4
    EXPECT_EQ(GetGlyphMetrics(3000, 1.0f).m_width, 842.0f * 8);
    EXPECT_EQ(GetGlyphMetrics(10001, 1.0f).m_width, 434.0f * 4);
    EXPECT_EQ(GetGlyphMetrics(10003, 1.0f).m_width, 1058.0f * 8);
    EXPECT_EQ(GetGlyphMetrics(10031, 1.0f).m_width, 1183.0f);
    // A mark of pens 1 to 5 enters at -5 times the scale.
    for (float s : {0.01f, 0.04f, 0.09f, 0.3f, 1.0f, 2.75f})
        for (GlyphId mark : {220, 1283})
            EXPECT_EQ(GetGlyphMetrics(mark, s).m_entryX, -5.0f * s) << mark;
}

// The coefficients of the table are the exact numbers the rows denote: an
// expression is evaluated in the coefficient's precision, pen 10's 0.7 and 0.3
// are the single-precision constants.
TEST(GlyphMetricsTable, CoefficientsAreTheExactNumbers)
{
    struct Coefficient {
        GlyphId glyph;
        int field;
        double value;
        bool doublePrecision;
    };
    // Float constants widened to double, so an expression mixing them reproduces arithmetic on the
    // single-precision 0.7f and 0.3f.
    const double f07 = 0.7f, f03 = 0.3f;
    // Single-precision cases are cast to float after the arithmetic, which models an expression
    // evaluated at the coefficient's precision.
    const Coefficient cases[] = {
        {2, ExitY, 3100.7, true},
        {2, ExitX, 1730.0, false},
        {5, Width, 1610.7, true},
        {5, EntryY, -1518.2, true},
        {1096, EntryY, -911.25, true},
        {3001, EntryY, -434.0, false},
        {3001, ExitX, static_cast<float>(0.0 - f07), false},
        {3001, ExitY, static_cast<float>(0.0 + f03), false},
        {3000, ExitY, static_cast<float>(744.0 + f03), false},
        {3184, Width, 1005.354, true},
        {3184, EntryY, -(1039.37 - 450.0), true},
        {3184, ExitX, 390.8 - f07, true},
        {3184, ExitY, 257.92 + f03, true},
        {3351, ExitX, 256.558 - f07, true},
        {3771, ExitX, 272.125 - f07, true},
        {3771, ExitY, static_cast<float>(0.0 + f03), false},
        {4266, ExitX, static_cast<float>(477.0 - f07), false},
    };
    for (const Coefficient &c : cases) {
        const table::MetricsRow *row = rowOf(c.glyph);
        ASSERT_NE(row, nullptr) << c.glyph;
        EXPECT_EQ(row->coefficient[static_cast<std::size_t>(c.field)], c.value) << c.glyph << " field " << c.field;
        // doublePrecision is a bit mask with bit i set when field i's coefficient is held in
        // double.
        EXPECT_EQ(bool(row->doublePrecision & (1u << c.field)), c.doublePrecision) << c.glyph << " field " << c.field;
    }
    // 744 + 0.3 is not the same in double as in single precision: the precision matters.
    EXPECT_NE(static_cast<double>(static_cast<float>(744.0 + f03)), 744.0 + f03);
}

TEST(GlyphMetricsTable, RowsHoldToTheirShape)
{
    ASSERT_LE(table::kRows.size(), 3526u);
    // Starting at 0 with a strict comparison rules out glyph 0 and any duplicate.
    GlyphId previous = 0;
    for (const table::MetricsRow &row : table::kRows) {
        EXPECT_GT(row.glyph, previous) << "rows out of order";
        previous = row.glyph;
        EXPECT_TRUE(hasDrawingOrIs1678(row.glyph)) << row.glyph;
        // The index table must point back at this very row.
        EXPECT_EQ(rowOf(row.glyph), &row);
        EXPECT_EQ(row.stored & 0x3fu, 0x3fu) << row.glyph << ": fields 0 to 5 are always stored";
        // Bits beyond field 21 must be clear.
        EXPECT_EQ(row.stored >> 22, 0u) << row.glyph;
        // Anchors come in X and Y pairs at fields (6,7), (8,9) and so on, which are stored
        // together or not at all.
        for (int i = 6; i < 22; i += 2)
            EXPECT_EQ(bool(row.stored & (1u << i)), bool(row.stored & (1u << (i + 1)))) << row.glyph;
        // A field may be marked double only if it is stored.
        EXPECT_EQ(row.doublePrecision & ~row.stored, 0u) << row.glyph;
        for (int i = 0; i < 22; ++i) {
            const double c = row.coefficient[static_cast<std::size_t>(i)];
            if (!(row.stored & (1u << i))) {
                EXPECT_EQ(c, 0.0) << row.glyph;
            } else if (!(row.doublePrecision & (1u << i))) {
                // A coefficient not marked double must survive a round trip through float
                // unchanged.
                EXPECT_EQ(static_cast<double>(static_cast<float>(c)), c) << row.glyph << " field " << i;
            }
        }
        int factor = 1;
        // For example 4271 gets 4, 3500 gets 8, 10012 gets 8, 10015 gets 4, and every other row
        // gets 1.
        if (row.glyph >= 3000 && row.glyph <= 4333)
            factor = row.glyph == 4271 ? 4 : 8;
        else if (row.glyph >= 10001 && row.glyph <= 10016)
            factor = (row.glyph == 10003 || (row.glyph >= 10010 && row.glyph <= 10014)) ? 8 : 4;
        EXPECT_EQ(row.factor, factor) << row.glyph;
    }
    // The written-out rows, 1678, and the rows equal to them.
    for (GlyphId g : {1, 2, 3, 5, 10, 29, 220, 316, 589, 834, 1096, 1336, 1428, 1710, 1752, 1931, 1954, 2158,
                      3000, 3001, 3184, 3351, 3771, 4229, 4260, 4266, 4271, 4329, 10001, 10003, 10031, 1678, 1283,
                      1447})
        EXPECT_NE(rowOf(g), nullptr) << g;
    // Each pair must read identically at a sample scale.
    for (auto [a, b] : {std::pair{220, 1283}, std::pair{1336, 1447}})
        EXPECT_EQ(GetGlyphMetrics(a, 0.05f), GetGlyphMetrics(b, 0.05f)) << a << " " << b;
}

// Any row read through the lookup: the pen-9 scale, then s * c * f in double
// rounded once, only for the stored fields.
TEST(GlyphMetricsTable, EveryRowReadsAsStored)
{
    for (float s : {0.01f, 0.04f, 0.09f, 1.0f}) {
        for (const table::MetricsRow &row : table::kRows) {
            const bool pen9 = row.glyph >= 1954 && row.glyph <= 2179;
            // The pen-9 scale is formed in float, as lookupScale does, and only then widened to
            // double.
            const double scale = pen9 ? s * 20.0f : s;
            const GlyphMetrics m = GetGlyphMetrics(row.glyph, s);
            for (int i = 0; i < 22; ++i) {
                // The product is evaluated left to right in double and rounded to float once, and
                // an unstored field is 0.
                const float expected =
                    (row.stored & (1u << i))
                        ? static_cast<float>(scale * row.coefficient[static_cast<std::size_t>(i)] * row.factor)
                        : 0.0f;
                EXPECT_EQ(m.field(i), expected) << "glyph " << row.glyph << " field " << i;
            }
        }
    }
}
