// The undo history through the view: snapshots after changes, Undo and Redo
// with their enable rules, the base snapshot of an opened page, the clean
// flag and the document's modified flag, and exact copies of every letter.
#include "view/page_copy.h"
#include "view/view_commands.h"
#include "test_support/view_fixture.h"

#include <gtest/gtest.h>
#include <cstring>

using namespace viewtest;
namespace cmd = zenvok::view::cmd;

namespace {

// Runs the command's update handler on a fresh CmdUI; a command without a handler counts as
// disabled.
bool enabled(const CMyView &view, zenvok::CommandId id)
{
    zenvok::CmdUI ui(id);
    const auto *update = view.Commands().updateHandler(id);
    if (!update)
        return false;
    (*update)(ui);
    return ui.enabled();
}

float firstX(const CMyView &view, int word)
{
    // Returns the x of the first letter in the given word of the document page.
    return view.documentPage().at(static_cast<size_t>(word))->m_arLetters.at(0)->m_fX;
}

} // namespace

TEST(UndoHistory, TypeUndoRedoOnANewPage)
{
    ShownView s;
    CMyView &v = *s.view;
    // A new page has nothing to take back, nothing to redo and nothing to save.
    EXPECT_FALSE(enabled(v, cmd::EditUndo));
    EXPECT_FALSE(enabled(v, cmd::EditRedo));
    EXPECT_FALSE(enabled(v, cmd::FileSave));

    // Typing is one undo step and marks the document modified, which enables Save.
    typeWord(v, 100, 100);
    EXPECT_TRUE(enabled(v, cmd::EditUndo));
    EXPECT_TRUE(enabled(v, cmd::FileSave));
    EXPECT_TRUE(s.doc.IsModified());

    // Undo returns to the empty base page.
    v.OnEditUndo();
    EXPECT_TRUE(v.page().empty());
    EXPECT_FALSE(enabled(v, cmd::EditUndo));
    EXPECT_TRUE(enabled(v, cmd::EditRedo));

    v.OnEditRedo();
    ASSERT_EQ(v.page().size(), 1u);
    EXPECT_EQ(firstX(v, 0), 100.0f);
    EXPECT_TRUE(enabled(v, cmd::EditUndo));
    EXPECT_FALSE(enabled(v, cmd::EditRedo));

    v.OnEditRedo(); // nothing left to redo: the page stays
    EXPECT_EQ(v.page().size(), 1u);
}

TEST(UndoHistory, ANewChangeEmptiesTheRedoStack)
{
    ShownView s;
    CMyView &v = *s.view;
    // Two steps with one undone leave the word at (20, 20) on the redo stack.
    typeWord(v, 10, 10);
    typeWord(v, 20, 20);
    v.OnEditUndo();
    EXPECT_TRUE(enabled(v, cmd::EditRedo));
    // Typing after the undo drops that redo entry: the page keeps the first word and gains the new
    // one at x 30.
    typeWord(v, 30, 30);
    EXPECT_FALSE(enabled(v, cmd::EditRedo));
    ASSERT_EQ(v.page().size(), 2u);
    EXPECT_EQ(firstX(v, 1), 30.0f);
}

TEST(UndoHistory, LockAndMoveAreUndoneInTurn)
{
    ShownView s;
    CMyView &v = *s.view;
    typeWord(v, 100, 100);
    typeWord(v, 300, 100);
    // Direct edits through edit() enter the history only when PushUndoSnapshot is called, and each
    // call makes one step.
    v.page().edit(0).m_arLetters[0]->m_bLocked = true;
    v.PushUndoSnapshot();
    v.page().edit(1).m_arLetters[0]->m_fX = 500;
    v.PushUndoSnapshot();

    // Steps come back in reverse order: first the move is undone while the lock stays, then the
    // lock.
    v.OnEditUndo();
    EXPECT_EQ(firstX(v, 1), 300.0f);
    EXPECT_TRUE(v.page()[0]->m_arLetters[0]->m_bLocked);
    v.OnEditUndo();
    EXPECT_FALSE(v.page()[0]->m_arLetters[0]->m_bLocked);
}

