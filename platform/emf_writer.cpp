/*
 * Builds an EMF file in memory, one record at a time, and gives it out with a header sized from
 * what was written. The constructor writes the starting state: a 1/16 world transform, transparent
 * background, alternate fill mode, and null brush and pen. Each drawPath maps its path through the
 * current transform and measures its box, pen width included. It then writes fill-mode, brush and
 * pen records only when they differ from the last ones, followed by a begin/end path bracket and
 * one fill or stroke record. toBytes adds the header, the description and the end-of-file record
 * around the body, and save writes that result through a QSaveFile.
 */
#include "platform/emf_writer.h"

#include "platform/emf_format.h"
#include "platform/errors.h"

#include <QFile>
#include <QPainterPathStroker>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace zenvok {

using namespace emf;

namespace {

// Only one created brush and one created pen exist at any time, so each always reuses its own
// handle slot. The old object is deleted before its slot is filled again.
constexpr uint32_t kBrushHandle = 1;
constexpr uint32_t kPenHandle = 2;
constexpr uint32_t kHandleCount = 3; // index 0 stands for the metafile itself

// Every field of the file is little-endian, whatever the host's byte order is.
void put32(QByteArray &out, uint32_t v)
{
    char b[4];
    qToLittleEndian<uint32_t>(v, b);
    out.append(b, 4);
}
void puti(QByteArray &out, int32_t v)
{
    put32(out, static_cast<uint32_t>(v));
}

// Saturates at the int32 range instead of letting the cast overflow: 3e9 becomes 2147483647.
int32_t clampInt(double v)
{
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}

// Logical units are sixteenths of a writer unit, and the file's world
// transform scales them back by 1/16. The world transform, rather than window
// and viewport extents, because readers then agree on pen widths as well:
// emf2svg scales points by the extents but not the pen widths.
constexpr int32_t kSubunits = 16;

// The inner clamp keeps llround within range for huge inputs, and clampInt then fits the result to
// 32 bits. For example, 2.5 units become 40 logical units, and 0.03 becomes 0.48, which rounds to
// 0.
int32_t logical(double v)
{
    return clampInt(std::llround(std::clamp(v * kSubunits, -2.2e9, 2.2e9)));
}



// COLORREF layout 0x00BBGGRR, with alpha dropped: pure red (255,0,0) gives 0x000000FF.
uint32_t colorRef(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16);
}

// Rounds outwards so the box always covers the real one: left 1.2 and right 3.4 are written as 1
// and 4.
void putRect(QByteArray &out, const QRectF &r)
{
    puti(out, clampInt(std::floor(r.left())));
    puti(out, clampInt(std::floor(r.top())));
    puti(out, clampInt(std::ceil(r.right())));
    puti(out, clampInt(std::ceil(r.bottom())));
}

// Bounds of drawing records: inclusive pixel rectangles; nothing drawn is (0,0,-1,-1).
void putBounds(QByteArray &out, const std::optional<QRectF> &r)
{
    if (!r) {
        puti(out, 0);
        puti(out, 0);
        puti(out, -1);
        puti(out, -1);
    } else {
        putRect(out, *r);
    }
}

// The union of two boxes that keeps zero-sized ones (QRectF's own skips them).
QRectF unite(const QRectF &a, const QRectF &b)
{
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                  QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// drawPath leaves out a path that has any NaN or infinite coordinate after mapping.
bool finitePath(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    return true;
}

// Qt::CustomDashLine and any other style not listed here are written as solid.
uint32_t penStyleBits(Qt::PenStyle style)
{
    switch (style) {
    case Qt::DashLine:
        return PS_DASH;
    case Qt::DotLine:
        return PS_DOT;
    case Qt::DashDotLine:
        return PS_DASHDOT;
    case Qt::DashDotDotLine:
        return PS_DASHDOTDOT;
    default:
        return PS_SOLID;
    }
}

// A stock object is named by its index with the stock flag set, so it takes no handle slot and is
// never deleted.
QByteArray selectStock(uint32_t stock)
{
    QByteArray p;
    put32(p, kStockObjectFlag | stock);
    return p;
}

QByteArray handlePayload(uint32_t handle)
{
    QByteArray p;
    put32(p, handle);
    return p;
}

} // namespace

