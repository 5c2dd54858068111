// Typing by right click, the word size, saving, reopening and the close prompt,
// through the real main window.
#include "test_support/app_fixture.h"

#include "app/text_entry_dialog.h"
#include "app/resource_ids.h"
#include "model/my_doc.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QPlainTextEdit>

using namespace zenvok::app;

namespace {

// Three Persian words separated by spaces, reused by several cases.
const QString kText = QStringLiteral("سلام بر تو");

// The outcome of one right click: where the dialog appeared, and whether a text dialog opened at
// all.
struct Typed {
    QPoint dialogTopCentre;
    // Stays false when no modal appeared, or when the modal that appeared was not a
    // TextEntryDialog.
    bool opened = false;
};

// Right-clicks the view at `at`, types `text` with the pen of list index `pen`
// (or leaves the list alone for -1) and confirms.
Typed typeAt(CMyView *view, QPoint at, const QString &text, int pen)
{
    Typed result;
    // The handler is registered before the click, because the click blocks inside the dialog until
    // the handler accepts it.
    AppTest::onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TextEntryDialog *>(modal);
        // Any other modal is closed so the click cannot hang the run.
        if (!dialog) {
            modal->close();
            return;
        }
        result.opened = true;
        const QRect frame = dialog->frameGeometry();
        // The top centre of the dialog's frame in screen coordinates, compared later with the
        // click point.
        result.dialogTopCentre = QPoint(frame.left() + frame.width() / 2, frame.top());
        if (pen >= 0)
            dialog->m_comboPen->setCurrentIndex(pen);
        dialog->textEdit()->setPlainText(text);
        dialog->accept();
    });
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    return result;
}

} // namespace

TEST_F(AppTest, RightClickTypesWithPenOneAndPenTen)
{
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    ASSERT_NE(view, nullptr);
    // The undo depth before typing; each accepted entry should add exactly one step.
    const int undoBefore = view->UndoDepth();

    const QPoint click(400, 150);
    const Typed first = typeAt(view, click, kText, 0);
    ASSERT_TRUE(first.opened);
    const QPoint screen = view->viewport()->mapToGlobal(click);
    // The dialog's top edge sits on the click and the dialog is centred on it; halving the frame
    // width may round, so x may be off by one.
    EXPECT_EQ(first.dialogTopCentre.y(), screen.y());
    EXPECT_LE(std::abs(first.dialogTopCentre.x() - screen.x()), 1);

    ASSERT_FALSE(view->page().empty());
    const size_t wordsAfterFirst = view->page().size();
    for (const auto &word : view->page())
        for (const auto &letter : word->m_arLetters) {
            EXPECT_EQ(letter->m_nPen, 0);
            // Spaces get no glyph check; every other letter typed with pen index 0 must have a
            // glyph from 1 to 2179.
            if (letter->m_nChar != u' ') {
                EXPECT_TRUE(letter->m_nGlyph >= 1 && letter->m_nGlyph <= 2179) << letter->m_nGlyph;
            }
        }
    EXPECT_EQ(view->UndoDepth(), undoBefore + 1);
    // The chosen pen index and the typed text are both stored in the settings.
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("font_name"), QStringLiteral("Font_n"), -1), 0);
    EXPECT_EQ(zenvok::Settings::GetProfileString(QStringLiteral("last_typebox_value"), QStringLiteral("typebox_value")),
              kText);

    const Typed tenth = typeAt(view, QPoint(400, 300), kText, 9);
    ASSERT_TRUE(tenth.opened);
    // The second text is added after the first text's words, so only the words from
    // wordsAfterFirst on are checked.
    ASSERT_GT(view->page().size(), wordsAfterFirst);
    for (size_t w = wordsAfterFirst; w < view->page().size(); ++w)
        for (const auto &letter : view->page()[w]->m_arLetters) {
            EXPECT_EQ(letter->m_nPen, 9);
            // Letters with no glyph (-1) are skipped; the rest, typed with pen index 9, must lie
            // between 3000 and 4333.
            if (letter->m_nGlyph != -1) {
                EXPECT_TRUE(letter->m_nGlyph >= 3000 && letter->m_nGlyph <= 4333) << letter->m_nGlyph;
            }
        }
    EXPECT_EQ(view->UndoDepth(), undoBefore + 2);
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("font_name"), QStringLiteral("Font_n"), -1), 9);
    // Pen index 9 is stored under a second key as well.
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("font_id"), QStringLiteral("Font_q"), -1), 9);
}

