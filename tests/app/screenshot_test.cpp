// Screenshots of the running program with Persian typed in two pens. It runs
// when ZENVOK_GLYPH_DIR names a folder with the glyph drawings (as
// scripts/screenshots.sh arranges, under a virtual X display) and writes PNG
// files into ZENVOK_SCREENSHOT_DIR (default: <build>/screenshots).
#include "test_support/app_fixture.h"

#include "app/text_entry_dialog.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

void typeWithPen(CMyView *view, QPoint at, const QString &text, int pen)
{
    AppTest::onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TextEntryDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->m_comboPen->setCurrentIndex(pen);
        dialog->textEdit()->setPlainText(text);
        QTest::qWait(150); // let the dialog be seen on the display
        dialog->accept();
    });
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
}

// Share of pixels in the rectangle that differ clearly from its corner colour.
double inkShare(const QImage &image, const QRect &area)
{
    const QColor paper = image.pixelColor(area.topLeft());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - paper.red()) + std::abs(c.green() - paper.green()) +
                    std::abs(c.blue() - paper.blue()) > 150)
                ++ink;
        }
    return static_cast<double>(ink) / (area.width() * area.height());
}

} // namespace

TEST_F(AppTest, ScreenshotsWithTwoPens)
{
    const QString glyphs = qEnvironmentVariable("ZENVOK_GLYPH_DIR");
    if (glyphs.isEmpty())
        GTEST_SKIP() << "ZENVOK_GLYPH_DIR is not set (scripts/screenshots.sh sets it)";
    ASSERT_TRUE(QDir(glyphs).exists(QStringLiteral("font001"))) << glyphs.toStdString();
    QDir::setCurrent(glyphs);
    QString out = qEnvironmentVariable("ZENVOK_SCREENSHOT_DIR");
    if (out.isEmpty())
        out = QStringLiteral(ZENVOK_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(out));

    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    ASSERT_NE(view, nullptr);
    QTest::qWait(300);

    CMainFrame::SelectScaleComboItem(1); // "20"
    const int right = view->viewport()->width() - 60;
    typeWithPen(view, QPoint(right, 175), QStringLiteral("بنام خداوند جان و خرد"), 0);
    CMainFrame::SelectScaleComboItem(0); // "10"
    typeWithPen(view, QPoint(right, 390), QStringLiteral("کزین برتر اندیشه برنگذرد"), 9);
    ASSERT_GE(view->page().size(), 8u);
    view->viewport()->repaint();
    QTest::qWait(300);

    QScreen *screen = QGuiApplication::primaryScreen();
    QImage shot = screen->grabWindow(0).toImage();
    if (shot.isNull() || QGuiApplication::platformName() == QStringLiteral("offscreen"))
        shot = frame->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(out + QStringLiteral("/zenvok-two-pens.png")));

    const QImage page = view->viewport()->grab().toImage();
    EXPECT_TRUE(page.save(out + QStringLiteral("/zenvok-page.png")));
    // Both lines are inked.
    const int w = page.width();
    EXPECT_GT(inkShare(page, QRect(w / 4, 100, w * 3 / 4 - 10, 150)), 0.01);
    EXPECT_GT(inkShare(page, QRect(w / 4, 320, w * 3 / 4 - 10, 150)), 0.01);

    // The text dialog over the page, as the user meets it.
    AppTest::onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TextEntryDialog *>(modal);
        if (dialog) {
            dialog->textEdit()->setPlainText(QStringLiteral("سخن"));
            QTest::qWait(200);
            QImage withDialog = screen->grabWindow(0).toImage();
            if (withDialog.isNull() || QGuiApplication::platformName() == QStringLiteral("offscreen"))
                withDialog = dialog->grab().toImage();
            withDialog.save(out + QStringLiteral("/zenvok-text-dialog.png"));
        }
        modal->close();
    });
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(right - 300, 500));
}
