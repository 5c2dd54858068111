// The left-button gestures of the editing view: the press decides the
// gesture (pan, guide line, stamp, resize box, selection drag, Shift toggle,
// secondary pick, word pick, guide pick or rubber band), mouse moves draw
// exclusive-or feedback without touching the page, and the release commits.
#include "view/my_view.h"

#include "platform/settings.h"
#include "view/page_edit.h"
#include "view/page_painter.h"
#include "view/view_frame.h"

#include <algorithm>
#include <cstdint>

using namespace zenvok::view;
using zenvok::LetterPlace;

namespace {

// StampSymbol searches only the first this-many entries of bSymbolTool. An active tool at or past
// this index falls through to the normal press gestures.
constexpr int kSymbolStampTools = 16; // tools 16 to 18 stamp nothing
// When the last-typed-pen profile value equals this, stamping draws from the second symbol set.
constexpr int kSecondSymbolSetPen = 6;
// Ctrl-panning stops when the pointer comes within this distance of the left or top edge of the
// page size, or within kPanMarginFar of the right or bottom edge.
constexpr int kPanMarginNear = 10;
constexpr int kPanMarginFar = 30;
// Any drag ends once the pointer comes within this many units of an edge of the page size.
constexpr int kDragEdge = 5;
// A Ctrl-drag scrolls only when the zoom is above this factor.
constexpr float kZoomThatPans = 1.03f;

// b - a of two whole numbers, as a float, without overflowing on the way.
float difference(int b, int a)
{
    // Both values are widened to 64 bits before subtracting. For example, b = 2147483647 and a =
    // -1 gives 2147483648 without int overflow.
    return static_cast<float>(static_cast<int64_t>(b) - a);
}

} // namespace

// ---- small helpers ----

QPoint CMyView::LogicalClick(QPoint client) const
{
    // Each axis is converted on its own through its ZoomAxis.
    return QPoint(clientToLogical(client.x(), AxisX()), clientToLogical(client.y(), AxisY()));
}

// bDragging is what mouse moves test. OnCaptureChanged clears it when the capture is lost.
void CMyView::CaptureMouse()
{
    SetCapture();
    m_modes.bDragging = true;
}

bool CMyView::InsideSelectionClient(QPoint point) const
{
    const float x = static_cast<float>(point.x());
    const float y = static_cast<float>(point.y());
    // The inequalities are strict, so a point on the rectangle's edge counts as outside. With left
    // at 10, x = 10 is not inside.
    return m_selClient.left < x && x < m_selClient.right && m_selClient.top < y && y < m_selClient.bottom;
}

void CMyView::InvalidateWithMargin(const ClientBounds &bounds)
{
    viewport()->update(invalidationRect(bounds));
}

void CMyView::XorRectangle(const ClientBounds &bounds, uint32_t colorRef)
{
    // As the platform's Rectangle outlines it: right and bottom lie just outside.
    const int left = truncateToInt(bounds.left);
    const int top = truncateToInt(bounds.top);
    // The outline's right and bottom lines sit one unit inside the truncated bounds.
    const int right = truncateToInt(bounds.right) - 1;
    const int bottom = truncateToInt(bounds.bottom) - 1;
    XorShape shape;
    shape.colour = colourFromColorRef(colorRef);
    // Dashed as the page drawing dashes its rectangles, so that drawing over
    // the selection rectangle that the page shows erases it.
    shape.dashPattern = dottedDashes();
    // The fifth point repeats the first to close the outline.
    shape.points = {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom),
                    QPoint(left, top)};
    // Mouse moves call this twice per step, first with the old bounds and then with the new. The
    // first call removes the previous outline.
    ToggleXorShape(shape);
}

void CMyView::ShowScaleBand(float scale)
{
    // Without a frame, the scale band is left unchanged.
    if (m_pFrame)
        m_pFrame->selectScaleItem(scaleBandItem(scale));
}

void CMyView::OnCaptureChanged()
{
    // Losing the capture ends the drag. The next mouse move then reaches CleanUpDrag.
    m_modes.bDragging = false;
}