TEST_F(AppTest, DialogOpensWithTheLastTextAndCancelChangesNothing)
{
    // The stored last text must prefill the dialog.
    zenvok::Settings::WriteProfileString(QStringLiteral("last_typebox_value"), QStringLiteral("typebox_value"),
                                         QStringLiteral("قبلی"));
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    QString prefilled;
    onNextModal([&](QWidget *modal) {
        prefilled = modal->findChild<QPlainTextEdit *>()->toPlainText();
        // Rejecting leaves the page empty and adds no undo step.
        static_cast<QDialog *>(modal)->reject();
    });
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(300, 100));
    EXPECT_EQ(prefilled, QStringLiteral("قبلی"));
    EXPECT_TRUE(view->page().empty());
    EXPECT_EQ(view->UndoDepth(), 0);
}

TEST_F(AppTest, NoDialogWhileTypingIsOff)
{
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    // Toggles typing off, so a right click should show no dialog.
    frame->Router().execute(ID_TYPE_MODE);
    bool opened = false;
    onNextModal([&](QWidget *modal) {
        opened = true;
        modal->close();
    });
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(300, 100));
    // Gives a wrongly shown dialog time to appear before the check.
    QTest::qWait(50);
    EXPECT_FALSE(opened);
}

TEST_F(AppTest, WordSizeChangesTheNextText)
{
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    const Typed typed = typeAt(view, QPoint(500, 100), QStringLiteral("ب"), 0);
    ASSERT_TRUE(typed.opened);
    // On failure the viewport size is printed alongside the word count.
    ASSERT_EQ(view->page().size(), 1u) << view->viewport()->size().width() << "x" << view->viewport()->size().height();
    EXPECT_EQ(view->page()[0]->m_arLetters[0]->m_fScale, 0.01f); // "10" after start-up

    CMainFrame::GetScaleComboButton()->setCurrentIndex(2); // "25"
    typeAt(view, QPoint(500, 200), QStringLiteral("ب"), 0);
    ASSERT_EQ(view->page().size(), 2u);
    // Only the next text takes the new scale; index 2 gives 0.03.
    EXPECT_EQ(view->page()[1]->m_arLetters[0]->m_fScale, 0.03f);

    CMainFrame::GetScaleComboButton()->setCurrentIndex(8); // "+60"
    typeAt(view, QPoint(500, 300), QStringLiteral("ب"), 0);
    EXPECT_EQ(view->page()[2]->m_arLetters[0]->m_fScale, 0.09f);
}

TEST_F(AppTest, EditWordRetypesInPlaceWithTheOldPen)
{
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    CMainFrame::GetScaleComboButton()->setCurrentIndex(3);
    typeAt(view, QPoint(600, 200), QStringLiteral("بس"), 4);
    ASSERT_EQ(view->page().size(), 1u);
    const Letter &first = *view->page()[0]->m_arLetters[0];
    ASSERT_GT(first.m_metrics.m_width, 0.0f);
    // A point in the middle of the first letter's box, naming the word to edit.
    const QPoint inside(static_cast<int>(first.m_fX + first.m_metrics.m_width / 2),
                        static_cast<int>(first.m_fY + first.m_metrics.m_height / 2));

    view->SetMode(&ViewModes::bEditWordMode, true);
    // In edit mode the word is found from the point set here; the right click below lands at (50,
    // 50), away from the word.
    view->SetLastClick(inside);
    QString shown;
    onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TextEntryDialog *>(modal);
        shown = dialog->textEdit()->toPlainText();
        dialog->m_comboPen->setCurrentIndex(0); // not used for the edit
        dialog->textEdit()->setPlainText(QStringLiteral("سب"));
        dialog->accept();
    });
    const int undoBefore = view->UndoDepth();
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // The dialog is prefilled with the word's current text.
    EXPECT_EQ(shown, QStringLiteral("بس"));
    // The old word stays in the page, hidden, and the retyped text is added as a second word.
    ASSERT_EQ(view->page().size(), 2u);
    for (const auto &letter : view->page()[0]->m_arLetters) {
        EXPECT_TRUE(letter->m_bDeleted);
        EXPECT_EQ(letter->m_fX, 100000.0f);
    }
    // The new letters keep pen index 4 from the old word, not the pen chosen in the dialog.
    for (const auto &letter : view->page()[1]->m_arLetters)
        EXPECT_EQ(letter->m_nPen, 4);
    // Hiding the old word and retyping it together count as one undo step.
    EXPECT_EQ(view->UndoDepth(), undoBefore + 1);
}

