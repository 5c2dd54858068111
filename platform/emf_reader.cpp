/*
 * Parses EMF bytes into an EmfDisplayList by replaying records against a small model of the
 * drawing state. Player::run walks the records, bounds-checks each one, requires a header first
 * and stops at the end-of-file record. play sends each record to handlers that update DcState, the
 * object table or the path bracket, and drawing records become device-unit paths emitted as shapes
 * with the current pen and brush. Structural errors throw EmfFormatError, and unmodelled records
 * are skipped. At the end finishFrame picks the frame from the header, the bounds or the shapes.
 */
#include "platform/emf_reader.h"

#include "platform/emf_format.h"

#include <QColor>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace zenvok {

using namespace emf;

namespace {

// Every structural error leaves through this throw, so no partial list is returned for a malformed
// file.
[[noreturn]] void fail(const char *what)
{
    throw EmfFormatError(what);
}

// One record's bytes; every read is checked against the record's own size.
class Record {
public:
    Record(const uchar *data, uint64_t size, uint32_t type) : m_data(data), m_size(size), m_type(type) {}
    uint32_t type() const { return m_type; }
    uint64_t size() const { return m_size; }

    void need(uint64_t offset, uint64_t length) const
    {
        // Written as length > size − offset after checking offset, so offset + length is never
        // computed and cannot wrap. Example: size 16, offset 12, length 4 passes; offset 14 fails.
        if (offset > m_size || length > m_size - offset)
            fail("record too short for its fields");
    }
    uint32_t u32(uint64_t offset) const
    {
        need(offset, 4);
        return qFromLittleEndian<uint32_t>(m_data + offset);
    }
    // The same bits reinterpreted as two's-complement signed.
    int32_t i32(uint64_t offset) const { return static_cast<int32_t>(u32(offset)); }
    int16_t i16(uint64_t offset) const
    {
        need(offset, 2);
        return static_cast<int16_t>(qFromLittleEndian<uint16_t>(m_data + offset));
    }
    float f32(uint64_t offset) const
    {
        const uint32_t bits = u32(offset);
        float value;
        // memcpy copies the bit pattern into the float without breaking aliasing rules.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // `count` items of `itemSize` bytes starting at `offset` fit in the record.
    void needArray(uint64_t offset, uint64_t count, uint64_t itemSize) const
    {
        // Division instead of count × itemSize avoids overflow for huge counts. Example: size 40,
        // offset 28, item 8 gives (40−28)/8 = 1, so a count of 1 fits and 2 fails. Callers pass
        // item sizes of 2, 4 or 8, never zero.
        if (offset > m_size || count > (m_size - offset) / itemSize)
            fail("array runs past its record");
    }
    // The bytes at `offset`, which needArray has checked.
    const uchar *at(uint64_t offset) const { return m_data + offset; }

private:
    const uchar *m_data;
    uint64_t m_size;
    uint32_t m_type;
};

QColor colorRef(uint32_t ref)
{
    // Red sits in the low byte, green in the next and blue in the third; the top byte is ignored.
    // Example: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

// The defaults are a visible, black, cosmetic, solid pen with round ends and joins, which is
// exactly what BLACK_PEN and DC_PEN select.
struct PenInfo {
    bool null = false;
    bool cosmetic = true;
    double width = 0; // logical units, geometric pens only
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
};

// The default is a visible solid white brush.
struct BrushInfo {
    bool null = false;
    QColor color = Qt::white;
    Qt::BrushStyle style = Qt::SolidPattern;
};

// One entry of the object table; selecting a slot whose kind is neither Pen nor Brush changes
// nothing.
struct GdiObject {
    enum class Kind { Empty, Pen, Brush, Other } kind = Kind::Empty;
    PenInfo pen;
    BrushInfo brush;
};

// The part of the drawing state that save and restore keep.
struct DcState {
    uint32_t mapMode = MM_TEXT;
    QPointF windowOrg{0, 0};
    QPointF viewportOrg{0, 0};
    QPointF windowExt{1, 1};
    QPointF viewportExt{1, 1};
    // Applied before the page transform; see deviceTransform.
    QTransform world;
    PenInfo pen;
    BrushInfo brush;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPointF current{0, 0}; // device units
};

// Further save records past this depth are dropped, which keeps the stack bounded.
constexpr std::size_t kMaxSavedStates = 1024;

bool finite(double v)
{
    return std::isfinite(v);
}

bool finitePoint(const QPointF &p)
{
    return finite(p.x()) && finite(p.y());
}

Qt::PenStyle penStyle(uint32_t style)
{
    switch (style & PS_STYLE_MASK) {
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
        return Qt::DotLine;
    case PS_DASHDOT:
        return Qt::DashDotLine;
    case PS_DASHDOTDOT:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle hatchStyle(uint32_t hatch)
{
    switch (hatch) {
    case 0:
        return Qt::HorPattern;
    case 1:
        return Qt::VerPattern;
    case 2:
        return Qt::FDiagPattern;
    case 3:
        return Qt::BDiagPattern;
    case 4:
        return Qt::CrossPattern;
    case 5:
        return Qt::DiagCrossPattern;
    default:
        return Qt::SolidPattern;
    }
}

class Player {
public:
    explicit Player(QByteArrayView bytes) : m_bytes(bytes) {}

    EmfDisplayList run()
    {
        // Checked first, before the size is widened to 64 bits.
        if (m_bytes.size() > kMaxEmfFileSize)
            fail("file too large for a drawing");
        const uint64_t total = static_cast<uint64_t>(m_bytes.size());
        const auto *data = reinterpret_cast<const uchar *>(m_bytes.data());
        uint64_t pos = 0;
        bool first = true;
        while (true) {
            // Both an empty file and records that end exactly at the file's end without an
            // end-of-file record are errors.
            if (pos == total)
                fail("no end-of-file record");
            if (total - pos < 8)
                fail("truncated record");
            const uint32_t type = qFromLittleEndian<uint32_t>(data + pos);
            // Read as 32 bits and widened, so pos + size cannot wrap.
            const uint64_t size = qFromLittleEndian<uint32_t>(data + pos + 4);
            // At least 8 keeps the type and size fields inside the record and makes every step
            // advance pos, so the loop cannot stall.
            if (size < 8 || size % 4 != 0)
                fail("record size not a positive multiple of four");
            // Example: total 100, pos 92 and size 12 fail, because only 8 bytes remain.
            if (size > total - pos)
                fail("record runs past the end of the file");
            const Record rec(data + pos, size, type);
            if (first) {
                if (type != EMR_HEADER)
                    fail("no header record");
                readHeader(rec);
                first = false;
            } else if (type == EMR_EOF) {
                break;
            } else {
                play(rec);
            }
            pos += size;
        }
        // Runs after every record because its last fallback needs all the shapes.
        finishFrame();
        return std::move(m_list);
    }

private:
    // ---- header and frame ----
    void readHeader(const Record &r)
    {
        if (r.size() < kMinHeaderSize)
            fail("header too short");
        if (r.u32(40) != kSignature)
            fail("not an enhanced metafile");
        // The header's bounds occupy bytes 8 to 20, and the frame occupies bytes 24 to 36, in
        // hundredths of a millimetre.
        m_headerBounds = QRectF(QPointF(r.i32(8), r.i32(12)), QPointF(r.i32(16), r.i32(20)));
        const QRectF frame01mm(QPointF(r.i32(24), r.i32(28)), QPointF(r.i32(32), r.i32(36)));
        // Only the low 16 bits of the handle count size the table; objectSlot never hands out slot
        // 0.
        m_objects.resize(r.u32(56) & 0xFFFF);

        const uint32_t nDescription = r.u32(60);
        const uint32_t offDescription = r.u32(64);
        // A description offset that points into the base header is skipped rather than read.
        if (nDescription > 0 && offDescription >= kMinHeaderSize) {
            // Fails the whole parse if the characters run past the record.
            r.needArray(offDescription, nDescription, 2);
            QString text;
            text.reserve(qsizetype(nDescription));
            for (uint32_t i = 0; i < nDescription; ++i)
                text.append(QChar(static_cast<char16_t>(static_cast<uint16_t>(r.i16(offDescription + 2ull * i)))));
            // Only trailing NUL characters are removed; NULs inside the text are kept.
            while (text.endsWith(QChar(0)))
                text.chop(1);
            m_list.description = text;
        }

        const double devW = r.i32(72), devH = r.i32(76);
        // The header's millimetre size times 1000 gives micrometres.
        double umW = double(r.i32(80)) * 1000.0, umH = double(r.i32(84)) * 1000.0;
        // The micrometre sizes of the second header extension are more exact.
        const bool descriptionClear = nDescription == 0 || offDescription >= kHeaderSize;
        if (r.size() >= kHeaderSize && descriptionClear && r.i32(100) > 0 && r.i32(104) > 0) {
            umW = r.i32(100);
            umH = r.i32(104);
        }
        if (devW > 0 && devH > 0 && umW > 0 && umH > 0) {
            // Device pixels per millimetre. Example: 1920 pixels over 508000 µm gives
            // 1920·1000/508000 ≈ 3.78.
            m_pxPerMmX = devW * 1000.0 / umW;
            m_pxPerMmY = devH * 1000.0 / umH;
            // Frame values are in 0.01 mm, so /100 gives millimetres and × px/mm gives device
            // units. Example: a right edge of 21000 at 3.78 px/mm becomes 793.8.
            const QRectF f(QPointF(frame01mm.left() * m_pxPerMmX / 100.0, frame01mm.top() * m_pxPerMmY / 100.0),
                           QPointF(frame01mm.right() * m_pxPerMmX / 100.0, frame01mm.bottom() * m_pxPerMmY / 100.0));
            // Normalised, so a frame with swapped corners still has a positive size.
            m_frame = f.normalized();
        }
        m_list.bounds = m_headerBounds.normalized();
    }

    void finishFrame()
    {
        // Only a strictly positive width and height count.
        auto good = [](const QRectF &r) { return r.width() > 0 && r.height() > 0; };
        if (good(m_frame)) {
            m_list.frame = m_frame;
        } else if (good(m_list.bounds)) {
            m_list.frame = m_list.bounds;
        } else {
            QRectF all;
            for (const EmfShape &s : m_list.shapes)
                all |= s.path.boundingRect();
            m_list.frame = all;
        }
    }

    // ---- coordinates ----
    QTransform pageTransform() const
    {
        const DcState &s = m_state;
        double sx = 1, sy = 1;
        // MM_TEXT keeps a unit scale, so only the origins move points.
        if (s.mapMode != MM_TEXT) {
            // Example: window extent 1000 and viewport extent 500 give a scale of 0.5; the offset
            // is viewportOrg − windowOrg × 0.5.
            sx = s.viewportExt.x() / s.windowExt.x();
            sy = s.viewportExt.y() / s.windowExt.y();
            if (s.mapMode == MM_ISOTROPIC) {
                // Isotropic mode uses the smaller magnitude on both axes and keeps each sign.
                // Example: sx 2 and sy −3 become 2 and −2.
                const double m = std::min(std::fabs(sx), std::fabs(sy));
                sx = std::copysign(m, sx);
                sy = std::copysign(m, sy);
            }
        }
        return QTransform(sx, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * sx,
                          s.viewportOrg.y() - s.windowOrg.y() * sy);
    }

    // In Qt's row-vector order, world is applied first and the page transform second.
    QTransform deviceTransform() const { return m_state.world * pageTransform(); }

    // The mean scale of the current transform, for geometric pen widths.
    double lengthScale() const
    {
        const QTransform t = deviceTransform();
        // The square root of |det| is the geometric mean of the axis scales. Example: scales 2 and
        // 8 give √16 = 4.
        return std::sqrt(std::fabs(t.determinant()));
    }

    void setMapMode(uint32_t mode)
    {
        DcState &s = m_state;
        // One logical unit is mmPerUnit millimetres. The y extent is negative, so y grows upward.
        // Example: HIMETRIC at 3.78 px/mm gives 0.0378 device units per unit.
        const auto metric = [&](double mmPerUnit) {
            s.windowExt = {1, 1};
            s.viewportExt = {mmPerUnit * m_pxPerMmX, -mmPerUnit * m_pxPerMmY};
        };
        switch (mode) {
        case MM_TEXT:
            s.windowExt = s.viewportExt = {1, 1};
            break;
        case MM_LOMETRIC:
            metric(0.1);
            break;
        case MM_HIMETRIC:
            metric(0.01);
            break;
        case MM_LOENGLISH:
            metric(0.254);
            break;
        case MM_HIENGLISH:
            metric(0.0254);
            break;
        case MM_TWIPS:
            metric(25.4 / 1440.0);
            break;
        case MM_ISOTROPIC:
        // These two modes keep whatever extents are already set.
        case MM_ANISOTROPIC:
            break;
        default:
            // An unknown mode leaves both the extents and mapMode unchanged.
            return; // not a map mode: ignored
        }
        s.mapMode = mode;
    }

    bool scalableMapping() const { return m_state.mapMode == MM_ISOTROPIC || m_state.mapMode == MM_ANISOTROPIC; }

    // ---- objects ----
    GdiObject *objectSlot(uint32_t index)
    {
        // Index 0 and indices past the table give nullptr, and callers then ignore the record.
        if (index == 0 || index >= m_objects.size())
            return nullptr;
        return &m_objects[index];
    }

    void selectObject(uint32_t index)
    {
        // Stock objects bypass the table entirely.
        if (index & kStockObjectFlag) {
            selectStock(index & ~kStockObjectFlag);
            return;
        }
        const GdiObject *obj = objectSlot(index);
        if (!obj)
            return;
        // Empty or other slots leave the selection unchanged.
        if (obj->kind == GdiObject::Kind::Pen)
            m_state.pen = obj->pen;
        else if (obj->kind == GdiObject::Kind::Brush)
            m_state.brush = obj->brush;
    }

    void selectStock(uint32_t stock)
    {
        auto solidBrush = [&](QColor c) { m_state.brush = BrushInfo{false, c, Qt::SolidPattern}; };
        switch (stock) {
        case WHITE_BRUSH:
        case DC_BRUSH:
            solidBrush(Qt::white);
            break;
        case LTGRAY_BRUSH:
            solidBrush(QColor(0xC0, 0xC0, 0xC0));
            break;
        case GRAY_BRUSH:
            solidBrush(QColor(0x80, 0x80, 0x80));
            break;
        case DKGRAY_BRUSH:
            solidBrush(QColor(0x40, 0x40, 0x40));
            break;
        case BLACK_BRUSH:
            solidBrush(Qt::black);
            break;
        case NULL_BRUSH:
            m_state.brush = BrushInfo{true, Qt::white, Qt::NoBrush};
            break;
        case WHITE_PEN:
            // The default cosmetic pen, recoloured white.
            m_state.pen = PenInfo{};
            m_state.pen.color = Qt::white;
            break;
        case BLACK_PEN:
        case DC_PEN:
            m_state.pen = PenInfo{};
            break;
        case NULL_PEN:
            m_state.pen = PenInfo{};
            m_state.pen.null = true;
            break;
        default:
            break; // fonts, palettes: nothing we draw with
        }
    }

    void createPen(const Record &r)
    {
        // All fields are read before the null check, so a short record fails even when its slot
        // index is unusable.
        GdiObject *obj = objectSlot(r.u32(8));
        const uint32_t style = r.u32(12);
        const int32_t width = r.i32(16);
        const uint32_t color = r.u32(24);
        if (!obj)
            return;
        obj->kind = GdiObject::Kind::Pen;
        obj->pen = PenInfo{};
        // A null pen is still stored as a Pen, so selecting it hides outlines.
        obj->pen.null = (style & PS_STYLE_MASK) == PS_NULL;
        obj->pen.style = penStyle(style);
        obj->pen.color = colorRef(color);
        // Width 0 is one pixel whatever the transform; any other width is in
        // logical units, with round ends and joins.
        obj->pen.cosmetic = width <= 0;
        // Example: width 10 gives a geometric pen 10 logical units wide; width 0 or a negative
        // width gives a one-pixel pen.
        obj->pen.width = width > 0 ? width : 0;
    }

    void extCreatePen(const Record &r)
    {
        GdiObject *obj = objectSlot(r.u32(8));
        const uint32_t style = r.u32(28);
        const uint32_t width = r.u32(32);
        const uint32_t brushStyle = r.u32(36);
        const uint32_t color = r.u32(40);
        if (!obj)
            return;
        obj->kind = GdiObject::Kind::Pen;
        obj->pen = PenInfo{};
        // A BS_NULL brush style in the extended pen also makes the pen invisible.
        obj->pen.null = (style & PS_STYLE_MASK) == PS_NULL || brushStyle == BS_NULL;
        obj->pen.style = penStyle(style);
        obj->pen.color = colorRef(color);
        // Cosmetic unless both the geometric type bit and a nonzero width are present.
        obj->pen.cosmetic = (style & PS_TYPE_MASK) != PS_GEOMETRIC || width == 0;
        obj->pen.width = obj->pen.cosmetic ? 0 : double(width);
        switch (style & PS_ENDCAP_MASK) {
        case PS_ENDCAP_SQUARE:
            obj->pen.cap = Qt::SquareCap;
            break;
        case PS_ENDCAP_FLAT:
            obj->pen.cap = Qt::FlatCap;
            break;
        default:
            obj->pen.cap = Qt::RoundCap;
        }
        switch (style & PS_JOIN_MASK) {
        case PS_JOIN_BEVEL:
            obj->pen.join = Qt::BevelJoin;
            break;
        case PS_JOIN_MITER:
            obj->pen.join = Qt::MiterJoin;
            break;
        default:
            obj->pen.join = Qt::RoundJoin;
        }
    }

    void createBrush(const Record &r)
    {
        GdiObject *obj = objectSlot(r.u32(8));
        const uint32_t style = r.u32(12);
        const uint32_t color = r.u32(16);
        const uint32_t hatch = r.u32(20);
        if (!obj)
            return;
        obj->kind = GdiObject::Kind::Brush;
        obj->brush = BrushInfo{};
        obj->brush.color = colorRef(color);
        // A null brush replaces the whole entry, including the colour set just above.
        if (style == BS_NULL)
            obj->brush = BrushInfo{true, Qt::white, Qt::NoBrush};
        else if (style == BS_HATCHED)
            obj->brush.style = hatchStyle(hatch);
        else
            obj->brush.style = Qt::SolidPattern;
    }

    // A brush made from a bitmap: we keep no bitmaps, so it paints nothing.
    void createBitmapBrush(const Record &r)
    {
        // The record is only used to claim the slot, as an invisible brush.
        if (GdiObject *obj = objectSlot(r.u32(8))) {
            obj->kind = GdiObject::Kind::Brush;
            obj->brush = BrushInfo{true, Qt::white, Qt::NoBrush};
        }
    }

    void deleteObject(uint32_t index)
    {
        // The slot goes back to Empty. A pen or brush already selected was copied into m_state and
        // keeps drawing.
        if (GdiObject *obj = objectSlot(index))
            *obj = GdiObject{};
    }

    // ---- shapes ----
    QPen currentPen() const
    {
        const PenInfo &p = m_state.pen;
        if (p.null)
            return Qt::NoPen;
        // Geometric widths are scaled to device units. Example: width 10 under the HIMETRIC scale
        // of 0.0378 gives 0.378.
        double width = p.cosmetic ? 0.0 : p.width * lengthScale();
        if (!finite(width) || width < 0)
            width = 0;
        QPen pen(QBrush(p.color), width, p.style, p.cap, p.join);
        // A geometric width that scales to zero is also drawn as a cosmetic pen.
        pen.setCosmetic(p.cosmetic || width == 0);
        return pen;
    }

    QBrush currentBrush() const
    {
        const BrushInfo &b = m_state.brush;
        if (b.null)
            return Qt::NoBrush;
        return QBrush(b.color, b.style);
    }

    void emitShape(QPainterPath path, bool fill, bool stroke)
    {
        EmfShape shape;
        shape.brush = fill ? currentBrush() : QBrush(Qt::NoBrush);
        shape.pen = stroke ? currentPen() : QPen(Qt::NoPen);
        // A shape with neither fill nor outline is not stored.
        if (shape.brush.style() == Qt::NoBrush && shape.pen.style() == Qt::NoPen)
            return;
        if (path.isEmpty())
            return;
        // The fill rule is taken when the shape is emitted, so a fill-mode record between building
        // a path and filling it still applies.
        path.setFillRule(m_state.fillRule);
        shape.path = std::move(path);
        m_list.shapes.push_back(std::move(shape));
    }

    QPointF device(double x, double y) const { return deviceTransform().map(QPointF(x, y)); }

    // Reads `count` points at `offset`, 32-bit or 16-bit, mapped to device units.
    std::vector<QPointF> points(const Record &r, uint64_t offset, uint64_t count, bool small) const
    {
        // Each 16-bit point is two int16 values (4 bytes); each 32-bit point is two int32 values
        // (8 bytes).
        const uint64_t item = small ? 4 : 8;
        r.needArray(offset, count, item);
        std::vector<QPointF> out(count);
        const QTransform t = deviceTransform();
        const uchar *p = r.at(offset);
        for (uint64_t i = 0; i < count; ++i, p += item) {
            const double x = small ? qFromLittleEndian<int16_t>(p) : qFromLittleEndian<int32_t>(p);
            const double y = small ? qFromLittleEndian<int16_t>(p + 2) : qFromLittleEndian<int32_t>(p + 4);
            out[i] = QPointF(x, y);
        }
        // TxScale or lower means no rotation or shear, so m12 and m21 are zero and can be skipped.
        if (t.type() <= QTransform::TxScale) {
            // Most drawings only scale and move: the same arithmetic as QTransform::map, inline.
            for (QPointF &q : out)
                q = QPointF(t.m11() * q.x() + t.dx(), t.m22() * q.y() + t.dy());
        } else {
            for (QPointF &q : out)
                q = t.map(q);
        }
        return out;
    }

    static bool allFinite(const std::vector<QPointF> &pts)
    {
        for (const QPointF &p : pts)
            if (!finitePoint(p))
                return false;
        return true;
    }

    // Poly-records: the point count sits after the bounds, the points after the count.
    void polyRecord(const Record &r, bool small)
    {
        // The count follows the record's 16-byte bounds at offset 8.
        const uint32_t count = r.u32(24);
        std::vector<QPointF> pts = points(r, 28, count, small);
        // A single non-finite point drops the whole record.
        if (pts.empty() || !allFinite(pts))
            return;
        switch (r.type()) {
        case EMR_POLYGON:
        case EMR_POLYGON16:
            addFigure(polyline(pts, true), true, true);
            break;
        case EMR_POLYLINE:
        case EMR_POLYLINE16:
            addFigure(polyline(pts, false), false, true);
            break;
        case EMR_POLYBEZIER:
        case EMR_POLYBEZIER16: {
            QPainterPath path(pts[0]);
            reserveFor(path, pts.size());
            // pts[0] is the start point, and cubics begin at index 1. Example: 7 points give two
            // curves; 6 points give one curve and drop the last two.
            appendBeziers(path, pts, 1);
            addFigure(path, false, true);
            break;
        }
        case EMR_POLYLINETO:
        case EMR_POLYLINETO16:
            continueFigure(pts, false);
            break;
        case EMR_POLYBEZIERTO:
        case EMR_POLYBEZIERTO16:
            continueFigure(pts, true);
            break;
        default:
            break;
        }
    }

    void polyPolyRecord(const Record &r, bool small, bool closed)
    {
        const uint32_t nPolys = r.u32(24);
        const uint32_t total = r.u32(28);
        // Checks that the counts array fits before any count is read.
        r.needArray(32, nPolys, 4);
        const uint64_t pointsAt = 32 + 4ull * nPolys;
        uint64_t sum = 0;
        // Summed in 64 bits, so many large counts cannot wrap.
        for (uint32_t i = 0; i < nPolys; ++i)
            sum += r.u32(32 + 4ull * i);
        // With sum ≤ total, and points() checking all total points, every slice below stays inside
        // pts.
        if (sum > total)
            fail("poly-polygon counts exceed its points");
        std::vector<QPointF> pts = points(r, pointsAt, total, small);
        if (!allFinite(pts))
            return;
        QPainterPath path;
        uint64_t at = 0;
        for (uint32_t i = 0; i < nPolys; ++i) {
            const uint32_t n = r.u32(32 + 4ull * i);
            // Sub-polygons with zero points are skipped and consume nothing.
            if (n > 0)
                path.addPath(polyline(std::vector<QPointF>(pts.begin() + at, pts.begin() + at + n), closed));
            at += n;
        }
        // Poly-polylines pass closed as false, so they are stroked but never filled.
        addFigure(path, closed, true);
    }

    // Room for `more` elements, growing geometrically over a figure's many runs.
    static void reserveFor(QPainterPath &path, std::size_t more)
    {
        // Clamped to INT_MAX/2 so the requested count stays within int. Example: capacity 100 with
        // 150 needed reserves 200.
        const int needed = int(std::min<std::size_t>(std::size_t(path.elementCount()) + more, INT_MAX / 2));
        if (needed > path.capacity())
            path.reserve(std::max(needed, 2 * path.capacity()));
    }

    static QPainterPath polyline(const std::vector<QPointF> &pts, bool closed)
    {
        QPainterPath path;
        if (pts.empty())
            return path;
        reserveFor(path, pts.size() + 1);
        path.moveTo(pts[0]);
        for (std::size_t i = 1; i < pts.size(); ++i)
            path.lineTo(pts[i]);
        if (closed)
            path.closeSubpath();
        return path;
    }

    // Cubic segments of three points each; a short remainder is dropped, as the platform does.
    static void appendBeziers(QPainterPath &path, const std::vector<QPointF> &pts, std::size_t from)
    {
        // Example: from 1 with 8 points, curves use points 1–3 and 4–6; i = 7 stops because 9 is
        // not below 8, so point 7 is dropped.
        for (std::size_t i = from; i + 2 < pts.size(); i += 3)
            path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    }

    // A figure of its own: into the open path bracket, or drawn at once.
    void addFigure(const QPainterPath &figure, bool fill, bool stroke)
    {
        if (m_inPath) {
            m_path.addPath(figure);
            // Inside a bracket, the next line-to record starts a new subpath at the current
            // position instead of joining this figure.
            m_figureOpen = false;
        } else {
            emitShape(figure, fill, stroke);
        }
    }

    // Lines or curves from the current position, which moves to their end.
    void continueFigure(const std::vector<QPointF> &pts, bool bezier)
    {
        // With fewer than three points there is no curve, and the current position stays where it
        // was.
        if (bezier && pts.size() < 3)
            return;
        QPainterPath local;
        QPainterPath &path = m_inPath ? m_path : local;
        reserveFor(path, pts.size() + 1);
        // Outside a bracket every call starts afresh at the current position; inside one it
        // continues an open figure.
        if (!m_inPath || !m_figureOpen) {
            path.moveTo(m_state.current);
            // True only inside a bracket, so later records can extend the figure.
            m_figureOpen = m_inPath;
        }
        if (bezier) {
            for (std::size_t i = 0; i + 2 < pts.size(); i += 3)
                path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
            // The end of the last complete cubic. Example: 7 points end at index 5, and the
            // leftover point is ignored.
            m_state.current = pts[(pts.size() / 3) * 3 - 1];
        } else {
            for (const QPointF &p : pts)
                path.lineTo(p);
            m_state.current = pts.back();
        }
        if (!m_inPath)
            emitShape(local, false, true);
    }

    QRectF boxRecord(const Record &r) const
    {
        return QRectF(QPointF(r.i32(8), r.i32(12)), QPointF(r.i32(16), r.i32(20))).normalized();
    }

    void boxShape(const Record &r, bool ellipse)
    {
        const QRectF box = boxRecord(r);
        QPainterPath logical;
        if (ellipse)
            logical.addEllipse(box);
        else
            logical.addRect(box);
        const QTransform t = deviceTransform();
        // Only the two corners are tested; a non-finite one drops the shape.
        if (!finitePoint(t.map(box.topLeft())) || !finitePoint(t.map(box.bottomRight())))
            return;
        // Built in logical units and then mapped, so a rotated or sheared world transform turns
        // the rectangle or ellipse with it.
        addFigure(t.map(logical), true, true);
    }

    void finishPath(bool fill, bool stroke)
    {
        // Fill and stroke records with no bracket are ignored. A bracket that was begun but never
        // ended is accepted too.
        if (!m_inPathDone && !m_inPath)
            return;
        // Moved out and reset, so the bracket flags and path are clear before the shape is
        // emitted.
        QPainterPath path = std::move(m_path);
        m_path = QPainterPath();
        m_inPath = false;
        m_inPathDone = false;
        m_figureOpen = false;
        emitShape(std::move(path), fill, stroke);
    }

    // ---- state ----
    void setTransform(const Record &r, QTransform &out) const
    {
        // Six floats in the order M11, M12, M21, M22, Dx, Dy, which is also the order of
        // QTransform's constructor.
        const double v[6] = {r.f32(8), r.f32(12), r.f32(16), r.f32(20), r.f32(24), r.f32(28)};
        for (double x : v)
            if (!finite(x))
                fail("transform not finite");
        out = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
    }

    void modifyWorld(const Record &r)
    {
        QTransform x;
        setTransform(r, x);
        // The mode follows the six floats; an unknown mode leaves the world transform as it was.
        switch (r.u32(32)) {
        case MWT_IDENTITY:
            m_state.world = QTransform();
            break;
        case MWT_LEFTMULTIPLY:
            // In Qt's row-vector order, x * world applies x first.
            m_state.world = x * m_state.world;
            break;
        case MWT_RIGHTMULTIPLY:
            m_state.world = m_state.world * x;
            break;
        case MWT_SET:
            m_state.world = x;
            break;
        default:
            break;
        }
    }

    void restoreDc(int32_t which)
    {
        // Negative: relative to the latest save; positive: an absolute save level.
        int64_t target;
        // Example: with 3 saved states, −1 gives target 2 (the latest) and 1 gives target 0 (the
        // oldest). The stack is cut back to the target either way.
        if (which < 0)
            target = int64_t(m_saved.size()) + which;
        else
            target = int64_t(which) - 1;
        // Out-of-range levels are ignored and the state is unchanged.
        if (target < 0 || target >= int64_t(m_saved.size()))
            return;
        m_state = m_saved[std::size_t(target)];
        m_saved.resize(std::size_t(target));
    }

    void scaleExtent(const Record &r, QPointF &ext)
    {
        const int32_t xNum = r.i32(8), xDenom = r.i32(12), yNum = r.i32(16), yDenom = r.i32(20);
        // Skipped outside the scalable modes, and for a zero factor, which would make an extent
        // zero or infinite.
        if (!scalableMapping() || xDenom == 0 || yDenom == 0 || xNum == 0 || yNum == 0)
            return;
        // Example: an extent of 1000 with factor 1/2 becomes 500.
        ext = QPointF(ext.x() * xNum / xDenom, ext.y() * yNum / yDenom);
    }

    void play(const Record &r)
    {
        switch (r.type()) {
        case EMR_SETMAPMODE:
            setMapMode(r.u32(8));
            break;
        case EMR_SETWINDOWORGEX:
            m_state.windowOrg = QPointF(r.i32(8), r.i32(12));
            break;
        case EMR_SETVIEWPORTORGEX:
            m_state.viewportOrg = QPointF(r.i32(8), r.i32(12));
            break;
        case EMR_SETWINDOWEXTEX:
            // Zero extents are ignored, so pageTransform never divides by zero.
            if (scalableMapping() && r.i32(8) != 0 && r.i32(12) != 0)
                m_state.windowExt = QPointF(r.i32(8), r.i32(12));
            break;
        case EMR_SETVIEWPORTEXTEX:
            if (scalableMapping() && r.i32(8) != 0 && r.i32(12) != 0)
                m_state.viewportExt = QPointF(r.i32(8), r.i32(12));
            break;
        case EMR_SCALEWINDOWEXTEX:
            scaleExtent(r, m_state.windowExt);
            break;
        case EMR_SCALEVIEWPORTEXTEX:
            scaleExtent(r, m_state.viewportExt);
            break;
        case EMR_SETWORLDTRANSFORM:
            setTransform(r, m_state.world);
            break;
        case EMR_MODIFYWORLDTRANSFORM:
            modifyWorld(r);
            break;
        case EMR_SAVEDC:
            // Pushes a copy, so later changes do not alter the saved state.
            if (m_saved.size() < kMaxSavedStates)
                m_saved.push_back(m_state);
            break;
        case EMR_RESTOREDC:
            restoreDc(r.i32(8));
            break;
        case EMR_SETPOLYFILLMODE:
            m_state.fillRule = r.u32(8) == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case EMR_CREATEPEN:
            createPen(r);
            break;
        case EMR_EXTCREATEPEN:
            extCreatePen(r);
            break;
        case EMR_CREATEBRUSHINDIRECT:
            createBrush(r);
            break;
        case EMR_CREATEMONOBRUSH:
        case EMR_CREATEDIBPATTERNBRUSHPT:
            createBitmapBrush(r);
            break;
        case EMR_SELECTOBJECT:
            selectObject(r.u32(8));
            break;
        case EMR_DELETEOBJECT:
            deleteObject(r.u32(8));
            break;
        case EMR_MOVETOEX: {
            // Mapped at once, so the current position stays put in device units when the transform
            // changes later.
            const QPointF p = device(r.i32(8), r.i32(12));
            if (finitePoint(p))
                m_state.current = p;
            // The next line-to starts a new subpath.
            m_figureOpen = false;
            break;
        }
        case EMR_LINETO: {
            const QPointF p = device(r.i32(8), r.i32(12));
            if (finitePoint(p))
                continueFigure({p}, false);
            break;
        }
        case EMR_POLYGON:
        case EMR_POLYLINE:
        case EMR_POLYBEZIER:
        case EMR_POLYLINETO:
        case EMR_POLYBEZIERTO:
            polyRecord(r, false);
            break;
        case EMR_POLYGON16:
        case EMR_POLYLINE16:
        case EMR_POLYBEZIER16:
        case EMR_POLYLINETO16:
        case EMR_POLYBEZIERTO16:
            polyRecord(r, true);
            break;
        case EMR_POLYPOLYGON:
            polyPolyRecord(r, false, true);
            break;
        case EMR_POLYPOLYGON16:
            polyPolyRecord(r, true, true);
            break;
        case EMR_POLYPOLYLINE:
            polyPolyRecord(r, false, false);
            break;
        case EMR_POLYPOLYLINE16:
            polyPolyRecord(r, true, false);
            break;
        case EMR_RECTANGLE:
            boxShape(r, false);
            break;
        case EMR_ELLIPSE:
            boxShape(r, true);
            break;
        case EMR_BEGINPATH:
            // Any unfinished or unfilled bracket is discarded.
            m_path = QPainterPath();
            m_inPath = true;
            m_inPathDone = false;
            m_figureOpen = false;
            break;
        case EMR_ENDPATH:
            if (m_inPath) {
                m_inPath = false;
                // The path is kept until a fill or stroke record, or until a new bracket or an
                // abort.
                m_inPathDone = true;
            }
            break;
        case EMR_CLOSEFIGURE:
            // Closing has an effect only while a figure inside the bracket is still open.
            if (m_inPath && m_figureOpen) {
                m_path.closeSubpath();
                m_figureOpen = false;
            }
            break;
        case EMR_ABORTPATH:
            m_path = QPainterPath();
            m_inPath = m_inPathDone = m_figureOpen = false;
            break;
        case EMR_FILLPATH:
            finishPath(true, false);
            break;
        case EMR_STROKEPATH:
            finishPath(false, true);
            break;
        case EMR_STROKEANDFILLPATH:
            finishPath(true, true);
            break;
        default:
            break; // comments, EMF+, clipping, text, bitmaps and the rest
        }
    }

    // A view only, so the caller's bytes must stay alive until run returns.
    QByteArrayView m_bytes;
    EmfDisplayList m_list;
    QRectF m_headerBounds;
    QRectF m_frame;
    // Used when the header gives no usable device and physical sizes.
    double m_pxPerMmX = 96.0 / 25.4;
    double m_pxPerMmY = 96.0 / 25.4;
    std::vector<GdiObject> m_objects;
    DcState m_state;
    std::vector<DcState> m_saved;
    QPainterPath m_path;
    bool m_inPath = false;     // between begin-path and end-path
    bool m_inPathDone = false; // ended, waiting to be filled or stroked
    bool m_figureOpen = false; // the path's last figure can be continued
};

} // namespace

// Each call builds a fresh Player, so no state is carried from one parse to the next.
EmfDisplayList parseEmf(QByteArrayView bytes)
{
    return Player(bytes).run();
}

} // namespace zenvok
