// Cut, Copy and Paste through the internal clipboard that the main frame
// holds for every view: words of copied letters, pasted back 20 units right
// and down as new selected words at the end of the page.
#include "view/my_view.h"

#include "view/page_edit.h"
#include "view/view_frame.h"

using namespace zenvok::view;

Page *CMyView::Clipboard() const
{
    return m_pFrame ? m_pFrame->clipboard() : nullptr;
}

void CMyView::OnEditCut()
{
    Page *board = Clipboard();
    if (!m_bHasSelection || !board)
        return;
    if (copySelectionToClipboard(m_arWords, *board, true) == 0)
        return;
    EndSelectionEdit();
}

void CMyView::OnEditCopy()
{
    Page *board = Clipboard();
    if (!m_bHasSelection || !board)
        return;
    copySelectionToClipboard(m_arWords, *board, false);
}

void CMyView::OnEditPaste()
{
    const Page *board = Clipboard();
    if (!board || board->empty())
        return;
    pasteClipboard(m_arWords, *board);
    // The selection's rectangle follows the pasted words, so that a drag or an
    // export of the selection takes them and not what was selected before.
    ComputeSelectionBounds();
    m_bHasSelection = true;
    m_modes.bResizeBox = false;
    m_modes.bDotSelected = false;
    PushUndoSnapshot();
    InvalidateAll();
}

void CMyView::OnUpdateEditPaste(zenvok::CmdUI &ui) const
{
    ui.SetCheck(0);
    const Page *board = Clipboard();
    ui.Enable(board && !board->empty());
}
