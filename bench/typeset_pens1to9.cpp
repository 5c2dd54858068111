// Typesetting a long text with the engine of pens 1 to 9: 10,000 typed words
// of mixed Persian letters, marks, right-joining splits and digits.
#include "test_support/fake_typeset_host.h"
#include "typeset/typeset_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds words cycling through the ten samples by i % 10, joined by a space, or by "\r\n" before
// every twelfth word; 10,000 words get 833 line breaks.
std::u16string longText(int words)
{
    const std::u16string samples[] = {
        u"\u0633\u0644\u0627\u0645",             // salam
        u"\u062F\u0646\u06CC\u0627",             // donya
        u"\u06A9\u062A\u0627\u0628",             // ketab
        u"\u0628\u0632\u0631\u06AF",             // bozorg
        u"\u0646\u0633\u062A\u0639\u0644\u06CC\u0642", // nastaliq
        u"\u067E\u06CC\u0634",                   // pish
        u"\u06AF\u0641\u062A\u06AF\u0648",       // goftegu
        u"\u0622\u0628\u0647\u0627\u06CC",       // abhay
        u"\u0686\u0634\u0645",                   // cheshm
        u"\u06F1\u06F2\u06F3",                   // 123
    };
    std::u16string text;
    for (int i = 0; i < words; ++i) {
        // The first word gets no separator.
        if (i)
            text += (i % 12 == 0) ? u"\r\n" : u" ";
        text += samples[i % 10];
    }
    return text;
}

void BM_TypesetPens1to9(benchmark::State &state)
{
    const std::u16string text = longText(10000);
    const int pen = static_cast<int>(state.range(0));
    size_t words = 0;
    for (auto _ : state) {
        // Building the host and clearing its page run untimed, so each timed pass holds just the
        // typesetting of the text.
        state.PauseTiming();
        FakeTypesetHost host;
        state.ResumeTiming();
        zenvok::typeset::TypesetText(host, text, pen);
        // The pieces the host's page held after the last pass, reported once as the pieces
        // counter.
        words = host.m_page.size();
        benchmark::DoNotOptimize(host.m_insertX);
        state.PauseTiming();
        host.m_page.clear();
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(words);
    state.SetItemsProcessed(state.iterations() * 10000);
}

// One run for each pen value 0, 6 and 8, passed to TypesetText as it stands.
BENCHMARK(BM_TypesetPens1to9)->Arg(0)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
