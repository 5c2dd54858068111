// The zoom view through the real window: right presses setting the insertion
// point, zooming by box, tools, Ctrl+wheel and fitting, with their limits.
#include "test_support/view_fixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <limits>

using viewtest::ShownView;

namespace {

// Sends a right press and release at one viewport point; the tests then read the insertion point
// and tool state.
void rightClick(CMyView &view, QPoint at)
{
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, at);
}

// Builds a wheel event with a vertical angle delta and no pixel delta, at the given viewport point
// and its global position. It is delivered synchronously, so the zoom or scroll has already
// happened when this returns.
void wheel(CMyView &view, int delta, QPoint at, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

} // namespace

TEST(ZoomView, RightPressOnACentredPageSetsTheInsertionPoint)
{
    // The client area is 100 pixels wider and taller than the 700 x 600 page, so each axis is
    // offset by 100 / 2 = 50 and the scroll position reads -50.
    ShownView s(QSize(800, 700), QSize(700, 600)); // the page sits centred: it starts at client (50, 50)
    CMyView &v = *s.view;
    ASSERT_EQ(v.m_totalLog, QSize(700, 600));
    ASSERT_EQ(v.GetScrollPosition(), QPoint(-50, -50));
    v.m_nZoomTool = CZoomView::ZoomOutTool;
    // Client (100, 130) less the 50 offset gives logical (50, 80) at zoom 1.
    rightClick(v, QPoint(100, 130));
    EXPECT_EQ(v.m_fInsertX, 50.0f);
    EXPECT_EQ(v.m_fInsertY, 80.0f);
    EXPECT_EQ(v.m_nZoomTool, CZoomView::NoZoomTool); // a right press turns any zoom tool off
}

TEST(ZoomView, RightPressAtZoomTwoWithScrolling)
{
    ShownView s;
    CMyView &v = *s.view;
    const QPoint origin(0, 0);
    // Zooming the 1200 x 900 page by 2 doubles its device size, which gives the scroll values
    // below room.
    ASSERT_TRUE(v.ZoomInAt(&origin, 2.0f));
    EXPECT_EQ(v.m_totalDev, QSize(2400, 1800));
    v.horizontalScrollBar()->setValue(300);
    v.verticalScrollBar()->setValue(100);
    // The scroll offsets (300, 100) are added before scaling, giving device (401, 151); the .5
    // remainders of both results are dropped.
    rightClick(v, QPoint(101, 51));
    EXPECT_EQ(v.m_fInsertX, 200.0f); // 401 x 1200 / 2400
    EXPECT_EQ(v.m_fInsertY, 75.0f);  // 151 x 900 / 1800, truncated
    // A right press also leaves the guide tool and forgets the picked guide.
    v.SetMode(&ViewModes::bGuideTool, true);
    v.SetPickedGuide(2);
    rightClick(v, QPoint(0, 0));
    EXPECT_FALSE(v.Modes().bGuideTool);
    EXPECT_EQ(v.PickedGuide(), -1);
}

TEST(ZoomView, ZoomOutIsRefusedBelowOne)
{
    ShownView s;
    CMyView &v = *s.view;
    // At zoom 1, zooming out by 1.25 would give 0.8, so the call is refused and nothing changes.
    EXPECT_FALSE(v.ZoomOutAt(nullptr, 1.25f));
    EXPECT_EQ(v.m_fZoom, 1.0f);
    ASSERT_TRUE(v.ZoomInAt(nullptr, 1.2f));
    EXPECT_FALSE(v.ZoomOutAt(nullptr, 1.25f)); // 0.96 < 1.0
    EXPECT_EQ(v.m_fZoom, 1.2f);
    // 1200 x 900 times 1.2 is 1440 x 1080, so the refused step left the device size alone too.
    EXPECT_EQ(v.m_totalDev, QSize(1440, 1080));
    // 1.2 x 2 = 2.4, so dividing by 2.4 lands exactly on the lower bound.
    ASSERT_TRUE(v.ZoomInAt(nullptr, 2.0f));
    EXPECT_TRUE(v.ZoomOutAt(nullptr, 2.4f)); // exactly 1.0 passes
    EXPECT_EQ(v.m_fZoom, 1.0f);
}

