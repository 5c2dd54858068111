/*
 * Shows one logical page, scrollable and zoomable, on a QAbstractScrollArea. The view keeps the
 * logical page size, its zoomed size in pixels and the zoom, sets the scroll bars' ranges and
 * steps itself, and converts between client pixels and logical units through zoom_math axes built
 * from the bars' current values. Each Qt event handler passes its event to an On... handler inside
 * Guarded, so an exception is only logged. Those handlers run the zoom-box, zoom-out and
 * Ctrl+wheel zooming. Exclusive-or feedback lives in an overlay painted after OnDraw, and
 * InvalidateAll clears that overlay on every full repaint.
 */
#include "view/zoom_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <exception>

using namespace zenvok::view;

namespace {

// Each Ctrl+wheel turn multiplies or divides the zoom by this factor.
constexpr float kWheelZoomFactor = 1.04f;
constexpr float kZoomOutToolFactor = 1.25f;
constexpr float kSmallBoxZoomFactor = 1.25f;
// Measured in client pixels on the larger of the box's two sides.
constexpr int kSmallBoxPixels = 10; // a box smaller than this zooms in by a quarter
constexpr int kWheelDelta = 120;    // one notch
const QColor kDragFrameColour(130, 130, 130);

} // namespace

CZoomView::CZoomView(QWidget *parent) : QAbstractScrollArea(parent)
{
    // With no frame, contentsRect is the whole widget; ClientSizeWithoutBars relies on this.
    setFrameShape(QFrame::NoFrame);
    // Both bars start hidden; UpdateBars turns each one on only when the zoomed page needs it.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // Move events arrive even with no button held, though OnMouseMove here acts only while a box
    // is being dragged.
    viewport()->setMouseTracking(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
}

CZoomView::~CZoomView() = default;

// Runs one handler and logs any exception, so the exception does not leave the Qt event handler.
template <typename F> void CZoomView::Guarded(F &&handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        qWarning("View event failed: %s", e.what());
    } catch (...) {
        qWarning("View event failed");
    }
}

// ---- page size, scroll steps and scroll bars ----

void CZoomView::SetZoomSizes(QSize sizeTotal)
{
    // An empty or absurd page (a minimised window, a bad remembered size)
    // would leave nothing to divide by or overflow the zoomed sizes.
    const QSize size(std::clamp(sizeTotal.width(), 1, kMaxZoomedExtent),
                     std::clamp(sizeTotal.height(), 1, kMaxZoomedExtent));
    // At zoom 1, the logical, zoomed and base sizes are all the same.
    m_totalLog = size;
    m_totalDev = size;
    m_sizeBaseTotalDev = size;
    // Zero page and line steps mean that RecalcScrollSteps derives them from the page size.
    m_sizeBasePageDev = QSize(0, 0);
    m_sizeBaseLineDev = QSize(0, 0);
    // A new page forgets any wheel anchor and the Ctrl state; the next Ctrl key press arms a new
    // anchor.
    m_ptWheelAnchor = QPoint(0, 0);
    m_bRetakeAnchor = false;
    m_bCtrlDown = false;
    RecalcScrollSteps();
    OnZoomChanged();
}

void CZoomView::RecalcScrollSteps()
{
    // Steps are taken by magnitude, so a negative base height still gives a positive vertical
    // step.
    m_pageDev = QSize(m_sizeBasePageDev.width(), std::abs(m_sizeBasePageDev.height()));
    m_lineDev = QSize(m_sizeBaseLineDev.width(), std::abs(m_sizeBaseLineDev.height()));
    // An unset page step is a tenth of the zoomed page, and an unset line step is a tenth of the
    // page step. For example, a 2000-pixel page gives 200 pixels per page and 20 per line.
    if (m_pageDev.width() == 0)
        m_pageDev.setWidth(m_totalDev.width() / 10);
    if (m_pageDev.height() == 0)
        m_pageDev.setHeight(m_totalDev.height() / 10);
    if (m_lineDev.width() == 0)
        m_lineDev.setWidth(m_pageDev.width() / 10);
    if (m_lineDev.height() == 0)
        m_lineDev.setHeight(m_pageDev.height() / 10);
    UpdateBars();
    InvalidateAll();
}

