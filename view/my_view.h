#pragma once
// The editing view: one per document window. It holds the page of words, the
// undo history of whole-page snapshots, the guide lines, the tool and mode
// flags and the selection, drag and resize state; it draws the page and
// carries the view's command table. The typesetting engines work on it
// through TypesetHost; the document saves its page through DocumentView.
#include "model/document_ui.h"
#include "model/word.h"
#include "platform/command_table.h"
#include "typeset/typeset_host.h"
#include "view/glyph_raster_cache.h"
#include "view/selection_bounds.h"
#include "view/view_modes.h"
#include "view/page_snapshot.h"
#include "view/zoom_view.h"

#include <QCursor>
#include <QPoint>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CMyDoc;
class ViewFrame;

class CMyView : public CZoomView, public TypesetHost, public DocumentView {
    Q_OBJECT
public:
    static constexpr const char *kCaption = "MyZenvok";
    static constexpr int kInitialPageWidth = 1400;
    static constexpr int kInitialPageHeight = 800;

    // The document must outlive the view; the frame may be null (then there is
    // no word-size selector, no glyph images and no remembered page size).
    explicit CMyView(CMyDoc *document, ViewFrame *frame = nullptr, QWidget *parent = nullptr);
    ~CMyView() override;

    // Runs once, when the window exists and the document is attached, before it is shown.
    void OnInitialUpdate();

    // The view's own command target and the target of its document (Save, Save As).
    const zenvok::CommandTable &Commands() const { return m_commands; }
    zenvok::CommandTable &Commands() { return m_commands; }
    const zenvok::CommandTable &DocumentCommands() const { return m_documentCommands; }

    // ---- page, undo history, selection ----
    void UpdateScaleFromToolbar();
    void PushUndoSnapshot();
    // Records a move by the arrow keys: a run of them is one undo step. The run
    // ends at any other change, any command and any change of the selection.
    void RecordNudge();
    void EndNudgeRun() { m_bNudgeOnTop = false; }
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditUndo(zenvok::CmdUI &ui) const;
    void OnUpdateEditRedo(zenvok::CmdUI &ui) const;
    void OnUpdateFileSave(zenvok::CmdUI &ui) const;
    void OnUpdateNeedSelection(zenvok::CmdUI &ui) const;

    // ---- tools, modes and the cursor (view/my_view_tools.cpp) ----
    // Symbol tool k (0 to 18) on, every other off; on again turns it off.
    void OnSymbolTool(int tool);
    // The symbol that tool k stamps now (the second set while the last text was
    // typed with pen 7); kNoGlyph for the tools 16 to 18, which stamp nothing.
    static GlyphId StampedSymbol(int tool);
    void OnEditWordMode();
    void OnChangeLettersMode();
    void OnShowChangeables();
    void OnGuideTool();
    // Shows the cursor of the active tool over the view and its scroll bars.
    bool OnSetCursor();

    // ---- clipboard (view/my_view_clipboard.cpp) ----
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnUpdateEditPaste(zenvok::CmdUI &ui) const;

    // ---- resize, lock, delete, select all (view/my_view_edit.cpp) ----
    void OnResizeSelectedWords();
    void OnLockLetters();
    void OnUnlockLetters();
    void OnDeleteLetters();
    void OnSelectAll();
    void OnDeselectAll();

    void ClearSelection();
    void ComputeAllBounds();
    void ComputeSelectionBounds();
    void ComputeSelectedWordsBounds();
    // The selection's bounds in page units, and in client pixels as last drawn.
    const zenvok::view::LogicalBounds &SelectionBounds() const { return m_selBounds; }
    const zenvok::view::ClientBounds &SelectionClient() const { return m_selClient; }
    void OnZoomChanged() override;

    static GlyphMetrics GetGlyphMetrics(GlyphId glyph, float scale);
    // The text of a letter code when a word is edited (see view/text_entry.h).
    static QString LetterToText(int code);
    // The metrics used for secondary glyphs in drawing and bounds (the program's
    // table unless replaced, as tests do with a table of their own).
    void SetMetricsLookup(zenvok::view::MetricsLookup lookup) { m_metricsLookup = lookup; }

    // Number of undo snapshots that Undo can still take back.
    int UndoDepth() const;

    // ---- what the frame and the exports read and set ----
    bool HasSelection() const { return m_bHasSelection; }
    bool TypesOnRightClick() const { return m_modes.bTypeOnRightClick; }
    void ToggleTypeOnRightClick() { m_modes.bTypeOnRightClick = !m_modes.bTypeOnRightClick; }
    // While an export runs the cursor shows that the view is busy.
    void SetExportBusy(bool busy) { m_modes.bExportBusy = busy; }