TEST(ZoomView, ZoomBoxToolFillsTheWindowEitherWayDragged)
{
    // Each drag direction gets a fresh view, so both start from zoom 1 with the same client size.
    for (const bool reversed : {false, true}) {
        ShownView s;
        CMyView &v = *s.view;
        v.m_nZoomTool = CZoomView::ZoomBoxTool;
        const QPoint a(100, 100);
        const QPoint b(500, 300);
        QTest::mousePress(v.viewport(), Qt::LeftButton, {}, reversed ? b : a);
        // This move draws a frame that the final move must erase before drawing its own.
        QTest::mouseMove(v.viewport(), QPoint(300, 200));
        QTest::mouseMove(v.viewport(), reversed ? a : b);
        EXPECT_EQ(v.XorOverlay().shapes().size(), 1u); // the frame is shown once, the old ones erased
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, reversed ? a : b);
        EXPECT_TRUE(v.XorOverlay().empty());
        // The 400 x 200 box is scaled to fill the client area, with the smaller of the two ratios
        // deciding; each side counts the client size plus one.
        const QSize client = v.ClientSize();
        const float zx = static_cast<float>(client.width() + 1) / 400.0f;
        const float zy = static_cast<float>(client.height() + 1) / 200.0f;
        EXPECT_EQ(v.m_fZoom, std::min(zx, zy)) << reversed;
        EXPECT_EQ(v.m_nZoomTool, CZoomView::NoZoomTool); // one box per use
    }
}

TEST(ZoomView, SmallZoomBoxZoomsInByAQuarter)
{
    struct Case {
        QPoint to;
        bool quarter;
    } cases[] = {{QPoint(108, 109), true}, {QPoint(110, 102), false}};
    // From (100, 100), an 8 x 9 drag zooms by the fixed 1.25 step, while a 10 x 2 drag is filled
    // instead, its 10-pixel width giving the smaller ratio.
    for (const Case &c : cases) {
        ShownView s;
        CMyView &v = *s.view;
        v.m_nZoomTool = CZoomView::ZoomBoxTool;
        QTest::mousePress(v.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(v.viewport(), c.to);
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, c.to);
        if (c.quarter)
            EXPECT_EQ(v.m_fZoom, 1.25f);
        else
            EXPECT_EQ(v.m_fZoom, static_cast<float>(v.ClientSize().width() + 1) / 10.0f);
    }
}

TEST(ZoomView, RightPressDuringABoxDragCancelsItAndKeepsTheTool)
{
    ShownView s;
    CMyView &v = *s.view;
    // A known insertion x shows that the cancelling right press leaves the insertion point alone.
    v.m_fInsertX = 7.0f;
    v.m_nZoomTool = CZoomView::ZoomBoxTool;
    QTest::mousePress(v.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(v.viewport(), QPoint(300, 250));
    ASSERT_FALSE(v.XorOverlay().empty());
    // The right press arrives while the left button is still held in the middle of the drag.
    rightClick(v, QPoint(300, 250));
    EXPECT_TRUE(v.XorOverlay().empty());
    EXPECT_EQ(v.m_nZoomTool, CZoomView::ZoomBoxTool);
    EXPECT_FALSE(v.m_bCapturing);
    EXPECT_EQ(v.m_fInsertX, 7.0f);
    QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, QPoint(300, 250)); // no capture: nothing
    EXPECT_EQ(v.m_fZoom, 1.0f);
    EXPECT_EQ(v.m_nZoomTool, CZoomView::ZoomBoxTool);
}

