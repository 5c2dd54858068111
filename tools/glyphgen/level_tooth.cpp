#include "level_tooth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace zenvok::glyphgen {

namespace {

// The stroke's ends are left out when looking for its thinnest column: a
// join's overlap may taper to a point.
constexpr double kEndShare = 0.15;
constexpr int kColumns = 32;
// Points along the tooth's and the stroke's top edge per stroke width.
constexpr int kEdgeSteps = 8;
// The tooth's rounded top reaches kToothTop stroke widths to each side of
// its middle and flares into the stroke over kToothFlare more; the sag
// reaches kSagReach to each side. A tooth one stroke wide, standing half
// an alef over the stroke to hold the mark its row sets high, read as lam
// or alef (نبرد as نلبرد, کتاب as کلتاب), and a sag as narrow hung from
// the stroke as a bar.
constexpr double kToothTop = 0.8;
constexpr double kToothFlare = 1.5;
constexpr double kSagReach = 3.0;

} // namespace

std::optional<double> connectingStroke(const Outline &outline, double from, double to)
{
    // The ink of each column and its middle; across a sloping stroke a
    // column is longer than the stroke is thick, by the slope of the middle.
    std::vector<std::pair<double, double>> columns;  // ink, middle
    for (int i = 0; i <= kColumns; ++i) {
        const double x = from + (to - from) * (kEndShare + (1 - 2 * kEndShare) * i / kColumns);
        double ink = 0, low = INFINITY, high = -INFINITY;
        for (const auto &[l, h] : inkIntervalsAt(outline, x)) {
            ink += h - l;
            low = std::min(low, l);
            high = std::max(high, h);
        }
        if (ink <= 0)
            return std::nullopt;
        columns.emplace_back(ink, (low + high) / 2);
    }
    const double step = (to - from) * (1 - 2 * kEndShare) / kColumns;
    std::optional<double> thinnest;
    for (size_t i = 1; i + 1 < columns.size(); ++i) {
        const double slope = (columns[i + 1].second - columns[i - 1].second) / (2 * step);
        const double thickness = columns[i].first / std::hypot(1.0, slope);
        thinnest = std::min(thinnest.value_or(thickness), thickness);
    }
    return thinnest;
}

Outline toothOnLevelStroke(const LevelTooth &t)
{
    const double half = t.thickness / 2;
    auto middleAt = [&](double x) {
        return t.entry.y + (t.exit.y - t.entry.y) * (x - t.entry.x) / std::max(t.exit.x - t.entry.x, 1e-9);
    };
    // The tooth's rise over the stroke's top edge at x: a rounded top as
    // wide as the stroke, flaring into the stroke on either side.
    const double rise = std::max(0.0, middleAt(t.toothX) - half - t.toothTop);
    auto toothAt = [&](double x) {
        const double d = std::abs(x - t.toothX) / t.thickness;
        if (d <= kToothTop)
            return std::max(0.0, rise - half * (d / kToothTop) * (d / kToothTop));
        if (d >= kToothTop + kToothFlare)
            return 0.0;
        const double s = 1 - (d - kToothTop) / kToothFlare;
        return std::max(0.0, rise - half) * s * s;
    };
    auto sagAt = [&](double x) {
        const double reach = x < t.sagX ? std::min(sagReach(t.thickness), t.sagX) : sagReach(t.thickness);
        const double d = std::abs(x - t.sagX) / std::max(reach, 1e-9);
        return d >= 1 ? 0.0 : t.sag * 0.5 * (1 + std::cos(std::numbers::pi * d));
    };
    Contour c;
    const double step = t.thickness / kEdgeSteps;
    const int steps = std::max(1, int(std::ceil(t.width / step)));
    // The top edge from right to left, then the bottom edge back.
    for (int i = steps; i >= 0; --i) {
        const double x = t.width * i / steps;
        c.push_back(Point{x, middleAt(x) - half - toothAt(x)});
    }
    for (int i = 0; i <= steps; ++i) {
        const double x = t.width * i / steps;
        c.push_back(Point{x, middleAt(x) + half + sagAt(x)});
    }
    return {c};
}

double toothReach(double thickness) { return (kToothTop + kToothFlare) * thickness; }

double sagReach(double thickness) { return kSagReach * thickness; }

} // namespace zenvok::glyphgen
