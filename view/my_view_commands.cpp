// The view's command table: each command's handler and update handler.
// Commands whose handlers are not part of the view have only their update
// handler, so the router keeps them disabled.
#include "model/my_doc.h"
#include "view/my_view.h"
#include "view/view_commands.h"

using zenvok::CmdUI;
namespace cmd = zenvok::view::cmd;

// Undo is enabled only while UndoDepth() is above zero. The check mark is cleared on each update,
// so the item never shows as checked.
void CMyView::OnUpdateEditUndo(CmdUI &ui) const
{
    ui.SetCheck(0);
    ui.Enable(UndoDepth() > 0);
}

// Redo is enabled as long as m_arRedo holds at least one entry.
void CMyView::OnUpdateEditRedo(CmdUI &ui) const
{
    ui.SetCheck(0);
    ui.Enable(!m_arRedo.empty());
}

// Save is enabled only while m_bClean is false. The view's table has only this update handler for
// FileSave; the handler that saves is registered in m_documentCommands below.
void CMyView::OnUpdateFileSave(CmdUI &ui) const
{
    ui.SetCheck(0);
    ui.Enable(!m_bClean);
}

// This is the shared update handler for every command that needs letters to be selected. Several
// entries below reuse it through the needSelection lambda.
void CMyView::OnUpdateNeedSelection(CmdUI &ui) const
{
    ui.SetCheck(0);
    ui.Enable(m_bHasSelection);
}