TEST(UndoHistory, UndoClearsTheSelectionAndRedoKeepsIt)
{
    ShownView s;
    CMyView &v = *s.view;
    typeWord(v, 100, 100);
    typeWord(v, 300, 100);
    v.page().edit(1).m_arLetters[0]->m_bSelected = true;
    v.SetHasSelection(true);
    v.SetMode(&ViewModes::bResizeBox, true);
    v.SetMode(&ViewModes::bDotSelected, true);
    // Undo drops the selection flag and both the resize-box and dot modes.
    v.OnEditUndo();
    EXPECT_FALSE(v.HasSelection());
    EXPECT_FALSE(v.Modes().bResizeBox);
    EXPECT_FALSE(v.Modes().bDotSelected);

    // Selection state, modes and bounds set just before Redo are all still in place after it.
    v.SetHasSelection(true);
    v.SetMode(&ViewModes::bResizeBox, true);
    zenvok::view::LogicalBounds moved = v.SelectionBounds();
    moved.left = 42.0f;
    v.SetSelectionBounds(moved);
    v.OnEditRedo();
    EXPECT_TRUE(v.HasSelection());
    EXPECT_TRUE(v.Modes().bResizeBox);
    EXPECT_EQ(v.SelectionBounds().left, 42.0f);

    v.page().edit(0).m_arLetters[0]->m_bSelected = true;
    v.OnEditUndo(); // with nothing to take back it still deselects
    v.OnEditUndo();
    v.OnEditUndo();
    for (const auto &word : v.page())
        for (const auto &letter : word->m_arLetters)
            EXPECT_FALSE(letter->m_bSelected);
}

TEST(UndoHistory, UndoAfterASaveCanBeSavedAgain)
{
    ShownView s;
    CMyView &v = *s.view;
    // Gives OnFileSave a target inside the test's own folder.
    s.doc.m_strFilePath = s.settingsDir.filePath("page.znvk");
    typeWord(v, 100, 100);
    typeWord(v, 200, 100);
    s.doc.OnFileSave();
    // Saving marks the current history step clean, which disables Save.
    EXPECT_TRUE(v.isClean());
    EXPECT_FALSE(s.doc.IsModified());
    EXPECT_FALSE(enabled(v, cmd::FileSave));

    v.OnEditUndo(); // the page now differs from the file
    EXPECT_FALSE(v.isClean());
    EXPECT_TRUE(s.doc.IsModified());
    EXPECT_TRUE(enabled(v, cmd::FileSave));
    EXPECT_TRUE(s.doc.OnUpdateFileSaveAs());

    s.doc.OnFileSave();
    // The step saved first is no longer the clean one, because only the latest save counts;
    // redoing away from the second save leaves the page modified.
    v.OnEditRedo();
    EXPECT_FALSE(v.isClean());
    EXPECT_TRUE(s.doc.IsModified());
}

TEST(UndoHistory, SnapshotsReproduceEveryLetterAndPageEditsLeaveThemAlone)
{
    ShownView s;
    CMyView &v = *s.view;
    // A letter with every stored field set to a distinct value, using glyph 321.
    auto l = letter(12.5f, 7.25f, 33.0f, 44.0f, 321);
    l->m_nChar = 0x628;
    l->m_nForm = 2;
    l->m_nPen = 9;
    l->m_bHasSecondary = true;
    l->m_nSecondaryGlyph = 77;
    l->m_fSecondaryX = 15.0f;
    l->m_fSecondaryY = 3.0f;
    l->m_fSecondaryScale = 0.05f;
    l->m_bLocked = true;
    l->m_bDeleted = true;
    l->m_bSecondaryInert = true;
    l->m_bPairToggled = true;
    l->m_fAdvance = 61.0f;
    l->m_nSpaceBefore = 3;
    l->m_nSecondaryKind = 4;
    l->m_nReserved9 = 8;
    l->m_bReserved4 = true;
    l->m_bReserved5 = true;
    l->m_bReserved6 = true;
    // Each metrics field gets i * 1.5, so a shifted or dropped field would show in the comparison.
    for (int i = 0; i < GlyphMetrics::kFieldCount; ++i)
        l->m_metrics.field(i) = static_cast<float>(i) * 1.5f;
    // Scratch and reserved values that a copy leaves at their initial state.
    l->m_nReserved1 = 5;
    l->m_nReserved7 = 6;
    l->m_bReserved8 = true;
    l->m_fRefCenterX = 9.0f;
    l->m_fSavedMetrics[2] = 4.0f;
    // Copied before the letter moves into the page; this is the reference the restored letter is
    // compared with.
    Letter original = *l;
    std::vector<std::unique_ptr<Letter>> letters;
    letters.push_back(std::move(l));
    v.page().push_back(word(std::move(letters)));
    v.PushUndoSnapshot();

    v.page().edit(0).m_arLetters[0]->m_fX = 999.0f; // editing the page leaves the history alone
    // Typing pushes a step that holds x 999, so the undo lands on the snapshot pushed above.
    typeWord(v, 1, 1);
    v.OnEditUndo();
    const Letter &back = *v.page().at(0)->m_arLetters.at(0);
    // Copying into the history resets the scratch fields, so the expected letter carries them at
    // their initial values.
    Letter expected = original;
    expected.m_nReserved1 = 0;
    expected.m_nReserved7 = 0;
    expected.m_bReserved8 = false;
    expected.m_fRefCenterX = 0.0f;
    expected.m_fSavedMetrics[2] = 0.0f;
    const Letter &actual = back;
    EXPECT_EQ(actual, expected);
    // All six saved metrics are zero, not only the one that was set.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(actual.m_fSavedMetrics[i], 0.0f);
    EXPECT_EQ(actual.m_metrics, original.m_metrics);
    EXPECT_TRUE(actual.m_bReserved5); // the history keeps these; only an opened page drops them
    EXPECT_EQ(actual.m_fX, 12.5f);
}

