// The left-button gestures through a shown view: picking words and secondary
// glyphs, Shift toggles, symbol stamps, selection and secondary drags with
// their exclusive-or feedback and one undo step per commit, the edge rule,
// Ctrl-drag panning, rubber bands, the resize box and the cursor of each tool.
#include "test_support/editing_fixture.h"
#include "view/view_commands.h"

#include <QScrollBar>
#include <gtest/gtest.h>

using namespace viewtest;
namespace cmd = zenvok::view::cmd;

namespace {

bool isRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// Whether any pixel of the row y between x0 and x1 is red.
bool redOnRow(const QImage &image, int y, int x0, int x1)
{
    for (int x = x0; x <= x1; ++x)
        if (isRed(QColor(image.pixel(x, y))))
            return true;
    return false;
}

} // namespace

TEST(MouseEditing, PickingAWordSelectsItTakesItsScaleAndCommitsAZeroMove)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(300, 100, 40, 20)});
    addWord(v, {QRectF(100, 100, 40, 20), QRectF(60, 100, 40, 20)}, 0.045f);
    const int depth = v.UndoDepth();
    s.doc.SetModifiedFlag(false);

    click(v, QPoint(70, 110));
    EXPECT_TRUE(letterAt(v, 1, 0).m_bSelected);
    EXPECT_TRUE(letterAt(v, 1, 1).m_bSelected);
    EXPECT_TRUE(letterAt(v, 1, 1).m_bSecondarySelected);
    EXPECT_FALSE(letterAt(v, 0, 0).m_bSelected);
    EXPECT_TRUE(v.HasSelection());
    EXPECT_EQ(v.LastClick(), QPoint(70, 110));
    EXPECT_EQ(v.scale(), 0.045f);
    EXPECT_EQ(s.frame.selection, 3);
    EXPECT_EQ(v.SelectionBounds().left, 60.0f);
    EXPECT_EQ(v.SelectionBounds().right, 140.0f);
    EXPECT_EQ(letterAt(v, 1, 1).m_fX, 60.0f);
    EXPECT_EQ(v.UndoDepth(), depth + 1); // a zero move is still a change
    EXPECT_TRUE(s.doc.IsModified());

    // A plain click on another word deselects the first.
    click(v, QPoint(310, 110));
    EXPECT_TRUE(letterAt(v, 0, 0).m_bSelected);
    EXPECT_FALSE(letterAt(v, 1, 0).m_bSelected);
    EXPECT_EQ(v.scale(), 0.04f);
}

TEST(MouseEditing, ShiftAddsWordsAndTogglesThemInsideTheSelection)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20)});
    addWord(v, {QRectF(300, 100, 40, 20)});
    letterAt(v, 1, 0).m_fSecondaryDeleted = 1.0f;
    click(v, QPoint(110, 110));
    click(v, QPoint(310, 110), Qt::ShiftModifier); // outside the selection: added
    EXPECT_TRUE(letterAt(v, 0, 0).m_bSelected);
    EXPECT_TRUE(letterAt(v, 1, 0).m_bSelected);
    EXPECT_TRUE(letterAt(v, 1, 0).m_bSecondarySelected); // even with its secondary glyph deleted

    // The selection now spans both words; Shift inside it toggles the word hit.
    ASSERT_EQ(v.SelectionClient().right, 340.0f);
    click(v, QPoint(110, 110), Qt::ShiftModifier);
    EXPECT_FALSE(letterAt(v, 0, 0).m_bSelected);
    EXPECT_TRUE(v.HasSelection());
    click(v, QPoint(110, 110), Qt::ShiftModifier);
    EXPECT_TRUE(letterAt(v, 0, 0).m_bSelected);
    const int depth = v.UndoDepth();
    click(v, QPoint(200, 110), Qt::ShiftModifier); // empty paper inside the rectangle: nothing
    EXPECT_TRUE(letterAt(v, 0, 0).m_bSelected);
    EXPECT_EQ(v.UndoDepth(), depth);
    EXPECT_FALSE(v.Modes().bDragging);
}