void CZoomView::UpdateBars()
{
    // Stops re-entry while the bars are being changed, as through a resize that the new policies
    // may cause.
    if (m_bUpdatingBars)
        return;
    m_bUpdatingBars = true;
    const QSize full = ClientSizeWithoutBars();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    // A bar is needed when the zoomed page is larger than the whole widget. Once one bar shows it
    // takes room, so the other axis is checked again against the size less that bar. For example,
    // with a widget of 800x600, a page of 790x700 and a 16-pixel bar: the vertical bar is needed,
    // 784 pixels of width remain, so the horizontal bar is needed too.
    bool horz = m_totalDev.width() > full.width();
    bool vert = m_totalDev.height() > full.height();
    if (horz && !vert)
        vert = m_totalDev.height() > full.height() - barHeight;
    if (vert && !horz)
        horz = m_totalDev.width() > full.width() - barWidth;
    const int clientW = full.width() - (vert ? barWidth : 0);
    const int clientH = full.height() - (horz ? barHeight : 0);

    m_bHorzBar = horz;
    m_bVertBar = vert;
    setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The range is the part of the zoomed page that does not fit in the client area left by the
    // bars. Without a bar the range is 0, which holds the value at 0.
    horizontalScrollBar()->setRange(0, horz ? std::max(0, m_totalDev.width() - clientW) : 0);
    verticalScrollBar()->setRange(0, vert ? std::max(0, m_totalDev.height() - clientH) : 0);
    // At least 1, so the bars always move when stepped.
    horizontalScrollBar()->setPageStep(std::max(1, m_pageDev.width()));
    verticalScrollBar()->setPageStep(std::max(1, m_pageDev.height()));
    horizontalScrollBar()->setSingleStep(std::max(1, m_lineDev.width()));
    verticalScrollBar()->setSingleStep(std::max(1, m_lineDev.height()));
    m_bUpdatingBars = false;
}

void CZoomView::InvalidateAll()
{
    // A full repaint redraws the page under the feedback, so the overlay's shapes are forgotten
    // instead of being toggled off.
    m_overlay.clear();
    viewport()->update();
}

void CZoomView::DropXorFeedback()
{
    // Repaints only the union of the shapes' bounds; an empty overlay repaints nothing.
    const QRect area = m_overlay.clear();
    if (area.isValid())
        viewport()->update(area);
}

void CZoomView::ReleaseCapture()
{
    // Does nothing unless the view holds the mouse, so OnCaptureChanged is reported once per
    // release.
    if (!m_bMouseCaptured)
        return;
    m_bMouseCaptured = false;
    OnCaptureChanged();
}

