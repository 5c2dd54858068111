// A full repaint of the editing view showing a real typeset page: Persian
// verse set with pen 1 from the real glyph set, 2,000 and 20,000 letters
// filling a 1200 x 800 page, at zoom 1 and zoom 4. Beside it, in the same
// run, Qt draws the same lines of text with the pen's own font file at the
// same size and place (QPainter::drawText, which shapes the text on every
// call), and draws the same lines shaped beforehand (QPainter::drawGlyphRun,
// Qt's glyph cache alone); `vs_qt` and `vs_qt_runs` are the ratios.
#include "bench/bench_anchor.h"
#include "bench/bench_qt_main.h"
#include "bench/bench_real_glyphs.h"
#include "model/my_doc.h"
#include "platform/settings.h"
#include "test_support/fake_typeset_host.h"
#include "tools/glyphgen/pen_faces.h"
#include "typeset/typeset_text.h"
#include "view/my_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QGlyphRun>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPen = 0;
constexpr QSize kClient(1200, 800);
constexpr float kMargin = 10.0f;
constexpr float kAlefUnits = 3833.0f; // an alone alef's height in metrics units at word size 1

const std::u16string kVerse[] = {
    u"بنی آدم اعضای یکدیگرند که در آفرینش ز یک گوهرند",
    u"چو عضوی به درد آورد روزگار دگر عضوها را نماند قرار",
    u"تو کز محنت دیگران بی غمی نشاید که نامت نهند آدمی",
    u"صبا به لطف بگو آن غزال رعنا را که سر به کوه و بیابان تو داده‌ای ما را",
    u"الا یا ایها الساقی ادر کاسا و ناولها که عشق آسان نمود اول ولی افتاد مشکلها",
    u"بنام خداوند جان و خرد کزین برتر اندیشه برنگذرد",
};

// The typesetter at a fixed word size, whatever the toolbar says.
class SizedHost : public FakeTypesetHost {
public:
    explicit SizedHost(float scale) { m_scale = scale; }
    void updateScaleFromToolbar() override {}
};

struct TextLine {
    QString text;
    float right = 0;   // where the line starts (right to left)
    float width = 0;   // the typeset line's width
    float baseline = 0;
};

struct TypesetPage {
    Page page;
    std::vector<TextLine> lines;
    int letters = 0;
    float lineHeight = 0;
};

int letterCount(const Page &page, size_t fromWord)
{
    int n = 0;
    for (size_t w = fromWord; w < page.size(); ++w)
        n += int(page[w]->m_arLetters.size());
    return n;
}

float leftmost(const Page &page, size_t fromWord)
{
    float left = 1e9f;
    for (size_t w = fromWord; w < page.size(); ++w)
        for (const auto &l : page[w]->m_arLetters)
            left = std::min(left, l->m_fX);
    return left;
}

// `letters` letters of verse, word by word into lines that fill the client
// width, at word size `scale`.
TypesetPage typesetPage(int letters, float scale)
{
    SizedHost host(scale);
    TypesetPage out;
    out.lineHeight = 2.4f * kAlefUnits * scale;
    const float right = float(kClient.width()) - kMargin;
    TextLine line{QString(), right, 0, kMargin + 1.6f * kAlefUnits * scale};
    host.m_insertX = right;
    host.m_insertY = line.baseline;
    size_t word = 0;
    while (out.letters < letters) {
        const std::u16string &verse = kVerse[(word / 40) % std::size(kVerse)];
        // The word'th word of the verses, in turn.
        std::vector<std::u16string> words;
        for (size_t at = 0; at <= verse.size();) {
            const size_t space = std::min(verse.find(u' ', at), verse.size());
            words.push_back(verse.substr(at, space - at));
            at = space + 1;
        }
        const std::u16string &text = words[word % words.size()];
        const size_t before = host.m_page.size();
        zenvok::typeset::TypesetText(host, text, kPen);
        if (leftmost(host.m_page, before) < kMargin && !line.text.isEmpty()) {
            host.m_page.resize(before); // does not fit: a new line
            out.lines.push_back(line);
            line = TextLine{QString(), right, 0, line.baseline + out.lineHeight};
            host.m_insertX = right;
            host.m_insertY = line.baseline;
            continue;
        }
        out.letters += letterCount(host.m_page, before);
        line.text += (line.text.isEmpty() ? QString() : QStringLiteral(" ")) + QString::fromStdU16String(text);
        line.width = right - leftmost(host.m_page, before);
        ++word;
    }
    out.lines.push_back(line);
    out.page = std::move(host.m_page);
    return out;
}