TEST(ZoomView, ZoomOutToolStaysOnUntilRefused)
{
    ShownView s;
    CMyView &v = *s.view;
    ASSERT_TRUE(v.ZoomInAt(nullptr, 2.0f));
    v.m_nZoomTool = CZoomView::ZoomOutTool;
    // Each click divides by 1.25: 2 becomes 1.6, then 1.28, then 1.024; the next step would give
    // 0.8192, which is below 1.
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(v.m_fZoom, 1.6f);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FLOAT_EQ(v.m_fZoom, 1.28f);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FLOAT_EQ(v.m_fZoom, 1.024f);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(200, 200)); // 0.8192: refused
    EXPECT_FLOAT_EQ(v.m_fZoom, 1.024f);
    // Unlike the box tool, the zoom out tool stays on after a use and after a refusal.
    EXPECT_EQ(v.m_nZoomTool, CZoomView::ZoomOutTool);
}

TEST(ZoomView, CtrlWheelDeltasZoomInOrOut)
{
    struct Case {
        int delta;
        bool in;
    } cases[] = {{120, true}, {4, true}, {-120, false}, {0, false}, {1, false}, {2, false}, {3, false}};
    // Each case starts from zoom 2 so that a zoom out by 1.04 stays above 1. The cases put the
    // boundary between out and in between deltas 3 and 4, with zero counted as out.
    for (const Case &c : cases) {
        ShownView s;
        CMyView &v = *s.view;
        ASSERT_TRUE(v.ZoomInAt(nullptr, 2.0f));
        wheel(v, c.delta, QPoint(100, 100), Qt::ControlModifier);
        EXPECT_FLOAT_EQ(v.m_fZoom, c.in ? 2.0f * 1.04f : 2.0f / 1.04f) << c.delta;
    }
}