// ---- the press ----

void CMyView::OnLButtonDown(Qt::KeyboardModifiers flags, QPoint point)
{
    // Clearing m_nPickedGuide here means the Delete key removes a guide only if this press picked
    // it.
    CZoomView::OnLButtonDown(flags, point);
    m_nPickedGuide = -1;
    // Gestures are tried in a fixed order: Ctrl pans, then Alt or the guide tool adds a line, then
    // a zoom tool blocks the rest, and only after that come stamp, resize box, selection,
    // secondary, word, guide and band.
    if (flags & Qt::ControlModifier) {
        m_ptPanAnchor = point;
        m_modes.bPanning = true;
        return;
    }
    if ((flags & Qt::AltModifier) || m_modes.bGuideTool) {
        AddGuide(point);
        return;
    }
    if (m_nZoomTool != NoZoomTool)
        return;

    // m_ptDown keeps the logical press point. The commits measure the whole move from it, not from
    // the sum of the mouse moves.
    m_ptLastClick = LogicalClick(point);
    m_ptDown = m_ptLastClick;
    if (StampSymbol())
        return;
    if (m_modes.bResizeBox) {
        PressResizeBox(point);
        return;
    }

    const float x = static_cast<float>(m_ptLastClick.x());
    const float y = static_cast<float>(m_ptLastClick.y());
    const WordHit hit = findWordHit(m_arWords, x, y);
    const bool shift = (flags & Qt::ShiftModifier) != 0;
    // The selection test uses the client point, while the word hit uses logical coordinates.
    if (m_bHasSelection && InsideSelectionClient(point)) {
        // If hit.word is negative, ShiftToggleWord returns without changing anything.
        if (shift)
            ShiftToggleWord(hit.word, hit.letter);
        else
            StartSelectionDrag(point);
        return;
    }
    // Secondary glyphs are tried before words, so a secondary glyph wins over the word under it.
    if (PickSecondary(point))
        return;
    if (hit.hit()) {
        PickWord(hit.word, hit.letter, shift, point);
        return;
    }
    // PickGuide sets bGuideDrag only when a guide lies near the press. Otherwise the press starts
    // a rubber band.
    PickGuide(point);
    if (m_modes.bGuideDrag)
        return;
    StartRubberBand(point);
}

bool CMyView::StampSymbol()
{
    // The first active stamp tool wins. For example, with bSymbolTool[3] true and 0 to 2 false,
    // tool 3 is stamped.
    const auto first = std::find(m_modes.bSymbolTool.begin(), m_modes.bSymbolTool.begin() + kSymbolStampTools, true);
    if (first == m_modes.bSymbolTool.begin() + kSymbolStampTools)
        return false;
    const GlyphId glyph = StampedSymbol(static_cast<int>(first - m_modes.bSymbolTool.begin()));
    // The new word's index equals its position once it is appended at the end.
    const int wordIndex = static_cast<int>(m_arWords.size());
    m_arWords.push_back(makeStampWord(glyph, wordIndex, m_fScale, m_metricsLookup(glyph, m_fScale), m_ptLastClick));
    PushUndoSnapshot();
    InvalidateAll();
    return true;
}

GlyphId CMyView::StampedSymbol(int tool)
{
    // An out-of-range tool yields kNoGlyph.
    if (tool < 0 || tool >= kSymbolStampTools)
        return kNoGlyph;
    const bool secondSet = zenvok::Settings::GetProfileInt(zenvok::settings::kLastTypedPen) == kSecondSymbolSetPen;
    return stampGlyph(tool, secondSet);
}

void CMyView::ShiftToggleWord(int wordPos, int letterPos)
{
    if (wordPos < 0 || wordPos >= static_cast<int>(m_arWords.size()) || !m_arWords[static_cast<size_t>(wordPos)])
        return;
    const Word &shown = *m_arWords[static_cast<size_t>(wordPos)];
    if (letterPos < 0 || letterPos >= shown.letterCount() || !shown.m_arLetters[static_cast<size_t>(letterPos)])
        return;
    // The new state is the opposite of the hit letter's and is applied to every letter of the
    // word. A letter whose m_fSecondaryDeleted is nonzero keeps its secondary flag unchanged.
    const bool select = !shown.m_arLetters[static_cast<size_t>(letterPos)]->m_bSelected;
    for (auto &letter : m_arWords.edit(wordPos).m_arLetters) {
        if (!letter)
            continue;
        letter->m_bSelected = select;
        if (letter->m_fSecondaryDeleted == 0.0f)
            letter->m_bSecondarySelected = select;
    }
    InvalidateAll();
}

