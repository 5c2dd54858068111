/*
 * Polygon helpers that all later measuring of glyph outlines rests on: bounding boxes, signed
 * area, moves and linear maps, cuts along a horizontal line, contour matching, vertical ink scans
 * and a cubic fit. Contours are closed implicitly: each loop pairs point i with point (i + 1) % n,
 * so the last point joins the first. Boxes carry an `empty` flag, so merging starts from nothing
 * rather than from the origin. The functions share no state. Each either returns a new outline or
 * changes the one passed in.
 */
#include "outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zenvok::glyphgen {

// The first point sets all four edges at once. Otherwise the default zeros would pull every box
// out to include the origin.
void Box::add(Point p)
{
    if (empty) {
        left = right = p.x;
        bottom = top = p.y;
        empty = false;
        return;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
}

// An empty box adds nothing. For any other, its two opposite corners are enough to widen this box
// to cover it.
void Box::add(const Box &other)
{
    if (other.empty)
        return;
    add(Point{other.left, other.bottom});
    add(Point{other.right, other.top});
}

Box boxOf(const Contour &contour)
{
    Box box;
    for (const Point &p : contour)
        box.add(p);
    return box;
}

Box boxOf(const Outline &outline)
{
    Box box;
    for (const Contour &c : outline)
        box.add(boxOf(c));
    return box;
}

// Shoelace formula: positive for a counterclockwise contour in y-up units. The unit square
// (0,0),(1,0),(1,1),(0,1) sums to 2 and gives 1.
double signedArea(const Contour &contour)
{
    double sum = 0;
    for (size_t i = 0, n = contour.size(); i < n; ++i) {
        const Point &a = contour[i];
        const Point &b = contour[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

void translate(Outline &outline, double dx, double dy)
{
    for (Contour &c : outline)
        for (Point &p : c) {
            p.x += dx;
            p.y += dy;
        }
}

void append(Outline &to, const Outline &from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// One-plane polygon clip: inside points are kept and a point at height `cut` is inserted on each
// edge that crosses. A square 0..10 cut at 4, keeping above, becomes (10,4),(10,10),(0,10),(0,4).
// Points exactly on `cut` count as inside, so `t` never divides by zero.
Outline clipHorizontal(const Outline &outline, double cut, bool keepAbove)
{
    auto inside = [&](const Point &p) { return keepAbove ? p.y >= cut : p.y <= cut; };
    Outline result;
    for (const Contour &c : outline) {
        Contour out;
        for (size_t i = 0, n = c.size(); i < n; ++i) {
            const Point &a = c[i];
            const Point &b = c[(i + 1) % n];
            const bool ia = inside(a);
            const bool ib = inside(b);
            if (ia)
                out.push_back(a);
            if (ia != ib) {
                const double t = (cut - a.y) / (b.y - a.y);
                out.push_back(Point{a.x + t * (b.x - a.x), cut});
            }
        }
        // Pieces left with fewer than three points or no area are dropped, for example a contour
        // that only touches the line.
        if (out.size() >= 3 && std::abs(signedArea(out)) > 1e-6)
            result.push_back(std::move(out));
    }
    return result;
}

// Contours are compared only by point count and bounding box, not point by point. One contour of
// `without` can cancel several equal ones in `with`.
Outline contoursNotIn(const Outline &with, const Outline &without, double tolerance)
{
    Outline result;
    for (const Contour &c : with) {
        const Box bc = boxOf(c);
        const bool matched = std::any_of(without.begin(), without.end(), [&](const Contour &o) {
            if (o.size() != c.size())
                return false;
            const Box bo = boxOf(o);
            return std::abs(bo.left - bc.left) <= tolerance && std::abs(bo.right - bc.right) <= tolerance
                && std::abs(bo.top - bc.top) <= tolerance && std::abs(bo.bottom - bc.bottom) <= tolerance;
        });
        if (!matched)
            result.push_back(c);
    }
    return result;
}

std::vector<std::pair<double, double>> inkIntervalsAt(const Outline &outline, double x)
{
    std::vector<double> ys;
    for (const Contour &c : outline)
        for (size_t i = 0, n = c.size(); i < n; ++i) {
            const Point &a = c[i];
            const Point &b = c[(i + 1) % n];
            // Half-open test: a vertex exactly at x is counted once, not by both of its edges.
            // Vertical edges are never counted.
            if ((a.x <= x && b.x > x) || (b.x <= x && a.x > x))
                ys.push_back(a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y));
        }
    std::sort(ys.begin(), ys.end());
    std::vector<std::pair<double, double>> intervals;
    // The sorted crossings are paired bottom up, in even-odd fashion. At x = 5 the square 0..10
    // gives the crossings 0 and 10, so one interval (0, 10). An odd last crossing is dropped.
    for (size_t i = 0; i + 1 < ys.size(); i += 2)
        intervals.emplace_back(ys[i], ys[i + 1]);
    return intervals;
}

double rightmostInk(const Outline &outline, double low, double high)
{
    // The contours are polygons: the extreme lies on a corner inside the band
    // or where an edge crosses one of its two edges.
    double best = -std::numeric_limits<double>::infinity();
    for (const Contour &c : outline)
        for (size_t i = 0, n = c.size(); i < n; ++i) {
            const Point &a = c[i];
            const Point &b = c[(i + 1) % n];
            if (a.y >= low && a.y <= high)
                best = std::max(best, a.x);
            for (double y : {low, high})
                if ((a.y < y && b.y > y) || (b.y < y && a.y > y))
                    best = std::max(best, a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
    return best;
}

void mapLinear(Outline &outline, double ax, double bx, double ay, double by)
{
    for (Contour &c : outline)
        for (Point &p : c) {
            p.x = ax * p.x + bx;
            p.y = ay * p.y + by;
        }
}

void shear(Outline &outline, double factor, double pivotY)
{
    // Points at pivotY stay put. With factor 0.5, a point 10 units above the pivot moves 5 to the
    // right.
    for (Contour &c : outline)
        for (Point &p : c)
            p.x += factor * (p.y - pivotY);
}

std::optional<std::array<Point, 2>> cubicThrough(Point from, const Point *samples, Point to)
{
    // Least squares for the inner control points c1, c2 over the samples:
    // B(t) - (1-t)^3 from - t^3 to = a(t) c1 + b(t) c2.
    constexpr int kSamples = kCurveSteps - 1;
    double aa = 0, ab = 0, bb = 0, ax = 0, ay = 0, bx = 0, by = 0;
    Box box;
    box.add(from);
    box.add(to);
    for (int k = 0; k < kSamples; ++k) {
        const double t = double(k + 1) / kCurveSteps, u = 1 - t;
        const double a = 3 * u * u * t, b = 3 * u * t * t;
        const double rx = samples[k].x - u * u * u * from.x - t * t * t * to.x;
        const double ry = samples[k].y - u * u * u * from.y - t * t * t * to.y;
        aa += a * a;
        ab += a * b;
        bb += b * b;
        ax += a * rx;
        ay += a * ry;
        bx += b * rx;
        by += b * ry;
        box.add(samples[k]);
    }
    // The 2×2 normal equations [aa ab; ab bb]·[c1; c2] = [a·r; b·r] are solved by Cramer's rule,
    // separately for x and y.
    const double det = aa * bb - ab * ab;
    const std::array<Point, 2> control{Point{(ax * bb - bx * ab) / det, (ay * bb - by * ab) / det},
                                       Point{(bx * aa - ax * ab) / det, (by * aa - ay * ab) / det}};
    // Every sample must lie on that curve, up to rounding.
    const double tolerance = 1e-6 * std::max(1.0, std::hypot(box.width(), box.height()));
    for (int k = 0; k < kSamples; ++k) {
        const double t = double(k + 1) / kCurveSteps, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        const double x = a * from.x + b * control[0].x + c * control[1].x + d * to.x;
        const double y = a * from.y + b * control[0].y + c * control[1].y + d * to.y;
        // The test is written as !(d <= tolerance), so a NaN from a zero determinant also rejects
        // the fit.
        if (!(std::hypot(x - samples[k].x, y - samples[k].y) <= tolerance))
            return std::nullopt;
    }
    return control;
}

} // namespace zenvok::glyphgen
