// Guide lines: horizontal lines of the view (never of the page) added by an
// Alt press or the guide tool, picked by a press near one that hits no word,
// dragged with an exclusive-or line and dropped at the release.
#include "view/my_view.h"

#include "view/page_edit.h"
#include "view/page_painter.h"

using namespace zenvok::view;

namespace {

constexpr int kDraggedGuideY = -10; // out of the page drawing while it is dragged

} // namespace

void CMyView::AddGuide(QPoint point)
{
    m_ptLastClick = LogicalClick(point);
    m_arGuides.push_back(m_ptLastClick);
    InvalidateAll();
}

void CMyView::PickGuide(QPoint point)
{
    const int guide = guideNear(m_arGuides, m_ptLastClick.y());
    if (guide < 0)
        return;
    m_modes.bGuideDrag = true;
    m_nDragGuide = guide;
    m_nPickedGuide = guide;
    m_modes.bDragging = true; // no capture: the drag follows the mouse only over the view
    m_ptMoveAnchor = point;
    m_arGuides[static_cast<size_t>(guide)].setY(kDraggedGuideY);
    m_bGuideFirstMove = true;
    m_fDragGuideY = static_cast<float>(point.y());
    InvalidateAll();
}

void CMyView::GuideFeedback(QPoint point)
{
    const auto line = [this] {
        XorShape shape;
        shape.colour = colourFromColorRef(colours::kGuide);
        shape.dashPattern = dottedDashes();
        const int y = truncateToInt(m_fDragGuideY);
        shape.points = {QPoint(0, y), QPoint(m_totalLog.width(), y)};
        return shape;
    };
    if (!m_bGuideFirstMove)
        ToggleXorShape(line());
    m_fDragGuideY += static_cast<float>(point.y() - m_ptMoveAnchor.y());
    ToggleXorShape(line());
    m_ptMoveAnchor = point;
    m_bGuideFirstMove = false;
}

void CMyView::DropGuide(QPoint point)
{
    if (m_nDragGuide >= 0 && m_nDragGuide < static_cast<int>(m_arGuides.size()))
        m_arGuides[static_cast<size_t>(m_nDragGuide)].setY(clientToLogical(point.y(), AxisY()));
    m_modes.bGuideDrag = false;
    InvalidateAll();
}
