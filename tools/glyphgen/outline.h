#pragma once
// Plain polygon geometry for glyph outlines: contours of points in font units
// (y up) until they are turned into drawings.
//
// Every curve of a font is held as kCurveSteps straight pieces, so that all
// the measuring below works on polygons; the inner points of those pieces are
// marked, and a drawing turns each unbroken run of them back into the curve.
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zenvok::glyphgen {

// Straight pieces per curve: the measurements (and so the metrics rows) are
// taken on these polygons.
constexpr int kCurveSteps = 8;

struct Point {
    double x = 0;
    double y = 0;
    bool curveSample = false; // an inner point of a curve cut into kCurveSteps pieces
};

using Contour = std::vector<Point>;
using Outline = std::vector<Contour>;

struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
    bool empty = true;

    void add(Point p);
    void add(const Box &other);
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

Box boxOf(const Contour &contour);
Box boxOf(const Outline &outline);
double signedArea(const Contour &contour);

void translate(Outline &outline, double dx, double dy);
void append(Outline &to, const Outline &from);

// Keeps the part of every contour on the side y >= cut (keepAbove) or y <= cut.
// Fill-equivalent for non-zero and even-odd filling.
Outline clipHorizontal(const Outline &outline, double cut, bool keepAbove);

// Contours of `with` that have no equal contour (same point count, corners
// within `tolerance`) in `without`.
Outline contoursNotIn(const Outline &with, const Outline &without, double tolerance);

// The ink intervals where the vertical line x meets the outline, bottom up.
std::vector<std::pair<double, double>> inkIntervalsAt(const Outline &outline, double x);

// The largest x of the ink between the heights low and high; -infinity when
// no ink lies there.
double rightmostInk(const Outline &outline, double low, double high);

// Affine map x' = ax*x + bx, y' = ay*y + by applied to every point.
void mapLinear(Outline &outline, double ax, double bx, double ay, double by);

// Every point moved by x += shear * (y - pivotY).
void shear(Outline &outline, double factor, double pivotY);

// The two inner control points of the cubic curve from `from` to `to` whose
// points at t = 1/kCurveSteps .. (kCurveSteps-1)/kCurveSteps are `samples`
// (kCurveSteps - 1 of them); nothing when no cubic passes through them all,
// as after a cut or a bend that is not the same linear map everywhere.
std::optional<std::array<Point, 2>> cubicThrough(Point from, const Point *samples, Point to);

} // namespace zenvok::glyphgen