    // ---- the typesetting engines, working on this view ----
    // pen 0 to 8; the text is never empty.
    void TypesetText(const QString &text, int pen);
    void TypesetTextPen10(const QString &text);
    void SegmentText(const QString &text, int pen);
    static GlyphId SelectGlyph(int ch, int form, bool &hasAlternates, int nextCh, int prevCh, int wordLen,
                               int nextForm, int pen);

    // ---- letter and mark shapes (view/my_view_shapes.cpp) ----
    // Each works on the letter at letterIndex of the page's word at wordIndex;
    // an index outside the page or the word raises InvalidArgumentError.
    // Steps the secondary glyph; no snapshot, no repaint.
    void CycleDotShape(int wordIndex, int letterIndex, bool extended);
    // Step the letter's drawing (pens 1 to 9, pen 10) or toggle its kashida
    // pair; each takes its own snapshot and repaints when it changes the word.
    void CycleLetterShape(int wordIndex, int letterIndex);
    void CycleLetterShapePen10(int wordIndex, int letterIndex);
    void TogglePairAlternative(int wordIndex, int letterIndex);
    // Change Dots: steps the secondary glyph of every selected letter.
    void OnChangeDots();

    // ---- TypesetHost ----
    Page &page() override { return m_arWords; }
    float &scale() override { return m_fScale; }
    float &spaceWidth() override { return m_fSpaceWidth; }
    float &insertX() override { return m_fInsertX; }
    float &insertY() override { return m_fInsertY; }
    void updateScaleFromToolbar() override { UpdateScaleFromToolbar(); }
    void pushUndoSnapshot() override { PushUndoSnapshot(); }
    void invalidateView() override { InvalidateAll(); }

    // ---- DocumentView ----
    const Page &documentPage() const override { return m_arWords; }
    bool isClean() const override { return m_bClean; }
    void setClean(bool clean) override { m_bClean = clean; }

    // ---- what the tests read back ----
    const std::vector<std::unique_ptr<PageSnapshot>> &UndoSnapshots() const { return m_arUndo; }
    const std::vector<std::unique_ptr<PageSnapshot>> &RedoSnapshots() const { return m_arRedo; }
    bool IsInitialized() const { return m_bInitialized; }
    bool HasLockedLetters() const { return m_bHasLocked; }
    const ViewModes &Modes() const { return m_modes; }
    // The guide lines (page units), and the gesture and cursor state as the last event left it.
    const std::vector<QPoint> &Guides() const { return m_arGuides; }
    int PickedGuide() const { return m_nPickedGuide; }
    float DragGuideY() const { return m_fDragGuideY; }
    QPoint LastClick() const { return m_ptLastClick; }
    QPoint PanAnchor() const { return m_ptPanAnchor; }
    QPoint ResizeAnchor() const { return m_ptResizeAnchor; }
    int ResizeHandle() const { return m_nResizeHandle; }
    float ResizeRefScale() const { return m_fResizeRefScale; }
    const zenvok::view::ClientBounds &SecondaryDragClient() const { return m_dotClient; }
    bool RightClickHandled() const { return m_bRightClickHandled; }
    int FirstDrawCountdown() const { return m_nFirstDrawCountdown; }
    const QCursor &StampCursor() const { return m_hCurStamp; }
    const QCursor &DefaultCursor() const { return m_hCurDefault; }
    const QCursor &ZoomInCursor() const { return m_hCurZoomIn; }
    const QCursor &ZoomOutCursor() const { return m_hCurZoomOut; }
    // Tests set the view up as the commands and gestures would have left it.
    void SetModes(const ViewModes &modes) { m_modes = modes; }
    void SetMode(bool ViewModes::*flag, bool on) { m_modes.*flag = on; }
    void SetHasSelection(bool has) { m_bHasSelection = has; }
    void SetHasLockedLetters(bool has) { m_bHasLocked = has; }
    void SetSelectionBounds(const zenvok::view::LogicalBounds &bounds) { m_selBounds = bounds; }
    void SetLastClick(QPoint client) { m_ptLastClick = client; }
    void SetPickedGuide(int guide) { m_nPickedGuide = guide; }
    void AppendGuide(QPoint guide) { m_arGuides.push_back(guide); }
    void SetResizeRefScale(float scale) { m_fResizeRefScale = scale; }

private:
    // ---- guide lines, cursors and the gesture under way ----
    QPoint m_ptPanAnchor{0, 0};
    QCursor m_hCurStamp;
    QCursor m_hCurDefault;
    QCursor m_hCurZoomIn;
    QCursor m_hCurZoomOut;
    std::vector<QPoint> m_arGuides;
    int m_nPickedGuide = -1;
    int m_nDragGuide = -1;
    float m_fDragGuideY = 0.0f;
    bool m_bGuideFirstMove = false;
    int m_nFirstDrawCountdown = 3;
    bool m_bRightClickHandled = false;
    QPoint m_ptLastClick{0, 0};
    QPoint m_ptDown{0, 0};
    QPoint m_ptResizeAnchor{0, 0};
    int m_nResizeHandle = -1;
    float m_fResizeRefScale = 0.0f;
    QPoint m_ptMoveAnchor{0, 0};
    // The box of the secondary glyph being dragged, in page units and in client pixels.
    zenvok::view::LogicalBounds m_dotBounds;
    zenvok::view::ClientBounds m_dotClient;
    QPoint m_ptDotAnchor{0, 0};
    // ---- the page, its undo history and its scale ----
    Page m_arWords;
    std::vector<std::unique_ptr<PageSnapshot>> m_arUndo;
    std::vector<std::unique_ptr<PageSnapshot>> m_arRedo;
    bool m_bClean = true;
    bool m_bInitialized = false;
    float m_fScale = 0.04f;
    float m_fSpaceWidth = 10.0f;
    // ---- tools and modes, and the selection ----
    ViewModes m_modes;
    bool m_bHasLocked = false;
    bool m_bHasSelection = false;
    // The selection's bounds in page units, and in client pixels as last drawn or dragged.
    zenvok::view::LogicalBounds m_selBounds;
    zenvok::view::ClientBounds m_selClient;

protected:
    void OnBeforeDraw() override;
    void OnDraw(QPainter &painter) override;
    void OnRButtonDown(Qt::KeyboardModifiers flags, QPoint point) override;
    // The left-button gestures (view/my_view_mouse.cpp).
    void OnLButtonDown(Qt::KeyboardModifiers flags, QPoint point) override;
    void OnMouseMove(Qt::KeyboardModifiers flags, QPoint point) override;
    void OnLButtonUp(Qt::KeyboardModifiers flags, QPoint point) override;
    // Arrow keys and Delete (view/my_view_edit.cpp).
    void OnKeyDown(int key, Qt::KeyboardModifiers flags) override;
    void OnCaptureChanged() override;
    // Right-click text entry and word editing (view/right_click_entry.cpp).
    void OnRButtonUp(Qt::KeyboardModifiers flags, QPoint point) override;
    void OnContextMenu(QPoint screenPoint);
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void BuildCommandTable();
    void RefreshClientBounds();
    // Bounds just computed over the page; the client rectangle follows them
    // only when some letter counted.
    void StoreSelectionBounds(const zenvok::view::LogicalBounds &bounds, bool counted);
    void ReplacePageWith(const PageSnapshot &snapshot);
    void MarkChanged();
    // After an edit that took the selected letters away (lock, delete, cut):
    // nothing stays selected, the page goes into the undo history and is repainted.
    void EndSelectionEdit();
    // The Change Letters part of a right press (view/change_letters_click.cpp).
    void ChangeLettersClick(Qt::KeyboardModifiers flags, QPoint point);