void CZoomView::ScrollToPosition(QPoint position)
{
    // Without a bar its range is empty, so the position there stays 0.
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

// ---- the one conversion ----

QPoint CZoomView::GetScrollPosition() const
{
    // The effective scroll offsets, negative while a narrower page is centred, rather than the
    // bars' raw values.
    return QPoint(AxisX().scroll, AxisY().scroll);
}

QSize CZoomView::ClientSize() const
{
    return viewport()->size();
}

QSize CZoomView::ClientSizeWithoutBars() const
{
    return contentsRect().size(); // the view has no frame: the whole widget less nothing
}

ZoomAxis CZoomView::AxisX() const
{
    // Built afresh from the bars' current values on each call, so every conversion sees the
    // present scroll and centring.
    return {m_totalDev.width(), m_sizeBaseTotalDev.width(),
            scrollOffset(horizontalScrollBar()->value(), m_totalDev.width(), ClientSize().width(), m_bCenter)};
}

ZoomAxis CZoomView::AxisY() const
{
    return {m_totalDev.height(), m_sizeBaseTotalDev.height(),
            scrollOffset(verticalScrollBar()->value(), m_totalDev.height(), ClientSize().height(), m_bCenter)};
}

void CZoomView::ClientToLogical(QPoint *point) const
{
    // A null point is ignored. This conversion rounds to the nearest logical unit, while the right
    // press uses the truncating clientToLogical.
    if (!point)
        return;
    *point = QPoint(deviceToLogical(point->x(), AxisX()), deviceToLogical(point->y(), AxisY()));
}

QPoint CZoomView::LogicalToClient(QPoint point) const
{
    return QPoint(logicalToDevice(point.x(), AxisX()), logicalToDevice(point.y(), AxisY()));
}

QPoint CZoomView::GetClientCentreLogical() const
{
    // The middle of the viewport in pixels, then converted to logical units.
    QPoint centre(ClientSize().width() / 2, ClientSize().height() / 2);
    ClientToLogical(&centre);
    return centre;
}

void CZoomView::OnPrepareDC(QPainter &painter) const
{
    // The painter is left unmapped when either size is empty.
    if (m_totalLog.isEmpty() || m_totalDev.isEmpty())
        return;
    const ZoomAxis x = AxisX();
    const ZoomAxis y = AxisY();
    // Qt then maps logical (0,0) to pixel (-S, -S') and the page's far corner to the zoomed size
    // beyond that. This matches logicalToDevice while the logical and base sizes agree.
    painter.setWindow(0, 0, m_totalLog.width(), m_totalLog.height());
    painter.setViewport(-x.scroll, -y.scroll, m_totalDev.width(), m_totalDev.height());
}

// ---- zooming ----

bool CZoomView::ZoomStep(float zoom, QPoint point)
{
    // The zoomed size is derived from the base size each time, so repeated steps do not accumulate
    // rounding.
    const QSize zoomed(zoomedExtent(m_sizeBaseTotalDev.width(), zoom),
                       zoomedExtent(m_sizeBaseTotalDev.height(), zoom));
    // A refused zoom changes nothing: the size, the zoom and the scroll stay as they were.
    if (!zoomedSizeFits(zoomed))
        return false; // beyond the largest page we can map, or nothing left to see
    m_totalDev = zoomed;
    m_fZoom = zoom;
    // The bars are updated first, so the scroll that centres the point is clamped to the new
    // range.
    RecalcScrollSteps();
    ScrollToLogicalPoint(point);
    OnZoomChanged();
    return true;
}

bool CZoomView::ZoomToBox(const LogicalRect *box)
{
    if (!box)
        return false;
    // The box is normalised on a copy; the caller's box keeps its corners.
    LogicalRect r = *box;
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    // Sums and differences in 64 bits: a box may reach the ends of the int range.
    const auto half = [](int a, int b) { return static_cast<int>((static_cast<int64_t>(a) + b) / 2); };
    const auto span = [](int from, int to) {
        return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(to) - from, std::numeric_limits<int>::max()));
    };
    const QPoint centre(half(r.left, r.right), half(r.top, r.bottom));
    const QPoint topLeft = LogicalToClient(QPoint(r.left, r.top));
    const QPoint bottomRight = LogicalToClient(QPoint(r.right, r.bottom));
    // The box's size on screen decides the mode. Under 10 pixels on its larger side, the view
    // zooms in by a quarter. Otherwise the box is fitted to the client area. For example, a box of
    // 100x50 logical units on an 800x600 client gives min(801/100, 601/50) = 8.01.
    const int dw = span(topLeft.x(), bottomRight.x());
    const int dh = span(topLeft.y(), bottomRight.y());
    float zoom;
    if (std::max(dw, dh) < kSmallBoxPixels)
        zoom = m_fZoom * kSmallBoxZoomFactor;
    else
        zoom = zoomToFillBox(ClientSize().width(), ClientSize().height(), span(r.left, r.right), span(r.top, r.bottom),
                             m_fZoom);
    // Centred on the middle of the box; if the zoom is out of range, nothing changes.
    return ZoomStep(zoom, centre);
}

