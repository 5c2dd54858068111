#pragma once
// The zoomable, scrolling page view that the editing view is built on: a
// fixed logical coordinate system mapped to client pixels through the zoom
// and the scroll position, zooming to a box, about a point and to the whole
// page, the two zoom tools, Ctrl+wheel zooming about an armed anchor, the
// exclusive-or drag frame, and the typing insertion point set by a right press.
#include "view/xor_overlay.h"
#include "view/zoom_math.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRegion>
#include <QSize>

class QPainter;

// A rectangle in logical units whose corners keep their drag order: left and
// top where the drag began, right and bottom where the mouse is now.
struct LogicalRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const LogicalRect &) const = default;
};

class CZoomView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum ZoomTool { NoZoomTool = 0, ZoomBoxTool = 1, ZoomOutTool = 2 };
    // The zoom command of a tool: that tool on, or off when it is on already.
    void ToggleZoomTool(ZoomTool tool) { m_nZoomTool = m_nZoomTool == tool ? NoZoomTool : tool; }
    ZoomTool GetZoomTool() const { return m_nZoomTool; }

    explicit CZoomView(QWidget *parent = nullptr);
    ~CZoomView() override;

    // Page size in logical units; the zoomed size is reset to it, the zoom kept.
    void SetZoomSizes(QSize sizeTotal);
    // Scroll steps from the zoomed size, scroll bars, full repaint.
    void RecalcScrollSteps();
    // Each returns false and changes nothing when the zoom is refused.
    bool ZoomToBox(const LogicalRect *box);
    bool ZoomInAt(const QPoint *point, float factor);
    bool ZoomOutAt(const QPoint *point, float factor);
    bool ZoomToWindow();
    void ScrollToLogicalPoint(QPoint point);
    QPoint GetClientCentreLogical() const;
    // Client pixels to logical units in place, through the zoomed mapping.
    void ClientToLogical(QPoint *point) const;
    QPoint LogicalToClient(QPoint point) const;
    // Draws the dotted grey frame of a logical rectangle, or erases it when drawn again.
    void DrawDragFrame(const LogicalRect &rect);

    // The scroll offset S of each axis: the scroll position, or minus half the
    // spare client width while a narrower page is centred.
    QPoint GetScrollPosition() const;
    // The size of the client area in pixels (without shown scroll bars).
    QSize ClientSize() const;
    // The client area as it would be with no scroll bar shown.
    QSize ClientSizeWithoutBars() const;
    // The two axes of the one conversion, with the current scroll offset.
    zenvok::view::ZoomAxis AxisX() const;
    zenvok::view::ZoomAxis AxisY() const;

    zenvok::view::XorOverlay &XorOverlay() { return m_overlay; }
    // Shows or erases one exclusive-or shape and repaints what it touches.
    void ToggleXorShape(const zenvok::view::XorShape &shape);

    // Called after every change of the page size or the zoom.
    virtual void OnZoomChanged() {}

    // Scroll view state.
    QSize m_totalLog{0, 0};
    QSize m_totalDev{0, 0};
    QSize m_pageDev{0, 0};
    QSize m_lineDev{0, 0};
    bool m_bCenter = true;

    float m_fInsertX = 0.0f;
    float m_fInsertY = 0.0f;
    QSize m_sizeBaseTotalDev{0, 0};
    QSize m_sizeBasePageDev{0, 0};
    QSize m_sizeBaseLineDev{0, 0};
    ZoomTool m_nZoomTool = NoZoomTool;
    LogicalRect m_rectZoomBox;
    float m_fZoom = 1.0f;
    QPoint m_ptWheelAnchor{0, 0};
    bool m_bRetakeAnchor = false;
    bool m_bCtrlDown = false;
    bool m_bCapturing = false;

protected:
    // Runs before the painter opens, while window geometry may still change.
    virtual void OnBeforeDraw() {}
    // Draws the page; the painter maps logical units to the zoomed, scrolled client.
    virtual void OnDraw(QPainter &painter);
    // Sets the painter's mapping: window = logical page, viewport = zoomed page at -S.
    void OnPrepareDC(QPainter &painter) const;
    // The client area being repainted by the paint in progress.
    const QRegion &PaintRegion() const { return m_paintRegion; }

    virtual void OnLButtonDown(Qt::KeyboardModifiers flags, QPoint point);
    virtual void OnLButtonUp(Qt::KeyboardModifiers flags, QPoint point);
    virtual void OnMouseMove(Qt::KeyboardModifiers flags, QPoint point);
    virtual void OnRButtonDown(Qt::KeyboardModifiers flags, QPoint point);
    virtual void OnRButtonUp(Qt::KeyboardModifiers flags, QPoint point);
    virtual bool OnMouseWheel(Qt::KeyboardModifiers flags, int delta, QPoint point);
    virtual void OnKeyDown(int key, Qt::KeyboardModifiers flags);
    virtual void OnKeyUp(int key, Qt::KeyboardModifiers flags);

    void SetCapture() { m_bMouseCaptured = true; }
    // Losing the capture tells the view, as the platform does.
    void ReleaseCapture();
    // The view held the mouse capture and has lost it.
    virtual void OnCaptureChanged() {}
    // The whole client area is repainted; that wipes any exclusive-or feedback.
    void InvalidateAll();
    // Wipes the exclusive-or feedback, as a repaint of the area under it does.
    void DropXorFeedback();
    // Scrolls so that the zoomed page's point `position` is at the client's
    // top-left, kept inside the scroll range.
    void ScrollToPosition(QPoint position);

    // A window that stops being active loses the mouse capture.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool ZoomStep(float zoom, QPoint point);
    void UpdateBars();
    // The scroll view's own wheel scrolling: line steps, at most a page.
    void ScrollByWheel(int delta);
    // Runs an event handler; nothing it throws leaves the event.
    template <typename F> void Guarded(F &&handler);

    zenvok::view::XorOverlay m_overlay;
    QRegion m_paintRegion;
    bool m_bHorzBar = false; // the scroll bars are shown
    bool m_bVertBar = false;
    bool m_bMouseCaptured = false;
    bool m_bUpdatingBars = false;
};