TEST(MouseEditing, DraggingTheSelectionDrawsExclusiveOrFeedbackAndCommitsOnce)
{
    ShownView s;
    CMyView &v = *s.view;
    s.frame.images.colours[5] = Qt::black;
    addWord(v, {QRectF(100, 100, 40, 20)});
    letterAt(v, 0, 0).m_nSecondaryGlyph = 9;
    letterAt(v, 0, 0).m_fSecondaryX = 105;
    letterAt(v, 0, 0).m_fSecondaryY = 90;
    const int depth = v.UndoDepth();

    press(v, QPoint(120, 110));
    EXPECT_TRUE(v.Modes().bMovingSel);
    EXPECT_TRUE(v.Modes().bDragging);
    moveTo(v, QPoint(150, 130));
    moveTo(v, QPoint(170, 150));
    // Nothing on the page has moved yet; a dotted red rectangle follows the mouse.
    EXPECT_EQ(letterAt(v, 0, 0).m_fX, 100.0f);
    EXPECT_FALSE(v.XorOverlay().empty());
    EXPECT_EQ(v.SelectionClient().left, 150.0f);
    EXPECT_EQ(v.SelectionClient().top, 130.0f); // the secondary glyph widened the box upwards
    const QImage during = s.grab();
    EXPECT_TRUE(redOnRow(during, 130, 150, 189));
    EXPECT_FALSE(redOnRow(during, 90, 100, 144)); // drawn over, the page's rectangle is gone
    EXPECT_EQ(v.SelectionClient().left, 150.0f); // a repaint leaves the feedback's rectangle alone
    EXPECT_EQ(QColor(during.pixel(120, 110)), QColor(Qt::black)); // the letter still at its place

    release(v, QPoint(170, 150));
    EXPECT_EQ(letterAt(v, 0, 0).m_fX, 150.0f);
    EXPECT_EQ(letterAt(v, 0, 0).m_fY, 140.0f);
    EXPECT_EQ(letterAt(v, 0, 0).m_fSecondaryX, 155.0f);
    EXPECT_EQ(letterAt(v, 0, 0).m_fSecondaryY, 130.0f);
    EXPECT_EQ(v.UndoDepth(), depth + 1);
    EXPECT_TRUE(v.XorOverlay().empty());
    EXPECT_FALSE(v.Modes().bMovingSel);
    EXPECT_FALSE(v.Modes().bDragging);
    const QImage after = s.grab();
    EXPECT_EQ(QColor(after.pixel(170, 150)), QColor(Qt::black));
    EXPECT_NE(QColor(after.pixel(120, 110)), QColor(Qt::black));
}

TEST(MouseEditing, ADragThatReachesTheEdgeEndsWithoutACommit)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20)});
    const int depth = v.UndoDepth();
    press(v, QPoint(120, 110));
    moveTo(v, QPoint(60, 110));
    moveTo(v, QPoint(3, 110));
    EXPECT_FALSE(v.Modes().bDragging);
    EXPECT_FALSE(v.Modes().bMovingSel);
    EXPECT_FALSE(v.Modes().bShowSelRect);
    EXPECT_TRUE(v.XorOverlay().empty());
    release(v, QPoint(3, 110));
    EXPECT_EQ(letterAt(v, 0, 0).m_fX, 100.0f);
    EXPECT_EQ(v.UndoDepth(), depth);
}

TEST(MouseEditing, ADragWhoseWindowLosesTheCaptureCommitsNothing)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20)});
    const int depth = v.UndoDepth();
    press(v, QPoint(120, 110));
    moveTo(v, QPoint(150, 130));
    QEvent deactivate(QEvent::WindowDeactivate); // another program takes the mouse
    QApplication::sendEvent(&v, &deactivate);
    EXPECT_FALSE(v.Modes().bDragging);
    moveTo(v, QPoint(160, 130)); // back over the view, without the button
    EXPECT_FALSE(v.Modes().bMovingSel);
    EXPECT_TRUE(v.XorOverlay().empty());
    // The next gesture is a rubber band, not the lost move.
    press(v, QPoint(500, 300));
    moveTo(v, QPoint(520, 320));
    release(v, QPoint(520, 320));
    EXPECT_EQ(letterAt(v, 0, 0).m_fX, 100.0f);
    EXPECT_EQ(v.UndoDepth(), depth);
}