// This is shared by dragging an existing selection and by a fresh word pick.
void CMyView::BeginSelectionMove(QPoint point)
{
    m_modes.bMovingSel = true;
    m_bHasSelection = true;
    m_modes.bShowSelRect = true;
    m_ptMoveAnchor = point;
    CaptureMouse();
}

void CMyView::StartSelectionDrag(QPoint point)
{
    BeginSelectionMove(point);
    // Bounds are recomputed from the selected words and then mapped to client coordinates before
    // the area is repainted.
    ComputeSelectedWordsBounds();
    RefreshClientBounds();
    InvalidateWithMargin(SelectionClient());
}

bool CMyView::PickSecondary(QPoint point)
{
    const ZoomAxis x = AxisX();
    const ZoomAxis y = AxisY();
    const std::vector<LetterPlace> picks = findSecondaryPicks(
        m_arWords, m_metricsLookup, static_cast<float>(m_ptLastClick.x()), static_cast<float>(m_ptLastClick.y()));
    // ClearSelection runs before each place, and each place overwrites m_dotBounds and
    // m_dotClient, so the last place in picks sets the dragged bounds.
    for (const LetterPlace place : picks) {
        ClearSelection();
        Letter &letter = zenvok::editLetter(m_arWords, place);
        letter.m_bSecondarySelected = true;
        const GlyphMetrics size = m_metricsLookup(letter.m_nSecondaryGlyph, letter.m_fScale);
        // The logical bounds are the secondary position plus the glyph's metrics at the letter's
        // scale. For example, X 40 with width 12 gives left 40 and right 52.
        m_dotBounds.right = letter.m_fSecondaryX + size.m_width;
        m_dotBounds.left = letter.m_fSecondaryX;
        m_dotBounds.bottom = letter.m_fSecondaryY + size.m_height;
        m_dotBounds.top = letter.m_fSecondaryY;
        m_modes.bDotDrag = true;
        m_modes.bDotSelected = true;
        CaptureMouse();
        m_ptDotAnchor = point;
        m_dotClient = toClient(m_dotBounds, x, y);
    }
    if (m_modes.bDotSelected)
        InvalidateWithMargin(SelectionClient());
    // The press counts as handled whenever anything was picked.
    return !picks.empty();
}

void CMyView::PickWord(int wordPos, int letterPos, bool shift, QPoint point)
{
    if (wordPos < 0 || wordPos >= static_cast<int>(m_arWords.size()) || !m_arWords[static_cast<size_t>(wordPos)])
        return;
    const Word &shown = *m_arWords[static_cast<size_t>(wordPos)];
    if (letterPos < 0 || letterPos >= shown.letterCount() || !shown.m_arLetters[static_cast<size_t>(letterPos)])
        return;
    const bool wasSelected = shown.m_arLetters[static_cast<size_t>(letterPos)]->m_bSelected;
    // Pressing an already selected word keeps the rest of the selection, so the whole selection
    // moves. Without Shift, an unselected word replaces the selection.
    if (!shift && !wasSelected)
        ClearSelection();
    Word &word = m_arWords.edit(wordPos);
    const Letter &hitLetter = *word.m_arLetters[static_cast<size_t>(letterPos)];
    for (auto &letter : word.m_arLetters) {
        if (!letter)
            continue;
        letter->m_bSelected = true;
        // Only a Shift press adding a new word selects deleted secondary glyphs too.
        if ((shift && !wasSelected) || letter->m_fSecondaryDeleted == 0.0f)
            letter->m_bSecondarySelected = true;
    }
    // The hit letter's scale becomes m_fScale, which StampSymbol passes to the next stamped word.
    m_fScale = hitLetter.m_fScale;
    ShowScaleBand(m_fScale);
    ComputeSelectionBounds();
    BeginSelectionMove(point);
}

