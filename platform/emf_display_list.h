#pragma once
// What an EMF drawing becomes in memory: its frame and the paths it paints,
// in drawing order, each with the brush and pen it is filled and outlined with.
// Coordinates are the metafile's reference-device units, with every transform
// of the file already applied, so drawing is one scale of frame to target.
#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>

#include <optional>

#include <vector>

class QPainter;

namespace zenvok {

struct EmfShape {
    QPainterPath path; // device units; its fill rule is the file's fill mode
    QBrush brush;      // Qt::NoBrush: not filled
    QPen pen;          // Qt::NoPen: not outlined; a cosmetic pen stays one pixel wide
};

struct EmfDisplayList {
    QRectF frame;  // the picture's frame in device units: what fills a target rectangle
    QRectF bounds; // the header's bounds in device units
    QString description;
    std::vector<EmfShape> shapes;

    // The transform that puts the frame onto `target`. Invalid (not invertible)
    // when the frame or the target is empty.
    QTransform frameToTarget(const QRectF &target) const;

    // Where draw() may put paint for `target`, in the target's units: the
    // shapes' control points with their pens (a cosmetic pen's one device
    // pixel and antialiasing are the caller's to add). Nothing when nothing
    // would be drawn.
    std::optional<QRectF> paintedRect(const QRectF &target) const;

    // Draws every shape so that the frame fills `target`, antialiased, on top of
    // the painter's own transform. An empty frame or target draws nothing.
    void draw(QPainter &painter, const QRectF &target) const;
};

} // namespace zenvok
