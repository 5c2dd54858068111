// The page drawing of the editing view: the page size on the first draws,
// then the page itself through the page painter.
#include "model/my_doc.h"
#include "platform/settings.h"
#include "view/my_view.h"
#include "view/page_painter.h"
#include "view/view_frame.h"

using namespace zenvok::view;

namespace {

constexpr int kSmallestRememberedSide = 500; // a remembered size must exceed this on both sides

} // namespace

void CMyView::OnBeforeDraw()
{
    if (!m_pDocument || m_nFirstDrawCountdown <= 0)
        return;
    --m_nFirstDrawCountdown;
    const QSize remembered = m_pFrame ? m_pFrame->firstLaunchSize() : QSize();
    if (remembered.width() > kSmallestRememberedSide && remembered.height() > kSmallestRememberedSide) {
        SetZoomSizes(remembered);
        return;
    }
    const QSize client = ClientSize();
    SetZoomSizes(client);
    if (m_nFirstDrawCountdown == 1) { // the second draw remembers the window's size
        zenvok::Settings::WriteProfileInt(zenvok::settings::kFirstLaunchWidth, client.width());
        zenvok::Settings::WriteProfileInt(zenvok::settings::kFirstLaunchHeight, client.height());
        if (m_pFrame)
            m_pFrame->setFirstLaunchSize(client);
    }
}

void CMyView::OnDraw(QPainter &painter)
{
    if (!m_pDocument)
        return;
    PageDrawState state;
    state.page = &m_arWords;
    state.pageSize = m_totalLog;
    state.x = AxisX();
    state.y = AxisY();
    state.zoom = m_fZoom;
    state.visible = viewport()->rect();
    state.region = PaintRegion();
    state.movingSel = m_modes.bMovingSel;
    state.resizeBox = m_modes.bResizeBox;
    state.resizing = m_modes.bResizing;
    state.showChangeables = m_modes.bShowChangeables;
    state.showSelRect = m_modes.bShowSelRect;
    state.dotDrag = m_modes.bDotDrag;
    state.selection = SelectionBounds();
    state.guides = &m_arGuides;

    m_glyphPictures.beginPaint(m_pFrame ? m_pFrame->glyphImages() : nullptr);
    const GlyphImageSource *images = m_glyphPictures.source() ? &m_glyphPictures : nullptr;
    const auto client = drawPage(painter, state, images, m_metricsLookup);
    // While a drag reshapes or moves the rectangle, its client bounds are the
    // feedback's own: a repaint of the page under the feedback keeps them.
    if (client && !m_modes.bMovingSel && !m_modes.bResizing) {
        m_selClient = *client;
    }
}
