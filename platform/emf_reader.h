#pragma once
// Reads an enhanced-metafile (EMF) drawing into a display list, once.
//
// Understood: the header (frame, bounds, reference device, description), map
// modes with window and viewport origins and extents, world transforms,
// save/restore of the drawing state, pens, brushes and stock objects, selecting
// and deleting objects, fill modes, path brackets (begin, end, close figure,
// fill, stroke, stroke-and-fill, abort), move-to, line-to, polylines, polygons,
// poly-polylines, poly-polygons and poly-beziers in 16- and 32-bit forms,
// rectangles and ellipses. Comments (EMF+ included), clipping, text, bitmaps and
// every other record are skipped.
//
// Every size, count and offset is checked against its record and the file in
// 64-bit arithmetic before it is used; a short, malformed or absurd file raises
// EmfFormatError and nothing else.
#include "platform/emf_display_list.h"

#include <QByteArrayView>

#include <cstdint>
#include <stdexcept>

namespace zenvok {

class EmfFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Glyph and symbol drawings are small; anything above this is refused unread.
constexpr int64_t kMaxEmfFileSize = 64 * 1024 * 1024;

// Parses the bytes of a whole EMF file. Raises EmfFormatError when they are not one.
EmfDisplayList parseEmf(QByteArrayView bytes);

} // namespace zenvok
