// Change Letters by right click through the shown view, and the Change Dots
// command: which word a click chooses, what it steps in it, the free marks of
// pen 10, Ctrl's kashida pair, and the flags, snapshots and text box after.
#include "model/pen.h"
#include "platform/command_router.h"
#include "view/text_entry.h"
#include "view/view_commands.h"
#include "test_support/view_fixture.h"

#include <QMouseEvent>
#include <gtest/gtest.h>
#include <functional>
#include <limits>

using viewtest::ShownView;
namespace cmd = zenvok::view::cmd;

namespace {

constexpr int kPen1 = penIndex(Pen::Pen1), kPen10 = penIndex(Pen::Pen10);
constexpr Qt::KeyboardModifiers kNoKeys = Qt::NoModifier;

// Counts the text boxes the right-button release opens; each is cancelled.
class CountingPrompt : public zenvok::view::TextEntryPrompt {
public:
    std::optional<zenvok::view::TextEntryResult> askText(QPoint, const QString &) override
    {
        ++asked;
        return std::nullopt;
    }
    int asked = 0;
};

// Builds a page word by word; each letter gets its word and letter numbers.
struct PageBuilder {
    // A letter of pen 1 with no form (so no letter-shape step changes it),
    // box (x, y, w, h), at scale 0.04.
    Letter &add(int word, float x, float y, float w, float h, GlyphId glyph = 5)
    {
        while (static_cast<int>(page.size()) <= word)
            page.push_back(std::make_unique<Word>());
        Word &target = page.edit(word);
        auto l = viewtest::letter(x, y, w, h, glyph);
        l->m_nWordIndex = word;
        l->m_nIndexInWord = target.letterCount();
        target.m_arLetters.push_back(std::move(l));
        return *target.m_arLetters.back();
    }
    Page page;
};

// Gives the letter a secondary glyph whose box, with the tests' metrics, is 40 x 20 at 0.04.
Letter &withMark(Letter &l, GlyphId mark, float x, float y, float scale = 0.04f)
{
    l.m_bHasSecondary = true;
    l.m_nSecondaryGlyph = mark;
    l.m_fSecondaryX = x;
    l.m_fSecondaryY = y;
    l.m_fSecondaryScale = scale;
    return l;
}

// A shown view in Change Letters mode holding a page, with its history and
// modified flag settled, so that each click's snapshot and change show.
struct LettersView {
    explicit LettersView(Page page = {})
    {
        zenvok::view::setTextEntryPrompt(&prompt);
        CMyView &view = v();
        // Logical units are client pixels: zoom 1, nothing scrolled.
        EXPECT_EQ(view.AxisX().zoomed, view.AxisX().base);
        EXPECT_EQ(view.AxisY().zoomed, view.AxisY().base);
        EXPECT_EQ(view.GetScrollPosition(), QPoint(0, 0));
        view.page() = std::move(page);
        view.PushUndoSnapshot();
        settle();
        view.SetMode(&ViewModes::bChangeLettersMode, true);
    }
    ~LettersView() { zenvok::view::setTextEntryPrompt(nullptr); }

    CMyView &v() { return *s.view; }
    Letter &at(int word, int letter) { return v().page().edit(word).letterAt(letter); }
    void settle()
    {
        s.doc.SetModifiedFlag(false);
        v().setClean(true);
        depth = v().UndoDepth();
    }
    int snapshotsTaken() const { return s.view->UndoDepth() - depth; }

    void press(QPoint at, Qt::KeyboardModifiers keys = kNoKeys)
    {
        QTest::mousePress(v().viewport(), Qt::RightButton, keys, at);
    }
    void release(QPoint at, Qt::KeyboardModifiers keys = kNoKeys)
    {
        QTest::mouseRelease(v().viewport(), Qt::RightButton, keys, at);
    }
    void click(QPoint at, Qt::KeyboardModifiers keys = kNoKeys)
    {
        press(at, keys);
        release(at, keys);
    }

