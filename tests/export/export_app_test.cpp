// The File menu's exports in the running program: the menu item runs the
// command, the platform's save dialog is answered, and the file appears at
// the chosen path, or nowhere when the dialog is cancelled.
#include "test_support/app_fixture.h"
#include "test_support/view_fixture.h"

#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction *menuItem(CMainFrame *frame, const QString &text)
{
    for (QAction *top : frame->menuBar()->actions())
        if (QMenu *menu = top->menu()) {
            emit menu->aboutToShow(); // the router updates the items before a menu shows
            for (QAction *item : menu->actions())
                if (item->text().remove(QLatin1Char('&')).trimmed() == text)
                    return item;
        }
    return nullptr;
}

// Keeps the export folder inside the test's own folder.
struct HomeInside {
    explicit HomeInside(const QString &home) : m_old(qgetenv("HOME")) { qputenv("HOME", home.toLocal8Bit()); }
    ~HomeInside() { qputenv("HOME", m_old); }
    QByteArray m_old;
};

} // namespace

TEST_F(AppTest, FileMenuExportPngWritesTheChosenFile)
{
    HomeInside home(m_dir.path());
    CMainFrame *frame = start(3);
    ASSERT_NE(frame, nullptr);
    CMyView *view = frame->activeView();
    ASSERT_NE(view, nullptr);
    viewtest::typeWord(*view, 100, 100); // 40 x 30: at quality 400 the PNG is 1200 x 900

    QAction *exportPng = menuItem(frame, QStringLiteral("Export PNG"));
    ASSERT_NE(exportPng, nullptr);
    EXPECT_TRUE(exportPng->isEnabled());
    const QString chosen = path(QStringLiteral("page.png"));
    onNextModal([chosen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("png"));
        dialog->selectFile(chosen);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, reached through the public base
    });
    exportPng->trigger();
    const QImage png(chosen);
    EXPECT_EQ(png.size(), QSize(1200, 900));
    EXPECT_TRUE(QFileInfo(QDir(m_dir.path()).filePath(QStringLiteral("ZenvokExport"))).isDir());
}

TEST_F(AppTest, FileMenuExportEmfCancelledWritesNothing)
{
    HomeInside home(m_dir.path());
    CMainFrame *frame = start(3);
    ASSERT_NE(frame, nullptr);
    CMyView *view = frame->activeView();
    ASSERT_NE(view, nullptr);
    viewtest::typeWord(*view, 100, 100);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QAction *exportEmf = menuItem(frame, QStringLiteral("Export EMF"));
    ASSERT_NE(exportEmf, nullptr);
    onNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    exportEmf->trigger();
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}
