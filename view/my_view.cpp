/*
 * Implements the editing view's setup, undo history, selection bounds and right-click handling.
 * The constructor attaches the view to its document and builds its commands; OnInitialUpdate then
 * sets the page, tools, cursors and the base snapshot. Each change goes through PushUndoSnapshot
 * or RecordNudge, which mark the document modified and store the page shared with the history;
 * Undo and Redo move whole snapshots between the two stacks. Bounds are computed over the page and
 * turned into client pixels through the zoom axes.
 */
#include "view/my_view.h"

#include "metrics/glyph_metrics_lookup.h"
#include "model/my_doc.h"
#include "platform/command_router.h"
#include "platform/settings.h"
#include "view/page_copy.h"
#include "view/page_edit.h"
#include "view/view_commands.h"
#include "typeset/word_size.h"
#include "view/view_frame.h"

#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>

using namespace zenvok::view;

namespace {

constexpr float kInitialInsertX = 500.0f;
constexpr float kInitialInsertY = 200.0f;
constexpr float kInitialScale = 0.04f;
constexpr float kInitialSpaceWidth = 10.0f;
constexpr int kFirstLaunchesCounted = 3;

} // namespace

CMyView::CMyView(CMyDoc *document, ViewFrame *frame, QWidget *parent)
    : CZoomView(parent), m_pDocument(document), m_pFrame(frame), m_metricsLookup(&CMyView::GetGlyphMetrics)
{
    if (m_pDocument)
        m_pDocument->AttachView(this);
    BuildCommandTable();
}

CMyView::~CMyView()
{
    // This undoes the attach made in the constructor.
    if (m_pDocument)
        m_pDocument->AttachView(nullptr);
}

GlyphMetrics CMyView::GetGlyphMetrics(GlyphId glyph, float scale)
{
    return zenvok::metrics::GetGlyphMetrics(glyph, scale);
}

void CMyView::OnInitialUpdate()
{
    InvalidateAll();
    SetZoomSizes(QSize(kInitialPageWidth, kInitialPageHeight));

    m_fInsertX = kInitialInsertX;
    m_fInsertY = kInitialInsertY;
    m_fScale = kInitialScale;
    m_fSpaceWidth = kInitialSpaceWidth;
    m_bClean = true;

    m_hCurStamp = QCursor(Qt::PointingHandCursor);
    m_hCurDefault = QCursor(Qt::ArrowCursor);
    m_hCurZoomIn = QCursor(Qt::CrossCursor);
    m_hCurZoomOut = QCursor(Qt::SizeAllCursor);
    viewport()->setCursor(m_hCurDefault);

    // Only a freshly opened document gives its words to the view, copied under the opened-page
    // rule. The flag is cleared first so a later call does not copy again, and any locked letter
    // sets m_bHasLocked.
    if (m_pDocument && m_pDocument->m_bJustOpened) {
        m_pDocument->ClearJustOpened();
        m_arWords = copyPage(m_pDocument->m_arWords, CopyRule::OpenedPage);
        for (const auto &word : m_arWords)
            for (const auto &letter : word->m_arLetters)
                if (letter->m_bLocked)
                    m_bHasLocked = true;
    }

    // The starting page is the base of the history: Undo returns to it and
    // never takes it off the stack.
    m_arUndo.clear();
    m_arRedo.clear();
    // The words go in shared with the history, and ReplacePageWith later takes them back as they
    // are.
    auto base = std::make_unique<PageSnapshot>();
    base->m_arWords = shareWithHistory(m_arWords);
    m_arUndo.push_back(std::move(base));

    setWindowTitle(QString::fromLatin1(kCaption));
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->setWindowTitle(QString::fromLatin1(kCaption));

    // Counts launches up to kFirstLaunchesCounted: with 2 stored it writes 3, and with 3 stored it
    // writes nothing.
    const int launches = zenvok::Settings::GetProfileInt(zenvok::settings::kViewLaunches);
    if (launches + 1 <= kFirstLaunchesCounted)
        zenvok::Settings::WriteProfileInt(zenvok::settings::kViewLaunches, launches + 1);

    m_bInitialized = true;
}

void CMyView::UpdateScaleFromToolbar()
{
    // Without a selector on any toolbar the current word size stays.
    if (!m_pFrame)
        return;
    // An empty selection on the selector also leaves the word size unchanged.
    if (const std::optional<int> index = m_pFrame->scaleComboSelection())
        m_fScale = zenvok::typeset::WordSizeFromSelectorIndex(*index);
}

// ---- undo history ----

int CMyView::UndoDepth() const
{
    // The base snapshot is never counted: one snapshot gives 0, and so does an empty stack.
    return std::max(0, static_cast<int>(m_arUndo.size()) - 1);
}

void CMyView::MarkChanged()
{
    // The frame's active document is preferred to the view's own; m_bClean goes false either way,
    // even with no document.
    CMyDoc *document = m_pFrame ? m_pFrame->activeDocument() : nullptr;
    if (!document)
        document = m_pDocument;
    if (document)
        document->SetModifiedFlag(true);
    m_bClean = false;
}

