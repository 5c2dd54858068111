#pragma once
// A lengthened (kashida) drawing is read as the longer one only when it is
// clearly wider than the plain drawing of the same letter; where the face's
// kashida adds little, the stroke by the join is drawn out.
#include "letter_shapes.h"

namespace zenvok::glyphgen {

// Each kashida stroke makes a drawing at least this share of its plain
// drawing's width wider: one 30%, two (a long drawing) 60%.
constexpr double kLengtheningPerKashida = 0.3;

// Moves a mark's place across so that its middle stands where `map` takes
// it, its width kept: a drawing drawn out carries its marks with it. An
// empty place stays empty.
template <typename Map>
void moveMiddleAcross(Box &box, Map map)
{
    if (box.empty)
        return;
    const double w = box.width(), middle = map((box.left + box.right) / 2);
    box.left = middle - w / 2;
    box.right = middle + w / 2;
}

// Draws out the stroke of `shape` beside its join (the right join of an end
// form, the left join otherwise) until its ink is 1 + kashidas times
// kLengtheningPerKashida as wide as `plain`'s; a shape already that wide is
// left as it is. The joins and mark places move with the stroke.
void lengthen(Shape &shape, const Shape &plain, int kashidas, bool atRightJoin);

} // namespace zenvok::glyphgen
