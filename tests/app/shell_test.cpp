// What the main frame shares and shows around the documents: the image table,
// the document menu of the tab row, the windows dialog, Help, and closing the
// whole program with unsaved work.
#include "test_support/app_fixture.h"

#include "app/text_entry_dialog.h"
#include "app/resource_ids.h"
#include "app/windows_manager_dlg.h"
#include "model/my_doc.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

using namespace zenvok::app;

namespace {

// Receives the URLs that the program hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL received, in order of arrival.
    QList<QUrl> urls;
public slots:
    // This must stay a slot, because setUrlHandler calls it by the name "open"; that needs
    // Q_OBJECT and the moc file included at the end.
    void open(const QUrl &url) { urls << url; }
};

} // namespace

TEST_F(AppTest, ImageTableHoldsEveryGlyphAndSymbolAfterStartUp)
{
    // No glyph folders here: every entry is there, none of them loaded.
    CMainFrame *frame = start(1);
    // Even without glyph folders the table holds 3525 entries, so its size does not depend on
    // which drawings load.
    EXPECT_EQ(frame->m_mapImages.size(), 3525u);
    for (GlyphId symbol : {10001, 10016, 10031, 10046})
        EXPECT_TRUE(frame->m_mapImages.contains(symbol)) << symbol;
    // 10017 lies between the listed symbols but is absent, so the symbol ids are not one
    // continuous run.
    EXPECT_FALSE(frame->m_mapImages.contains(10017));
    const zenvok::GlyphImage *first = frame->m_mapImages.find(1);
    // Either outcome is accepted: no entry at all, or an entry whose drawing never loaded.
    EXPECT_TRUE(first == nullptr || !first->isLoaded()); // a failed drawing draws nothing
}

