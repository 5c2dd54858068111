// Exporting a page of 2,000 letters drawn from EMF glyph images, without a
// window: planning the placements, recording the metafile (one scaled draw
// per glyph and per secondary glyph), turning it into pixels, and drawing
// the bitmap of the PNG export.
#include "bench/bench_glyphs.h"
#include "bench/bench_page.h"
#include "bench/bench_qt_main.h"
#include "export/export_plan.h"
#include "export/export_render.h"
#include "export/export_sizing.h"
#include "view/my_view.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace zenvok::exporting;

namespace {

constexpr int kLetters = 2000;
constexpr int kGlyphKinds = 40;

struct Fixture {
    Fixture() : glyphs(table)
    {
        zenvok::bench::fillGlyphTable(table, kGlyphKinds, zenvok::bench::GlyphDot::Above);
        for (int i = 0; i < kLetters; ++i) {
            Letter &letter = zenvok::bench::appendLetter(page, i, kGlyphKinds);
            letter.m_fX = 20.0f + static_cast<float>((i % 50) * 27);
            letter.m_fY = 20.0f + static_cast<float>((i / 50) * 19);
            letter.m_metrics.m_width = 30.0f;
            letter.m_metrics.m_height = 24.0f;
            zenvok::bench::dotEveryThird(letter, i, kGlyphKinds);
        }
        zenvok::view::computeAllBounds(page, &CMyView::GetGlyphMetrics, bounds);
        extent = {bounds.right - bounds.left, bounds.bottom - bounds.top};
    }

    zenvok::catalogue::ImageTable table;
    ImageTableGlyphs glyphs;
    Page page;
    zenvok::view::LogicalBounds bounds;
    Extent extent;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The PDF export's metafile: 3 m wide, anisotropic set-up.
void BM_RecordMetafile(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        const auto plan = planAnchored(f.page, LetterSet::Page, f.bounds, {factor3(f.extent.m), f.extent},
                                       &CMyView::GetGlyphMetrics);
        const QByteArray emf = recordMetafile(plan, &f.glyphs, MetafileSetup::Anisotropic, "Zenvok");
        benchmark::DoNotOptimize(emf.constData());
        state.counters["bytes"] = double(emf.size());
    }
    state.counters["letters"] = kLetters;
}

// That metafile turned into pixels for the converter (about 4000 x 2300).
void BM_RasteriseMetafile(benchmark::State &state)
{
    Fixture &f = fixture();
    const auto plan = planAnchored(f.page, LetterSet::Page, f.bounds, {factor3(f.extent.m), f.extent},
                                   &CMyView::GetGlyphMetrics);
    const QByteArray emf = recordMetafile(plan, &f.glyphs, MetafileSetup::Anisotropic, "Zenvok");
    for (auto _ : state) {
        const QImage image = rasteriseMetafile(emf);
        benchmark::DoNotOptimize(image.constBits());
        state.counters["pixels"] = double(image.width()) * image.height();
    }
}

// The PNG export's bitmap at qualities 0 and 400 (ladder D: k = 4 and 10, reduced below 15000 a side).
void BM_RenderBitmap(benchmark::State &state)
{
    Fixture &f = fixture();
    const TargetSize size = ladderD(static_cast<int>(state.range(0)), f.extent.m, f.extent.n);
    for (auto _ : state) {
        const auto plan = planFitted(f.page, LetterSet::Page, f.bounds, {size}, &CMyView::GetGlyphMetrics);
        const QImage image = renderBitmap(plan, &f.glyphs, truncatePixels(size.width), truncatePixels(size.height));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["width"] = truncatePixels(size.width);
    state.counters["height"] = truncatePixels(size.height);
}

BENCHMARK(BM_RecordMetafile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasteriseMetafile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderBitmap)->Arg(0)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zenvok::bench::runWithQt<QGuiApplication>(argc, argv);
}
