// The editing commands and keys through a shown view: Cut, Copy and Paste
// between two document views sharing one clipboard, Lock and UnLock, Delete
// Letters, Select All and DeSelectAll, the resize box command, the arrow keys
// and the Delete key.
#include "test_support/editing_fixture.h"
#include "platform/command_router.h"
#include "view/view_commands.h"

#include <gtest/gtest.h>

#include <functional>

using namespace viewtest;
namespace cmd = zenvok::view::cmd;

namespace {

bool enabled(CMyView &view, zenvok::CommandId id)
{
    zenvok::CommandRouter router;
    router.setTargets([&] { return zenvok::CommandRouter::TargetList{&view.Commands()}; });
    return router.query(id).enabled();
}

} // namespace

TEST(EditCommands, CutInOneViewPastesIntoAnother)
{
    ShownView first;
    ShownView second;
    second.frame.shared = &first.frame.board; // one main frame's clipboard for both
    CMyView &a = *first.view;
    CMyView &b = *second.view;
    addWord(a, {QRectF(100, 100, 40, 20), QRectF(60, 100, 40, 20), QRectF(20, 100, 40, 20)});
    addWord(b, {QRectF(300, 300, 40, 20)});
    EXPECT_FALSE(enabled(b, cmd::EditPaste));

    // The last two letters of the three-letter word.
    letterAt(a, 0, 1).m_bSelected = true;
    letterAt(a, 0, 2).m_bSelected = true;
    a.SetHasSelection(true);
    a.SetMode(&ViewModes::bResizeBox, true);
    const int depthA = a.UndoDepth();
    run(a, cmd::EditCut);
    EXPECT_TRUE(letterAt(a, 0, 1).m_bDeleted);
    EXPECT_EQ(letterAt(a, 0, 1).m_fX, 60.0f); // hidden in place
    EXPECT_FALSE(letterAt(a, 0, 0).m_bDeleted);
    EXPECT_FALSE(a.HasSelection());
    EXPECT_FALSE(a.Modes().bResizeBox);
    EXPECT_EQ(a.UndoDepth(), depthA + 1);
    EXPECT_FALSE(enabled(a, cmd::EditCut));

    ASSERT_TRUE(enabled(b, cmd::EditPaste));
    letterAt(b, 0, 0).m_bSelected = true;
    const int depthB = b.UndoDepth();
    run(b, cmd::EditPaste);
    ASSERT_EQ(b.page().size(), 2u);
    EXPECT_FALSE(letterAt(b, 0, 0).m_bSelected);
    ASSERT_EQ(b.page()[1]->letterCount(), 2);
    for (size_t i = 0; i < 2; ++i) {
        const Letter &l = letterAt(b, 1, i);
        EXPECT_EQ(l.m_nWordIndex, 1);
        EXPECT_EQ(l.m_nIndexInWord, static_cast<int>(i));
        EXPECT_FALSE(l.m_bDeleted);
        EXPECT_TRUE(l.m_bSelected);
        EXPECT_EQ(l.m_fY, 120.0f);
    }
    EXPECT_EQ(letterAt(b, 1, 0).m_fX, 80.0f);
    EXPECT_TRUE(b.HasSelection());
    EXPECT_EQ(b.SelectionBounds().left, 40.0f); // the rectangle of the pasted letters
    EXPECT_EQ(b.SelectionBounds().right, 120.0f);
    EXPECT_EQ(b.UndoDepth(), depthB + 1);
    EXPECT_TRUE(second.doc.IsModified());

    // Copy leaves the page, the history and the selection as they were.
    b.OnSelectAll();
    const int depthAfterPaste = b.UndoDepth();
    run(b, cmd::EditCopy);
    EXPECT_EQ(first.frame.board.size(), 2u);
    EXPECT_EQ(b.UndoDepth(), depthAfterPaste);
    EXPECT_TRUE(letterAt(b, 0, 0).m_bSelected);
    run(a, cmd::EditPaste);
    EXPECT_EQ(a.page().size(), 3u);
    EXPECT_EQ(letterAt(a, 1, 0).m_fX, 320.0f);

    // Without the view's selection flag Cut and Copy leave the clipboard alone.
    a.SetHasSelection(false);
    run(a, cmd::EditCut);
    EXPECT_EQ(first.frame.board.size(), 2u);
}