    ShownView s;
    CountingPrompt prompt;
    int depth = 0;
};

bool inBox(float left, float top, float w, float h, int x, int y)
{
    return left < x && x < left + w && top < y && y < top + h;
}

bool inLetter(const Letter &l, int x, int y)
{
    return inBox(l.m_fX, l.m_fY, l.m_metrics.m_width, l.m_metrics.m_height, x, y);
}

bool inMark(const Letter &l, int x, int y)
{
    if (l.m_nSecondaryGlyph < 0)
        return false;
    const GlyphMetrics m = CMyView::GetGlyphMetrics(l.m_nSecondaryGlyph, l.m_fSecondaryScale);
    return inBox(l.m_fSecondaryX, l.m_fSecondaryY, m.m_width, m.m_height, x, y);
}

// A whole point on letter k of a typeset word that lies on no letter or
// mark before it and not on its own mark: there a click steps letter k itself.
std::optional<QPoint> pointOnLetter(const Word &w, int k)
{
    const Letter &l = w.letterAt(k);
    for (int y = static_cast<int>(l.m_fY); y <= static_cast<int>(l.m_fY + l.m_metrics.m_height) + 1; ++y)
        for (int x = static_cast<int>(l.m_fX); x <= static_cast<int>(l.m_fX + l.m_metrics.m_width) + 1; ++x) {
            bool clear = inLetter(l, x, y) && !inMark(l, x, y);
            for (int j = 0; j < k && clear; ++j)
                clear = !inLetter(w.letterAt(j), x, y) && !inMark(w.letterAt(j), x, y);
            if (clear)
                return QPoint(x, y);
        }
    return std::nullopt;
}

std::vector<GlyphId> glyphsOf(const Word &w)
{
    std::vector<GlyphId> out;
    for (const auto &l : w.m_arLetters)
        out.push_back(l->m_nGlyph);
    return out;
}

} // namespace

// Outside the mode a right press sets the insertion point, drops the guide
// tool and the picked guide, and the release types as usual.
TEST(ChangeLettersClick, OutsideTheModeOnlyTheInsertionPointAndGuidesChange)
{
    PageBuilder b;
    withMark(b.add(0, 100, 100, 40, 30), 220, 105, 110);
    withMark(b.add(1, 400, 100, 40, 30), 4273, 300, 300);
    LettersView t(std::move(b.page));
    CMyView &v = t.v();
    v.SetMode(&ViewModes::bChangeLettersMode, false);
    for (const QPoint at : {QPoint(110, 115), QPoint(120, 125), QPoint(310, 305)}) {
        v.SetMode(&ViewModes::bGuideTool, true);
        v.SetPickedGuide(2);
        t.click(at);
        EXPECT_EQ(v.m_fInsertX, static_cast<float>(at.x()));
        EXPECT_EQ(v.m_fInsertY, static_cast<float>(at.y()));
        EXPECT_FALSE(v.Modes().bGuideTool);
        EXPECT_EQ(v.PickedGuide(), -1);
    }
    EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 220);
    EXPECT_EQ(t.at(1, 0).m_nSecondaryGlyph, 4273);
    EXPECT_EQ(t.snapshotsTaken(), 0);
    EXPECT_TRUE(v.Modes().bTypeOnRightClick);
    EXPECT_EQ(t.prompt.asked, 3);
}

TEST(ChangeLettersClick, RightPressThatCancelsAZoomBoxDragDoesNothingElse)
{
    PageBuilder b;
    withMark(b.add(0, 100, 100, 40, 30), 220, 105, 110);
    LettersView t(std::move(b.page));
    CMyView &v = t.v();
    v.m_nZoomTool = CZoomView::ZoomBoxTool;
    QTest::mousePress(v.viewport(), Qt::LeftButton, kNoKeys, QPoint(10, 10));
    ASSERT_TRUE(v.m_bCapturing);
    v.SetMode(&ViewModes::bGuideTool, true);
    t.press(QPoint(110, 115));
    EXPECT_FALSE(v.m_bCapturing);
    EXPECT_EQ(v.m_nZoomTool, CZoomView::ZoomBoxTool);
    EXPECT_FALSE(v.Modes().bGuideTool);
    EXPECT_FALSE(v.RightClickHandled());
    EXPECT_TRUE(v.Modes().bTypeOnRightClick);
    EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 220);
    EXPECT_EQ(t.snapshotsTaken(), 0);
}

