// Hand-editing inside the running program: the symbol toolbar arms a stamp,
// a picked word shows its size on the toolbar's selector, and what Ctrl+A and
// Ctrl+C take in one document window Ctrl+V puts into another.
#include "test_support/app_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>

namespace {

// Returns the symbol bar's action whose commandId property equals command, or nullptr when there
// is none.
QAction *symbolButton(CMainFrame *frame, int command)
{
    for (QAction *action : frame->m_wndSymbolBar->actions())
        if (action->property("commandId").toInt() == command)
            return action;
    return nullptr;
}

// Adds a word of one 40 x 20 letter at the given scale. The word index is read before the push, so
// it equals the position the new word takes; the undo snapshot records the change as typing would.
void addLetter(CMyView *view, float x, float y, float scale)
{
    auto letter = std::make_unique<Letter>();
    letter->m_nGlyph = 5;
    letter->m_fX = x;
    letter->m_fY = y;
    letter->m_fScale = scale;
    letter->m_metrics.m_width = 40;
    letter->m_metrics.m_height = 20;
    letter->m_nWordIndex = static_cast<int32_t>(view->page().size());
    letter->m_nIndexInWord = 0;
    auto word = std::make_unique<Word>();
    word->m_arLetters.push_back(std::move(letter));
    view->page().push_back(std::move(word));
    view->PushUndoSnapshot();
}

} // namespace

TEST_F(AppTest, SymbolButtonsStampAndPickedWordsShowTheirSize)
{
    CMainFrame *frame = start(3);
    CMyView *view = frame->ActiveView();
    ASSERT_NE(view, nullptr);
    // Command states are refreshed first; without this the button might not yet be enabled.
    frame->Router().updateCommands();
    // The test expects this command to arm symbol tool index 3.
    QAction *fourth = symbolButton(frame, 32790);
    ASSERT_NE(fourth, nullptr);
    ASSERT_TRUE(fourth->isEnabled());
    fourth->trigger();
    EXPECT_TRUE(view->Modes().bSymbolTool[3]);
    EXPECT_TRUE(fourth->isChecked());
    EXPECT_EQ(view->viewport()->cursor().shape(), view->StampCursor().shape());
    // With the tool armed, one click stamps a one-letter word of glyph 10004.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    ASSERT_EQ(view->page().size(), 1u);
    EXPECT_EQ(view->page()[0]->m_arLetters[0]->m_nGlyph, 10004);
    // Triggering the armed button again disarms the tool.
    fourth->trigger();
    EXPECT_FALSE(view->Modes().bSymbolTool[3]);

    // 0.065 lies between 0.06 and 0.07, which ScaleToIndexMapping maps to indexes 5 and 6, so
    // picking this word should select index 5.
    addLetter(view, 100, 100, 0.065f);
    // (120, 110) lies inside the letter, which spans 100 to 140 across and 100 to 120 down.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 110));
    EXPECT_TRUE(view->page()[1]->m_arLetters[0]->m_bSelected);
    EXPECT_EQ(CMainFrame::GetScaleComboButton()->currentIndex(), 5);

    // The click gave the view the keyboard: the arrow keys move the selection.
    frame->activateWindow();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The Down arrow moves the selected letter 5 units down, from 100 to 105.
    QTest::keyClick(focus, Qt::Key_Down);
    EXPECT_EQ(view->page()[1]->m_arLetters[0]->m_fY, 105.0f);
}

TEST_F(AppTest, CopiedWordsPasteIntoAnotherDocument)
{
    CMainFrame *frame = start(3);
    CMyView *first = frame->ActiveView();
    ASSERT_NE(first, nullptr);
    addLetter(first, 100, 100, 0.04f);
    addLetter(first, 200, 100, 0.04f);
    frame->activateWindow();
    first->setFocus();
    frame->Router().updateCommands();
    // Ctrl+A selects both words, and Ctrl+C then fills the frame's clipboard with two words.
    // Commands are refreshed before each key, so the shortcuts are enabled.
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(first->HasSelection());
    frame->Router().updateCommands();
    QTest::keyClick(first, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(frame->m_arClipboard.size(), 2u);

    // The new document's view becomes the active one.
    theApp.OnFileNew();
    CMyView *second = frame->ActiveView();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    second->setFocus();
    frame->Router().updateCommands();
    QTest::keyClick(second, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(second->page().size(), 2u);
    // Pasting selects the pasted words and places them 20 units right of where they were copied,
    // so the second word's letter goes from 200 to 220; the source document keeps its two words.
    EXPECT_EQ(second->page()[1]->m_arLetters[0]->m_fX, 220.0f);
    EXPECT_TRUE(second->page()[1]->m_arLetters[0]->m_bSelected);
    EXPECT_EQ(first->page().size(), 2u);
}