TEST_F(AppTest, EditWordWithEmptyTextIsAnUndoableChange)
{
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    CMainFrame::GetScaleComboButton()->setCurrentIndex(3);
    typeAt(view, QPoint(600, 200), QStringLiteral("ب"), 0);
    ASSERT_EQ(view->page().size(), 1u);
    const Letter &letter = *view->page()[0]->m_arLetters[0];
    view->SetMode(&ViewModes::bEditWordMode, true);
    view->SetLastClick(QPoint(static_cast<int>(letter.m_fX + letter.m_metrics.m_width / 2),
                              static_cast<int>(letter.m_fY + letter.m_metrics.m_height / 2)));
    // Saved and clean before the edit.
    view->setClean(true);
    // The view's undo stack and the document flag both start clean, so either one turning dirty
    // can be seen.
    frame->activeDocument()->SetModifiedFlag(false);
    const int undoBefore = view->UndoDepth();
    onNextModal([](QWidget *modal) {
        auto *dialog = qobject_cast<TextEntryDialog *>(modal);
        dialog->textEdit()->clear();
        dialog->accept();
    });
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // An empty text only hides the word, yet that is still one undo step that marks both the view
    // and the document as changed.
    EXPECT_TRUE(view->page()[0]->m_arLetters[0]->m_bDeleted);
    EXPECT_EQ(view->UndoDepth(), undoBefore + 1);
    EXPECT_FALSE(view->isClean());
    EXPECT_TRUE(frame->activeDocument()->IsModified());
}

TEST_F(AppTest, SaveAsReopenAndRecentFiles)
{
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    // Typed with pen index 1, which is checked again after reopening.
    typeAt(view, QPoint(500, 150), kText, 1);
    ASSERT_FALSE(view->page().empty());
    const QString target = path(QStringLiteral("page"));

    QString title;
    onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->selectFile(target);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    frame->Router().execute(ID_FILE_SAVE_AS);
    // The title names the file type, and saving adds the .znvk extension to the bare name chosen.
    EXPECT_EQ(title, QStringLiteral("Save as a Pelmo (*.znvk) file"));
    const QString saved = target + QStringLiteral(".znvk");
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_FALSE(frame->activeDocument()->IsModified());

    // A deep copy of the page, since the view and its words go away when the document closes.
    Page before = clonePage(view->page());
    frame->ActiveChild()->close(); // nothing to ask: the document was saved
    QApplication::processEvents();
    EXPECT_TRUE(frame->ChildFrames().isEmpty());

    CChildFrame *reopened = theApp.OpenDocumentFile(saved);
    ASSERT_NE(reopened, nullptr);
    CMyView *again = reopened->View();
    ASSERT_EQ(again->page().size(), before.size());
    for (size_t w = 0; w < before.size(); ++w) {
        ASSERT_EQ(again->page()[w]->letterCount(), before[w]->letterCount());
        for (int l = 0; l < before[w]->letterCount(); ++l) {
            const Letter &a = again->page()[w]->letterAt(l);
            const Letter &b = before[w]->letterAt(l);
            EXPECT_EQ(a.m_nGlyph, b.m_nGlyph);
            EXPECT_EQ(a.m_fX, b.m_fX);
            EXPECT_EQ(a.m_fY, b.m_fY);
            // Each reopened letter keeps pen index 1 as saved.
            EXPECT_EQ(a.m_nPen, 1);
        }
    }
    EXPECT_EQ(reopened->DocumentTitle(), QStringLiteral("page.znvk"));
    // The recent list holds the absolute path of the saved file at its head.
    EXPECT_EQ(theApp.RecentFiles().value(0), QFileInfo(saved).absoluteFilePath());
}