TEST(UndoHistory, OpenedPageIsTheBaseThatUndoReturnsTo)
{
    Page opened;
    std::vector<std::unique_ptr<Letter>> letters;
    letters.push_back(letter(50, 60, 10, 10));
    letters.back()->m_bLocked = true;
    letters.back()->m_bSelected = true;
    letters.back()->m_bReserved5 = true;
    letters.back()->m_bReserved6 = true;
    letters.back()->m_nReserved1 = 3;
    opened.push_back(word(std::move(letters)));
    // The view is built over a document opened with this page.
    ShownView s(QSize(800, 600), QSize(1200, 900), true, std::move(opened));
    CMyView &v = *s.view;

    // Setting up the view consumes the document's just-opened flag.
    EXPECT_FALSE(s.doc.m_bJustOpened);
    ASSERT_EQ(v.page().size(), 1u);
    // The view works on its own copy of the letter. Locked and selected survive, the reserved
    // fields are reset, and the letter is a different object from the document's.
    const Letter &copied = *v.page()[0]->m_arLetters[0];
    EXPECT_TRUE(copied.m_bLocked);
    EXPECT_TRUE(copied.m_bSelected);
    EXPECT_FALSE(copied.m_bReserved5);
    EXPECT_FALSE(copied.m_bReserved6);
    EXPECT_EQ(copied.m_nReserved1, 0);
    EXPECT_NE(&copied, s.doc.m_arWords[0]->m_arLetters[0].get());
    // Finding a locked letter in the opened page is what enables UnlockLetters.
    EXPECT_TRUE(v.HasLockedLetters());
    EXPECT_TRUE(enabled(v, cmd::UnlockLetters));
    EXPECT_TRUE(v.isClean());
    EXPECT_FALSE(s.doc.IsModified());
    EXPECT_FALSE(enabled(v, cmd::EditUndo)); // nothing to take back yet

    // Undo after typing returns to the opened page, which is the history's base.
    typeWord(v, 300, 300);
    v.OnEditUndo();
    ASSERT_EQ(v.page().size(), 1u); // back to the opened page, not to an empty one
    EXPECT_EQ(firstX(v, 0), 50.0f);
    EXPECT_FALSE(enabled(v, cmd::EditUndo));
    v.OnEditUndo();
    EXPECT_EQ(v.page().size(), 1u);
}

TEST(ViewState, OpenedPageWithoutLockedLettersLeavesUnlockDisabled)
{
    Page opened;
    std::vector<std::unique_ptr<Letter>> letters;
    letters.push_back(letter(50, 60, 10, 10));
    opened.push_back(word(std::move(letters)));
    ShownView s(QSize(800, 600), QSize(1200, 900), true, std::move(opened));
    EXPECT_FALSE(s.view->HasLockedLetters());
    EXPECT_FALSE(enabled(*s.view, cmd::UnlockLetters));
}

