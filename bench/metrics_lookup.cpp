// Cost of the metrics lookup: one sweep over every glyph number the program
// can meet, with and without a row, plus the numbers just outside the range.
#include "metrics/glyph_metrics_lookup.h"

#include <benchmark/benchmark.h>

namespace {

constexpr GlyphId kFirst = -1;
constexpr GlyphId kLast = 10047;

void BM_LookupAllGlyphNumbers(benchmark::State &state)
{
    float scale = 0.04f;
    for (auto _ : state) {
        for (GlyphId g = kFirst; g <= kLast; ++g) {
            GlyphMetrics m = zenvok::metrics::GetGlyphMetrics(g, scale);
            benchmark::DoNotOptimize(m);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (kLast - kFirst + 1));
}
BENCHMARK(BM_LookupAllGlyphNumbers);

// The common case while typesetting: one glyph that has a row.
void BM_LookupOneGlyphWithRow(benchmark::State &state)
{
    GlyphId glyph = 5;
    float scale = 0.04f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(glyph);
        benchmark::DoNotOptimize(scale);
        GlyphMetrics m = zenvok::metrics::GetGlyphMetrics(glyph, scale);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_LookupOneGlyphWithRow);

} // namespace

BENCHMARK_MAIN();