TEST(MouseEditing, CtrlPressOnlyArmsAPanThatScrollsOnceZoomedIn)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20)});
    press(v, QPoint(120, 110), Qt::ControlModifier);
    EXPECT_FALSE(letterAt(v, 0, 0).m_bSelected);
    EXPECT_TRUE(v.Modes().bPanning);
    EXPECT_EQ(v.PanAnchor(), QPoint(120, 110));
    moveTo(v, QPoint(100, 100), Qt::ControlModifier);
    EXPECT_EQ(v.horizontalScrollBar()->value(), 0); // zoom 1.0 does not pan
    release(v, QPoint(100, 100), Qt::ControlModifier);

    const QPoint centre(600, 450);
    ASSERT_TRUE(v.ZoomInAt(&centre, 2.0f));
    v.horizontalScrollBar()->setValue(300);
    v.verticalScrollBar()->setValue(200);
    press(v, QPoint(400, 300), Qt::ControlModifier);
    moveTo(v, QPoint(350, 280), Qt::ControlModifier);
    EXPECT_EQ(v.horizontalScrollBar()->value(), 350);
    EXPECT_EQ(v.verticalScrollBar()->value(), 220);
    moveTo(v, QPoint(300, 280), Qt::ControlModifier);
    EXPECT_EQ(v.horizontalScrollBar()->value(), 400);
    moveTo(v, QPoint(5, 280), Qt::ControlModifier); // near the edge the pan stops
    EXPECT_FALSE(v.Modes().bPanning);
    EXPECT_EQ(v.horizontalScrollBar()->value(), 400);
    release(v, QPoint(5, 280));
    EXPECT_FALSE(letterAt(v, 0, 0).m_bSelected);
}

TEST(MouseEditing, DoubleClickWithAStampToolStampsOnce)
{
    ShownView s;
    CMyView &v = *s.view;
    run(v, cmd::SymbolToolFirst + 3);
    const int depth = v.UndoDepth();
    // What a double click delivers: press, release, double click, release.
    click(v, QPoint(400, 300));
    QTest::mouseDClick(v.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    release(v, QPoint(400, 300));
    EXPECT_EQ(v.page().size(), 1u);
    EXPECT_EQ(v.UndoDepth(), depth + 1);
}

TEST(MouseEditing, SymbolToolsStampCentredWordsUntilSwitchedOff)
{
    ShownView s;
    CMyView &v = *s.view;
    s.frame.images.colours[10034] = Qt::green;
    zenvok::Settings::WriteProfileInt("font_name", "Font_n", 6);
    addWord(v, {QRectF(100, 100, 40, 20)});
    run(v, cmd::SymbolToolFirst + 3);
    const int depth = v.UndoDepth();

    click(v, QPoint(400, 300));
    ASSERT_EQ(v.page().size(), 2u);
    const Letter &stamp = letterAt(v, 1, 0);
    EXPECT_EQ(stamp.m_nGlyph, 10034);
    EXPECT_EQ(stamp.m_nWordIndex, 1);
    EXPECT_EQ(stamp.m_fX, 380.0f);
    EXPECT_EQ(stamp.m_fY, 290.0f);
    EXPECT_EQ(v.UndoDepth(), depth + 1);
    EXPECT_EQ(QColor(s.grab().pixel(400, 300)), QColor(Qt::green));
    click(v, QPoint(500, 300)); // the tool stays on
    EXPECT_EQ(v.page().size(), 3u);

    click(v, QPoint(500, 400), Qt::AltModifier); // Alt adds a guide line and stamps nothing
    EXPECT_EQ(v.page().size(), 3u);
    ASSERT_EQ(v.Guides().size(), 1u);
    EXPECT_EQ(v.Guides()[0].y(), 400);

    zenvok::Settings::WriteProfileInt("font_name", "Font_n", 0);
    run(v, cmd::SymbolToolFirst + 17); // reachable only as a command: stamps nothing
    EXPECT_FALSE(v.Modes().bSymbolTool[3]);
    click(v, QPoint(120, 110));
    EXPECT_EQ(v.page().size(), 3u);
    EXPECT_TRUE(letterAt(v, 0, 0).m_bSelected); // an ordinary click
    run(v, cmd::SymbolToolFirst);
    click(v, QPoint(600, 300));
    EXPECT_EQ(letterAt(v, 3, 0).m_nGlyph, 10001);
}

TEST(MouseEditing, ToolsModesAndTheirCursors)
{
    ShownView s;
    CMyView &v = *s.view;
    const auto shape = [&] { return v.viewport()->cursor().shape(); };
    run(v, cmd::SymbolToolFirst + 6);
    run(v, cmd::SymbolToolFirst + 2);
    EXPECT_TRUE(v.Modes().bSymbolTool[2]);
    EXPECT_FALSE(v.Modes().bSymbolTool[6]);
    EXPECT_EQ(shape(), v.StampCursor().shape());
    EXPECT_EQ(v.horizontalScrollBar()->cursor().shape(), v.StampCursor().shape());
    v.m_nZoomTool = CZoomView::ZoomBoxTool; // as the frame's zoom command sets it
    moveTo(v, QPoint(50, 50));
    EXPECT_EQ(shape(), v.ZoomInCursor().shape());
    v.m_nZoomTool = CZoomView::ZoomOutTool;
    moveTo(v, QPoint(51, 50));
    EXPECT_EQ(shape(), v.ZoomOutCursor().shape());
    v.m_nZoomTool = CZoomView::NoZoomTool;
    run(v, cmd::SymbolToolFirst + 2);
    EXPECT_FALSE(std::any_of(v.Modes().bSymbolTool.begin(), v.Modes().bSymbolTool.end(), [](bool on) { return on; }));
    v.SetMode(&ViewModes::bExportBusy, true);
    moveTo(v, QPoint(52, 50));
    EXPECT_EQ(shape(), Qt::WaitCursor);
    v.SetMode(&ViewModes::bExportBusy, false);
    run(v, cmd::SymbolToolFirst + 18);
    EXPECT_EQ(shape(), v.DefaultCursor().shape());

    run(v, cmd::EditWordMode);
    EXPECT_TRUE(v.Modes().bEditWordMode);
    run(v, cmd::ChangeLettersMode);
    EXPECT_TRUE(v.Modes().bChangeLettersMode);
    EXPECT_FALSE(v.Modes().bEditWordMode);
    run(v, cmd::EditWordMode);
    EXPECT_FALSE(v.Modes().bChangeLettersMode);
    run(v, cmd::EditWordMode);
    EXPECT_FALSE(v.Modes().bEditWordMode);
    EXPECT_FALSE(v.Modes().bChangeLettersMode);
    run(v, cmd::ShowChangeables);
    EXPECT_TRUE(v.Modes().bShowChangeables);
    run(v, cmd::GuideTool);
    EXPECT_TRUE(v.Modes().bGuideTool);
}

TEST(MouseEditing, AZoomToolTakesPlainClicks)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20)});
    v.m_nZoomTool = CZoomView::ZoomOutTool;
    click(v, QPoint(120, 110));
    EXPECT_FALSE(letterAt(v, 0, 0).m_bSelected);
    click(v, QPoint(120, 300), Qt::AltModifier);
    EXPECT_EQ(v.Guides().size(), 1u);
}

