// The undo history at the scale of a manuscript: 20,000 letters typed with
// pen 1 one line at a time (about 900 undo entries), measured by the peak
// resident memory it takes beside the size of the page itself; then, on that
// page, the time to type one more line and the time of one snapshot.
#include "bench/bench_qt_main.h"
#include "model/my_doc.h"
#include "platform/settings.h"
#include "view/my_view.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

constexpr int kPageLetters = 20000;
constexpr int kPen1 = 0;
constexpr double kMiB = 1024.0 * 1024.0;

// One typed line: seven words, 22 letters, some with dots.
const QString kLine = QStringLiteral("کتاب فارسی زیبا و خوب است نو");

// A size line of /proc/self/status ("VmHWM:", the resident peak, or "VmRSS:",
// the resident size now), in bytes; 0 where unknown.
double residentBytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kib = 0.0;
        if (key == field && status >> kib)
            return kib * 1024.0;
    }
    return 0.0;
}

// Starts a new high-water mark at the resident size of now.
void resetResidentPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

int letterCount(const CMyView &view)
{
    int letters = 0;
    for (const auto &word : view.documentPage())
        letters += word->letterCount();
    return letters;
}

struct TypedPage {
    TypedPage()
    {
        zenvok::Settings::useFile(dir.filePath("zenvok.ini"));
        view.OnInitialUpdate();
    }

    // Types line after line, each on a baseline of its own, until the page holds kPageLetters.
    void typeManuscript()
    {
        for (int line = 0; letterCount(view) < kPageLetters; ++line)
            typeLine(line);
    }

    void typeLine(int line)
    {
        view.m_fInsertX = 1300.0f;
        view.m_fInsertY = 60.0f + static_cast<float>(line % 40) * 18.0f;
        view.TypesetText(kLine, kPen1);
    }

    QTemporaryDir dir;
    CMyDoc doc;
    CMyView view{&doc};
};

// Peak memory while a page of 20,000 letters is typed one line at a time,
// beside the bytes of the page's own letters.
void BM_TypeManuscriptLineByLine(benchmark::State &state)
{
    double peak = 0.0;
    int entries = 0;
    int letters = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto page = std::make_unique<TypedPage>();
            resetResidentPeak();
            const double before = residentBytes("VmRSS:");
            state.ResumeTiming();
            page->typeManuscript();
            state.PauseTiming();
            peak = residentBytes("VmHWM:") - before;
            entries = page->view.UndoDepth();
            letters = letterCount(page->view);
        }
        state.ResumeTiming();
    }
    const double pageBytes = static_cast<double>(letters) * sizeof(Letter);
    state.counters["entries"] = entries;
    state.counters["letters"] = letters;
    state.counters["peak_MiB"] = peak / kMiB;
    state.counters["page_MiB"] = pageBytes / kMiB;
    state.counters["peak_per_page"] = pageBytes > 0.0 ? peak / pageBytes : 0.0;
}
BENCHMARK(BM_TypeManuscriptLineByLine)->Unit(benchmark::kMillisecond)->Iterations(1);

// Typing one more line on the 20,000-letter page; Undo, untimed, takes it back.
void BM_TypeLineOnManuscript(benchmark::State &state)
{
    TypedPage page;
    page.typeManuscript();
    for (auto _ : state) {
        page.typeLine(0);
        state.PauseTiming();
        page.view.OnEditUndo();
        state.ResumeTiming();
    }
    state.counters["letters"] = letterCount(page.view);
}
BENCHMARK(BM_TypeLineOnManuscript)->Unit(benchmark::kMicrosecond);

// One snapshot of the 20,000-letter page; Undo, untimed, takes it back.
void BM_SnapshotManuscript(benchmark::State &state)
{
    TypedPage page;
    page.typeManuscript();
    for (auto _ : state) {
        page.view.PushUndoSnapshot();
        state.PauseTiming();
        page.view.OnEditUndo();
        state.ResumeTiming();
    }
    state.counters["letters"] = letterCount(page.view);
}
BENCHMARK(BM_SnapshotManuscript)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return zenvok::bench::runWithQt<QApplication>(argc, argv);
}
