// Dragging over a big page: the mouse moves of a selection drag and of a
// rubber band on a page of 4,000 letters drawn from EMF glyph images, each
// move followed by the repaint that its exclusive-or feedback asks for, and
// the release that commits a drag of a quarter of the page.
#include "bench/bench_glyphs.h"
#include "bench/bench_page.h"
#include "bench/bench_qt_main.h"
#include "model/my_doc.h"
#include "platform/settings.h"
#include "view/my_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLetters = 4000;
constexpr int kGlyphKinds = 20;

// 4,000 letters of 20 x 16 units in rows across the page, five to a word.
Page bigPage()
{
    Page page;
    for (int i = 0; i < kLetters; ++i) {
        Letter &letter = zenvok::bench::appendLetter(page, i, kGlyphKinds);
        letter.m_nWordIndex = static_cast<int32_t>(page.size() - 1);
        letter.m_nIndexInWord = static_cast<int32_t>(page.back()->m_arLetters.size() - 1);
        letter.m_fX = 10.0f + static_cast<float>((i % 80) * 17);
        letter.m_fY = 10.0f + static_cast<float>((i / 80) * 15);
        letter.m_fScale = 0.04f;
        letter.m_metrics.m_width = 20.0f;
        letter.m_metrics.m_height = 16.0f;
    }
    return page;
}

void send(CMyView &view, QEvent::Type type, QPoint pos, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(view.viewport()->mapToGlobal(pos)), button, held, {});
    QApplication::sendEvent(view.viewport(), &event);
}

struct DragSetup {
    DragSetup()
    {
        zenvok::Settings::useFile(dir.filePath("zenvok.ini"));
        view.resize(1400, 800);
        view.OnInitialUpdate();
        view.page() = bigPage();
        view.show();
        for (int i = 0; i < 3; ++i) // the first draws size the page
            view.viewport()->repaint();
        QApplication::processEvents();
    }
    QTemporaryDir dir;
    zenvok::bench::GlyphFrame frame{kGlyphKinds, zenvok::bench::GlyphDot::None};
    CMyDoc doc;
    CMyView view{&doc, &frame};
};

// One mouse move and the repaint it causes, to and fro by 20 pixels.
void moves(benchmark::State &state, DragSetup &setup)
{
    int i = 0;
    for (auto _ : state) {
        const QPoint to(700 + (i++ % 2 ? 20 : -20), 400);
        send(setup.view, QEvent::MouseMove, to, Qt::LeftButton);
        QApplication::processEvents();
    }
}

void BM_SelectionDragMove(benchmark::State &state)
{
    DragSetup setup;
    setup.view.OnSelectAll();
    send(setup.view, QEvent::MouseButtonPress, QPoint(700, 400), Qt::LeftButton);
    moves(state, setup);
    send(setup.view, QEvent::MouseButtonRelease, QPoint(700, 400), Qt::NoButton);
    state.counters["letters"] = kLetters;
}

void BM_RubberBandMove(benchmark::State &state)
{
    DragSetup setup;
    send(setup.view, QEvent::MouseButtonPress, QPoint(5 + 17 * 40, 8), Qt::LeftButton); // between letters
    moves(state, setup);
    send(setup.view, QEvent::MouseButtonRelease, QPoint(700, 400), Qt::NoButton);
    state.counters["letters"] = kLetters;
}

void BM_SelectionDragCommit(benchmark::State &state)
{
    DragSetup setup;
    setup.view.OnSelectAll();
    for (auto _ : state) {
        send(setup.view, QEvent::MouseButtonPress, QPoint(700, 400), Qt::LeftButton);
        send(setup.view, QEvent::MouseMove, QPoint(710, 405), Qt::LeftButton);
        send(setup.view, QEvent::MouseButtonRelease, QPoint(710, 405), Qt::NoButton);
        send(setup.view, QEvent::MouseMove, QPoint(710, 406), Qt::NoButton);
        QApplication::processEvents();
    }
    state.counters["letters"] = kLetters;
    state.counters["snapshots"] = setup.view.UndoDepth();
}

BENCHMARK(BM_SelectionDragMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubberBandMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionDragCommit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zenvok::bench::runWithQt<QApplication>(argc, argv);
}