void CMyView::PushUndoSnapshot()
{
    // Any ordinary snapshot ends an arrow-key run and drops every redo step.
    m_bNudgeOnTop = false;
    MarkChanged();
    m_arRedo.clear();
    auto snapshot = std::make_unique<PageSnapshot>();
    snapshot->m_arWords = shareWithHistory(m_arWords);
    m_arUndo.push_back(std::move(snapshot));
}

void CMyView::RecordNudge()
{
    std::vector<bool> selection = selectionFlags(m_arWords);
    // A new snapshot starts when no run is on top or the selection differs from the run's, so
    // moving other letters by arrow keys is a new undo step.
    if (!m_bNudgeOnTop || m_arUndo.empty() || selection != m_nudgeSelection) {
        PushUndoSnapshot();
        m_bNudgeOnTop = true;
        m_nudgeSelection = std::move(selection);
        return;
    }
    // The run goes on: its snapshot takes the page as it stands now.
    MarkChanged();
    m_arUndo.back()->m_arWords = shareWithHistory(m_arWords);
}

void CMyView::ReplacePageWith(const PageSnapshot &snapshot)
{
    // The snapshot's words took the history's copy rule when they went in.
    m_arWords = snapshot.m_arWords;
}

void CMyView::OnEditUndo()
{
    // Undo ends a run and clears the selection even when there is nothing to undo.
    m_bNudgeOnTop = false;
    OnDeselectAll();
    if (UndoDepth() == 0)
        return;
    m_arWords.clear();
    // The top snapshot goes to Redo, and the one beneath it, at worst the base, becomes the page.
    m_arRedo.push_back(std::move(m_arUndo.back()));
    m_arUndo.pop_back();
    ReplacePageWith(*m_arUndo.back());
    // The page differs from what was saved: it can be saved, and closing warns.
    MarkChanged();
    InvalidateAll();
}

void CMyView::OnEditRedo()
{
    m_bNudgeOnTop = false;
    if (m_arRedo.empty())
        return;
    m_arWords.clear();
    // Redo puts the snapshot back on Undo and shows it; the next PushUndoSnapshot empties the Redo
    // stack.
    m_arUndo.push_back(std::move(m_arRedo.back()));
    m_arRedo.pop_back();
    ReplacePageWith(*m_arUndo.back());
    MarkChanged();
    InvalidateAll();
}

// ---- selection and bounds ----

void CMyView::RefreshClientBounds()
{
    m_selClient = toClient(SelectionBounds(), AxisX(), AxisY());
}

void CMyView::StoreSelectionBounds(const LogicalBounds &bounds, bool counted)
{
    m_selBounds = bounds;
    // When no letter counted, the page-unit bounds are still stored, but the client rectangle
    // keeps its last value.
    if (counted)
        RefreshClientBounds();
}

void CMyView::ClearSelection()
{
    const ZoomAxis x = AxisX();
    const ZoomAxis y = AxisY();
    const LogicalBounds covered = clearSelection(m_arWords, m_metricsLookup);
    // Only the client area the cleared letters covered is repainted.
    viewport()->update(invalidationRect(toClient(covered, x, y)));
}

void CMyView::ComputeAllBounds()
{
    LogicalBounds bounds;
    StoreSelectionBounds(bounds, computeAllBounds(m_arWords, m_metricsLookup, bounds));
}

void CMyView::ComputeSelectionBounds()
{
    LogicalBounds bounds;
    StoreSelectionBounds(bounds, computeSelectionBounds(m_arWords, m_metricsLookup, bounds));
}

void CMyView::ComputeSelectedWordsBounds()
{
    if (!m_bHasSelection)
        return;
    LogicalBounds bounds;
    StoreSelectionBounds(bounds, computeSelectedWordsBounds(m_arWords, m_metricsLookup, bounds));
}

void CMyView::OnZoomChanged()
{
    // A zoom moves only the client rectangle; the page-unit bounds stay.
    if (m_bHasSelection)
        RefreshClientBounds();
}

// ---- mouse and context menu ----

void CMyView::OnRButtonDown(Qt::KeyboardModifiers flags, QPoint point)
{
    // The guide tool and any picked guide are dropped on every right press, even when a zoom-box
    // cancel returns next.
    CZoomView::OnRButtonDown(flags, point);
    m_modes.bGuideTool = false;
    m_nPickedGuide = -1;
    if (m_nZoomTool != NoZoomTool) // a zoom-box drag was cancelled; the tool stays
        return;
    ChangeLettersClick(flags, point);
}

void CMyView::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click on the page types text; only the keyboard opens the menu.
    if (event->reason() != QContextMenuEvent::Mouse)
        OnContextMenu(event->globalPos());
    event->accept();
}

void CMyView::OnContextMenu(QPoint screenPoint)
{
    zenvok::CommandRouter router;
    // The router's only target is the view's command table, so the menu's actions reach that
    // table.
    router.setTargets([this] { return zenvok::CommandRouter::TargetList{&m_commands}; });
    QMenu menu(this);
    for (const zenvok::CommandId id : cmd::kContextMenuCommands)
        if (const zenvok::CommandInfo *info = viewCommandInfo(id))
            menu.addAction(router.createAction(*info, &menu));
    router.watchMenu(&menu);
    menu.exec(screenPoint);
}
