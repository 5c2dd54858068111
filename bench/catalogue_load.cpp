// Start-up loading of a whole catalogue tree of generated glyph drawings
// (3,493 glyphs and 32 symbols), and the painting of a page of a thousand
// glyphs from the loaded table. Peak resident memory and the heap that one
// loaded table holds are reported as counters (MiB).
#include "bench/bench_qt_main.h"
#include "catalogue/glyph_catalogue_loader.h"
#include "catalogue/image_table.h"
#include "test_support/catalogue_tree.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>

using namespace zenvok;
using namespace zenvok::catalogue;

namespace {

// One tree for the whole run; ZENVOK_GLYPH_DIR names a real glyph set
// (scripts/make-glyphs.sh DIR) to load instead of the generated tree.
const QString &treeBase()
{
    static QTemporaryDir dir;
    static const QString base = [] {
        const QString real = qEnvironmentVariable("ZENVOK_GLYPH_DIR");
        if (!real.isEmpty())
            return real;
        test::writeCatalogueTree(dir.path());
        return dir.path();
    }();
    return base;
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
    for (auto _ : state) {
        ImageTable table;
        table.loadSymbols(base);
        table.loadCatalogue(base);
        benchmark::DoNotOptimize(table.size());
    }
    state.SetItemsProcessed(state.iterations() * 3525);
    state.counters["table_MiB"] = tableMiB;
    state.counters["peak_rss_MiB"] = statusMiB("VmHWM:");
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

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
