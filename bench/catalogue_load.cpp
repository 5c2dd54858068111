// Start-up loading of the real glyph set (3,493 glyphs and 32 symbols), next
// to plain reading of the same files in the same run (`vs_read` is the ratio),
// and the painting of a page of a thousand glyphs from the loaded table. Peak
// resident memory and the heap that one loaded table holds are reported as
// counters (MiB).
#include "bench/bench_anchor.h"
#include "bench/bench_qt_main.h"
#include "bench/bench_real_glyphs.h"
#include "catalogue/glyph_catalogue_loader.h"
#include "catalogue/image_table.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <malloc.h>
#include <memory>

using namespace zenvok;
using namespace zenvok::catalogue;

namespace {

const QString &treeBase()
{
    return bench::realGlyphDir();
}

// Every file of the catalogue read whole, in loading order: what loading
// cannot do with less.
void readEveryFile(const QString &base)
{
    for (const auto &entries : {symbolEntries(), allPenEntries()})
        for (const CatalogueEntry &entry : entries) {
            QFile file(absolutePath(base, entry));
            if (file.open(QIODevice::ReadOnly))
                benchmark::DoNotOptimize(file.readAll().size());
        }
}

// A /proc/self/status value in MiB (VmHWM: peak resident size, VmRSS: now).
double statusMiB(const char *key)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

double heapInUseMiB()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void BM_LoadCatalogue(benchmark::State &state)
{
    const QString base = treeBase();
    // What one loaded table holds on the heap.
    const double before = heapInUseMiB();
    auto first = std::make_unique<ImageTable>();
    first->loadSymbols(base);
    first->loadCatalogue(base);
    const double tableMiB = heapInUseMiB() - before;
    first.reset();
    const double readMs = zenvok::bench::msPerCall([&] { readEveryFile(base); });
    int64_t loadNs = 0, loads = 0;
    for (auto _ : state) {
        // Loading ends with a full table; freeing it is not part of it.
        QElapsedTimer timer;
        timer.start();
        auto table = std::make_unique<ImageTable>();
        table->loadSymbols(base);
        table->loadCatalogue(base);
        benchmark::DoNotOptimize(table->size());
        loadNs += timer.nsecsElapsed();
        ++loads;
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    const double ms = double(loadNs) / 1e6 / double(std::max<int64_t>(1, loads));
    state.SetItemsProcessed(state.iterations() * 3525);
    state.counters["read_ms"] = readMs;
    state.counters["vs_read"] = ms / readMs;
    state.counters["table_MiB"] = tableMiB;
    state.counters["peak_rss_MiB"] = statusMiB("VmHWM:");
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

void BM_ReadCatalogueFiles(benchmark::State &state)
{
    const QString base = treeBase();
    for (auto _ : state)
        readEveryFile(base);
    state.SetItemsProcessed(state.iterations() * 3525);
}
BENCHMARK(BM_ReadCatalogueFiles)->Unit(benchmark::kMillisecond);

void BM_DrawPageOfThousandGlyphs(benchmark::State &state)
{
    ImageTable table;
    table.loadSymbols(treeBase());
    table.loadCatalogue(treeBase());
    const auto entries = allPenEntries();
    QImage page(1400, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        for (int i = 0; i < 1000; ++i) {
            const GlyphId glyph = entries[std::size_t(i * 7) % entries.size()].glyph;
            const QRectF rect(10 + (i % 40) * 34.5, 10 + (i / 40) * 31.0, 40, 32);
            table.draw(glyph, painter, rect);
        }
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["peak_rss_MiB"] = statusMiB("VmHWM:");
}
BENCHMARK(BM_DrawPageOfThousandGlyphs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zenvok::bench::runWithQt<QGuiApplication>(argc, argv);
}