TEST(EditCommands, LockUnlockAndSelectAll)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20), QRectF(60, 100, 40, 20)});
    addWord(v, {QRectF(300, 100, 40, 20)});
    addWord(v, {QRectF(500, 100, 40, 20)});
    letterAt(v, 0, 1).m_bDeleted = true;
    letterAt(v, 0, 1).m_fX = kParkedCoordinate;
    letterAt(v, 0, 1).m_fY = kParkedCoordinate;
    letterAt(v, 2, 0).m_bLocked = true;

    run(v, cmd::SelectAll);
    EXPECT_TRUE(v.HasSelection());
    EXPECT_TRUE(letterAt(v, 0, 1).m_bSelected); // hidden, but in a chosen word
    EXPECT_FALSE(letterAt(v, 2, 0).m_bSelected);
    EXPECT_EQ(v.SelectionBounds().left, 100.0f);
    EXPECT_EQ(v.SelectionBounds().right, 340.0f);
    EXPECT_EQ(v.SelectionClient().right, 340.0f);

    const int depth = v.UndoDepth();
    run(v, cmd::LockLetters);
    EXPECT_TRUE(letterAt(v, 1, 0).m_bLocked);
    EXPECT_TRUE(letterAt(v, 1, 0).m_bSelected); // stays marked, yet the view has no selection
    EXPECT_FALSE(letterAt(v, 0, 1).m_bLocked);  // hidden letters are not locked
    EXPECT_FALSE(v.HasSelection());
    EXPECT_TRUE(v.HasLockedLetters());
    EXPECT_EQ(v.UndoDepth(), depth + 1);
    EXPECT_FALSE(enabled(v, cmd::EditCut));
    EXPECT_TRUE(enabled(v, cmd::UnlockLetters));

    // Every word is locked now: Select All selects nothing, yet sets the flag.
    run(v, cmd::DeselectAll);
    run(v, cmd::SelectAll);
    EXPECT_TRUE(v.HasSelection());
    EXPECT_FALSE(letterAt(v, 1, 0).m_bSelected);
    EXPECT_EQ(v.SelectionBounds().left, 0.0f);

    run(v, cmd::UnlockLetters);
    EXPECT_FALSE(letterAt(v, 2, 0).m_bLocked);
    EXPECT_FALSE(v.HasLockedLetters());
    EXPECT_EQ(v.UndoDepth(), depth + 2);
    EXPECT_FALSE(enabled(v, cmd::UnlockLetters));

    run(v, cmd::DeselectAll);
    EXPECT_FALSE(v.HasSelection());
    EXPECT_FALSE(enabled(v, cmd::DeleteLetters));
}

