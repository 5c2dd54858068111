/*
 * Places a parsed EMF drawing into a caller's rectangle. frameToTarget builds an axis-aligned
 * scale-and-move that maps the frame onto the target. Both paintedRect and draw start from that
 * transform and do nothing when it is not invertible or there are no shapes. paintedRect estimates
 * the painted area without a painter, and draw replays the shapes in order under the transform.
 */
#include "platform/emf_display_list.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zenvok {

namespace {
// True only for finite coordinates with a strictly positive width and height; frameToTarget
// refuses anything else.
bool usable(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height()) &&
           r.width() > 0 && r.height() > 0;
}
} // namespace

QTransform EmfDisplayList::frameToTarget(const QRectF &target) const
{
    // The all-zero matrix is singular, which is what paintedRect and draw test for before doing
    // any work.
    if (!usable(frame) || !usable(target))
        return QTransform(0, 0, 0, 0, 0, 0);
    const qreal sx = target.width() / frame.width();
    const qreal sy = target.height() / frame.height();
    // Example: frame (100,100, 200×100) into target (0,0, 400×400) gives sx 2 and sy 4, with dx =
    // 0 − 100·2 = −200 and dy = 0 − 100·4 = −400, so the frame's top-left corner lands on the
    // target's.
    return QTransform(sx, 0, 0, sy, target.x() - frame.x() * sx, target.y() - frame.y() * sy);
}

std::optional<QRectF> EmfDisplayList::paintedRect(const QRectF &target) const
{
    const QTransform placement = frameToTarget(target);
    if (!placement.isInvertible() || shapes.empty())
        return std::nullopt;
    QRectF box;
    for (const EmfShape &shape : shapes) {
        QRectF r = shape.path.controlPointRect();
        if (shape.pen.style() != Qt::NoPen && !shape.pen.isCosmetic()) {
            // A mitred corner reaches out up to the miter limit times half the width.
            const qreal reach = shape.pen.widthF() * std::max<qreal>(1, shape.pen.miterLimit());
            // Example: a pen 2 wide with miter limit 4 grows the box by 8 on every side; a miter
            // limit below 1 counts as 1.
            r.adjust(-reach, -reach, reach, reach);
        }
        box |= r;
    }
    // The union is still in frame units; mapRect takes it into target units with the same
    // placement draw uses.
    return placement.mapRect(box);
}

void EmfDisplayList::draw(QPainter &painter, const QRectF &target) const
{
    const QTransform placement = frameToTarget(target);
    if (!placement.isInvertible() || shapes.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Combined with the painter's existing transform rather than replacing it; save and restore
    // undo this together with the pen and brush changes below.
    painter.setTransform(placement, true);
    for (const EmfShape &shape : shapes) {
        painter.setBrush(shape.brush);
        painter.setPen(shape.pen);
        painter.drawPath(shape.path);
    }
    painter.restore();
}

} // namespace zenvok