// The word size at which `letters` letters fill the client area's height.
TypesetPage pageOf(int letters)
{
    float scale = 0.01f;
    TypesetPage page = typesetPage(letters, scale);
    for (int round = 0; round < 4; ++round) {
        const float used = page.lines.back().baseline + page.lineHeight;
        scale *= std::sqrt(float(kClient.height() - 2 * kMargin) / used) * (round == 3 ? 0.98f : 1.0f);
        page = typesetPage(letters, scale);
    }
    return page;
}

// The pen's font at the pixel size that gives the typeset lines' width.
QFont penFont(const TypesetPage &page)
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(zenvok::glyphgen::penFace(kPen).file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }();
    QFont font(family);
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    double typeset = 0, qt = 0;
    for (const TextLine &line : page.lines) {
        typeset += line.width;
        qt += metrics.horizontalAdvance(line.text);
    }
    font.setPixelSize(std::max(1, int(std::lround(100 * typeset / qt))));
    return font;
}

// Qt drawing the page's lines through the view's own mapping; lines wholly
// off the client area are left out, as the view leaves such letters out.
void drawWithQt(QImage &target, const TypesetPage &page, const QFont &font, const CMyView &view)
{
    const zenvok::view::ZoomAxis x = view.AxisX(), y = view.AxisY();
    const QTransform mapping(double(x.zoomed) / x.base, 0, 0, double(y.zoomed) / y.base, -x.scroll, -y.scroll);
    const QFontMetricsF metrics(font);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setTransform(mapping);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF visible = mapping.inverted().mapRect(QRectF(target.rect()));
    for (const TextLine &line : page.lines) {
        if (line.baseline - page.lineHeight > visible.bottom() || line.baseline + page.lineHeight < visible.top())
            continue;
        painter.drawText(QPointF(line.right - metrics.horizontalAdvance(line.text), line.baseline), line.text);
    }
}

// The lines shaped once, as glyph runs placed on the page.
struct ShapedLine {
    QPointF at;
    float baseline = 0;
    QList<QGlyphRun> runs;
};

std::vector<ShapedLine> shapeLines(const TypesetPage &page, const QFont &font)
{
    std::vector<ShapedLine> shaped;
    const QFontMetricsF metrics(font);
    for (const TextLine &line : page.lines) {
        QTextLayout layout(line.text, font);
        layout.beginLayout();
        QTextLine text = layout.createLine();
        text.setLineWidth(1e6);
        layout.endLayout();
        const QPointF at(line.right - metrics.horizontalAdvance(line.text), line.baseline - text.ascent());
        shaped.push_back(ShapedLine{at, line.baseline, layout.glyphRuns()});
    }
    return shaped;
}

// The shaped lines drawn through the view's mapping, lines off the client area left out.
void drawRunsWithQt(QImage &target, const TypesetPage &page, const std::vector<ShapedLine> &lines, const CMyView &view)
{
    const zenvok::view::ZoomAxis x = view.AxisX(), y = view.AxisY();
    const QTransform mapping(double(x.zoomed) / x.base, 0, 0, double(y.zoomed) / y.base, -x.scroll, -y.scroll);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setTransform(mapping);
    painter.setPen(Qt::black);
    const QRectF visible = mapping.inverted().mapRect(QRectF(target.rect()));
    for (const ShapedLine &line : lines) {
        if (line.baseline - page.lineHeight > visible.bottom() || line.baseline + page.lineHeight < visible.top())
            continue;
        for (const QGlyphRun &run : line.runs)
            painter.drawGlyphRun(line.at, run);
    }
}

struct Scene {
    QTemporaryDir dir;
    zenvok::bench::RealGlyphFrame frame;
    CMyDoc doc;
    CMyView view{&doc, &frame};
    TypesetPage page;
    QFont font;
    std::vector<ShapedLine> shaped;
    QImage target{kClient, QImage::Format_ARGB32_Premultiplied};