TEST(ViewState, InitialValuesCaptionAndFirstLaunchCounter)
{
    ShownView s;
    CMyView &v = *s.view;
    EXPECT_EQ(v.windowTitle(), "MyZenvok");
    EXPECT_EQ(v.m_fInsertX, 500.0f);
    EXPECT_EQ(v.m_fInsertY, 200.0f);
    EXPECT_EQ(v.scale(), 0.04f);
    EXPECT_EQ(v.spaceWidth(), 10.0f);
    EXPECT_TRUE(v.IsInitialized());
    EXPECT_TRUE(v.Modes().bTypeOnRightClick);
    EXPECT_EQ(v.PickedGuide(), -1);
    EXPECT_EQ(v.ResizeHandle(), -1);
    // The first view's launch writes 1 to the profile counter.
    EXPECT_EQ(zenvok::Settings::GetProfileInt("fnt", "FirstLaunch", 0), 1);

    // Each further view that is initialised adds one, up to 3, where the counter stops.
    for (const int expected : {2, 3, 3, 3}) {
        CMyDoc doc;
        CMyView another(&doc, &s.frame);
        another.OnInitialUpdate();
        EXPECT_EQ(zenvok::Settings::GetProfileInt("fnt", "FirstLaunch", 0), expected);
    }
}

TEST(ViewState, TwoViewsKeepTheirOwnPagesAndHistories)
{
    ShownView a;
    ShownView b;
    typeWord(*a.view, 10, 10);
    EXPECT_EQ(a.view->page().size(), 1u);
    // Typing in the first view leaves the second view's page, history, clean state and title
    // untouched.
    EXPECT_TRUE(b.view->page().empty());
    EXPECT_FALSE(enabled(*b.view, cmd::EditUndo));
    EXPECT_TRUE(b.view->isClean());
    EXPECT_EQ(b.view->windowTitle(), "MyZenvok");
}

TEST(ViewState, WordSizeFollowsTheSelectorPosition)
{
    ShownView s;
    CMyView &v = *s.view;
    // Indices 0 to 8 give (index + 1) / 100, so index 2 gives 0.03; -1 and 9 fall outside that
    // range and give 0.01.
    struct Case {
        std::optional<int> index;
        float scale;
    } cases[] = {{0, 0.01f}, {2, 0.03f}, {8, 0.09f}, {-1, 0.01f}, {9, 0.01f}};
    for (const Case &c : cases) {
        s.frame.selection = c.index;
        v.UpdateScaleFromToolbar();
        EXPECT_EQ(v.scale(), c.scale) << c.index.value_or(-99);
    }
    v.scale() = 0.07f;
    s.frame.selection.reset(); // no toolbar carries the selector: the size stays
    v.UpdateScaleFromToolbar();
    EXPECT_EQ(v.scale(), 0.07f);
}

TEST(ViewState, PushWithoutAnyDocumentStillRecords)
{
    // A view with no document still records its own history and tracks cleanness.
    CMyView v(nullptr);
    v.OnInitialUpdate();
    typeWord(v, 1, 1);
    EXPECT_EQ(v.UndoDepth(), 1);
    EXPECT_FALSE(v.isClean());
}

TEST(UndoHistory, TypingThroughTheEnginesIsOneUndoStep)
{
    ShownView s;
    CMyView &v = *s.view;
    // The word size is read from the toolbar when typing starts. Two words typed in one call make
    // a single undo step, and the insertion point moves away from its start at 500.
    s.frame.selection = 4; // word size 0.05 on the toolbar
    v.TypesetText(QString::fromUtf16(u"\u0633\u0644\u0627\u0645 \u0628\u0627"), 0);
    ASSERT_FALSE(v.page().empty());
    EXPECT_EQ(v.scale(), 0.05f);
    EXPECT_EQ(v.UndoDepth(), 1);
    EXPECT_NE(v.m_fInsertX, 500.0f);
    const size_t words = v.page().size();
    // Pen 10 typing adds words whose letters carry pen value 9, and it forms a step of its own.
    v.TypesetTextPen10(QString::fromUtf16(u"\u0628\u0633\u0645"));
    EXPECT_GT(v.page().size(), words);
    EXPECT_EQ(v.UndoDepth(), 2);
    EXPECT_EQ(v.page().back()->m_arLetters.front()->m_nPen, 9);
    // Each undo takes back one typing call whole.
    v.OnEditUndo();
    EXPECT_EQ(v.page().size(), words);
    v.OnEditUndo();
    EXPECT_TRUE(v.page().empty());
}
