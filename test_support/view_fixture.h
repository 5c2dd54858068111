#pragma once
// Shared pieces of the view tests: a main frame stand-in, glyph images that
// fill their rectangle with one colour per glyph, a small metrics table, and a
// view shown on the offscreen platform with its first draws done.
#include "model/my_doc.h"
#include "platform/settings.h"
#include "view/my_view.h"
#include "view/view_frame.h"

#include <QColor>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

namespace viewtest {

// Glyph g fills its rectangle with colours[g]; glyphs without a colour draw nothing.
class SolidGlyphs : public GlyphImageSource {
public:
    void drawGlyph(QPainter &painter, GlyphId glyph, const QRectF &target) const override
    {
        const auto it = colours.find(glyph);
        if (it != colours.end())
            painter.fillRect(target, it->second);
    }
    std::map<GlyphId, QColor> colours;
};

class FakeFrame : public ViewFrame {
public:
    std::optional<int> scaleComboSelection() const override { return selection; }
    const GlyphImageSource *glyphImages() const override { return &images; }
    QSize firstLaunchSize() const override { return remembered; }
    void setFirstLaunchSize(QSize size) override { remembered = size; }
    CMyDoc *activeDocument() const override { return active; }
    Page *clipboard() override { return shared ? shared : &board; }
    void selectScaleItem(int index) override
    {
        if (index >= 0 && index < 9)
            selection = index;
    }

    std::optional<int> selection = 0;
    Page board;
    Page *shared = nullptr; // another frame's clipboard, to share it
    SolidGlyphs images;
    QSize remembered{1, 1};
    CMyDoc *active = nullptr;
};

// Glyphs 0 and up measure 1000 x 500 units times the scale; -1 has the default record.
inline GlyphMetrics fakeMetrics(GlyphId glyph, float scale)
{
    GlyphMetrics m;
    if (glyph >= 0) {
        m.m_width = 1000.0f * scale;
        m.m_height = 500.0f * scale;
    }
    return m;
}

inline std::unique_ptr<Letter> letter(float x, float y, float w, float h, GlyphId glyph = 5)
{
    auto l = std::make_unique<Letter>();
    l->m_nGlyph = glyph;
    l->m_fX = x;
    l->m_fY = y;
    l->m_metrics.m_width = w;
    l->m_metrics.m_height = h;
    l->m_fScale = 0.04f;
    return l;
}

inline std::unique_ptr<Word> word(std::vector<std::unique_ptr<Letter>> letters)
{
    auto w = std::make_unique<Word>();
    for (auto &l : letters)
        w->m_arLetters.push_back(std::move(l));
    return w;
}

// Appends a one-letter word the way a typesetter does and records the change.
inline void typeWord(CMyView &view, float x, float y)
{
    std::vector<std::unique_ptr<Letter>> letters;
    letters.push_back(letter(x, y, 40, 30));
    letters.back()->m_nWordIndex = static_cast<int32_t>(view.page().size());
    letters.back()->m_nIndexInWord = 0;
    view.page().push_back(word(std::move(letters)));
    view.PushUndoSnapshot();
}

// A document, a frame and a shown view of the given window size, set up and
// drawn three times so that its page has its final size.
struct ShownView {
    explicit ShownView(QSize window = QSize(800, 600), QSize remembered = QSize(1200, 900), bool opened = false,
                       Page openedPage = {})
    {
        zenvok::Settings::useFile(settingsDir.filePath("zenvok.ini"));
        frame.remembered = remembered;
        frame.active = &doc;
        if (opened) {
            doc.m_arWords = std::move(openedPage);
            doc.m_bJustOpened = true;
        }
        view = std::make_unique<CMyView>(&doc, &frame);
        view->SetMetricsLookup(&fakeMetrics);
        view->resize(window);
        view->OnInitialUpdate();
        view->show();
        (void)QTest::qWaitForWindowExposed(view.get());
        for (int i = 0; i < 3; ++i)
            (void)grab();
    }
    ~ShownView() { view.reset(); }

    QImage grab() { return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QColor pixel(int x, int y) { return QColor(grab().pixel(x, y)); }

    QTemporaryDir settingsDir;
    CMyDoc doc;
    FakeFrame frame;
    std::unique_ptr<CMyView> view;
};

} // namespace viewtest