bool CZoomView::ZoomInAt(const QPoint *point, float factor)
{
    const QPoint at = point ? *point : GetClientCentreLogical();
    // The only limits here are ZoomStep's size checks.
    return ZoomStep(factor * m_fZoom, at);
}

bool CZoomView::ZoomOutAt(const QPoint *point, float factor)
{
    const QPoint at = point ? *point : GetClientCentreLogical();
    const float zoom = m_fZoom / factor;
    // Zooming out never goes below 1.0. At 1.1, a factor of 1.25 would give 0.88, so the step is
    // refused.
    if (zoom < 1.0f)
        return false;
    return ZoomStep(zoom, at);
}

bool CZoomView::ZoomToWindow()
{
    // Fitted into the whole widget area, with no room taken off for bars.
    const auto fit = fitPageToWindow(m_totalLog, m_sizeBaseTotalDev, ClientSizeWithoutBars());
    if (!fit)
        return false; // an empty client area has no zoom to fit
    // Unlike ZoomStep, this centres on no point: the bars' new ranges clamp the old scroll
    // position.
    m_totalDev = fit->zoomed;
    m_fZoom = fit->zoom;
    UpdateBars();
    InvalidateAll();
    OnZoomChanged();
    return true;
}

void CZoomView::ScrollToLogicalPoint(QPoint point)
{
    const QPoint client = LogicalToClient(point);
    // The point's place in the zoomed page, less half the client area.
    int64_t x = static_cast<int64_t>(client.x()) + horizontalScrollBar()->value() - ClientSize().width() / 2;
    int64_t y = static_cast<int64_t>(client.y()) + verticalScrollBar()->value() - ClientSize().height() / 2;
    // Without a bar the axis stays at 0, and negative targets clamp to the start.
    if (x < 0 || !m_bHorzBar)
        x = 0;
    if (y < 0 || !m_bVertBar)
        y = 0;
    // Targets past the end clamp to the bar's maximum.
    horizontalScrollBar()->setValue(static_cast<int>(std::min<int64_t>(x, horizontalScrollBar()->maximum())));
    verticalScrollBar()->setValue(static_cast<int>(std::min<int64_t>(y, verticalScrollBar()->maximum())));
}

// ---- exclusive-or feedback ----

void CZoomView::ToggleXorShape(const XorShape &shape)
{
    // Only the strips under the lines need repainting, not what they enclose.
    if (m_overlay.toggle(shape).isValid())
        viewport()->update(shape.area());
}

void CZoomView::DrawDragFrame(const LogicalRect &rect)
{
    // A grey dotted closed frame whose fifth point returns to the first. Drawing the same box
    // again erases it.
    XorShape frame;
    frame.colour = kDragFrameColour;
    frame.style = Qt::DotLine;
    for (const QPoint &corner : {QPoint(rect.left, rect.top), QPoint(rect.right, rect.top),
                                 QPoint(rect.right, rect.bottom), QPoint(rect.left, rect.bottom),
                                 QPoint(rect.left, rect.top)})
        frame.points.append(LogicalToClient(corner));
    ToggleXorShape(frame);
}

// ---- mouse and keys ----

void CZoomView::OnLButtonDown(Qt::KeyboardModifiers, QPoint point)
{
    // Only the zoom-box tool uses the left press. It captures the mouse and starts a box of zero
    // size at the logical point.
    if (m_nZoomTool != ZoomBoxTool)
        return;
    m_bCapturing = true;
    SetCapture();
    ClientToLogical(&point);
    m_rectZoomBox = {point.x(), point.y(), point.x(), point.y()};
}

