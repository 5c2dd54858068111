#pragma once
// The path a glyph drawing is written from: every contour of an outline as a
// closed figure, its curves as cubic curves again wherever the cut pieces of a
// curve came through unbroken, straight lines elsewhere.
#include "outline.h"

#include <QPainterPath>

namespace zenvok::glyphgen {

QPainterPath drawingPath(const Outline &outline);

} // namespace zenvok::glyphgen
