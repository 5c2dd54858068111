/*
 * Holds plain constants and unscoped enums so the reader can compare raw little-endian fields
 * directly against them, with no conversion step; nothing here has behaviour. Record types are
 * matched against each record's first 32-bit field. The pen masks split one style word into
 * independent fields that are tested separately.
 */
#pragma once
// Record types and constants of the enhanced-metafile (EMF) format that our
// reader understands and our writer produces. Values are the format's own.
#include <cstdint>

namespace zenvok::emf {

// Unscoped and typed uint32_t so a record's type field compares without casts; the values are not
// contiguous, so they cannot index an array.
enum RecordType : uint32_t {
    EMR_HEADER = 1,
    EMR_POLYBEZIER = 2,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6,
    EMR_POLYPOLYLINE = 7,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_MOVETOEX = 27,
    EMR_SCALEVIEWPORTEXTEX = 31,
    EMR_SCALEWINDOWEXTEX = 32,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SETWORLDTRANSFORM = 35,
    EMR_MODIFYWORLDTRANSFORM = 36,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_LINETO = 54,
    EMR_BEGINPATH = 59,
    EMR_ENDPATH = 60,
    EMR_CLOSEFIGURE = 61,
    EMR_FILLPATH = 62,
    EMR_STROKEANDFILLPATH = 63,
    EMR_STROKEPATH = 64,
    EMR_ABORTPATH = 68,
    EMR_COMMENT = 70,
    EMR_POLYBEZIER16 = 85,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYBEZIERTO16 = 88,
    EMR_POLYLINETO16 = 89,
    EMR_POLYPOLYLINE16 = 90,
    EMR_POLYPOLYGON16 = 91,
    EMR_CREATEMONOBRUSH = 93,
    EMR_CREATEDIBPATTERNBRUSHPT = 94,
    EMR_EXTCREATEPEN = 95,
};

// The reader compares this against the little-endian 32-bit value at byte 40 of the first record.
constexpr uint32_t kSignature = 0x464D4520; // " EMF"
constexpr uint32_t kVersion = 0x00010000;
// The reader reads the micrometre page size at offsets 100 and 104 only when the header record is
// at least this long.
constexpr uint32_t kHeaderSize = 108;       // with both header extensions
// A first record shorter than this makes the reader fail.
constexpr uint32_t kMinHeaderSize = 88;     // the base header

// Map modes.
enum MapMode : uint32_t {
    MM_TEXT = 1,
    MM_LOMETRIC = 2,
    MM_HIMETRIC = 3,
    MM_LOENGLISH = 4,
    MM_HIENGLISH = 5,
    MM_TWIPS = 6,
    // Only in these two modes does the reader accept window and viewport extent records; the fixed
    // metric modes set their own extents.
    MM_ISOTROPIC = 7,
    MM_ANISOTROPIC = 8,
};

// Polygon fill modes.
constexpr uint32_t ALTERNATE = 1;
// The reader takes WINDING as winding fill and any other value, ALTERNATE included, as odd-even
// fill.
constexpr uint32_t WINDING = 2;

// World-transform modification modes.
constexpr uint32_t MWT_IDENTITY = 1;
// In the reader, LEFTMULTIPLY computes x * world and RIGHTMULTIPLY computes world * x, in Qt's
// row-vector order, so LEFTMULTIPLY applies the record's matrix first.
constexpr uint32_t MWT_LEFTMULTIPLY = 2;
constexpr uint32_t MWT_RIGHTMULTIPLY = 3;
constexpr uint32_t MWT_SET = 4;

// Stock objects: an object index with the top bit set.
constexpr uint32_t kStockObjectFlag = 0x80000000u;
// A select record carries one of these ORed with kStockObjectFlag; the reader strips the flag
// before switching on the value.
enum StockObject : uint32_t {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    // The reader treats DC_BRUSH as the white brush and DC_PEN as the black pen.
    DC_BRUSH = 18,
    DC_PEN = 19,
};

// Brush styles.
constexpr uint32_t BS_SOLID = 0;
constexpr uint32_t BS_NULL = 1;
// For a hatched brush the pattern is a separate field of the record.
constexpr uint32_t BS_HATCHED = 2;

// Pen styles.
constexpr uint32_t PS_STYLE_MASK = 0x0000000F;
constexpr uint32_t PS_SOLID = 0;
constexpr uint32_t PS_DASH = 1;
constexpr uint32_t PS_DOT = 2;
constexpr uint32_t PS_DASHDOT = 3;
constexpr uint32_t PS_DASHDOTDOT = 4;
constexpr uint32_t PS_NULL = 5;
constexpr uint32_t PS_INSIDEFRAME = 6;
constexpr uint32_t PS_ENDCAP_MASK = 0x00000F00;
// Round is zero, so a style with no cap bits set has round ends.
constexpr uint32_t PS_ENDCAP_ROUND = 0x00000000;
constexpr uint32_t PS_ENDCAP_SQUARE = 0x00000100;
constexpr uint32_t PS_ENDCAP_FLAT = 0x00000200;
constexpr uint32_t PS_JOIN_MASK = 0x0000F000;
// Likewise, no join bits set means round joins.
constexpr uint32_t PS_JOIN_ROUND = 0x00000000;
constexpr uint32_t PS_JOIN_BEVEL = 0x00001000;
constexpr uint32_t PS_JOIN_MITER = 0x00002000;
constexpr uint32_t PS_TYPE_MASK = 0x000F0000;
constexpr uint32_t PS_GEOMETRIC = 0x00010000;

// Background mode.
constexpr uint32_t TRANSPARENT = 1;

} // namespace zenvok::emf
