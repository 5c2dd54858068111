#pragma once
// Sizes and small helpers the generator's letter, sign and given-row code
// share: the pens' units, where a row keeps each mark place, and how near
// ink stands to a mark.
#include "glyph_set.h"
#include "outline.h"
#include "recipe.h"
#include "rows_file.h"

#include <vector>

namespace zenvok::glyphgen {

inline constexpr int kPen1 = 0;
inline constexpr int kPen7 = 6;
inline constexpr int kPen9 = 8;
inline constexpr int kPen10 = 9;

// How tall an alone alef stands, in value units: it sets each pen's size.
inline constexpr double kAlefHeight = 3833;

// The share of a drawing's size below which the part on one side of its
// join is only the join's overlap.
inline constexpr double kHairline = 0.02;

// How near a given letter's ink comes to a mark its row puts beyond its box,
// in alef heights.
inline constexpr double kMarkNearness = 0.2;
// How near (in alef heights) a mark below a given letter stands to its ink
// to read as that letter's (a little nearer than a reader asks, so that it
// still does drawn in pixels).
inline constexpr double kMarkHeld = 0.27;

// The farthest a mark stands from the ink of its letter, in alef heights
// (a reader takes a mark up to about 0.3 alef off for its letter's).
inline constexpr double kMarkReach = 0.25;

// Pen 10's ink fills at least this share of its box each way, side bearings
// included.
inline constexpr double kPen10LeastFill = 0.55;

double joinOverlap(int pen);
double unitOf(int pen, int glyph);
long roundCoefficient(double v);
int anchorField(Anchor a);
bool anchorIsBelow(Anchor a);
MarkKind markOf(Anchor a);
Row sizedRow(int glyph, long W, long H);

double inkEdgeFacing(const Outline &outline, const Box &mark, bool below, const Box &ink);
double distanceToBox(Point p, const Box &box);
double distanceToInk(const Outline &outline, const Box &box);
bool holdsEvery(const Outline &outline, const std::vector<Box> &marks);

Drawing toDrawing(const Outline &outline, double left, double top, double w, double h, double width, double height);
Drawing centredInBox(const Drawing &d, double width, double height);
Drawing fitted(const Drawing &d, double width, double height, Point target, bool keepJoin, double mostScale);

} // namespace zenvok::glyphgen
