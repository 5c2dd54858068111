#include "metrics/glyph_metrics_lookup.h"

#include "metrics/glyph_metrics_table.h"

#include <array>
#include <bit>
#include <cstddef>

namespace zenvok::metrics {

namespace {

// Pen 9's drawings are stored at a twentieth of the others' size.
constexpr GlyphId kPen9First = 1954;
constexpr GlyphId kPen9Last = 2179;
constexpr float kPen9ScaleFactor = 20.0f;

using FieldArray = std::array<float, GlyphMetrics::kFieldCount>;
static_assert(sizeof(FieldArray) == sizeof(GlyphMetrics));

inline float scaleFor(GlyphId glyph, float scale)
{
    if (glyph >= kPen9First && glyph <= kPen9Last)
        return scale * kPen9ScaleFactor; // a float product: rounded before any use
    return scale;
}

} // namespace

float lookupScale(GlyphId glyph, float scale)
{
    return scaleFor(glyph, scale);
}

GlyphMetrics GetGlyphMetrics(GlyphId glyph, float scale)
{
    scale = scaleFor(glyph, scale);
    if (glyph < table::kFirstGlyph || glyph > table::kLastGlyph)
        return table::kDefaultRecord;
    const std::int16_t rowIndex = table::kRowOfGlyph[static_cast<std::size_t>(glyph)];
    if (rowIndex < 0)
        return table::kDefaultRecord;
    const table::MetricsRow &row = table::kRows[static_cast<std::size_t>(rowIndex)];

    auto fields = std::bit_cast<FieldArray>(table::kDefaultRecord);

    // Each stored field is s * c * f formed in double precision and rounded
    // once to single precision; the factor is a power of two, so the order of
    // the two products does not change the result.
    const double s = scale;
    const double f = row.factor;
    for (std::uint32_t left = row.stored; left != 0; left &= left - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(left));
        fields[i] = static_cast<float>(s * row.coefficient[i] * f);
    }
    return std::bit_cast<GlyphMetrics>(fields);
}

} // namespace zenvok::metrics