void CZoomView::OnMouseMove(Qt::KeyboardModifiers, QPoint point)
{
    if (!m_bCapturing || m_nZoomTool != ZoomBoxTool)
        return;
    // Erase the old frame, move the free corner, then draw the new frame: two toggles of the same
    // shape cancel each other.
    DrawDragFrame(m_rectZoomBox);
    ClientToLogical(&point);
    m_rectZoomBox.right = point.x();
    m_rectZoomBox.bottom = point.y();
    DrawDragFrame(m_rectZoomBox);
}

void CZoomView::OnLButtonUp(Qt::KeyboardModifiers, QPoint point)
{
    if (m_nZoomTool == ZoomBoxTool) {
        // A release with no drag under way, as after a right press cancelled it, does nothing.
        if (!m_bCapturing)
            return;
        m_bCapturing = false;
        ReleaseCapture();
        // The frame is erased first, because a refused zoom would not repaint and nothing else
        // would remove it.
        DrawDragFrame(m_rectZoomBox);
        ZoomToBox(&m_rectZoomBox);
        m_nZoomTool = NoZoomTool; // one box per use of the tool
    } else if (m_nZoomTool == ZoomOutTool) {
        ClientToLogical(&point);
        // The zoom-out tool stays on after each click, unlike the box tool.
        ZoomOutAt(&point, kZoomOutToolFactor);
    }
}

void CZoomView::OnRButtonDown(Qt::KeyboardModifiers, QPoint point)
{
    if (m_bCapturing) { // a right press cancels the box drag and keeps the tool
        m_bCapturing = false;
        ReleaseCapture();
        if (m_nZoomTool == ZoomBoxTool)
            DrawDragFrame(m_rectZoomBox);
        return;
    }
    // A right press outside a drag turns any zoom tool off. The press is remembered as the
    // insertion point, truncated to whole logical units.
    m_nZoomTool = NoZoomTool;
    m_fInsertX = static_cast<float>(clientToLogical(point.x(), AxisX()));
    m_fInsertY = static_cast<float>(clientToLogical(point.y(), AxisY()));
}

void CZoomView::OnRButtonUp(Qt::KeyboardModifiers, QPoint) {}