void CMyView::StartRubberBand(QPoint point)
{
    OnDeselectAll();
    m_modes.bRubberBand = true;
    CaptureMouse();
    QPoint logical = point;
    ClientToLogical(&logical);
    // The band starts empty at the logical press point. Mouse moves then set only its right and
    // bottom.
    m_rectZoomBox = {logical.x(), logical.y(), logical.x(), logical.y()};
}

// ---- mouse moves ----

void CMyView::OnMouseMove(Qt::KeyboardModifiers flags, QPoint point)
{
    CZoomView::OnMouseMove(flags, point);
    OnSetCursor();
    const int pageWidth = m_totalLog.width();
    const int pageHeight = m_totalLog.height();
    // Leaving the inner area drops the pan flag, so the pan needs a new Ctrl press.
    if (point.y() < kPanMarginNear || point.y() > pageHeight - kPanMarginFar || point.x() < kPanMarginNear ||
        point.x() > pageWidth - kPanMarginFar)
        m_modes.bPanning = false;
    if ((flags & Qt::ControlModifier) && m_modes.bPanning && m_fZoom > kZoomThatPans) {
        // The scroll moves opposite to the pointer. A pointer move of 8 to the right lowers the
        // scroll x by 8.
        const QPoint position = GetScrollPosition() + (m_ptPanAnchor - point);
        ScrollToPosition(position);
        m_ptPanAnchor = point;
        return;
    }
    // The resize feedback does not return, so the chain below still runs on the same move.
    if (m_modes.bResizing && m_modes.bDragging)
        ResizeFeedback(point);

    if (m_modes.bDotDrag && m_modes.bDragging) {
        // The old outline is erased, shifted by this move's delta, and redrawn. The anchor then
        // advances, so an anchor of (100,50) and a point of (104,47) shift the box by 4 and -3.
        ClientBounds box = m_dotClient;
        XorRectangle(box, colours::kSelected);
        const float dx = difference(point.x(), m_ptDotAnchor.x());
        const float dy = difference(point.y(), m_ptDotAnchor.y());
        box.left += dx;
        box.right += dx;
        box.top += dy;
        box.bottom += dy;
        m_dotClient = box;
        XorRectangle(box, colours::kSelected);
        m_ptDotAnchor = point;
    } else if (m_modes.bMovingSel && m_modes.bDragging) {
        m_modes.bShowSelRect = true;
        ClientBounds box = SelectionClient();
        XorRectangle(box, colours::kSelected);
        const float dx = difference(point.x(), m_ptMoveAnchor.x());
        const float dy = difference(point.y(), m_ptMoveAnchor.y());
        box.left += dx;
        box.right += dx;
        box.top += dy;
        box.bottom += dy;
        // m_selClient follows the feedback live, and OnDraw leaves it unchanged while bMovingSel
        // is set.
        m_selClient = box;
        XorRectangle(box, colours::kSelected);
        m_ptMoveAnchor = point;
    } else if (m_modes.bGuideDrag) {
        GuideFeedback(point);
    } else if (m_modes.bRubberBand) {
        // A band whose drag has ended, for example by losing the capture, is cleaned up at once.
        if (!m_modes.bDragging) {
            CleanUpDrag();
            return;
        }
        DrawDragFrame(m_rectZoomBox);
        ClientToLogical(&point); // the edge rule below then sees the logical point
        m_rectZoomBox.right = point.x();
        m_rectZoomBox.bottom = point.y();
        DrawDragFrame(m_rectZoomBox);
    }

    // This is tested on every move. When nothing is dragging, CleanUpDrag runs each time, but it
    // repaints only for flags that are still set.
    if (m_modes.bDragging && (point.y() < kDragEdge || point.y() > pageHeight - kDragEdge || point.x() < kDragEdge ||
                        point.x() > pageWidth - kDragEdge))
        m_modes.bDragging = false;
    if (m_modes.bDragging)
        return;
    CleanUpDrag();
}