// View handlers go into m_commands and document handlers into m_documentCommands. Each lambda
// captures this, so the tables must not outlive the view.
void CMyView::BuildCommandTable()
{
    auto &t = m_commands;
    // A run of arrow-key moves is one undo step only until the next command.
    t.beforeAnyCommand([this] { EndNudgeRun(); });
    const auto needSelection = [this](CmdUI &ui) { OnUpdateNeedSelection(ui); };
    // Unlike the other helpers, pageHasWords leaves the check state alone. Callers that show a
    // mode set the check right after calling it.
    const auto pageHasWords = [this](CmdUI &ui) { ui.Enable(!m_arWords.empty()); };
    // A selected secondary glyph (bDotSelected) is enough here, even when no letters are selected.
    const auto lettersOrDotSelected = [this](CmdUI &ui) {
        ui.SetCheck(0);
        ui.Enable(m_bHasSelection || m_modes.bDotSelected);
    };

    t.on(cmd::ResizeSelectedWords, [this] { OnResizeSelectedWords(); });
    // The item is checked only while there is a selection and the resize box is also on.
    t.onUpdate(cmd::ResizeSelectedWords, [this](CmdUI &ui) {
        ui.SetCheck(m_bHasSelection && m_modes.bResizeBox);
        ui.Enable(m_bHasSelection);
    });
    t.on(cmd::EditCut, [this] { OnEditCut(); });
    t.onUpdate(cmd::EditCut, needSelection);
    t.on(cmd::EditCopy, [this] { OnEditCopy(); });
    t.onUpdate(cmd::EditCopy, needSelection);
    t.on(cmd::EditPaste, [this] { OnEditPaste(); });
    t.onUpdate(cmd::EditPaste, [this](CmdUI &ui) { OnUpdateEditPaste(ui); });
    t.on(cmd::EditUndo, [this] { OnEditUndo(); });
    t.onUpdate(cmd::EditUndo, [this](CmdUI &ui) { OnUpdateEditUndo(ui); });
    t.on(cmd::EditRedo, [this] { OnEditRedo(); });
    t.onUpdate(cmd::EditRedo, [this](CmdUI &ui) { OnUpdateEditRedo(ui); });
    t.onUpdate(cmd::FileSave, [this](CmdUI &ui) { OnUpdateFileSave(ui); });
    // Each symbol tool gets one command and one update handler. The index k is captured by value,
    // so command SymbolToolFirst + 2, for example, calls OnSymbolTool(2) and shows bSymbolTool[2].
    for (int k = 0; k < cmd::kSymbolToolCount; ++k) {
        t.on(cmd::SymbolToolFirst + k, [this, k] { OnSymbolTool(k); });
        t.onUpdate(cmd::SymbolToolFirst + k, [this, k](CmdUI &ui) {
            ui.Enable();
            ui.SetCheck(m_modes.bSymbolTool[static_cast<size_t>(k)]);
        });
    }
    t.on(cmd::EditWordMode, [this] { OnEditWordMode(); });
    t.onUpdate(cmd::EditWordMode, [this, pageHasWords](CmdUI &ui) {
        pageHasWords(ui);
        ui.SetCheck(m_modes.bEditWordMode);
    });
    t.on(cmd::ChangeLettersMode, [this] { OnChangeLettersMode(); });
    t.onUpdate(cmd::ChangeLettersMode, [this, pageHasWords](CmdUI &ui) {
        pageHasWords(ui);
        ui.SetCheck(m_modes.bChangeLettersMode);
    });
    t.on(cmd::ShowChangeables, [this] { OnShowChangeables(); });
    t.onUpdate(cmd::ShowChangeables, [this, pageHasWords](CmdUI &ui) {
        pageHasWords(ui);
        ui.SetCheck(m_modes.bShowChangeables);
    });
    // The four vector export commands share the needSelection update.
    for (const zenvok::CommandId id :
         {cmd::ExportEmfToFolder, cmd::ExportEpsToFolder, cmd::ExportPdfToFolder, cmd::ExportPsToFolder})
        t.onUpdate(id, needSelection);
    // PNG export is enabled with a selection but, unlike needSelection, does not clear the check
    // mark.
    t.onUpdate(cmd::ExportPngToFolder, [this](CmdUI &ui) { ui.Enable(m_bHasSelection); });
    t.on(cmd::LockLetters, [this] { OnLockLetters(); });
    t.onUpdate(cmd::LockLetters, needSelection);
    t.on(cmd::UnlockLetters, [this] { OnUnlockLetters(); });
    // Unlock depends on m_bHasLocked rather than on the selection. OnLockLetters sets that flag
    // and OnUnlockLetters clears it.
    t.onUpdate(cmd::UnlockLetters, [this](CmdUI &ui) { ui.Enable(m_bHasLocked); });
    t.on(cmd::DeleteLetters, [this] { OnDeleteLetters(); });
    t.onUpdate(cmd::DeleteLetters, lettersOrDotSelected);
    t.on(cmd::SelectAll, [this] { OnSelectAll(); });
    t.onUpdate(cmd::SelectAll, pageHasWords);
    t.on(cmd::ChangeDots, [this] { OnChangeDots(); });
    t.onUpdate(cmd::ChangeDots, needSelection);
    t.on(cmd::DeselectAll, [this] { OnDeselectAll(); });
    t.onUpdate(cmd::DeselectAll, lettersOrDotSelected);
    t.on(cmd::GuideTool, [this] { OnGuideTool(); });
    t.onUpdate(cmd::GuideTool, [this](CmdUI &ui) {
        // The guide tool is always enabled. Its check follows bGuideTool, which a left-button
        // release turns off.
        ui.Enable();
        ui.SetCheck(m_modes.bGuideTool);
    });

    // The document's own commands, reached after the view's.
    m_documentCommands.on(cmd::FileSave, [this] {
        // With no document attached, saving does nothing.
        if (m_pDocument)
            m_pDocument->OnFileSave();
    });
    m_documentCommands.on(cmd::FileSaveAs, [this] {
        if (m_pDocument)
            m_pDocument->OnFileSaveAs();
    });
    m_documentCommands.onUpdate(cmd::FileSaveAs, [this](CmdUI &ui) {
        // Save As is enabled only when a document exists and its own OnUpdateFileSaveAs returns
        // true.
        ui.Enable(m_pDocument && m_pDocument->OnUpdateFileSaveAs());
    });
}