// Two one-letter words whose boxes both hold the click (200, 200), each with a
// pen-1 dot under the click: the chosen word's dot steps, 220 -> 225.
TEST(ChangeLettersClick, WordOfTheNearestVisibleCentreIsChosen)
{
    struct Row {
        const char *name;
        float centreA, centreB; // centres in x of the first and second word's letter
        std::function<void(Letter &)> changeA;
        int stepped; // 0 first word, 1 second, -1 neither
    } rows[] = {
        {"second nearer", 190, 198, {}, 1},
        {"first nearer", 199, 185, {}, 0},
        {"truncated tie keeps the first", 200.4f, 199.7f, {}, 0},
        {"distance 1.9 and 1.1 tie", 201.9f, 198.9f, {}, 0},
        {"nearer but locked", 200, 190, [](Letter &l) { l.m_bLocked = true; }, 1},
        {"nearer but deleted", 200, 190, [](Letter &l) { l.m_bDeleted = true; }, 1},
        {"nearer but without a glyph", 200, 190, [](Letter &l) { l.m_nGlyph = kNoGlyph; }, 1},
        {"first infinitely wide", 200, 190,
         [](Letter &l) { l.m_metrics.m_width = std::numeric_limits<float>::infinity(); }, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PageBuilder b;
        Letter &a = withMark(b.add(0, row.centreA - 20, 180, 40, 50), 220, 185, 190);
        withMark(b.add(1, row.centreB - 20, 180, 40, 50), 220, 185, 190);
        if (row.changeA)
            row.changeA(a);
        LettersView t(std::move(b.page));
        t.click(QPoint(200, 200));
        EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, row.stepped == 0 ? 225 : 220);
        EXPECT_EQ(t.at(1, 0).m_nSecondaryGlyph, row.stepped == 1 ? 225 : 220);
        EXPECT_EQ(t.snapshotsTaken(), 1);
        EXPECT_FALSE(t.v().Modes().bTypeOnRightClick);
        EXPECT_EQ(t.prompt.asked, 0);
    }
}

// A click on a locked letter is a click beside it: no word, and a locked
// letter's mark is no free mark either.
TEST(ChangeLettersClick, LockedOrDeletedLetterIsNeverHit)
{
    for (const bool locked : {true, false}) {
        PageBuilder b;
        Letter &l = withMark(b.add(0, 180, 180, 40, 50), 4273, 185, 190);
        (locked ? l.m_bLocked : l.m_bDeleted) = true;
        LettersView t(std::move(b.page));
        t.click(QPoint(200, 200));
        EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 4273);
        EXPECT_EQ(t.snapshotsTaken(), 0);
        EXPECT_TRUE(t.v().Modes().bTypeOnRightClick);
        EXPECT_EQ(t.prompt.asked, 1); // the release types as after any other click
    }
}

// The first letter's mark lies on the second letter's box: the mark steps
// (pen 1's madda, on the extended ring) and nothing else happens.
TEST(ChangeLettersClick, SecondaryGlyphBeforeALaterLetterBox)
{
    PageBuilder b;
    withMark(b.add(0, 300, 100, 40, 30), 219, 250, 135);
    b.add(0, 240, 130, 60, 40);
    LettersView t(std::move(b.page));
    t.press(QPoint(260, 145));
    EXPECT_TRUE(t.v().RightClickHandled());
    t.release(QPoint(260, 145));
    EXPECT_FALSE(t.v().RightClickHandled());
    EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 260);
    EXPECT_EQ(t.snapshotsTaken(), 1);
    EXPECT_TRUE(t.s.doc.IsModified());
    EXPECT_EQ(t.prompt.asked, 0);
}

// In its word a mark is measured at its own scale, as a free mark at its letter's.
TEST(ChangeLettersClick, MarkBoxScaleDiffersBetweenWordAndFreeClicks)
{
    PageBuilder b;
    withMark(b.add(0, 100, 100, 200, 100), 220, 120, 120, 0.08f); // 80 x 40 at 0.08, 40 x 20 at 0.04
    withMark(b.add(1, 600, 100, 40, 30), 4273, 400, 400, 0.08f);
    LettersView t(std::move(b.page));
    t.click(QPoint(190, 150)); // on the letter, in the mark's box at 0.08 only
    EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 225);
    t.click(QPoint(460, 430)); // beside every letter, in the free mark's box at 0.08 only
    EXPECT_EQ(t.at(1, 0).m_nSecondaryGlyph, 4273);
    EXPECT_FALSE(t.v().Modes().bTypeOnRightClick); // since the first click
    EXPECT_EQ(t.snapshotsTaken(), 1);
    t.click(QPoint(430, 410));
    EXPECT_EQ(t.at(1, 0).m_nSecondaryGlyph, 4272);
}

