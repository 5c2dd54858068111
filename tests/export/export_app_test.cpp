// The File menu's exports in the running program: the menu item runs the
// command, the platform's save dialog is answered, and the file appears at
// the chosen path, or nowhere when the dialog is cancelled.
#include "test_support/app_fixture.h"
#include "test_support/view_fixture.h"

#include "test_support/catalogue_tree.h"
#include "test_support/fake_converter.h"
#include "view/view_commands.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QProgressDialog>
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

// Puts a folder first on the PATH, where the program looks for convert.
struct PathFirst {
    explicit PathFirst(const QString &folder) : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", folder.toLocal8Bit() + ':' + m_old);
    }
    ~PathFirst() { qputenv("PATH", m_old); }
    QByteArray m_old;
};

// A click on the window at a point of the view, as the window system delivers it.
void clickOnWindow(CMyView *view, QPoint at)
{
    QWidget *window = view->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, view->viewport()->mapTo(window, at));
}

} // namespace

TEST_F(AppTest, FileMenuExportPngWritesTheChosenFile)
{
    HomeInside home(m_dir.path());
    CMainFrame *frame = start(3);
    ASSERT_NE(frame, nullptr);
    CMyView *view = frame->ActiveView();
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
    CMyView *view = frame->ActiveView();
    ASSERT_NE(view, nullptr);
    viewtest::typeWord(*view, 100, 100);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QAction *exportEmf = menuItem(frame, QStringLiteral("Export EMF"));
    ASSERT_NE(exportEmf, nullptr);
    onNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    exportEmf->trigger();
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// While the converter runs, the window goes on (its event loop), a modal
// progress dialog keeps the page from being edited, and its Cancel ends the
// converter and everything it started, leaving the chosen file as it was.
TEST_F(AppTest, ConverterRunsBehindAProgressDialogWhoseCancelStopsIt)
{
    HomeInside home(m_dir.path());
    QTemporaryDir pids;
    exporttest::FakeConverter slow(exporttest::FakeConverter::hangsWithAChild(pids.path())); // named "convert"
    PathFirst first(slow.folder());
    zenvok::test::writeCatalogueTree(m_dir.path()); // glyph drawings, so the page has something to export
    CMainFrame *frame = start(3);
    ASSERT_NE(frame, nullptr);
    CMyView *view = frame->ActiveView();
    ASSERT_NE(view, nullptr);
    viewtest::typeWord(*view, 100, 100);
    const QPoint onLetter(120, 115);
    const QString chosen = path(QStringLiteral("page.pdf"));
    {
        QFile keep(chosen);
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("keep me");
    }

    bool sawProgress = false;
    bool selectedMeanwhile = true;
    QList<qint64> started;
    onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setOption(QFileDialog::DontConfirmOverwrite); // as if the user had said yes to replacing it
        dialog->selectFile(chosen);
        static_cast<QDialog *>(dialog)->accept();
        onNextModal([&](QWidget *next) {
            auto *progress = qobject_cast<QProgressDialog *>(next);
            if (!progress) {
                ADD_FAILURE() << "not the progress dialog: " << next->metaObject()->className();
                static_cast<QDialog *>(next)->reject();
                return;
            }
            sawProgress = true;
            QElapsedTimer clock;
            clock.start();
            while (!exporttest::FakeConverter::hanging(pids.path()) && clock.elapsed() < 10000)
                QTest::qWait(20);
            started = exporttest::FakeConverter::pidsIn(pids.path());
            clickOnWindow(view, onLetter);
            selectedMeanwhile = view->page()[0]->m_arLetters[0]->m_bSelected;
            auto *cancel = progress->findChild<QAbstractButton *>();
            ASSERT_NE(cancel, nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
    });
    const auto *exportPdf = view->Commands().handler(zenvok::view::cmd::ExportPdf);
    ASSERT_NE(exportPdf, nullptr);
    (*exportPdf)();

    EXPECT_TRUE(sawProgress);
    EXPECT_FALSE(selectedMeanwhile);
    ASSERT_EQ(started.size(), 2);
    EXPECT_TRUE(exporttest::FakeConverter::allEnd(started));
    QFile kept(chosen);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // no message after a cancel
    // Once the dialog is gone, the same click reaches the page.
    clickOnWindow(view, onLetter);
    EXPECT_TRUE(view->page()[0]->m_arLetters[0]->m_bSelected);
}