// These records come first in the body, before any drawing. The initial values of m_brushColor
// (nullopt), m_penKey (empty) and m_fillRule (odd-even) match the null brush, null pen and
// ALTERNATE mode written here, so the first matching request writes nothing.
EmfWriter::EmfWriter()
{
    QByteArray p;
    for (const float f : {1.0f / kSubunits, 0.0f, 0.0f, 1.0f / kSubunits, 0.0f, 0.0f}) { // eM11 .. eDy
        char b[4];
        qToLittleEndian<float>(f, b);
        p.append(b, 4);
    }
    record(EMR_SETWORLDTRANSFORM, p);
    p.clear();
    put32(p, TRANSPARENT);
    record(EMR_SETBKMODE, p);
    p.clear();
    put32(p, ALTERNATE);
    record(EMR_SETPOLYFILLMODE, p);
    record(EMR_SELECTOBJECT, selectStock(NULL_BRUSH));
    record(EMR_SELECTOBJECT, selectStock(NULL_PEN));
}

// Gives "app\0picture\0\0", or "app\0\0" without a picture. If this is never called, the
// description stays empty and the header gives it offset 0.
void EmfWriter::setDescription(const QString &application, const QString &picture)
{
    m_description = application + QChar(0);
    if (!picture.isEmpty())
        m_description += picture + QChar(0);
    m_description += QChar(0);
}

// Normalized, so a rectangle with a negative width or height is stored with its corners swapped.
void EmfWriter::setFrame(const QRectF &frame)
{
    m_frame = frame.normalized();
}

// The size field counts the 8 bytes of type and size as well. Every payload built here is a whole
// number of 32-bit words, since 16-bit points come in x,y pairs, so each record stays four-byte
// aligned.
void EmfWriter::record(uint32_t type, const QByteArray &payload)
{
    put32(m_body, type);
    put32(m_body, uint32_t(8 + payload.size()));
    m_body.append(payload);
    ++m_records;
}

// Only filling depends on this mode, which is why drawPath calls this only when it fills.
void EmfWriter::setFillRule(Qt::FillRule rule)
{
    if (rule == m_fillRule)
        return;
    m_fillRule = rule;
    QByteArray p;
    put32(p, rule == Qt::WindingFill ? WINDING : ALTERNATE);
    record(EMR_SETPOLYFILLMODE, p);
}

// Only the brush's colour is kept: any brush other than Qt::NoBrush becomes a solid brush of
// brush.color().
void EmfWriter::selectBrush(const QBrush &brush)
{
    const std::optional<uint32_t> wanted =
        brush.style() == Qt::NoBrush ? std::nullopt : std::optional<uint32_t>(colorRef(brush.color()));
    if (wanted == m_brushColor)
        return;
    // The null brush is selected first, so the handle is never deleted while it is still selected.
    if (m_brushCreated) {
        record(EMR_SELECTOBJECT, selectStock(NULL_BRUSH));
        record(EMR_DELETEOBJECT, handlePayload(kBrushHandle));
        m_brushCreated = false;
    }
    m_brushColor = wanted;
    if (!wanted) {
        record(EMR_SELECTOBJECT, selectStock(NULL_BRUSH));
        return;
    }
    QByteArray p;
    put32(p, kBrushHandle);
    put32(p, BS_SOLID);
    put32(p, *wanted);
    put32(p, 0);
    record(EMR_CREATEBRUSHINDIRECT, p);
    record(EMR_SELECTOBJECT, handlePayload(kBrushHandle));
    m_brushCreated = true;
}

