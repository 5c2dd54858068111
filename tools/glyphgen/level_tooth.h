#pragma once
// A middle form of the beh family whose given joins stand level while the
// face draws it falling from the letter before to the letter after. Sheared
// level, the face's falling stroke turns into a raised blob by the lower join
// with a foot beside it, read as heh. To a reader the letter is one small
// tooth on the stroke that joins its neighbours: so it is drawn as that,
// the face's own stroke laid level from join to join with one tooth on it.
#include "outline.h"

#include <optional>

namespace zenvok::glyphgen {

// How far (as a share of the face's stroke thickness) the face's two joins
// may stand apart in height for a shear to lay the drawing level as it is.
constexpr double kLevelShear = 1.0;

// The face's connecting stroke: its thinnest column of ink between x = from
// and x = to (a drawing's frame), away from both ends; nothing when a column
// there has no ink.
std::optional<double> connectingStroke(const Outline &outline, double from, double to);

// The level drawing: a stroke `thickness` thick whose middle runs straight
// from `entry` (its left join) to `exit` (its right join), across the whole
// width between x = 0 and x = `width`, and a tooth standing on it at
// `toothX`, its rounded top at `toothTop` (y grows downwards), flaring into
// the stroke on each side. The stroke's lower edge sags `sag` deeper at
// `sagX`, rounded on each side, to hold marks below.
struct LevelTooth {
    double width = 0;
    Point entry;
    Point exit;
    double thickness = 0;
    double toothX = 0;
    double toothTop = 0;
    double sagX = 0;
    double sag = 0;
};
Outline toothOnLevelStroke(const LevelTooth &t);

// How far to each side of its middle the tooth with its flare reaches, and
// the sag at the most, for a stroke `thickness` thick. The sag reaches no
// further towards the letter after than the box's edge.
double toothReach(double thickness);
double sagReach(double thickness);

} // namespace zenvok::glyphgen