    Scene(int letters, float zoom)
    {
        zenvok::Settings::useFile(dir.filePath("zenvok.ini"));
        view.resize(kClient);
        view.OnInitialUpdate();
        page = pageOf(letters);
        font = penFont(page);
        shaped = shapeLines(page, font);
        view.page() = std::move(page.page);
        for (int i = 0; i < 3; ++i) // the first draws size the page
            view.viewport()->render(&target);
        if (zoom != 1.0f) {
            const QPoint centre(kClient.width() / 2, kClient.height() / 2);
            view.ZoomInAt(&centre, zoom);
        }
        view.viewport()->render(&target);
        if (qEnvironmentVariableIsSet("ZENVOK_BENCH_SNAPSHOT")) {
            const QString base = qEnvironmentVariable("ZENVOK_BENCH_SNAPSHOT") + QString::number(letters) + "_" +
                                 QString::number(zoom);
            target.save(base + ".png");
            QImage qt(kClient, QImage::Format_ARGB32_Premultiplied);
            drawWithQt(qt, page, font, view);
            qt.save(base + "_qt.png");
            drawRunsWithQt(qt, page, shaped, view);
            qt.save(base + "_qt_runs.png");
        }
    }
};

void BM_Repaint(benchmark::State &state)
{
    const int letters = int(state.range(0));
    const float zoom = float(state.range(1));
    Scene scene(letters, zoom);
    QImage qtTarget(kClient, QImage::Format_ARGB32_Premultiplied);
    const double qtMs = zenvok::bench::msPerCall([&] { drawWithQt(qtTarget, scene.page, scene.font, scene.view); });
    const double runsMs = zenvok::bench::msPerCall([&] { drawRunsWithQt(qtTarget, scene.page, scene.shaped, scene.view); });
    QElapsedTimer timer;
    timer.start();
    int64_t repaints = 0;
    for (auto _ : state) {
        scene.view.viewport()->render(&scene.target);
        benchmark::DoNotOptimize(scene.target.constBits());
        ++repaints;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6 / double(std::max<int64_t>(1, repaints));
    state.counters["letters"] = scene.page.letters;
    state.counters["font_px"] = scene.font.pixelSize();
    state.counters["qt_text_ms"] = qtMs;
    state.counters["vs_qt"] = ms / qtMs;
    state.counters["qt_runs_ms"] = runsMs;
    state.counters["vs_qt_runs"] = ms / runsMs;
}

// The first repaints after a zoom, which make every visible glyph's picture
// anew: each iteration zooms in twice as far and back, repainting after both.
// Beside it, Qt draws the shaped lines after the same two zooms (`vs_qt_runs`).
void BM_RepaintsAfterZoom(benchmark::State &state)
{
    Scene scene(int(state.range(0)), 1.0f);
    const QPoint centre(kClient.width() / 2, kClient.height() / 2);
    QImage qtTarget(kClient, QImage::Format_ARGB32_Premultiplied);
    const double runsMs = zenvok::bench::msPerCall([&] {
        scene.view.ZoomInAt(&centre, 2.0f);
        drawRunsWithQt(qtTarget, scene.page, scene.shaped, scene.view);
        scene.view.ZoomOutAt(&centre, 2.0f);
        drawRunsWithQt(qtTarget, scene.page, scene.shaped, scene.view);
    });
    QElapsedTimer timer;
    timer.start();
    int64_t rounds = 0;
    for (auto _ : state) {
        scene.view.ZoomInAt(&centre, 2.0f);
        scene.view.viewport()->render(&scene.target);
        scene.view.ZoomOutAt(&centre, 2.0f);
        scene.view.viewport()->render(&scene.target);
        benchmark::DoNotOptimize(scene.target.constBits());
        ++rounds;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6 / double(std::max<int64_t>(1, rounds));
    state.counters["qt_runs_ms"] = runsMs;
    state.counters["vs_qt_runs"] = ms / runsMs;
}

// Qt drawing the same lines on its own, with `draw`.
template <class Draw>
void qtAlone(benchmark::State &state, Draw draw)
{
    Scene scene(int(state.range(0)), float(state.range(1)));
    QImage target(kClient, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        draw(target, scene);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_QtText(benchmark::State &state)
{
    qtAlone(state, [](QImage &target, const Scene &s) { drawWithQt(target, s.page, s.font, s.view); });
}

// The same lines shaped beforehand, drawn from Qt's glyph cache.
void BM_QtGlyphRuns(benchmark::State &state)
{
    qtAlone(state, [](QImage &target, const Scene &s) { drawRunsWithQt(target, s.page, s.shaped, s.view); });
}

BENCHMARK(BM_Repaint)->ArgNames({"letters", "zoom"})->ArgsProduct({{2000, 20000}, {1, 4}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintsAfterZoom)->ArgNames({"letters"})->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtText)->ArgNames({"letters", "zoom"})->ArgsProduct({{2000, 20000}, {1, 4}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtGlyphRuns)->ArgNames({"letters", "zoom"})->ArgsProduct({{2000, 20000}, {1, 4}})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return zenvok::bench::runWithQt<QApplication>(argc, argv);
}
