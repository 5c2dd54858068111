#pragma once
// Writes enhanced metafiles (EMF) made of filled and stroked paths.
//
// Units: one unit of the writer is one device pixel of the metafile's
// reference device, and that device has 100 pixels per millimetre, so a unit
// is also exactly 0.01 mm, the unit of the header's frame: the frame a caller
// gives is written as it stands. Coordinates are doubles, negative ones
// allowed; they are stored with 1/16 unit precision (16 logical units to a
// device pixel, through the file's world transform; pen widths likewise).
//
// Use:
//   EmfWriter w;
//   w.setDescription("Zenvok");                 // optional: "app\0picture\0\0"
//   w.setFrame(QRectF(0, 0, 1000, 800));        // optional: else the box of all drawn
//   w.fillPath(path, Qt::black);                // fill rule from the path (odd-even/winding)
//   w.strokePath(path, QPen(Qt::red, 4));       // geometric or cosmetic pen
//   w.setTransform(t);                          // applies to what is drawn after
//   w.drawDisplayList(image.displayList(), QRectF(x, y, w, h)); // a whole drawing, frame->rect
//   w.save(fileName);                           // or toBytes()
//
// The header's bounds are the pixel box of everything drawn (pen widths
// included), rounded outwards; the frame is setFrame's rectangle or, without
// one, the exact box of everything drawn rounded outwards to whole units.
// The files load back through parseEmf and through other EMF readers.
#include "platform/emf_display_list.h"

#include <QByteArray>
#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <optional>

namespace zenvok {

class EmfWriter {
public:
    static constexpr int kPixelsPerMm = 100; // reference device resolution

    EmfWriter();

    // The header's description: the application name and an optional picture name.
    void setDescription(const QString &application, const QString &picture = {});
    // The picture's frame in writer units. Without it, the box of what was drawn.
    void setFrame(const QRectF &frame);
    // The transform applied to every path drawn from now on (identity at first).
    void setTransform(const QTransform &transform) { m_transform = transform; }
    const QTransform &transform() const { return m_transform; }

    void fillPath(const QPainterPath &path, const QColor &color);
    void strokePath(const QPainterPath &path, const QPen &pen);
    // Fills with `brush` (its colour; Qt::NoBrush for none) and outlines with `pen`
    // (Qt::NoPen for none). Paths with a non-finite point are left out.
    void drawPath(const QPainterPath &path, const QBrush &brush, const QPen &pen);
    // Every shape of a parsed drawing, its frame placed onto `target` (under the
    // current transform as well).
    void drawDisplayList(const EmfDisplayList &list, const QRectF &target);

    // The exact box of what has been drawn so far, in writer units (pens included).
    QRectF drawnBox() const { return m_drawn.value_or(QRectF()); }

    // The finished file.
    QByteArray toBytes() const;
    // Writes the finished file; raises FileError when it cannot.
    void save(const QString &path) const;

private:
    void record(uint32_t type, const QByteArray &payload);
    void selectBrush(const QBrush &brush);
    void selectPen(const QPen &pen, double lengthScale);
    void setFillRule(Qt::FillRule rule);
    void writePathBody(const QPainterPath &devicePath);

    QByteArray m_body;
    uint32_t m_records = 0;
    QString m_description;
    std::optional<QRectF> m_frame;
    std::optional<QRectF> m_drawn;
    QTransform m_transform;
    // What is selected now, to avoid writing the same object again.
    std::optional<uint32_t> m_brushColor; // COLORREF; nullopt: null brush selected
    bool m_brushCreated = false;
    QByteArray m_penKey; // the pen record's payload; empty: null pen selected
    bool m_penCreated = false;
    Qt::FillRule m_fillRule = Qt::OddEvenFill;
};

} // namespace zenvok
