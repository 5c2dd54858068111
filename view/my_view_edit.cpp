// Commands and keys that act on the selection or the whole page: the resize
// box, lock and unlock, deleting letters or secondary glyphs, Select All and
// DeSelectAll, the arrow keys and the Delete key.
#include "view/my_view.h"

#include "view/page_edit.h"

using namespace zenvok::view;

namespace {

constexpr float kArrowStep = 5.0f;
constexpr float kFineArrowStep = 0.5f; // with Ctrl held
constexpr int kDeletedGuideY = -5000;

} // namespace

void CMyView::OnResizeSelectedWords()
{
    if (!m_bHasSelection)
        return;
    m_modes.bResizeBox = true;
    ComputeSelectionBounds();
    InvalidateWithMargin(SelectionClient());
    m_fResizeRefScale = resizeReferenceScale(m_arWords);
}

void CMyView::OnLockLetters()
{
    if (!m_bHasSelection)
        return;
    m_bHasLocked = true;
    lockSelectedLetters(m_arWords);
    EndSelectionEdit();
}

void CMyView::OnUnlockLetters()
{
    if (!m_bHasLocked)
        return;
    unlockAllLetters(m_arWords);
    m_bHasLocked = false;
    PushUndoSnapshot();
    InvalidateAll();
}

void CMyView::OnDeleteLetters()
{
    if (m_bHasSelection)
        deleteSelectedLetters(m_arWords);
    else if (m_modes.bDotSelected)
        deleteSelectedSecondaries(m_arWords, true);
    else
        return;
    EndSelectionEdit();
}

void CMyView::EndSelectionEdit()
{
    m_bHasSelection = false;
    m_modes.bDotSelected = false;
    m_modes.bResizeBox = false;
    PushUndoSnapshot();
    InvalidateAll();
}

void CMyView::OnSelectAll()
{
    LogicalBounds bounds;
    StoreSelectionBounds(bounds, selectAllWords(m_arWords, m_metricsLookup, bounds));
    m_bHasSelection = true;
    m_modes.bDotSelected = false;
    InvalidateAll();
}

void CMyView::OnDeselectAll()
{
    ClearSelection();
    m_bHasSelection = false;
    m_modes.bDotSelected = false;
    m_modes.bResizeBox = false;
}

void CMyView::OnKeyDown(int key, Qt::KeyboardModifiers flags)
{
    const float step = (flags & Qt::ControlModifier) ? kFineArrowStep : kArrowStep;
    float dx = 0.0f;
    float dy = 0.0f;
    switch (key) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    default: break;
    }
    if (dx != 0.0f || dy != 0.0f) {
        if (m_bHasSelection || m_modes.bDotSelected) {
            nudgeSelection(m_arWords, dx, dy);
            // Kept as one undo step, so that the moves can be saved and undone
            // without taking the change before them along.
            RecordNudge();
            InvalidateAll();
        }
    } else if (key == Qt::Key_Delete) {
        if (m_bHasSelection || m_modes.bDotSelected) {
            if (m_bHasSelection)
                deleteSelectedLetters(m_arWords);
            else
                deleteSelectedSecondaries(m_arWords, false);
            EndSelectionEdit();
        } else if (m_nPickedGuide >= 0 && m_nPickedGuide < static_cast<int>(m_arGuides.size())) {
            m_arGuides[static_cast<size_t>(m_nPickedGuide)].setY(kDeletedGuideY);
            InvalidateAll();
        }
    }
    CZoomView::OnKeyDown(key, flags);
}