// A mark beside every letter box steps through pen 10's free rings; a mark of
// pens 1 to 9 stays, yet the click is taken all the same.
TEST(ChangeLettersClick, FreeMarkSteps)
{
    const struct {
        GlyphId mark, after;
    } rows[] = {{4273, 4272}, {4272, 4273}, {4288, 4280}, {4265, 4263}, {4247, 4242}, {4297, 4289}, {220, 220},
                {219, 219}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mark);
        PageBuilder b;
        withMark(b.add(0, 600, 100, 40, 30, kNoGlyph), row.mark, 300, 300).m_nPen = kPen10;
        LettersView t(std::move(b.page));
        t.press(QPoint(310, 310));
        EXPECT_TRUE(t.v().RightClickHandled());
        EXPECT_FALSE(t.v().Modes().bTypeOnRightClick);
        t.v().SetMode(&ViewModes::bTypeOnRightClick, true); // the flag alone keeps the release from typing
        t.release(QPoint(310, 310));
        EXPECT_EQ(t.prompt.asked, 0);
        EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, row.after);
        EXPECT_EQ(t.snapshotsTaken(), 1);
        EXPECT_TRUE(t.s.doc.IsModified());
        EXPECT_FALSE(t.v().isClean());
    }
}

// Of two free marks under the click the nearer centre is stepped, a tie the first.
TEST(ChangeLettersClick, NearestFreeMarkIsStepped)
{
    const struct {
        float leftA, leftB;
        int stepped;
    } rows[] = {{265, 275, 1}, {275, 265, 0}, {280.4f, 279.7f, 0}};
    for (const auto &row : rows) {
        PageBuilder b;
        withMark(b.add(0, 600, 100, 40, 30), 4273, row.leftA, 300);
        withMark(b.add(1, 700, 100, 40, 30), 4273, row.leftB, 300);
        LettersView t(std::move(b.page));
        t.click(QPoint(300, 310));
        EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, row.stepped == 0 ? 4272 : 4273) << row.leftA;
        EXPECT_EQ(t.at(1, 0).m_nSecondaryGlyph, row.stepped == 1 ? 4272 : 4273) << row.leftA;
    }
}

// An inert mark is no free mark, but in its letter's word a click steps it.
TEST(ChangeLettersClick, InertMarkStepsOnlyThroughItsWord)
{
    PageBuilder b;
    withMark(b.add(0, 600, 100, 40, 30), 4273, 300, 300).m_bSecondaryInert = true;
    withMark(b.add(1, 100, 100, 100, 60), 220, 120, 120).m_bSecondaryInert = true;
    LettersView t(std::move(b.page));
    t.click(QPoint(310, 310));
    EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 4273);
    EXPECT_EQ(t.snapshotsTaken(), 0);
    EXPECT_TRUE(t.v().Modes().bTypeOnRightClick);
    EXPECT_EQ(t.prompt.asked, 1);
    t.click(QPoint(130, 130));
    EXPECT_EQ(t.at(1, 0).m_nSecondaryGlyph, 225);
    EXPECT_EQ(t.snapshotsTaken(), 1);
}

// Ctrl on a letter without a kashida pair only turns typing off; Ctrl beside
// every letter does nothing, even on a free mark.
TEST(ChangeLettersClick, CtrlWithoutAPairOnlyTurnsTypingOff)
{
    PageBuilder b;
    withMark(b.add(0, 100, 100, 40, 30), 220, 105, 110);
    withMark(b.add(1, 600, 100, 40, 30), 4273, 300, 300);
    LettersView t(std::move(b.page));
    t.click(QPoint(310, 310), Qt::ControlModifier);
    EXPECT_EQ(t.at(1, 0).m_nSecondaryGlyph, 4273);
    EXPECT_TRUE(t.v().Modes().bTypeOnRightClick);
    EXPECT_EQ(t.prompt.asked, 1);

    t.press(QPoint(110, 115), Qt::ControlModifier); // on the letter and its mark
    EXPECT_FALSE(t.v().Modes().bTypeOnRightClick);
    EXPECT_FALSE(t.v().RightClickHandled());
    t.release(QPoint(110, 115), Qt::ControlModifier);
    EXPECT_EQ(t.prompt.asked, 1); // typing is off: no text box
    EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 220);
    EXPECT_EQ(t.snapshotsTaken(), 0);
}