// The key is the pen record's payload without its handle, so comparing keys tells whether the same
// pen is already selected. Cosmetic pens and widths that are zero, negative or not finite give a
// plain CREATEPEN of width 0. Any other pen becomes a geometric pen scaled by lengthScale: width 2
// at scale 1.5 gives 3 units, written as 48.
void EmfWriter::selectPen(const QPen &pen, double lengthScale)
{
    QByteArray key;
    uint32_t type = 0;
    if (pen.style() != Qt::NoPen) {
        const double width = pen.widthF() * lengthScale;
        const uint32_t style = penStyleBits(pen.style());
        if (pen.isCosmetic() || !(width > 0) || !std::isfinite(width)) {
            type = EMR_CREATEPEN;
            put32(key, style);
            puti(key, 0);
            puti(key, 0);
            put32(key, colorRef(pen.color()));
        } else {
            type = EMR_EXTCREATEPEN;
            // Round is the default, so Qt::RoundCap and Qt::RoundJoin, and anything else not
            // matched below, stay round.
            uint32_t cap = PS_ENDCAP_ROUND, join = PS_JOIN_ROUND;
            if (pen.capStyle() == Qt::SquareCap)
                cap = PS_ENDCAP_SQUARE;
            else if (pen.capStyle() == Qt::FlatCap)
                cap = PS_ENDCAP_FLAT;
            if (pen.joinStyle() == Qt::BevelJoin)
                join = PS_JOIN_BEVEL;
            else if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
                join = PS_JOIN_MITER;
            put32(key, 0); // no bitmap: offBmi, cbBmi, offBits, cbBits
            put32(key, 0);
            put32(key, 0);
            put32(key, 0);
            put32(key, PS_GEOMETRIC | style | cap | join);
            put32(key, uint32_t(std::max(1, logical(width))));
            put32(key, BS_SOLID);
            put32(key, colorRef(pen.color()));
            put32(key, 0); // hatch
            put32(key, 0); // no style entries
        }
    }
    // The two kinds of key have different lengths (16 and 40 bytes), so a CREATEPEN key never
    // equals an EXTCREATEPEN key. An empty key that equals the stored one means the null pen is
    // already selected.
    if (key == m_penKey && (m_penCreated || key.isEmpty()))
        return;
    if (m_penCreated) {
        record(EMR_SELECTOBJECT, selectStock(NULL_PEN));
        record(EMR_DELETEOBJECT, handlePayload(kPenHandle));
        m_penCreated = false;
    }
    m_penKey = key;
    if (key.isEmpty()) {
        record(EMR_SELECTOBJECT, selectStock(NULL_PEN));
        return;
    }
    QByteArray p;
    put32(p, kPenHandle);
    p.append(key);
    record(type, p);
    record(EMR_SELECTOBJECT, handlePayload(kPenHandle));
    m_penCreated = true;
}

