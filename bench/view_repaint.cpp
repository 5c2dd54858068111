// A full repaint of the editing view holding a page of 2,000 letters drawn
// from EMF glyph images, at zoom 1 and at zoom 4, through the view's own
// paint path (grid, glyphs, secondary glyphs and markers).
#include "bench/bench_glyphs.h"
#include "bench/bench_page.h"
#include "bench/bench_qt_main.h"
#include "model/my_doc.h"
#include "platform/settings.h"
#include "view/my_view.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLetters = 2000;
constexpr int kGlyphKinds = 40;

// 2,000 letters in lines across a 1400 x 800 page, every third with dots,
// some selected and some with alternative shapes.
Page benchPage()
{
    Page page;
    for (int i = 0; i < kLetters; ++i) {
        Letter &letter = zenvok::bench::appendLetter(page, i, kGlyphKinds);
        letter.m_fX = 20.0f + static_cast<float>((i % 50) * 27);
        letter.m_fY = 20.0f + static_cast<float>((i / 50) * 19);
        letter.m_fScale = 0.04f;
        letter.m_metrics = CMyView::GetGlyphMetrics(letter.m_nGlyph, 0.04f);
        letter.m_metrics.m_width = 30.0f;
        letter.m_metrics.m_height = 24.0f;
        letter.m_bSelected = i % 7 == 0;
        letter.m_bHasAlternates = i % 4 == 0;
        zenvok::bench::dotEveryThird(letter, i, kGlyphKinds);
    }
    return page;
}

void repaint(benchmark::State &state, float zoom)
{
    QTemporaryDir dir;
    zenvok::Settings::useFile(dir.filePath("zenvok.ini"));
    zenvok::bench::GlyphFrame frame(kGlyphKinds, zenvok::bench::GlyphDot::Above);
    CMyDoc doc;
    CMyView view(&doc, &frame);
    view.resize(1200, 800);
    view.OnInitialUpdate();
    view.m_arWords = benchPage();
    view.m_bShowChangeables = true;
    QImage target(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 3; ++i) // the first draws size the page
        view.viewport()->render(&target);
    if (zoom != 1.0f) {
        const QPoint centre(700, 400);
        view.ZoomInAt(&centre, zoom);
    }
    if (qEnvironmentVariableIsSet("ZENVOK_BENCH_SNAPSHOT"))
        target.save(qEnvironmentVariable("ZENVOK_BENCH_SNAPSHOT") + QString::number(zoom) + ".png");
    for (auto _ : state) {
        view.viewport()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["letters"] = kLetters;
    state.counters["zoom"] = view.m_fZoom;
}

void BM_RepaintZoom1(benchmark::State &state)
{
    repaint(state, 1.0f);
}
void BM_RepaintZoom4(benchmark::State &state)
{
    repaint(state, 4.0f);
}

BENCHMARK(BM_RepaintZoom1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintZoom4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zenvok::bench::runWithQt<QApplication>(argc, argv);
}