// A pen-1 word from the typesetter: a click on the middle be steps its
// drawing, one snapshot per click, and the word comes back after its ring.
TEST(ChangeLettersClick, Pen1LetterStepsThroughItsRing)
{
    LettersView t;
    CMyView &v = t.v();
    v.SetMetricsLookup(&CMyView::GetGlyphMetrics);
    t.s.frame.selection = 3; // word size 0.04
    v.TypesetText(QString::fromUtf16(u"\u0628\u0628\u0645"), kPen1);
    ASSERT_EQ(v.page().size(), 1u);
    const auto w = [&v]() -> const Word & { return *v.page()[0]; }; // the page's word as it now stands
    ASSERT_EQ(w().letterAt(1).m_nGlyph, 5);
    const std::vector<GlyphId> typeset = glyphsOf(w());
    t.settle();
    std::vector<GlyphId> path;
    for (int i = 0; i < 6; ++i) {
        const auto at = pointOnLetter(w(), 1);
        ASSERT_TRUE(at);
        t.click(*at);
        path.push_back(w().letterAt(1).m_nGlyph);
    }
    EXPECT_EQ(path, (std::vector<GlyphId>{128, 129, 130, 131, 132, 5}));
    EXPECT_EQ(glyphsOf(w()), typeset);
    EXPECT_EQ(t.snapshotsTaken(), 6);
    EXPECT_FALSE(v.Modes().bTypeOnRightClick);
    EXPECT_EQ(t.prompt.asked, 0);
}

// A pen-10 word: Ctrl on the seen toggles its kashida pair, a plain click
// then steps the kashida seen and the beh before it follows.
TEST(ChangeLettersClick, Pen10PairToggleAndShapeStep)
{
    LettersView t;
    CMyView &v = t.v();
    v.SetMetricsLookup(&CMyView::GetGlyphMetrics);
    t.s.frame.selection = 3;
    v.TypesetTextPen10(QString::fromUtf16(u"\u0628\u0633\u0645"));
    ASSERT_EQ(v.page().size(), 1u);
    const auto w = [&v]() -> const Word & { return *v.page()[0]; }; // the page's word as it now stands
    ASSERT_EQ(glyphsOf(w()), (std::vector<GlyphId>{3836, 3710, 3257}));
    t.settle();

    auto at = pointOnLetter(w(), 1);
    ASSERT_TRUE(at);
    t.press(*at, Qt::ControlModifier);
    EXPECT_TRUE(v.RightClickHandled());
    t.release(*at, Qt::ControlModifier);
    EXPECT_EQ(glyphsOf(w()), (std::vector<GlyphId>{3837, 4330, 3269}));
    EXPECT_EQ(t.snapshotsTaken(), 1);

    at = pointOnLetter(w(), 1);
    ASSERT_TRUE(at);
    t.click(*at);
    EXPECT_EQ(glyphsOf(w()), (std::vector<GlyphId>{3838, 4331, 3269}));
    EXPECT_EQ(t.snapshotsTaken(), 2);
    EXPECT_EQ(t.prompt.asked, 0);
}

// Letters whose stored numbers do not lead back to them are left alone: the
// click neither steps another letter nor lets an error out of the handler.
TEST(ChangeLettersClick, LetterWithBrokenNumbersIsLeftAlone)
{
    for (const int storedWord : {0, 7, -1}) {
        SCOPED_TRACE(storedWord);
        PageBuilder b;
        withMark(b.add(0, 500, 100, 40, 30), 220, 505, 110);
        withMark(b.add(1, 100, 100, 40, 30), 220, 105, 110).m_nWordIndex = storedWord;
        LettersView t(std::move(b.page));
        t.click(QPoint(110, 115));
        EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 220);
        EXPECT_EQ(t.at(1, 0).m_nSecondaryGlyph, 220);
        EXPECT_EQ(t.snapshotsTaken(), 0);
        EXPECT_EQ(t.prompt.asked, 0); // the click was taken
    }
}