TEST_F(AppTest, TabRowMenuListsTheOpenDocuments)
{
    CMainFrame *frame = start(3);
    theApp.OnFileNew();
    auto *button = frame->MdiArea()->findChild<QToolButton *>(QStringLiteral("documentsButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    // The menu is filled on aboutToShow, so the signal is emitted by hand to build its actions
    // without opening the menu.
    emit button->menu()->aboutToShow();
    QStringList titles;
    for (QAction *action : button->menu()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Qarvel1", "Qarvel2"}));
    // Choosing the first entry activates Qarvel1, although Qarvel2, made last, was the active one.
    button->menu()->actions().first()->trigger();
    EXPECT_EQ(frame->ActiveChild()->DocumentTitle(), QStringLiteral("Qarvel1"));

    for (CChildFrame *child : frame->ChildFrames())
        child->close();
    // Pending events are processed so the closes take effect before the button is checked; with no
    // documents open it hides.
    QApplication::processEvents();
    EXPECT_FALSE(button->isVisible());
}

TEST_F(AppTest, WindowsDialogActivatesADocument)
{
    CMainFrame *frame = start(3);
    theApp.OnFileNew();
    ASSERT_EQ(frame->ActiveChild()->DocumentTitle(), QStringLiteral("Qarvel2"));
    QStringList listed;
    // The handler runs once the windows dialog is up: it records the listed titles, selects the
    // first row and presses Activate.
    onNextModal([&](QWidget *modal) {
        auto *list = modal->findChild<QListWidget *>();
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        list->setCurrentRow(0);
        for (QPushButton *button : modal->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("&Activate"))
                button->click();
    });
    // The dialog runs modally inside this call, so the handler has filled listed by the time it
    // returns.
    frame->OnWindowManager();
    EXPECT_EQ(listed, (QStringList{"Qarvel1", "Qarvel2"}));
    EXPECT_EQ(frame->ActiveChild()->DocumentTitle(), QStringLiteral("Qarvel1"));
}

TEST_F(AppTest, HelpOpensTheManualOfTheCurrentFolderThroughTheDesktop)
{
    UrlCatcher catcher;
    // File URLs go to the catcher instead of the desktop, so opening the manual can be observed
    // without starting a viewer.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    CMainFrame *frame = start(1);
    frame->Router().execute(ID_HELP_PDF);
    EXPECT_TRUE(catcher.urls.isEmpty()); // no manual here: nothing happens

    QFile manual(path(QStringLiteral("Help_Zenvok.pdf")));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    // A header line is enough for the file to exist and be handed on.
    manual.write("%PDF-1.4\n");
    manual.close();
    frame->Router().execute(ID_HELP_PDF);
    // The handler is removed before the asserts below, so an early return cannot leave it pointing
    // at the local catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(QFileInfo(manual.fileName()).absoluteFilePath()));
}

TEST_F(AppTest, ClosingTheProgramAsksForEachModifiedDocument)
{
    CMainFrame *frame = start(3);
    frame->activeDocument()->SetModifiedFlag(true);
    QString question;
    // Cancel in the save prompt makes close() return false and keeps the one document open.
    onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        question = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(question, QStringLiteral("Save changes to Qarvel1?"));
    EXPECT_EQ(frame->ChildFrames().size(), 1);

    // No discards the change, so the second close succeeds.
    onNextModal([](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->button(QMessageBox::No)->click(); });
    EXPECT_TRUE(frame->close());
}

TEST_F(AppTest, SavingThroughTheClosePromptNamesTheDocument)
{
    CMainFrame *frame = start(3);
    frame->activeDocument()->SetModifiedFlag(true);
    const QString target = path(QStringLiteral("prompted.znvk"));
    // The file dialog only opens after Yes is clicked, so its handler is registered from inside
    // the message box handler.
    onNextModal([&](QWidget *modal) {
        qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Yes)->click();
        onNextModal([&](QWidget *next) {
            auto *dialog = qobject_cast<QFileDialog *>(next);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(target);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    });
    frame->ActiveChild()->close();
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_TRUE(frame->ChildFrames().isEmpty());
    // Saving through the prompt puts the chosen path at the head of the recent files.
    EXPECT_EQ(theApp.RecentFiles().value(0), target);
}

TEST_F(AppTest, ClipboardWordsGoWithTheFrame)
{
    CMainFrame *frame = start(1);
    // Three words of four letters each, owned by the frame's clipboard through unique_ptr.
    for (int w = 0; w < 3; ++w) {
        auto word = std::make_unique<Word>();
        for (int l = 0; l < 4; ++l)
            word->m_arLetters.push_back(std::make_unique<Letter>());
        frame->m_arClipboard.push_back(std::move(word));
    }
    // Released with the frame: the sanitizer build reports any word or letter left behind.
    theApp.ExitInstance();
    // ExitInstance tears the frame down, so no main frame remains.
    EXPECT_EQ(theApp.MainFrame(), nullptr);
}

TEST_F(AppTest, RecentFilesAppearInTheFileMenu)
{
    CMyDoc document;
    // A default document is written first so there is a real file to open.
    ASSERT_TRUE(document.WritePageTo(path(QStringLiteral("one.znvk"))));
    CMainFrame *frame = start(1);
    ASSERT_NE(theApp.OpenDocumentFile(path(QStringLiteral("one.znvk"))), nullptr);
    QStringList items;
    for (QAction *top : frame->m_wndMenuBar->actions())
        if (top->text() == QStringLiteral("&File"))
            for (QAction *item : top->menu()->actions())
                items << item->text();
    // The recent entry's label is its number with an accelerator, followed by the path in native
    // separators.
    const QString entry = QStringLiteral("&1 ") + QDir::toNativeSeparators(path(QStringLiteral("one.znvk")));
    EXPECT_TRUE(items.contains(entry)) << items.join(QLatin1Char('|')).toStdString();
    // No placeholder entry is left once a real recent file exists.
    EXPECT_FALSE(items.contains(QStringLiteral("Recent File")));

    // Choosing the entry brings the open document forward rather than opening it twice.
    theApp.OnFileNew();
    for (QAction *top : frame->m_wndMenuBar->actions())
        if (top->text() == QStringLiteral("&File"))
            for (QAction *item : top->menu()->actions())
                if (item->text() == entry)
                    item->trigger();
    // There are still two documents, because the recent entry brought one.znvk forward instead of
    // opening a third.
    EXPECT_EQ(frame->ChildFrames().size(), 2);
    EXPECT_EQ(frame->ActiveChild()->DocumentTitle(), QStringLiteral("one.znvk"));
}

#include "shell_test.moc"