bool CZoomView::OnMouseWheel(Qt::KeyboardModifiers flags, int delta, QPoint point)
{
    if (flags & Qt::ControlModifier) {
        // The first Ctrl+wheel turn after a Ctrl press fixes the anchor under the pointer. Later
        // turns zoom about that same logical point, even as the pointer moves.
        if (m_bRetakeAnchor) {
            m_bRetakeAnchor = false;
            ClientToLogical(&point);
            m_ptWheelAnchor = point;
        }
        // Any delta of 3 or less, including 0 and every downward turn, zooms out.
        if (delta > 3)
            ZoomInAt(&m_ptWheelAnchor, kWheelZoomFactor);
        else
            ZoomOutAt(&m_ptWheelAnchor, kWheelZoomFactor);
    }
    // Ctrl or Shift turns do not scroll and report the event as unhandled; only a plain turn
    // scrolls.
    if (flags & (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    ScrollByWheel(delta);
    return true;
}

void CZoomView::ScrollByWheel(int delta)
{
    const int lines = QApplication::wheelScrollLines();
    // Scrolls the vertical bar when there is one, otherwise the horizontal bar; with neither,
    // nothing moves.
    const bool vertical = m_bVertBar;
    if (!vertical && !m_bHorzBar)
        return;
    const int line = vertical ? m_lineDev.height() : m_lineDev.width();
    const int page = vertical ? m_pageDev.height() : m_pageDev.width();
    // Delta 120 with 3 wheel lines gives -3, so an upward turn scrolls up. The move is capped at
    // one page either way: with a 20-pixel line, -3 lines move 60 pixels.
    const long long notches = -static_cast<long long>(delta) * lines / kWheelDelta;
    const int displacement = static_cast<int>(std::clamp<long long>(notches * line, -page, page));
    QScrollBar *bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    bar->setValue(bar->value() + displacement);
}

void CZoomView::OnKeyDown(int key, Qt::KeyboardModifiers flags)
{
    // Counts both a press of Ctrl itself and any key pressed while Ctrl is held.
    const bool ctrl = key == Qt::Key_Control || (flags & Qt::ControlModifier);
    if (ctrl && !m_bCtrlDown) { // a Ctrl press arms one new wheel anchor
        m_bRetakeAnchor = true;
        m_bCtrlDown = true;
    }
}

void CZoomView::OnKeyUp(int, Qt::KeyboardModifiers)
{
    // Any key release disarms the anchor and clears the Ctrl state, so the next Ctrl press arms
    // the anchor again.
    m_bRetakeAnchor = false;
    m_bCtrlDown = false;
}

// Draws nothing at this level.
void CZoomView::OnDraw(QPainter &) {}

// ---- Qt events ----

bool CZoomView::event(QEvent *event)
{
    // Losing activation while the view holds the mouse counts as losing the capture.
    if (event->type() == QEvent::WindowDeactivate && m_bMouseCaptured) {
        m_bMouseCaptured = false;
        Guarded([&] { OnCaptureChanged(); });
    }
    return QAbstractScrollArea::event(event);
}

void CZoomView::paintEvent(QPaintEvent *event)
{
    // The damaged region is stored before the drawing handlers run.
    m_paintRegion = event->region();
    Guarded([&] {
        // The order is: the pre-draw hook, the logical mapping, the page, then the xor overlay
        // last, so the overlay lies over everything.
        OnBeforeDraw();
        QPainter painter(viewport());
        OnPrepareDC(painter);
        OnDraw(painter);
        m_overlay.paint(painter);
    });
}

void CZoomView::mousePressEvent(QMouseEvent *event)
{
    // Positions are in viewport pixels, as the On handlers expect. Presses of other buttons are
    // ignored.
    const QPoint point = event->position().toPoint();
    Guarded([&] {
        if (event->button() == Qt::LeftButton)
            OnLButtonDown(event->modifiers(), point);
        else if (event->button() == Qt::RightButton)
            OnRButtonDown(event->modifiers(), point);
    });
    // Accepted whatever the button, so presses never reach the parent widget.
    event->accept();
}

// The second press of a double click is not a press of its own: the view
// takes double clicks as nothing, so a double click stamps, picks or starts a
// tool once, and its final release arrives as usual.
void CZoomView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void CZoomView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    Guarded([&] {
        if (event->button() == Qt::LeftButton)
            OnLButtonUp(event->modifiers(), point);
        else if (event->button() == Qt::RightButton)
            OnRButtonUp(event->modifiers(), point);
    });
    event->accept();
}

void CZoomView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    Guarded([&] { OnMouseMove(event->modifiers(), point); });
    event->accept();
}

void CZoomView::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    // A vertical turn is preferred; a purely horizontal turn uses its horizontal delta.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const QPoint point = event->position().toPoint();
    Guarded([&] { OnMouseWheel(event->modifiers(), delta, point); });
    // Accepted even when OnMouseWheel reports the event as unhandled.
    event->accept();
}

void CZoomView::keyPressEvent(QKeyEvent *event)
{
    Guarded([&] { OnKeyDown(event->key(), event->modifiers()); });
    event->accept();
}

void CZoomView::keyReleaseEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat()) // a held key repeats its press, never its release
        Guarded([&] { OnKeyUp(event->key(), event->modifiers()); });
    event->accept();
}

void CZoomView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The client area has changed, so the need for bars and their ranges is worked out again.
    UpdateBars();
}

void CZoomView::scrollContentsBy(int, int)
{
    // Scrolling only changes the bars' values and moves nothing on screen, so the whole viewport
    // repaints from the new offsets.
    viewport()->update();
}