// A start letter left last in its word has no letter to join: the shape step
// refuses it, and the click changes nothing and lets no error out.
TEST(ChangeLettersClick, RefusedShapeStepLeavesTheWordAlone)
{
    LettersView t;
    CMyView &v = t.v();
    v.SetMetricsLookup(&CMyView::GetGlyphMetrics);
    t.s.frame.selection = 3;
    v.TypesetText(QString::fromUtf16(u"\u0628\u0628\u0645"), kPen1);
    ASSERT_EQ(v.page().size(), 1u);
    Word &w = v.page().edit(0);
    ASSERT_EQ(w.letterAt(0).m_nForm, FormStart);
    w.m_arLetters.resize(1);
    const Letter before = w.letterAt(0);
    t.settle();
    const auto at = pointOnLetter(w, 0);
    ASSERT_TRUE(at);
    t.click(*at);
    EXPECT_EQ(w.letterAt(0).m_nGlyph, before.m_nGlyph);
    EXPECT_EQ(w.letterAt(0).m_fX, before.m_fX);
    EXPECT_EQ(t.snapshotsTaken(), 0);
    EXPECT_EQ(t.prompt.asked, 0); // the click was taken
}

// Change Dots through the command: every selected letter with a glyph steps
// its mark on the plain rings, in one snapshot that Undo takes back.
TEST(ChangeDotsCommand, StepsSelectedMarksInOneSnapshot)
{
    PageBuilder b;
    withMark(b.add(0, 100, 100, 40, 30), 220, 0, 0).m_bSelected = true;
    withMark(b.add(0, 150, 100, 40, 30), 219, 0, 0).m_bSelected = true;  // madda: extended ring only
    withMark(b.add(0, 200, 100, 40, 30), 220, 0, 0);                      // not selected
    withMark(b.add(0, 250, 100, 40, 30, kNoGlyph), 220, 0, 0).m_bSelected = true;
    withMark(b.add(1, 300, 100, 40, 30), 4273, 0, 0).m_bSelected = true;  // pen 10
    Letter &deletedMark = withMark(b.add(1, 350, 100, 40, 30), 331, 0, 0); // pen 2, three dots above
    deletedMark.m_bSelected = true;
    deletedMark.m_fSecondaryDeleted = 1.0f;
    LettersView t(std::move(b.page));
    CMyView &v = t.v();
    zenvok::CommandRouter router;
    router.setTargets([&] { return zenvok::CommandRouter::TargetList{&v.Commands()}; });

    EXPECT_FALSE(router.execute(cmd::ChangeDots)); // no selection: disabled
    EXPECT_EQ(t.snapshotsTaken(), 0);

    v.SetHasSelection(true);
    ASSERT_TRUE(router.execute(cmd::ChangeDots));
    const auto marks = [&] {
        return std::vector<GlyphId>{t.at(0, 0).m_nSecondaryGlyph, t.at(0, 1).m_nSecondaryGlyph,
                                    t.at(0, 2).m_nSecondaryGlyph, t.at(0, 3).m_nSecondaryGlyph,
                                    t.at(1, 0).m_nSecondaryGlyph, t.at(1, 1).m_nSecondaryGlyph};
    };
    EXPECT_EQ(marks(), (std::vector<GlyphId>{225, 219, 220, 220, 4273, 517}));
    EXPECT_EQ(t.snapshotsTaken(), 1);
    EXPECT_TRUE(t.s.doc.IsModified());

    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(router.execute(cmd::ChangeDots));
    EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 220); // 220, 225 to 231 and round
    EXPECT_EQ(t.snapshotsTaken(), 8);
    v.OnEditUndo();
    EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 231);
}

// The command's handler with no selection still takes its snapshot.
TEST(ChangeDotsCommand, WithoutASelectionOnlyTheSnapshot)
{
    PageBuilder b;
    withMark(b.add(0, 100, 100, 40, 30), 220, 0, 0).m_bSelected = true;
    LettersView t(std::move(b.page));
    t.v().OnChangeDots();
    EXPECT_EQ(t.at(0, 0).m_nSecondaryGlyph, 220);
    EXPECT_EQ(t.snapshotsTaken(), 1);
    EXPECT_TRUE(t.s.doc.IsModified());
}