TEST(ZoomView, CtrlPressArmsOneAnchorThatLaterNotchesKeep)
{
    ShownView s;
    CMyView &v = *s.view;
    // Pressing Ctrl arms the anchor, and the first Ctrl+wheel notch records the logical point
    // under the cursor and disarms it.
    QTest::keyPress(v.viewport(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(v.viewport(), Qt::Key_Control, Qt::ControlModifier, 0); // an auto-repeat does not re-arm
    EXPECT_TRUE(v.m_bRetakeAnchor);
    wheel(v, 120, QPoint(300, 200), Qt::ControlModifier);
    EXPECT_EQ(v.m_ptWheelAnchor, QPoint(300, 200)); // logical, taken at zoom 1 without scrolling
    EXPECT_FALSE(v.m_bRetakeAnchor);
    // A second notch at another point zooms again about the kept anchor, so the zoom becomes 1.04
    // squared.
    wheel(v, 120, QPoint(10, 10), Qt::ControlModifier);
    EXPECT_EQ(v.m_ptWheelAnchor, QPoint(300, 200));
    EXPECT_FLOAT_EQ(v.m_fZoom, 1.04f * 1.04f);
    // Releasing Ctrl clears m_bCtrlDown, so the next wheel event counts as a plain scroll.
    QTest::keyRelease(v.viewport(), Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(v.m_bCtrlDown);
    wheel(v, -120, QPoint(10, 10), Qt::NoModifier); // no Ctrl: the view scrolls, the zoom stays
    EXPECT_FLOAT_EQ(v.m_fZoom, 1.04f * 1.04f);
}

TEST(ZoomView, PlainWheelScrollsByLineSteps)
{
    ShownView s;
    CMyView &v = *s.view;
    ASSERT_TRUE(v.ZoomInAt(nullptr, 2.0f));
    // Starting from the top makes the value after one notch equal to the distance scrolled.
    v.verticalScrollBar()->setValue(0);
    // A -120 notch scrolls down by the system's wheel lines times the line step. At zoom 2 the
    // step is 1800 / 10 / 10 = 18 device pixels, so with three lines the scroll is 54.
    wheel(v, -120, QPoint(10, 10), Qt::NoModifier);
    EXPECT_EQ(v.verticalScrollBar()->value(), QApplication::wheelScrollLines() * v.m_lineDev.height());
    EXPECT_EQ(v.m_lineDev.height(), 1800 / 10 / 10);
}

TEST(ZoomView, FitPageBelowOneThenZoomOutRefused)
{
    // A 1200 x 900 page in a 600 x 400 window: the height ratio 400 / 900 is the smaller, so the
    // fitted page is 400 high and about 533 wide.
    ShownView s(QSize(600, 400), QSize(1200, 900));
    CMyView &v = *s.view;
    ASSERT_TRUE(v.ZoomToWindow());
    EXPECT_LT(v.m_fZoom, 1.0f);
    EXPECT_LE(v.m_totalDev.width(), 600);
    EXPECT_EQ(v.m_totalDev.height(), 400);
    // The fitted zoom is already below 1, so any zoom out is refused, while zooming in is still
    // allowed.
    EXPECT_FALSE(v.ZoomOutAt(nullptr, 1.04f));
    EXPECT_TRUE(v.ZoomInAt(nullptr, 1.04f));
}

TEST(ZoomView, FitWithAnEmptyClientAreaIsRefused)
{
    ShownView s;
    CMyView &v = *s.view;
    // An empty client area leaves no window size to fit the page to.
    v.resize(0, 0);
    EXPECT_FALSE(v.ZoomToWindow());
    EXPECT_EQ(v.m_fZoom, 1.0f);
    EXPECT_EQ(v.m_totalDev, QSize(1200, 900));
    QTest::mouseClick(v.viewport(), Qt::RightButton, {}, QPoint(0, 0)); // no division by zero
}

TEST(ZoomView, ZoomBeyondTheLargestPageIsRefused)
{
    ShownView s;
    CMyView &v = *s.view;
    // 1200 x 1e6 is far beyond kMaxZoomedExtent, so the zoom is refused and both sizes stay at
    // zoom 1.
    EXPECT_FALSE(v.ZoomInAt(nullptr, 1e6f));
    EXPECT_EQ(v.m_fZoom, 1.0f);
    EXPECT_EQ(v.m_totalDev, QSize(1200, 900));
    // A one-point box takes the quarter step, as the small drag above did; 1.25 to the power 200
    // exceeds any int size, so the loop must reach the limit.
    const LogicalRect dot{5, 5, 5, 5};
    for (int i = 0; i < 200; ++i)
        v.ZoomToBox(&dot); // repeated quarter steps stop at the limit
    EXPECT_LE(v.m_totalDev.width(), zenvok::view::kMaxZoomedExtent);
    // A press at the far corner, at the largest zoom, must still convert to a logical point that
    // is not negative.
    rightClick(v, QPoint(799, 599));
    EXPECT_GE(v.m_fInsertX, 0.0f);
}

TEST(ZoomView, BoxesAndPointsAtTheEndsOfTheIntRangeAreSafe)
{
    ShownView s;
    CMyView &v = *s.view;
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    // Spans the whole int range, so its width and height do not fit in an int.
    const LogicalRect everything{lo, lo, hi, hi};
    EXPECT_FALSE(v.ZoomToBox(&everything)); // would leave less than a pixel of page
    EXPECT_EQ(v.m_fZoom, 1.0f);
    // A reversed box at the top corner; this call and the calls after it only check that extreme
    // values pass through zooming, scrolling, conversion and frame drawing without a crash.
    // Drawing the frame a second time erases the first one.
    const LogicalRect corner{hi, hi, hi - 3, hi - 2};
    v.ZoomToBox(&corner);
    v.ScrollToLogicalPoint(QPoint(hi, lo));
    QPoint far(hi, hi);
    v.ClientToLogical(&far);
    v.DrawDragFrame(everything);
    v.DrawDragFrame(everything);
    EXPECT_TRUE(v.XorOverlay().empty());
}