TEST(MouseEditing, ASecondaryGlyphIsPickedAndDraggedAlone)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20)});
    const PageLetter l{v, 0, 0};
    l->m_bHasSecondary = true;
    l->m_nSecondaryGlyph = 9; // 40 x 20 at the letter's scale
    l->m_fSecondaryX = 110;
    l->m_fSecondaryY = 60;
    l->m_fSecondaryScale = 0.04f;
    const int depth = v.UndoDepth();

    press(v, QPoint(120, 70));
    EXPECT_TRUE(l->m_bSecondarySelected);
    EXPECT_FALSE(l->m_bSelected);
    EXPECT_TRUE(v.Modes().bDotDrag);
    EXPECT_TRUE(v.Modes().bDotSelected);
    EXPECT_FALSE(v.HasSelection());
    moveTo(v, QPoint(140, 80));
    EXPECT_EQ(v.SecondaryDragClient().left, 130.0f);
    EXPECT_FALSE(v.XorOverlay().empty());
    release(v, QPoint(140, 80));
    EXPECT_EQ(l->m_fSecondaryX, 130.0f);
    EXPECT_EQ(l->m_fSecondaryY, 70.0f);
    EXPECT_EQ(l->m_fX, 100.0f);
    EXPECT_EQ(v.UndoDepth(), depth + 1);
    EXPECT_TRUE(v.XorOverlay().empty());

    // A locked letter's secondary glyph is never picked: the click goes on to the letters.
    l->m_bLocked = true;
    click(v, QPoint(140, 80));
    EXPECT_FALSE(v.Modes().bDotSelected);
    EXPECT_FALSE(l->m_bSecondarySelected);
}

