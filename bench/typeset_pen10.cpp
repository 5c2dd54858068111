// Typesetting a long text with pen 10: segmentation, glyph choice, metrics
// lookups, layout and marks for every letter of a page-sized text.
#include "test_support/fake_typeset_host.h"
#include "typeset/typeset_pen10.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A Persian sentence with joined words of every letter group, kashida
// candidates, "allah", digits and punctuation, one line break per sentence.
std::u16string longText(int sentences)
{
    const std::u16string sentence =
        u"\u0628\u0633\u0645 \u0627\u0644\u0644\u0647 \u0646\u0633\u062a\u0639\u0644\u06cc\u0642 "
        u"\u06a9\u062a\u0627\u0628 \u0641\u0627\u0631\u0633\u06cc \u0634\u06cc\u0631\u06cc\u0646 "
        u"\u0645\u0647\u0631\u0628\u0627\u0646\u06cc \u0686\u0634\u0645\u0647 \u06af\u0644\u0647\u0627\u06cc "
        u"\u0635\u0628\u062d \u0638\u0647\u0631 \u063a\u0645\u06af\u06cc\u0646 \u0626\u06cc\u0646\u0647 "
        u"\u067e\u0631\u0646\u062f\u0647 \u0698\u0631\u0641 \u06f1\u06f4\u06f0\u06f2\u060c "
        u"\u062e\u0637 \u062a\u062d\u0631\u06cc\u0631\u061f\r\n";
    std::u16string text;
    text.reserve(sentence.size() * static_cast<size_t>(sentences));
    for (int i = 0; i < sentences; ++i)
        text += sentence;
    return text;
}

void BM_TypesetTextPen10(benchmark::State &state)
{
    const std::u16string text = longText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        FakeTypesetHost host;
        zenvok::typeset::TypesetTextPen10(host, text);
        benchmark::DoNotOptimize(&host.page());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.counters["code_units"] = static_cast<double>(text.size());
}

} // namespace

BENCHMARK(BM_TypesetTextPen10)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
