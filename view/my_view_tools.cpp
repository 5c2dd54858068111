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
    if (tool < 0 || tool >= static_cast<int>(m_modes.bSymbolTool.size()))
        return;
    const bool on = !m_modes.bSymbolTool[static_cast<size_t>(tool)];
    m_modes.bSymbolTool.fill(false);
    m_modes.bSymbolTool[static_cast<size_t>(tool)] = on;
    OnSetCursor();
}

void CMyView::OnEditWordMode()
{
    if (m_modes.bEditWordMode) {
        m_modes.bEditWordMode = false;
        return;
    }
    m_modes.bChangeLettersMode = false;
    m_modes.bEditWordMode = true;
}

void CMyView::OnChangeLettersMode()
{
    if (m_modes.bChangeLettersMode) {
        m_modes.bChangeLettersMode = false;
        return;
    }
    m_modes.bChangeLettersMode = true;
    m_modes.bEditWordMode = false;
}

void CMyView::OnShowChangeables()
{
    m_modes.bShowChangeables = !m_modes.bShowChangeables;
    InvalidateAll();
}

void CMyView::OnGuideTool()
{
    m_modes.bGuideTool = !m_modes.bGuideTool;
}

bool CMyView::OnSetCursor()
{
    QCursor cursor = m_hCurDefault;
    if (m_nZoomTool == ZoomBoxTool)
        cursor = m_hCurZoomIn;
    else if (m_nZoomTool == ZoomOutTool)
        cursor = m_hCurZoomOut;
    else if (std::any_of(m_modes.bSymbolTool.begin(), m_modes.bSymbolTool.begin() + kStampingTools, [](bool on) { return on; }))
        cursor = m_hCurStamp;
    else if (m_modes.bExportBusy)
        cursor = QCursor(Qt::WaitCursor);
    // The view's cursor shows over its scroll bars too.
    for (QWidget *widget : {viewport(), static_cast<QWidget *>(horizontalScrollBar()),
                            static_cast<QWidget *>(verticalScrollBar())})
        if (widget->cursor().shape() != cursor.shape())
            widget->setCursor(cursor);
    return true;
}