    // ---- mouse gestures ----
    QPoint LogicalClick(QPoint client) const;
    void CaptureMouse();
    bool InsideSelectionClient(QPoint point) const;
    void InvalidateWithMargin(const zenvok::view::ClientBounds &bounds);
    // Draws a rectangle in exclusive-or fashion, or erases it when drawn again.
    void XorRectangle(const zenvok::view::ClientBounds &bounds, uint32_t colorRef);
    void ShowScaleBand(float scale);
    Page *Clipboard() const;

    bool StampSymbol();
    void ShiftToggleWord(int wordPos, int letterPos);
    // A press that starts moving the selection: shown, anchored at the press, mouse captured.
    void BeginSelectionMove(QPoint point);
    void StartSelectionDrag(QPoint point);
    bool PickSecondary(QPoint point);
    void PickWord(int wordPos, int letterPos, bool shift, QPoint point);
    void StartRubberBand(QPoint point);
    void CleanUpDrag();
    void CommitSecondaryDrag(QPoint release);
    void CommitSelectionMove(QPoint release);
    void CommitRubberBand(QPoint release);

    // Resize box (view/my_view_resize.cpp).
    void PressResizeBox(QPoint point);
    void ResizeFeedback(QPoint point);
    void CommitResize();

    // Guide lines (view/my_view_guides.cpp).
    void AddGuide(QPoint point);
    void PickGuide(QPoint point);
    void GuideFeedback(QPoint point);
    void DropGuide(QPoint point);

    CMyDoc *m_pDocument = nullptr;
    ViewFrame *m_pFrame = nullptr;
    zenvok::CommandTable m_commands;
    zenvok::CommandTable m_documentCommands;
    zenvok::view::MetricsLookup m_metricsLookup;
    zenvok::view::GlyphRasterCache m_glyphPictures; // the frame's glyph images as kept pictures, for the screen
    bool m_bNudgeOnTop = false; // the top snapshot holds the last run of arrow-key moves
    std::vector<bool> m_nudgeSelection; // what that run moved (selectionFlags)
};