void CMyView::CleanUpDrag()
{
    // Each flag that was set triggers its own full repaint.
    for (bool *flag : {&m_modes.bRubberBand, &m_modes.bMovingSel, &m_modes.bShowSelRect, &m_modes.bDotDrag, &m_modes.bResizing}) {
        if (!*flag)
            continue;
        *flag = false;
        InvalidateAll();
    }
}

// ---- the release ----

void CMyView::OnLButtonUp(Qt::KeyboardModifiers flags, QPoint point)
{
    CZoomView::OnLButtonUp(flags, point);
    const QPoint release = LogicalClick(point);
    m_modes.bPanning = false;
    m_modes.bGuideTool = false; // the guide tool adds one line
    // A guide drop happens independently. After it, at most one commit runs, in the order resize,
    // secondary, move, band.
    if (m_modes.bGuideDrag)
        DropGuide(point);
    if (m_modes.bResizing)
        CommitResize();
    else if (m_modes.bDotDrag)
        CommitSecondaryDrag(release);
    else if (m_modes.bMovingSel)
        CommitSelectionMove(release);
    else if (m_modes.bRubberBand)
        CommitRubberBand(release);
}

void CMyView::CommitSecondaryDrag(QPoint release)
{
    m_modes.bDotDrag = false;
    ReleaseCapture();
    // The secondary glyph's old area and the feedback's last area are both repainted around the
    // move.
    InvalidateWithMargin(toClient(m_dotBounds, AxisX(), AxisY()));
    // The delta is release minus press in logical units.
    moveSelectedSecondaries(m_arWords, difference(release.x(), m_ptDown.x()), difference(release.y(), m_ptDown.y()));
    InvalidateWithMargin(m_dotClient);
    DropXorFeedback();
    PushUndoSnapshot();
}

void CMyView::CommitSelectionMove(QPoint release)
{
    m_modes.bShowSelRect = false;
    m_modes.bMovingSel = false;
    ReleaseCapture();
    InvalidateWithMargin(toClient(SelectionBounds(), AxisX(), AxisY()));
    moveSelectedLetters(m_arWords, difference(release.x(), m_ptDown.x()), difference(release.y(), m_ptDown.y()));
    // The repaint rectangle is taken before ComputeSelectionBounds can change the selection
    // bounds.
    const QRect moved = invalidationRect(SelectionClient());
    if (m_modes.bResizeBox)
        ComputeSelectionBounds();
    viewport()->update(moved);
    DropXorFeedback();
    PushUndoSnapshot();
}

void CMyView::CommitRubberBand(QPoint release)
{
    m_modes.bRubberBand = false;
    ReleaseCapture();
    // Drawing the frame once more removes the last one drawn.
    DrawDragFrame(m_rectZoomBox);
    DropXorFeedback(); // a frame already wiped by a full repaint would come back with the erase
    // Normalizing with min and max lets a band be dragged in any direction. A press at (30,80)
    // with a release at (10,20) gives left 10, right 30, top 20 and bottom 80.
    const float left = static_cast<float>(std::min(m_ptDown.x(), release.x()));
    const float right = static_cast<float>(std::max(m_ptDown.x(), release.x()));
    const float top = static_cast<float>(std::min(m_ptDown.y(), release.y()));
    const float bottom = static_cast<float>(std::max(m_ptDown.y(), release.y()));
    LogicalBounds bounds;
    // m_bHasSelection is set only inside the callback. A band that selectWordsInBand does not
    // report through the callback leaves it as OnDeselectAll set it at the press.
    selectWordsInBand(m_arWords, m_metricsLookup, left, top, right, bottom, bounds, [this](const LogicalBounds &b) {
        m_selBounds = b;
        m_bHasSelection = true;
        RefreshClientBounds();
        InvalidateWithMargin(SelectionClient());
    });
    // m_selBounds ends up as the bounds that selectWordsInBand filled in, even when the callback
    // never ran.
    m_selBounds = bounds;
}