TEST(EditCommands, DeleteLettersHidesLettersOrSecondaryGlyphs)
{
    ShownView s;
    CMyView &v = *s.view;
    s.frame.images.colours[5] = Qt::black;
    addWord(v, {QRectF(100, 100, 40, 20)});
    addWord(v, {QRectF(300, 100, 40, 20)});
    const PageLetter dotted{v, 1, 0};
    dotted->m_bHasSecondary = true;
    dotted->m_nSecondaryGlyph = 9;
    dotted->m_fSecondaryX = 305;
    dotted->m_fSecondaryY = 70;
    dotted->m_fSecondaryScale = 0.04f;
    s.frame.images.colours[9] = Qt::blue;

    press(v, QPoint(315, 80)); // picks the secondary glyph
    release(v, QPoint(315, 80));
    ASSERT_TRUE(v.Modes().bDotSelected);
    ASSERT_TRUE(enabled(v, cmd::DeleteLetters));
    const int depth = v.UndoDepth();
    run(v, cmd::DeleteLetters);
    EXPECT_EQ(dotted->m_fSecondaryDeleted, 1.0f);
    EXPECT_FALSE(dotted->m_bSecondarySelected);
    EXPECT_EQ(dotted->m_fSecondaryX, kParkedCoordinate);
    EXPECT_FALSE(dotted->m_bDeleted);
    EXPECT_EQ(dotted->m_fX, 300.0f);
    EXPECT_EQ(v.UndoDepth(), depth + 1);
    const QImage image = s.grab();
    EXPECT_NE(QColor(image.pixel(315, 80)), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(315, 110)), QColor(Qt::black));

    click(v, QPoint(120, 110));
    run(v, cmd::ResizeSelectedWords);
    ASSERT_TRUE(v.Modes().bResizeBox);
    run(v, cmd::DeleteLetters);
    EXPECT_TRUE(letterAt(v, 0, 0).m_bDeleted);
    EXPECT_EQ(letterAt(v, 0, 0).m_fX, kParkedCoordinate);
    EXPECT_FALSE(v.Modes().bResizeBox);
    EXPECT_FALSE(v.HasSelection());
    EXPECT_NE(QColor(s.grab().pixel(120, 110)), QColor(Qt::black));
}