TEST(MouseEditing, ASecondaryGlyphOverItsLetterWinsOnlyOutsideTheSelection)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20)});
    const PageLetter l{v, 0, 0};
    l->m_bHasSecondary = true;
    l->m_nSecondaryGlyph = 9;
    l->m_fSecondaryX = 110;
    l->m_fSecondaryY = 105; // over the letter
    click(v, QPoint(120, 110));
    EXPECT_TRUE(l->m_bSecondarySelected);
    EXPECT_FALSE(l->m_bSelected);

    // Select the word with a rubber band; the same click now drags the selection.
    press(v, QPoint(50, 50));
    moveTo(v, QPoint(200, 200));
    release(v, QPoint(200, 200));
    ASSERT_TRUE(l->m_bSelected);
    press(v, QPoint(120, 110));
    EXPECT_TRUE(v.Modes().bMovingSel);
    EXPECT_FALSE(v.Modes().bDotDrag);
    release(v, QPoint(120, 110));
}

TEST(MouseEditing, ARubberBandSelectsTheSameWordsEitherWay)
{
    for (const bool backwards : {false, true}) {
        ShownView s;
        CMyView &v = *s.view;
        addWord(v, {QRectF(100, 100, 40, 20)});
        addWord(v, {QRectF(200, 100, 40, 20), QRectF(400, 400, 40, 20)});
        addWord(v, {QRectF(290, 100, 40, 20)}); // only partly inside: its centre is out
        const QPoint a(50, 50), b(300, 200);
        const int depth = v.UndoDepth();
        press(v, backwards ? b : a);
        EXPECT_TRUE(v.Modes().bRubberBand);
        moveTo(v, QPoint(150, 150));
        moveTo(v, backwards ? a : b);
        EXPECT_FALSE(v.XorOverlay().empty());
        release(v, backwards ? a : b);
        EXPECT_TRUE(letterAt(v, 0, 0).m_bSelected);
        EXPECT_TRUE(letterAt(v, 1, 1).m_bSelected); // the whole word
        EXPECT_FALSE(letterAt(v, 2, 0).m_bSelected);
        EXPECT_TRUE(v.HasSelection());
        EXPECT_EQ(v.SelectionBounds().left, 100.0f);
        EXPECT_EQ(v.SelectionBounds().bottom, 420.0f);
        EXPECT_EQ(v.UndoDepth(), depth);
        EXPECT_TRUE(v.XorOverlay().empty());

        // Over empty paper it selects nothing.
        press(v, QPoint(600, 500));
        moveTo(v, QPoint(650, 550));
        release(v, QPoint(650, 550));
        EXPECT_FALSE(v.HasSelection());
        EXPECT_EQ(v.SelectionBounds().left, 0.0f);
        EXPECT_FALSE(letterAt(v, 0, 0).m_bSelected);
    }
}

TEST(MouseEditing, TheResizeBoxScalesTheSelectionByItsTopHandle)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20), QRectF(60, 100, 40, 20)}); // box 60..140, handles at x 100
    addWord(v, {QRectF(300, 300, 40, 20)});
    click(v, QPoint(120, 110));
    run(v, cmd::ResizeSelectedWords);
    ASSERT_TRUE(v.Modes().bResizeBox);
    EXPECT_EQ(v.ResizeRefScale(), 0.04f);
    const int depth = v.UndoDepth();

    press(v, QPoint(100, 98)); // on the top handle
    EXPECT_TRUE(v.Modes().bResizing);
    EXPECT_EQ(v.ResizeHandle(), 1);
    EXPECT_EQ(v.ResizeAnchor(), QPoint(60, 100));
    moveTo(v, QPoint(140, 98)); // left edge to 140 - 40: half the width
    EXPECT_EQ(v.SelectionClient().left, 100.0f);
    EXPECT_EQ(v.SelectionClient().top, 110.0f);
    EXPECT_FALSE(v.XorOverlay().empty());
    (void)s.grab(); // a repaint under the feedback keeps its rectangle
    EXPECT_EQ(v.SelectionClient().left, 100.0f);
    release(v, QPoint(140, 98));
    const PageLetter l{v, 0, 0};
    EXPECT_FLOAT_EQ(l->m_fScale, 0.02f);
    EXPECT_FLOAT_EQ(l->m_metrics.m_width, 20.0f);
    EXPECT_FLOAT_EQ(l->m_fX, 120.0f);
    EXPECT_FLOAT_EQ(l->m_fY, 110.0f);
    EXPECT_FLOAT_EQ(letterAt(v, 0, 1).m_fX, 100.0f);
    EXPECT_FLOAT_EQ(letterAt(v, 0, 1).m_fY, 110.0f);
    EXPECT_EQ(letterAt(v, 1, 0).m_fScale, 0.04f);
    EXPECT_FLOAT_EQ(v.ResizeRefScale(), 0.02f);
    EXPECT_FLOAT_EQ(v.scale(), 0.02f);
    EXPECT_EQ(s.frame.selection, 1);
    EXPECT_EQ(v.UndoDepth(), depth + 1);
    EXPECT_EQ(v.SelectionBounds().left, 100.0f); // the bounds enclose the resized letters
    EXPECT_TRUE(v.Modes().bResizeBox);      // further resizes can follow
    EXPECT_TRUE(v.Modes().bShowSelRect);    // until the next mouse move repaints
    moveTo(v, QPoint(200, 200));
    EXPECT_FALSE(v.Modes().bShowSelRect);
    EXPECT_TRUE(v.XorOverlay().empty());

    // Inside the box, away from the handles, a press drags the selection.
    press(v, QPoint(105, 115));
    EXPECT_TRUE(v.Modes().bMovingSel);
    moveTo(v, QPoint(115, 125));
    release(v, QPoint(115, 125));
    EXPECT_FLOAT_EQ(l->m_fX, 130.0f);
    EXPECT_EQ(v.SelectionBounds().left, 110.0f); // recomputed because the box is shown
    // On a word outside the box, a press closes the box and starts a rubber band.
    press(v, QPoint(320, 310));
    EXPECT_FALSE(v.Modes().bResizeBox);
    EXPECT_TRUE(v.Modes().bRubberBand);
    EXPECT_FALSE(letterAt(v, 1, 0).m_bSelected);
    EXPECT_FALSE(l->m_bSelected);
    release(v, QPoint(320, 310));
}