// Move-to, runs of line-tos and curve-tos, close-figure where a figure ends where it began.
void EmfWriter::writePathBody(const QPainterPath &path)
{
    // Points are in logical units, but each run's bounds are in writer units.
    record(EMR_BEGINPATH, {});
    std::vector<QPointF> run;
    bool runIsCurve = false;
    QPointF figureStart;
    QPointF last;
    bool figureHasSegments = false;

    // Writes the pending run as one record holding points of a single kind. The run's box covers
    // only its own points, not the current position it starts from.
    auto flush = [&]() {
        if (run.empty())
            return;
        double x0 = run.front().x(), x1 = x0, y0 = run.front().y(), y1 = y0;
        for (const QPointF &pt : run) {
            x0 = std::min(x0, pt.x());
            x1 = std::max(x1, pt.x());
            y0 = std::min(y0, pt.y());
            y1 = std::max(y1, pt.y());
        }
        const QRectF box(QPointF(x0, y0), QPointF(x1, y1));
        // Points that all fit in 16 bits go in the half-size records.
        std::vector<int32_t> coords;
        coords.reserve(2 * run.size());
        for (const QPointF &pt : run) {
            coords.push_back(logical(pt.x()));
            coords.push_back(logical(pt.y()));
        }
        // One point outside the int16 range, such as 3000 units (48000 logical), sends the whole
        // run to the 32-bit record.
        const bool small = std::all_of(coords.begin(), coords.end(), [](int32_t v) {
            return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
        });
        QByteArray p;
        putBounds(p, box);
        put32(p, uint32_t(run.size()));
        for (const int32_t v : coords) {
            if (small) {
                char b[2];
                qToLittleEndian<int16_t>(int16_t(v), b);
                p.append(b, 2);
            } else {
                puti(p, v);
            }
        }
        if (small)
            record(runIsCurve ? EMR_POLYBEZIERTO16 : EMR_POLYLINETO16, p);
        else
            record(runIsCurve ? EMR_POLYBEZIERTO : EMR_POLYLINETO, p);
        run.clear();
    };
    // A figure counts as closed only when its last end point equals its move-to point exactly.
    auto endFigure = [&]() {
        // A closing line back to the start is the close-figure's own.
        if (figureHasSegments && last == figureStart && !runIsCurve && !run.empty())
            run.pop_back();
        flush();
        if (figureHasSegments && last == figureStart)
            record(EMR_CLOSEFIGURE, {});
        figureHasSegments = false;
    };

    // Each record holds either lines or Béziers, so a change of kind writes out the pending run
    // first.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF pt(e.x, e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement: {
            endFigure();
            QByteArray p;
            puti(p, logical(pt.x()));
            puti(p, logical(pt.y()));
            record(EMR_MOVETOEX, p);
            figureStart = last = pt;
            break;
        }
        case QPainterPath::LineToElement:
            if (runIsCurve)
                flush();
            runIsCurve = false;
            run.push_back(pt);
            last = pt;
            figureHasSegments = true;
            break;
        // A CurveToElement carries the first control point, and the two data elements that follow
        // carry the second control point and the end point. That is why last and figureHasSegments
        // are set only on data elements, and Bézier runs come in points of three.
        case QPainterPath::CurveToElement:
            if (!runIsCurve)
                flush();
            runIsCurve = true;
            run.push_back(pt);
            break;
        case QPainterPath::CurveToDataElement:
            run.push_back(pt);
            last = pt;
            figureHasSegments = true;
            break;
        }
    }
    // The last figure has no following move-to to end it.
    endFigure();
    record(EMR_ENDPATH, {});
}

// A path with neither fill nor pen, or an empty path, writes nothing and leaves the drawn box
// unchanged.
void EmfWriter::drawPath(const QPainterPath &path, const QBrush &brush, const QPen &pen)
{
    const bool fill = brush.style() != Qt::NoBrush;
    const bool stroke = pen.style() != Qt::NoPen;
    if ((!fill && !stroke) || path.isEmpty())
        return;
    QPainterPath device = m_transform.map(path);
    // The fill rule is copied from the source path so that setFillRule below sees the caller's
    // rule.
    device.setFillRule(path.fillRule());
    if (!finitePath(device))
        return;

    // The geometric mean of the transform's two scales: scaling x by 2 and y by 8 gives a
    // determinant of 16 and a pen scale of 4.
    const double lengthScale = std::sqrt(std::fabs(m_transform.determinant()));
    QRectF box = device.boundingRect();
    // The box includes the stroke's outline at device width. Cosmetic and zero-width pens are
    // measured as 1 unit wide.
    if (stroke) {
        QPen devicePen = pen;
        if (pen.isCosmetic() || pen.widthF() <= 0)
            devicePen.setWidthF(1.0);
        else
            devicePen.setWidthF(pen.widthF() * lengthScale);
        devicePen.setCosmetic(false);
        QPainterPathStroker stroker(devicePen);
        box = unite(box, stroker.createStroke(device).boundingRect());
    }

    if (fill)
        setFillRule(path.fillRule());
    selectBrush(fill ? brush : QBrush(Qt::NoBrush));
    selectPen(stroke ? pen : QPen(Qt::NoPen), lengthScale);
    writePathBody(device);
    QByteArray p;
    putBounds(p, box);
    record(fill && stroke ? EMR_STROKEANDFILLPATH : fill ? EMR_FILLPATH : EMR_STROKEPATH, p);
    // unite keeps zero-height boxes, such as that of a horizontal line, which QRectF's own union
    // would drop.
    m_drawn = m_drawn ? unite(*m_drawn, box) : box;
}

