// The resize box: a press on a handle starts a resize, inside the box a
// selection drag, elsewhere a rubber band; a handle drag reshapes the box in
// proportion, and the release scales the selected letters about its right edge.
#include "view/my_view.h"

#include "view/page_painter.h"
#include "view/resize_box.h"

using namespace zenvok::view;

void CMyView::PressResizeBox(QPoint point)
{
    m_nResizeHandle = NoResizeHandle;
    const ClientBounds box = SelectionClient();
    const int handle = resizeHandleAt(box, point);
    if (handle != NoResizeHandle) {
        m_nResizeHandle = handle;
        m_modes.bResizing = true;
        CaptureMouse();
        const float edge = handle == TopResizeHandle ? box.top : box.bottom;
        m_ptResizeAnchor = QPoint(truncateToInt(box.left), truncateToInt(edge));
        InvalidateWithMargin(box);
        return;
    }
    if (InsideSelectionClient(point)) {
        ComputeSelectedWordsBounds();
        BeginSelectionMove(point);
        RefreshClientBounds();
        InvalidateWithMargin(SelectionClient());
        return;
    }
    StartRubberBand(point);
    m_nResizeHandle = NoResizeHandle;
    m_modes.bShowSelRect = false;
}

void CMyView::ResizeFeedback(QPoint point)
{
    m_modes.bShowSelRect = true;
    ClientBounds box = SelectionClient();
    XorRectangle(box, colours::kResizeBox);
    reshapeResizeBox(box, m_ptResizeAnchor, m_nResizeHandle, point.x());
    m_selClient = box;
    XorRectangle(box, colours::kResizeBox);
}

void CMyView::CommitResize()
{
    ReleaseCapture();
    m_modes.bResizing = false;
    ResizeRequest request;
    request.box = SelectionClient();
    request.x = AxisX();
    request.y = AxisY();
    request.before = SelectionBounds();
    request.handle = m_nResizeHandle;
    request.referenceScale = m_fResizeRefScale;
    const ResizeResult result = resizeSelection(m_arWords, m_metricsLookup, request);
    if (result.refused) {
        InvalidateAll();
        return;
    }
    m_fResizeRefScale = result.referenceScale;
    m_fScale = result.largestScale;
    ShowScaleBand(m_fScale);
    m_nResizeHandle = NoResizeHandle;
    ComputeSelectionBounds();
    PushUndoSnapshot();
    // The resized letters show at the next mouse move, whose clean-up repaints.
}