TEST(EditCommands, ARunOfArrowKeysIsOneUndoStepAndTheDeleteKeyHides)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20)});
    addWord(v, {QRectF(300, 100, 40, 20)});
    QTest::keyClick(&v, Qt::Key_Right); // nothing selected: nothing moves
    EXPECT_EQ(letterAt(v, 0, 0).m_fX, 100.0f);

    click(v, QPoint(120, 110));
    const int depth = v.UndoDepth();
    s.doc.SetModifiedFlag(false);
    v.setClean(true); // as after a save
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(&v, Qt::Key_Right);
    QTest::keyClick(&v, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(letterAt(v, 0, 0).m_fX, 250.0f);
    EXPECT_EQ(letterAt(v, 0, 0).m_fY, 99.5f);
    EXPECT_EQ(letterAt(v, 1, 0).m_fX, 300.0f);
    EXPECT_EQ(v.SelectionBounds().left, 100.0f); // the stored rectangle keeps its place
    // The moves can be saved, and one Undo takes back all of them and nothing more.
    EXPECT_EQ(v.UndoDepth(), depth + 1);
    EXPECT_FALSE(v.isClean());
    EXPECT_TRUE(s.doc.IsModified());
    run(v, cmd::EditUndo);
    EXPECT_EQ(letterAt(v, 0, 0).m_fX, 100.0f);
    EXPECT_EQ(letterAt(v, 0, 0).m_fY, 100.0f);
    EXPECT_EQ(v.page().size(), 2u);
    run(v, cmd::EditRedo);
    EXPECT_EQ(letterAt(v, 0, 0).m_fX, 250.0f);

    click(v, QPoint(260, 110)); // picking is a change of its own: the run ends
    QTest::keyClick(&v, Qt::Key_Left);
    EXPECT_EQ(v.UndoDepth(), depth + 3);
    QTest::keyClick(&v, Qt::Key_Delete);
    EXPECT_TRUE(letterAt(v, 0, 0).m_bDeleted);
    EXPECT_EQ(letterAt(v, 0, 0).m_fY, kParkedCoordinate);
    EXPECT_FALSE(v.HasSelection());
    EXPECT_EQ(v.UndoDepth(), depth + 4);

    // With a secondary glyph alone selected the key hides it and keeps it selected.
    const PageLetter l{v, 1, 0};
    l->m_nSecondaryGlyph = 9;
    l->m_fSecondaryX = 310;
    l->m_fSecondaryY = 60;
    l->m_bSecondarySelected = true;
    v.SetMode(&ViewModes::bDotSelected, true);
    QTest::keyClick(&v, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(l->m_fSecondaryX, 309.5f);
    EXPECT_EQ(l->m_fX, 300.0f);
    QTest::keyClick(&v, Qt::Key_Delete);
    EXPECT_EQ(l->m_fSecondaryDeleted, 1.0f);
    EXPECT_TRUE(l->m_bSecondarySelected);
    EXPECT_FALSE(v.Modes().bDotSelected);
    EXPECT_EQ(v.UndoDepth(), depth + 6);
    QTest::keyClick(&v, Qt::Key_Delete); // nothing left to delete, no picked guide
    EXPECT_EQ(v.UndoDepth(), depth + 6);
}

// A run of arrow-key moves ends when the selection changes or a command runs
// in between: one Undo then takes back the second run alone.
TEST(EditCommands, ARunOfArrowKeysEndsWithTheSelectionOrACommand)
{
    const auto bandSelect = [](CMyView &v, QPoint from, QPoint to) {
        press(v, from);
        moveTo(v, to);
        release(v, to);
    };
    struct Case {
        const char *name;
        std::function<void(CMyView &, zenvok::CommandRouter &)> between;
    };
    const Case cases[] = {
        {"another word band-selected",
         [&](CMyView &v, zenvok::CommandRouter &) { bandSelect(v, QPoint(290, 90), QPoint(350, 130)); }},
        {"Select All through the menu", [](CMyView &, zenvok::CommandRouter &r) { r.execute(cmd::SelectAll); }},
        {"another command through the menu",
         [](CMyView &, zenvok::CommandRouter &r) { r.execute(cmd::ShowChangeables); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShownView s;
        CMyView &v = *s.view;
        zenvok::CommandRouter router;
        router.setTargets([&] { return zenvok::CommandRouter::TargetList{&v.Commands()}; });
        addWord(v, {QRectF(100, 100, 40, 20)});
        addWord(v, {QRectF(300, 100, 40, 20)});
        bandSelect(v, QPoint(90, 90), QPoint(150, 130));
        ASSERT_TRUE(letterAt(v, 0, 0).m_bSelected);
        const int depth = v.UndoDepth();
        QTest::keyClick(&v, Qt::Key_Right);
        QTest::keyClick(&v, Qt::Key_Right);
        c.between(v, router);
        QTest::keyClick(&v, Qt::Key_Right);
        QTest::keyClick(&v, Qt::Key_Right);
        EXPECT_EQ(v.UndoDepth(), depth + 2);
        run(v, cmd::EditUndo);
        EXPECT_EQ(letterAt(v, 0, 0).m_fX, 110.0f); // the first run stays
        EXPECT_EQ(letterAt(v, 1, 0).m_fX, 300.0f);
        run(v, cmd::EditUndo);
        EXPECT_EQ(letterAt(v, 0, 0).m_fX, 100.0f);
    }
}

TEST(EditCommands, TheResizeBoxTakesTheLastFreeLettersScale)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20)}, 0.05f);
    addWord(v, {QRectF(300, 100, 40, 20)}, 0.07f);
    run(v, cmd::ResizeSelectedWords); // without a selection: nothing
    EXPECT_FALSE(v.Modes().bResizeBox);
    click(v, QPoint(120, 110));
    run(v, cmd::ResizeSelectedWords);
    EXPECT_TRUE(v.Modes().bResizeBox);
    EXPECT_EQ(v.ResizeRefScale(), 0.07f); // the last free letter, though not selected
    const QImage image = s.grab();
    int blue = 0;
    for (int x = 100; x < 140; ++x)
        blue += QColor(image.pixel(x, 100)) == QColor(0, 0, 255);
    EXPECT_GT(blue, 5); // the dotted blue box along the top edge
    letterAt(v, 1, 0).m_bLocked = true;
    run(v, cmd::ResizeSelectedWords);
    EXPECT_EQ(v.ResizeRefScale(), 0.05f);
    letterAt(v, 0, 0).m_bLocked = true;
    run(v, cmd::ResizeSelectedWords);
    EXPECT_EQ(v.ResizeRefScale(), 500.0f);
}
