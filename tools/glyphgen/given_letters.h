#pragma once
// The drawings of given letters: a given row fixes a letter's box, joins and
// mark places, and these rules fit the face's drawing to them so that it
// fills its box and holds its marks.
#include "glyph_rules.h"

#include <map>
#include <set>
#include <vector>

namespace zenvok::glyphgen {

bool drawnLevel(Drawing &out, const Drawing &face, Point faceExit, double scale, Point entry, Point exit,
                const Row &row, double unit, const std::map<Anchor, Point> &markBoxes);
void fillGivenBox(Drawing &d, Point join, bool across, bool wordStart);
std::vector<Box> marksBelow(const Row &row, double unit, double height, const std::map<Anchor, Point> &markBoxes);
void reachBoxStart(Drawing &d, Point join);
void keepFaceHeight(Drawing &d, const Drawing &face, Point join);
void reachTowardMarks(Drawing &d, const Row &row, double unit, Point join, int form, bool uprightAlone,
                      const std::map<Anchor, Point> &markBoxes, const std::set<Anchor> &comingDown);

} // namespace zenvok::glyphgen
