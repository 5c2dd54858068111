// The undo history shares the words that did not change: Undo and Redo give
// back each page exactly, later edits (also after an Undo) leave every
// snapshot as it was taken, and an edit copies only the words it changes.
#include "platform/archive.h"
#include "test_support/editing_fixture.h"
#include "test_support/view_fixture.h"
#include "view/page_copy.h"
#include "view/view_commands.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

using namespace viewtest;
namespace cmd = zenvok::view::cmd;

namespace {

constexpr int kPen1 = 0;

// The page's document bytes: every record field, bit for bit.
QByteArray storedBytes(const Page &page)
{
    auto ar = zenvok::Archive::forStoring();
    for (const auto &word : page)
        word->Store(ar);
    return ar.bytes();
}

// Same words, same letters (every member, the whole metrics record), same bytes.
void expectSamePage(const Page &actual, const Page &expected, const std::string &step)
{
    ASSERT_EQ(actual.size(), expected.size()) << step;
    for (size_t w = 0; w < actual.size(); ++w) {
        ASSERT_EQ(actual[w]->letterCount(), expected[w]->letterCount()) << step << ", word " << w;
        for (int l = 0; l < actual[w]->letterCount(); ++l)
            EXPECT_TRUE(actual[w]->letterAt(l) == expected[w]->letterAt(l)) << step << ", word " << w << " letter " << l;
    }
    EXPECT_EQ(storedBytes(actual), storedBytes(expected)) << step;
}

// A shown view typing with the real metrics, and the page as the history must
// hold it after each change: the base page first.
struct HistoryView {
    HistoryView()
    {
        v().SetMetricsLookup(&CMyView::GetGlyphMetrics);
        s.frame.selection = 3; // word size 0.04
        record("base");
    }
    CMyView &v() { return *s.view; }

    // The change just made must be one more undo step; its page is remembered.
    void record(const std::string &step)
    {
        ASSERT_EQ(v().UndoDepth(), static_cast<int>(pages.size())) << step;
        pages.push_back(zenvok::view::copyPage(v().page(), zenvok::view::CopyRule::History));
        steps.push_back(step);
    }
    // The first `count` snapshots of the undo stack still hold their pages as they were taken.
    void expectSnapshotsUntouched(size_t count, const std::string &when)
    {
        ASSERT_LE(count, std::min(v().UndoSnapshots().size(), pages.size()));
        for (size_t i = 0; i < count; ++i)
            expectSamePage(v().UndoSnapshots()[i]->m_arWords, pages[i], when + ": snapshot of " + steps[i]);
    }

    ShownView s;
    std::vector<Page> pages;
    std::vector<std::string> steps;
};

// Every kind of change, each its own undo step.
void makeVariedChanges(HistoryView &h)
{
    CMyView &v = h.v();
    v.m_fInsertX = 700;
    v.m_fInsertY = 150;
    v.TypesetText(QString::fromUtf16(u"\u0628\u0628\u0645 \u062A\u0627\u0628"), kPen1);
    h.record("pen 1 typed");
    v.m_fInsertX = 700;
    v.m_fInsertY = 300;
    v.TypesetTextPen10(QString::fromUtf16(u"\u0628\u0633\u0645"));
    h.record("pen 10 typed");

    v.CycleLetterShape(0, 1);
    h.record("letter shape stepped");
    v.TogglePairAlternative(static_cast<int>(v.page().size()) - 1, 1);
    h.record("kashida pair toggled");

    v.OnSelectAll();
    v.OnChangeDots();
    h.record("dots changed");
    QTest::keyClick(&v, Qt::Key_Left);
    QTest::keyClick(&v, Qt::Key_Up);
    h.record("arrow-key run");

    run(v, cmd::EditCopy);
    run(v, cmd::EditPaste);
    h.record("pasted");
    run(v, cmd::LockLetters);
    h.record("locked");
    run(v, cmd::UnlockLetters);
    h.record("unlocked");

    v.OnSelectAll();
    run(v, cmd::EditCut);
    h.record("cut");
    run(v, cmd::EditPaste);
    h.record("pasted again");
    run(v, cmd::DeleteLetters);
    h.record("deleted");
}

} // namespace

TEST(SharedHistory, UndoAndRedoGiveBackEveryPageBitForBit)
{
    HistoryView h;
    makeVariedChanges(h);
    CMyView &v = h.v();
    h.expectSnapshotsUntouched(h.pages.size(), "after every change");
    const size_t last = h.pages.size() - 1;
    for (size_t k = last; k-- > 0;) {
        v.OnEditUndo();
        expectSamePage(v.page(), h.pages[k], "undone to " + h.steps[k]);
    }
    for (size_t k = 1; k <= last; ++k) {
        v.OnEditRedo();
        expectSamePage(v.page(), h.pages[k], "redone to " + h.steps[k]);
    }
}

TEST(SharedHistory, ChangesAfterAnUndoLeaveEverySnapshotAlone)
{
    HistoryView h;
    makeVariedChanges(h);
    CMyView &v = h.v();
    for (int i = 0; i < 4; ++i)
        v.OnEditUndo();
    const size_t kept = v.UndoSnapshots().size();
    // The page now shares its words with the top snapshot and the redo stack.
    v.OnSelectAll();
    QTest::keyClick(&v, Qt::Key_Right);
    v.CycleLetterShape(0, 1);
    run(v, cmd::LockLetters);
    EXPECT_EQ(v.UndoSnapshots().size(), kept + 3);
    h.expectSnapshotsUntouched(kept, "after changes on an undone page");
    EXPECT_TRUE(v.RedoSnapshots().empty());
}

TEST(SharedHistory, AChangeCopiesOnlyTheWordsItChanges)
{
    HistoryView h;
    CMyView &v = h.v();
    v.m_fInsertX = 700;
    v.m_fInsertY = 150;
    v.TypesetText(QString::fromUtf16(u"\u0628\u0628\u0645 \u062A\u0627\u0628"), kPen1);
    const size_t typed = v.page().size();
    ASSERT_GE(typed, 2u);
    v.m_fInsertY = 300;
    v.TypesetText(QString::fromUtf16(u"\u0633\u0644\u0645"), kPen1);

    // The first line's words are the same objects in the page and both snapshots.
    const Page &first = v.UndoSnapshots()[1]->m_arWords;
    const Page &second = v.UndoSnapshots()[2]->m_arWords;
    ASSERT_EQ(first.size(), typed);
    for (size_t w = 0; w < typed; ++w) {
        EXPECT_EQ(first[w].get(), second[w].get()) << w;
        EXPECT_EQ(v.page()[w].get(), second[w].get()) << w;
    }

    // Stepping a letter's drawing copies its word alone.
    const Word *before = v.page()[0].get();
    v.CycleLetterShape(0, 1);
    const Page &third = v.UndoSnapshots().back()->m_arWords;
    EXPECT_NE(third[0].get(), before);
    EXPECT_EQ(second[0].get(), before); // the snapshot keeps the word as it was
    for (size_t w = 1; w < v.page().size(); ++w)
        EXPECT_EQ(third[w].get(), second[w].get()) << w;
    for (size_t w = 0; w < v.page().size(); ++w)
        EXPECT_EQ(v.page()[w].get(), third[w].get()) << w;
}