void EmfWriter::fillPath(const QPainterPath &path, const QColor &color)
{
    drawPath(path, QBrush(color), Qt::NoPen);
}

void EmfWriter::strokePath(const QPainterPath &path, const QPen &pen)
{
    drawPath(path, Qt::NoBrush, pen);
}

// Shapes are placed onto the target first and then mapped by the current transform, because Qt
// applies the left transform of a product first. A placement that cannot be inverted, such as one
// onto a zero-width target, draws nothing.
void EmfWriter::drawDisplayList(const EmfDisplayList &list, const QRectF &target)
{
    const QTransform placement = list.frameToTarget(target);
    if (!placement.isInvertible())
        return;
    const QTransform outer = m_transform;
    m_transform = placement * outer;
    for (const EmfShape &shape : list.shapes)
        drawPath(shape.path, shape.brush, shape.pen);
    m_transform = outer;
}

QByteArray EmfWriter::toBytes() const
{
    // Description: UTF-16, padded to four bytes, right after the header.
    QByteArray description;
    // Each QChar is one UTF-16 unit, so the length is even and at most two padding bytes are
    // added: "ab\0" (6 bytes) becomes 8 bytes.
    for (QChar c : m_description) {
        char b[2];
        qToLittleEndian<uint16_t>(c.unicode(), b);
        description.append(b, 2);
    }
    while (description.size() % 4 != 0)
        description.append('\0');

    QByteArray eof;
    put32(eof, EMR_EOF);
    put32(eof, 20);
    put32(eof, 0);  // no palette entries
    put32(eof, 16); // offset of the (empty) palette
    put32(eof, 20); // this record's size again

    // The description lies inside the header record, so the header's size includes it and its
    // offset is kHeaderSize.
    const uint32_t headerSize = kHeaderSize + uint32_t(description.size());
    const uint32_t totalSize = headerSize + uint32_t(m_body.size()) + uint32_t(eof.size());
    // Without a frame of its own, the frame is the drawn box rounded outwards. A given frame is
    // instead rounded to the nearest unit. With neither, (0,0,-1,-1) is written.
    const std::optional<QRectF> frame = m_frame ? m_frame : m_drawn;

    QByteArray out;
    out.reserve(totalSize);
    put32(out, EMR_HEADER);
    put32(out, headerSize);
    putBounds(out, m_drawn);
    if (m_frame) {
        puti(out, clampInt(std::round(frame->left())));
        puti(out, clampInt(std::round(frame->top())));
        puti(out, clampInt(std::round(frame->right())));
        puti(out, clampInt(std::round(frame->bottom())));
    } else {
        putBounds(out, frame);
    }
    put32(out, kSignature);
    put32(out, kVersion);
    put32(out, totalSize);
    // m_records counts only the body's records.
    put32(out, m_records + 2); // with the header and the end-of-file record
    put32(out, kHandleCount);  // handles (16 bits) and the reserved 16 bits
    // The length is in UTF-16 units, terminators included.
    put32(out, uint32_t(m_description.size()));
    put32(out, m_description.isEmpty() ? 0 : kHeaderSize);
    put32(out, 0);                               // palette entries
    // A reference device 1000 mm square at 100 pixels per millimetre (100000 pixels), so one pixel
    // is 0.01 mm, the frame's unit.
    puti(out, 1000 * kPixelsPerMm);              // reference device, pixels
    puti(out, 1000 * kPixelsPerMm);
    puti(out, 1000);                             // reference device, millimetres
    puti(out, 1000);
    put32(out, 0);                               // no pixel format
    put32(out, 0);
    put32(out, 0);                               // not OpenGL
    puti(out, 1000 * 1000);                      // reference device, micrometres
    puti(out, 1000 * 1000);
    out.append(description);
    out.append(m_body);
    out.append(eof);
    return out;
}

// QSaveFile replaces the target only on commit, so a failed or short write leaves any existing
// file as it was.
void EmfWriter::save(const QString &path) const
{
    QSaveFile file(path);
    const QByteArray bytes = toBytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace zenvok