TEST(MouseEditing, ATooSmallResizeIsRefused)
{
    ShownView s;
    CMyView &v = *s.view;
    addWord(v, {QRectF(100, 100, 40, 20)});
    click(v, QPoint(120, 110));
    run(v, cmd::ResizeSelectedWords);
    v.SetResizeRefScale(0.004f);
    const int depth = v.UndoDepth();
    press(v, QPoint(120, 120)); // bottom handle
    EXPECT_EQ(v.ResizeHandle(), 2);
    moveTo(v, QPoint(156, 120)); // a fifth of the width
    release(v, QPoint(156, 120));
    EXPECT_EQ(letterAt(v, 0, 0).m_fScale, 0.04f);
    EXPECT_EQ(v.ResizeRefScale(), 0.004f);
    EXPECT_EQ(v.UndoDepth(), depth);
    EXPECT_FALSE(v.Modes().bResizing);
}

TEST(MouseEditing, GuideLinesAreAddedPickedDraggedAndDeleted)
{
    ShownView s;
    CMyView &v = *s.view;
    run(v, cmd::GuideTool);
    click(v, QPoint(40, 300));
    EXPECT_FALSE(v.Modes().bGuideTool); // one line per use of the tool
    ASSERT_EQ(v.Guides().size(), 1u);
    EXPECT_EQ(v.Guides()[0], QPoint(40, 300));
    click(v, QPoint(40, 303), Qt::AltModifier);
    ASSERT_EQ(v.Guides().size(), 2u);
    const QColor guideBlue(0, 0, 255);
    EXPECT_EQ(QColor(s.grab().pixel(500, 300)), guideBlue);

    press(v, QPoint(500, 301)); // within 2 units of both: the first added
    EXPECT_EQ(v.PickedGuide(), 0);
    EXPECT_TRUE(v.Modes().bGuideDrag);
    EXPECT_EQ(v.Guides()[0].y(), -10);
    moveTo(v, QPoint(500, 330));
    moveTo(v, QPoint(510, 350));
    EXPECT_EQ(v.DragGuideY(), 350.0f);
    EXPECT_EQ(v.XorOverlay().shapes().size(), 1u);
    release(v, QPoint(510, 350));
    EXPECT_FALSE(v.Modes().bGuideDrag);
    EXPECT_EQ(v.Guides()[0], QPoint(40, 350));
    EXPECT_TRUE(v.XorOverlay().empty());
    EXPECT_EQ(QColor(s.grab().pixel(500, 350)), guideBlue);

    // The pick stays until the next press: Delete takes the line off the page.
    QTest::keyClick(&v, Qt::Key_Delete);
    EXPECT_EQ(v.Guides()[0].y(), -5000);
    EXPECT_EQ(v.Guides().size(), 2u);
    press(v, QPoint(500, 200)); // far from every line: a rubber band
    EXPECT_EQ(v.PickedGuide(), -1);
    EXPECT_TRUE(v.Modes().bRubberBand);
    release(v, QPoint(500, 200));
}
