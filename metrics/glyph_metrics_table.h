#pragma once
// The built-in metrics rows, addressed directly by glyph number. The rows are
// generated (tools/metricsgen.py, from metrics/data/metrics_rows.tsv) into
// glyph_metrics_table.cpp.
#include "model/glyph_metrics.h"
#include "model/letter.h"

#include <array>
#include <cstdint>
#include <span>

namespace zenvok::metrics::table {

constexpr GlyphId kFirstGlyph = 1;
constexpr GlyphId kLastGlyph = 10046;

// Fields 0..21 of GlyphMetrics (size, entry, exit and the eight anchor pairs)
// can be stored; the spare pair and the sentinel never are.
constexpr int kStoredFieldCount = 22;

struct MetricsRow {
    GlyphId glyph;
    int factor;                   // 1, 4 or 8
    std::uint32_t stored;         // bit i: the row stores field i
    std::uint32_t doublePrecision; // bit i: field i's coefficient is held in double precision
    std::array<double, kStoredFieldCount> coefficient; // exact value; a single-precision one as its double
};

// The record of a glyph without a row: fields 0.0, the sentinel -1.0.
extern const GlyphMetrics kDefaultRecord;

// All rows in increasing glyph number.
extern const std::span<const MetricsRow> kRows;

// For glyph g in 0..kLastGlyph, the index of its row in kRows, or -1.
extern const std::span<const std::int16_t, kLastGlyph + 1> kRowOfGlyph;

} // namespace zenvok::metrics::table