TEST_F(AppTest, RecentFileListHoldsFour)
{
    start(1);
    // Six files are added, newest last: f0 to f5.
    for (int i = 0; i < 6; ++i)
        theApp.AddToRecentFileList(path(QStringLiteral("f%1.znvk").arg(i)));
    const QStringList files = theApp.RecentFiles();
    ASSERT_EQ(files.size(), 4);
    EXPECT_EQ(files[0], path(QStringLiteral("f5.znvk")));
    // Only four are kept, newest first: f5, f4, f3, f2; f0 and f1 are dropped.
    EXPECT_EQ(files[3], path(QStringLiteral("f2.znvk")));
}

TEST_F(AppTest, ClosingAModifiedDocumentAsks)
{
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    typeAt(view, QPoint(500, 150), QStringLiteral("ب"), 0);
    ASSERT_TRUE(frame->activeDocument()->IsModified());

    QString question;
    onNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    frame->ActiveChild()->close();
    QApplication::processEvents();
    EXPECT_EQ(question, QStringLiteral("Save changes to Qarvel1?"));
    EXPECT_EQ(frame->ChildFrames().size(), 1); // cancelled: still open

    // No closes the document without saving, leaving no documents open.
    onNextModal([](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->button(QMessageBox::No)->click(); });
    frame->ActiveChild()->close();
    QApplication::processEvents();
    EXPECT_TRUE(frame->ChildFrames().isEmpty());
}

TEST_F(AppTest, CommandLineDocumentOpensOnTheFirstStart)
{
    CMyDoc document;
    QString error;
    // A default document is written to disk so it can be named on the command line.
    ASSERT_TRUE(document.WritePageTo(path(QStringLiteral("given.znvk")), &error));
    // The second argument is passed as the command-line file list.
    CMainFrame *frame = start(1, {path(QStringLiteral("given.znvk"))});
    ASSERT_EQ(frame->ChildFrames().size(), 1);
    EXPECT_EQ(frame->ActiveChild()->DocumentTitle(), QStringLiteral("given.znvk"));
    // The launch counter stored in the settings reads 2 after this start.
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("fnt"), QStringLiteral("launch_count"), 0), 2);
}

TEST_F(AppTest, UnreadableCommandLineDocumentEndsTheStart)
{
    QFile broken(path(QStringLiteral("broken.znvk")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x05\x00\x00\x00", 4); // five words promised, none there
    broken.close();
    onNextModal([](QWidget *modal) { modal->close(); }); // the error message
    // The counter is preset to 7 so its increase can be seen even though the start fails.
    zenvok::Settings::WriteProfileInt(QStringLiteral("fnt"), QStringLiteral("launch_count"), 7);
    // InitInstance returns false when the named document cannot be read.
    EXPECT_FALSE(theApp.InitInstance({broken.fileName()}));
    // The counter still goes up by one, from 7 to 8, although the start failed.
    EXPECT_EQ(zenvok::Settings::GetProfileInt(QStringLiteral("fnt"), QStringLiteral("launch_count"), 0), 8);
}

TEST_F(AppTest, CtrlZUndoesTheTypedText)
{
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    typeAt(view, QPoint(500, 150), QStringLiteral("بس"), 0);
    const size_t first = view->page().size();
    typeAt(view, QPoint(500, 300), QStringLiteral("بس"), 0);
    ASSERT_GT(view->page().size(), first);
    frame->activateWindow();
    // The shortcut reaches the view only once the frame is the active window and the view has
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    view->setFocus();
    // Undo must be enabled after two typed entries.
    EXPECT_TRUE(frame->Router().query(ID_EDIT_UNDO_LAST).enabled());
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z removes only the second entry's words, going back to the count after the first.
    EXPECT_EQ(view->page().size(), first);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl+Shift+Z redoes the entry, bringing its words back.
    EXPECT_GT(view->page().size(), first);
}
