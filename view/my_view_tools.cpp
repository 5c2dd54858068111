// Sticky tools and modes of the editing view, and the cursor that shows the
// active one: the zoom tools first, then the symbol stamps, then the wait of
// a running export, otherwise the normal cursor.
#include "view/my_view.h"

#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int kStampingTools = 16; // tools 16 to 18 switch but stamp nothing

} // namespace

void CMyView::OnSymbolTool(int tool)
{
    if (tool < 0 || tool >= static_cast<int>(m_bSymbolTool.size()))
        return;
    const bool on = !m_bSymbolTool[static_cast<size_t>(tool)];
    m_bSymbolTool.fill(false);
    m_bSymbolTool[static_cast<size_t>(tool)] = on;
    OnSetCursor();
}

void CMyView::OnEditWordMode()
{
    if (m_bEditWordMode) {
        m_bEditWordMode = false;
        return;
    }
    m_bChangeLettersMode = false;
    m_bEditWordMode = true;
}

void CMyView::OnChangeLettersMode()
{
    if (m_bChangeLettersMode) {
        m_bChangeLettersMode = false;
        return;
    }
    m_bChangeLettersMode = true;
    m_bEditWordMode = false;
}

void CMyView::OnShowChangeables()
{
    m_bShowChangeables = !m_bShowChangeables;
    InvalidateAll();
}

void CMyView::OnGuideTool()
{
    m_bGuideTool = !m_bGuideTool;
}

bool CMyView::OnSetCursor()
{
    QCursor cursor = m_hCurDefault;
    if (m_nZoomTool == ZoomBoxTool)
        cursor = m_hCurZoomIn;
    else if (m_nZoomTool == ZoomOutTool)
        cursor = m_hCurZoomOut;
    else if (std::any_of(m_bSymbolTool.begin(), m_bSymbolTool.begin() + kStampingTools, [](bool on) { return on; }))
        cursor = m_hCurStamp;
    else if (m_bExportBusy)
        cursor = QCursor(Qt::WaitCursor);
    // The view's cursor shows over its scroll bars too.
    for (QWidget *widget : {viewport(), static_cast<QWidget *>(horizontalScrollBar()),
                            static_cast<QWidget *>(verticalScrollBar())})
        if (widget->cursor().shape() != cursor.shape())
            widget->setCursor(cursor);
    return true;
}
