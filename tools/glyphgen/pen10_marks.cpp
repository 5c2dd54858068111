#include "pen10_marks.h"

#include "glyph_rules.h"

#include "typeset/pen10_table_index.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace zenvok::glyphgen {

namespace {

using namespace typeset::pen10;

// The ink inside the box covers at least this share of it each way.
constexpr double kLeastInside = 0.52;

// The box holds at least this share of the ink's height.
constexpr double kLeastHeld = 0.5;

// How far the box's top and bottom may move, in shares of the ink's height,
// and its left edge, in shares of the ink's width: the ink may stand outside
// its box on the side of a mark, to bring the mark as near as the face has it.
constexpr double kMostOutside = 0.7;
constexpr double kMostBeyond = 0.5;
constexpr double kMostAside = 0.5;
constexpr int kSteps = 12;

// How far outside its box a join may lie, in alef heights.
constexpr double kJoinSlack = 0.5;

// The gap between a mark and its letter's ink that reads best, and the
// least, in alef heights.
constexpr double kBestGap = 0.04;
constexpr double kLeastGap = 0.03;

// Past this gap, in alef heights, a mark reads as standing on its own rather
// than on its letter; each alef past it counts kLoose more.
constexpr double kLooseGap = 0.28;
constexpr double kLoose = 20;
// As does a mark with more than this share of it drawn over the ink: it
// reads as part of the stroke.
constexpr double kLooseCover = 0.25;

// How much a mark away from where the face puts it counts, beside one too
// far from its ink.
constexpr double kFaceWeight = 0.5;
// A kaf's stroke carries on the letter's own ink: away from where the face
// draws it, it reads as a mark of its own.
constexpr double kStrokeFaceWeight = 2;
// A stroke cut off where it rises from the letter: off that place by a
// tenth of an alef it reads as a line of its own.
constexpr double kStrokeRootWeight = 50;

// What the side bearing given up at a word's right end counts, per alef:
// where words begin, narrower gaps weigh against a stroke off its letter.
constexpr double kLostBearing = 15;

// What each alef of blank taken there counts, and in how many steps the box
// takes it.
constexpr double kAddedBearing = 2;
constexpr int kWiderSteps = 3;
// The most blank, in alefs, a start form's box takes there beyond the
// face's bearing: it stands between the pieces of a word as well as between
// words, and the face sets a piece after a start hah or che close (کوچک).
constexpr double kMostAddedBearing = 0.2;

// How far a stroke drawing's ink begins before its box, in alef heights
// (pen10StrokeLead). Start and middle forms share the drawing: the start
// rule hangs it nine tenths of the box's width from its left edge, the
// middle one from the box's middle, which the box's join holds to the left
// of the letter's top; this much lets both bring it onto the top.
constexpr double kStrokeLead = 0.2;

// How far, in its own widths, a mark's centre may stand out past the end of
// a word, beside the ink in its rows.
constexpr double kMostBeside = 0.2;

// How far past its right join, in alef heights, the ink of a letter after
// this one may reach and still stand after it rather than under it.
constexpr double kMostReachBack = 0.1;

// What a mark drawn over its letter's ink counts, per share of it covered:
// a dot on a stroke does not show.
constexpr double kOnInk = 4;

// glyph -> the (code, form) pairs pen 10's glyph choice draws with it.
const std::map<GlyphId, std::set<std::pair<char16_t, int>>> &lettersByGlyph()
{
    static const auto table = [] {
        std::map<GlyphId, std::set<std::pair<char16_t, int>>> t;
        for (const CodeDrawing &d : aloneDrawings())
            t[d.glyph].insert({d.code, 4});
        for (const CodeDrawing &d : endDrawings())
            t[d.glyph].insert({d.code, 3});
        for (const GroupMember &m : groupMembers())
            for (int c = 0; c < kClassCount; ++c) {
                t[kStartCells[c][m.group].glyph].insert({m.code, 1});
                t[kMiddleCells[c][m.group].glyph].insert({m.code, 2});
            }
        return t;
    }();
    return table;
}

// The letter's ink on a square grid, and each cell's distance to the ink.
class InkField {
public:
    InkField(const Outline &outline, const Box &area, double step) : m_area(area), m_step(step)
    {
        m_columns = std::max(1, int(std::ceil(area.width() / step)));
        m_rows = std::max(1, int(std::ceil(area.height() / step)));
        const double far = std::numeric_limits<double>::max() / 4;
        m_distance.assign(size_t(m_columns) * size_t(m_rows), far);
        for (int cx = 0; cx < m_columns; ++cx)
            for (const auto &[low, high] : inkIntervalsAt(outline, area.left + (cx + 0.5) * step)) {
                const int from = std::max(0, int(std::floor((low - area.bottom) / step)));
                const int to = std::min(m_rows - 1, int(std::floor((high - area.bottom) / step)));
                for (int cy = from; cy <= to; ++cy)
                    at(cx, cy) = 0;
            }
        m_highest.assign(size_t(m_columns), -1);
        m_lowest.assign(size_t(m_columns), m_rows);
        m_leftmost.assign(size_t(m_rows), m_columns);
        m_rightmost.assign(size_t(m_rows), -1);
        for (int cx = 0; cx < m_columns; ++cx)
            for (int cy = 0; cy < m_rows; ++cy)
                if (at(cx, cy) == 0) {
                    m_highest[size_t(cx)] = std::max(m_highest[size_t(cx)], cy);
                    m_lowest[size_t(cx)] = std::min(m_lowest[size_t(cx)], cy);
                    m_leftmost[size_t(cy)] = std::min(m_leftmost[size_t(cy)], cx);
                    m_rightmost[size_t(cy)] = std::max(m_rightmost[size_t(cy)], cx);
                }
        // Two chamfer passes: distances in cells.
        const double d1 = 1, d2 = std::sqrt(2.0);
        for (int cy = 0; cy < m_rows; ++cy)
            for (int cx = 0; cx < m_columns; ++cx) {
                double &v = at(cx, cy);
                if (cx > 0) v = std::min(v, at(cx - 1, cy) + d1);
                if (cy > 0) v = std::min(v, at(cx, cy - 1) + d1);
                if (cx > 0 && cy > 0) v = std::min(v, at(cx - 1, cy - 1) + d2);
                if (cx + 1 < m_columns && cy > 0) v = std::min(v, at(cx + 1, cy - 1) + d2);
            }
        for (int cy = m_rows - 1; cy >= 0; --cy)
            for (int cx = m_columns - 1; cx >= 0; --cx) {
                double &v = at(cx, cy);
                if (cx + 1 < m_columns) v = std::min(v, at(cx + 1, cy) + d1);
                if (cy + 1 < m_rows) v = std::min(v, at(cx, cy + 1) + d1);
                if (cx + 1 < m_columns && cy + 1 < m_rows) v = std::min(v, at(cx + 1, cy + 1) + d2);
                if (cx > 0 && cy + 1 < m_rows) v = std::min(v, at(cx - 1, cy + 1) + d2);
            }
    }

    // The nearest ink to a box, in font units, and the share of the box's
    // cells that are ink.
    std::pair<double, double> reach(const Box &b) const
    {
        const int x0 = std::clamp(int(std::floor((b.left - m_area.left) / m_step)), 0, m_columns - 1);
        const int x1 = std::clamp(int(std::floor((b.right - m_area.left) / m_step)), 0, m_columns - 1);
        const int y0 = std::clamp(int(std::floor((b.bottom - m_area.bottom) / m_step)), 0, m_rows - 1);
        const int y1 = std::clamp(int(std::floor((b.top - m_area.bottom) / m_step)), 0, m_rows - 1);
        double nearest = std::numeric_limits<double>::max();
        int inked = 0, cells = 0;
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                const double v = m_distance[size_t(cy) * size_t(m_columns) + size_t(cx)];
                nearest = std::min(nearest, v);
                inked += v == 0 ? 1 : 0;
                ++cells;
            }
        // Outside the field the ink is at least as far as the field's edge.
        return {nearest * m_step, cells > 0 ? double(inked) / cells : 0.0};
    }

    // Whether a mark stands on the side of the ink it is read on: a mark
    // below lies under the highest ink of its columns, one above over the
    // lowest (beside the ink, under or over all of it).
    bool onItsSide(const Box &b, bool below) const
    {
        const int x0 = std::clamp(int(std::floor((b.left - m_area.left) / m_step)), 0, m_columns - 1);
        const int x1 = std::clamp(int(std::floor((b.right - m_area.left) / m_step)), 0, m_columns - 1);
        int highest = -1, lowest = m_rows;
        for (int cx = x0; cx <= x1; ++cx) {
            highest = std::max(highest, m_highest[size_t(cx)]);
            lowest = std::min(lowest, m_lowest[size_t(cx)]);
        }
        if (highest < 0) {
            highest = *std::max_element(m_highest.begin(), m_highest.end());
            lowest = *std::min_element(m_lowest.begin(), m_lowest.end());
        }
        return below ? b.top <= m_area.bottom + (highest + 1) * m_step : b.bottom >= m_area.bottom + lowest * m_step;
    }

    // The ink's left and right ends in the rows a box spans, in font units;
    // nothing where no ink shares its rows.
    std::optional<std::pair<double, double>> spanInRows(const Box &b) const
    {
        const int y0 = std::clamp(int(std::floor((b.bottom - m_area.bottom) / m_step)), 0, m_rows - 1);
        const int y1 = std::clamp(int(std::floor((b.top - m_area.bottom) / m_step)), 0, m_rows - 1);
        int left = m_columns, right = -1;
        for (int cy = y0; cy <= y1; ++cy) {
            left = std::min(left, m_leftmost[size_t(cy)]);
            right = std::max(right, m_rightmost[size_t(cy)]);
        }
        if (right < left)
            return std::nullopt;
        return std::pair{m_area.left + left * m_step, m_area.left + (right + 1) * m_step};
    }

private:
    double &at(int cx, int cy) { return m_distance[size_t(cy) * size_t(m_columns) + size_t(cx)]; }

    Box m_area;
    double m_step;
    int m_columns = 1, m_rows = 1;
    std::vector<double> m_distance;
    std::vector<int> m_highest, m_lowest;  // per column: the rows of the highest and lowest ink
    std::vector<int> m_leftmost, m_rightmost;  // per row: the columns of the leftmost and rightmost ink
};

} // namespace

int pen10StrokeSource(int variant)
{
    constexpr std::array<int, 5> kSources{2, 0, 3, 4, 1};
    return variant >= 0 && variant < int(kSources.size()) ? kSources[size_t(variant)] : variant;
}

double pen10StrokeLead(int variant)
{
    constexpr int kStartForm = 2;
    return pen10StrokeSource(variant) == kStartForm ? kStrokeLead : 0.0;
}

double pen10StrokeLead(const MarkRule &rule)
{
    // Start and middle forms carry the stroke cut from the start form, but
    // before alef, which has one of its own.
    return (rule.form == 1 || rule.form == 2) && rule.test == GlyphTest::IsNot ? kStrokeLead : 0.0;
}

std::vector<Pen10MarkUse> pen10MarkUses(GlyphId glyph)
{
    std::vector<Pen10MarkUse> uses;
    const auto it = lettersByGlyph().find(glyph);
    if (it == lettersByGlyph().end())
        return uses;
    for (const auto &[code, form] : it->second)
        if (const MarkRule *rule = markRuleFor(code, form, glyph))
            uses.push_back(Pen10MarkUse{code, rule});
    return uses;
}

namespace {

// Whether the glyph choice draws `glyph` as a start or middle form before a
// letter of class `cls`.
bool drawnBefore(GlyphId glyph, int cls)
{
    for (int g = 0; g < kGroupCount; ++g)
        if (kStartCells[cls][g].glyph == glyph || kMiddleCells[cls][g].glyph == glyph)
            return true;
    return false;
}

} // namespace

std::vector<std::u32string> pen10Followers(GlyphId glyph)
{
    std::set<std::u32string> followers;
    for (int c = 0; c < kClassCount; ++c) {
        if (!drawnBefore(glyph, c))
            continue;
        for (const ClassMember &m : classMembers())
            if (m.cls == c) {
                followers.insert(m.form == 2 ? std::u32string{char32_t(m.code), U'\u0628'}
                                             : std::u32string(1, char32_t(m.code)));
                break;
            }
    }
    return {followers.begin(), followers.end()};
}

std::vector<GlyphId> pen10FollowingDrawings(GlyphId glyph)
{
    std::set<GlyphId> drawings;
    for (int c = 0; c < kClassCount; ++c) {
        if (!drawnBefore(glyph, c))
            continue;
        for (const ClassMember &m : classMembers()) {
            if (m.cls != c)
                continue;
            if (m.form == 3) {
                for (const CodeDrawing &d : endDrawings())
                    if (d.code == m.code && d.glyph >= 0)
                        drawings.insert(d.glyph);
            } else if (const int group = groupOf(m.code); group != kNoGroup) {
                for (int next = 0; next < kClassCount; ++next)
                    if (const GlyphId middle = kMiddleCells[next][group].glyph; middle >= 0)
                        drawings.insert(middle);
            }
        }
    }
    return {drawings.begin(), drawings.end()};
}

Box pen10BoxForMarks(const Box &box, const Outline &outline, const Outline &neighbours,
                     const std::vector<Outline> &following, double alef, const Pen10BoxLimits &limits,
                     const std::vector<Pen10MarkTarget> &targets)
{
    const Pen10Baseline baseline = limits.baseline;
    const Box ink = boxOf(outline);
    if (ink.empty || targets.empty())
        return box;
    Box area = ink;
    area.left -= 1.5 * alef;
    area.right += 1.5 * alef;
    area.bottom -= 1.5 * alef;
    area.top += 1.5 * alef;
    const InkField field(outline, area, alef / 50);
    const InkField others(neighbours, area, alef / 50);
    std::vector<InkField> set;
    for (const Outline &o : following)
        set.emplace_back(o, area, alef / 50);
    // Only one of the drawings stands after the letter in a word. A mark
    // above is hidden in every word where a letter after it reaches back
    // over it (a kaf's or gaf's body, a lam): it shows after each of them. A
    // mark below stands among the heads of hah and jeem that reach back
    // under the letter, as the face sets it: it is hidden as often as they
    // hide it, each drawing as likely as the next. The mark is drawn in the
    // middle of its box, and shows until ink covers half of that.
    auto hidden = [&](Box m, bool below) {
        const double w = m.width() / 4, h = m.height() / 4;
        m.left += w;
        m.right -= w;
        m.bottom += h;
        m.top -= h;
        double sum = 0, most = 0;
        for (const InkField &f : set) {
            const double share = std::max(0.0, 2 * f.reach(m).second - 1);
            sum += share;
            most = std::max(most, share);
        }
        return below ? (set.empty() ? 0.0 : sum / double(set.size())) : most;
    };
    // A mark below set against the ink of a letter after it reads as part
    // of that letter (a jeem's dot against an alef's foot: نحات for نجات),
    // in as many words as hidden counts. Heads that reach back under the
    // letter are left out: the face sets a mark below among them.
    std::vector<const InkField *> after;
    for (size_t i = 0; i < following.size(); ++i)
        if (limits.leftJoinX && boxOf(following[i]).right <= *limits.leftJoinX + kMostReachBack * alef)
            after.push_back(&set[i]);
    auto against = [&](const Box &m) {
        double sum = 0;
        for (const InkField *f : after)
            sum += std::max(0.0, kLeastGap * alef - f->reach(m).first) / (kLeastGap * alef);
        return set.empty() ? 0.0 : sum / double(set.size());
    };
    // How far a mark's centre stands out past the end of a word that ends
    // with this letter, beside the ink of the word (this letter and the one
    // beside it) in the rows the mark spans: at the height of the letters,
    // in the blank after a word, a dot reads as punctuation.
    auto beside = [&](const Box &m) {
        const double centre = (m.left + m.right) / 2;
        if (!limits.holdLeft || centre >= ink.left)
            return 0.0;
        auto span = field.spanInRows(m);
        if (const auto next = others.spanInRows(m))
            span = span ? std::pair{std::min(span->first, next->first), std::max(span->second, next->second)} : next;
        return span ? std::max(0.0, span->first - centre - kMostBeside * m.width()) : 0.0;
    };
    // A word's first letter: the letters after it reach back over it.
    const bool wordStart = limits.holdRight && !limits.holdLeft;
    // The rules are linear in the box's corner and size and the mark's size,
    // so they work in any unit; they measure y downwards from the box's top.
    auto markAt = [](const Pen10MarkTarget &t, const Box &b) {
        const MarkInputs in{float(b.left), float(-b.top), float(b.width()), float(b.height()), float(t.width),
                            float(t.height)};
        Box m;
        m.empty = false;
        m.left = t.rule->x(in);
        m.top = -t.rule->y(in);
        m.left -= t.lead;
        m.right = m.left + t.width;
        m.bottom = m.top - t.height;
        return m;
    };
    // What a box costs: marks far from the ink or drawn into it, marks away
    // from where the face puts them, and a box that leaves its ink.
    auto cost = [&](const Box &b) {
        double total = 0;
        for (const Pen10MarkTarget &t : targets) {
            const Box m = markAt(t, b);
            if (t.stroke && !t.face.empty && (t.rule->test != GlyphTest::Is || t.rule->form == 1)) {
                const double left = m.left + t.lead + t.inkAt.x, bottom = m.bottom + t.inkAt.y;
                // The stroke carries on the letter's ink: it rises from
                // where the face's stroke rises from the body, close to the
                // ink, and may touch it: its ink's lower left corner, where
                // the cut leaves the stroke's root, stands where the face's
                // does. A middle form before alef, which carries the alone
                // form's longer stroke, keeps it higher: hung from the root,
                // it lies over the dot of the letter before (نگار).
                const double gap = field.reach(m).first;
                const double far = std::max(0.0, gap - kBestGap * alef) / alef;
                const double dx = (left - t.face.left) / alef, dy = (bottom - t.face.bottom) / alef;
                total += 10 * far * far + kLoose * std::max(0.0, gap - kLooseGap * alef) / alef
                    + kStrokeRootWeight * (dx * dx + dy * dy);
                continue;
            }
            const auto [gap, covered] = field.reach(m);
            const double far = std::max(0.0, gap - kBestGap * alef) / alef;
            const double near = std::max(0.0, kLeastGap * alef - gap) / alef;
            const auto [otherGap, otherCovered] = others.reach(m);
            const double crowded = std::max(0.0, kLeastGap * alef - otherGap) / alef;
            const double loose = std::max(0.0, gap - kLooseGap * alef) / alef + std::max(0.0, covered - kLooseCover);
            total += 10 * far * far + kLoose * loose + near * near + kOnInk * covered
                + (field.onItsSide(m, t.below) ? 0 : 3) + 2 * otherCovered
                + kOnInk * (hidden(m, t.below) + (t.below ? against(m) : 0.0)) + crowded * crowded
                + kLoose * beside(m) / alef;
            // Over a word's first letter the face keeps a mark above clear
            // of the letters after it: no lower than the face's.
            if (wordStart && !t.below && !t.stroke && !t.face.empty)
                total += kLoose * std::max(0.0, t.face.bottom - m.bottom) / alef;
            if (!t.face.empty) {
                const double dx = ((m.left + m.right) - (t.face.left + t.face.right)) / 2 / alef;
                const double dy = ((m.top + m.bottom) - (t.face.top + t.face.bottom)) / 2 / alef;
                total += (t.stroke ? kStrokeFaceWeight : kFaceWeight) * (dx * dx + dy * dy);
            }
        }
        const double moved =
            (std::abs(b.top - box.top) + std::abs(b.bottom - box.bottom) + std::abs(b.left - box.left)) / alef;
        return total + 0.02 * moved;
    };
    Box best = box;
    double bestCost = cost(box);
    const double h = ink.height(), w = box.width();
    // A start form's box may also take more of the blank before the word,
    // up to the least share its ink fills, so that the marks the rules hang
    // from its middle move toward its head, where the face puts them, out
    // of the way of the letter after it.
    // A middle or end kaf's box may reach past its right join as far, as
    // the rules hang its stroke from a share of the box's width and the face
    // draws it over the letter's right end. So may a middle tooth drawn out
    // before dal (widerForMarks): the rules hang its dots from the box's
    // middle, which a box from its left join to the tooth put over the stroke.
    const bool start = limits.holdRight && !limits.holdLeft;
    const bool joinedKaf = limits.rightBearingForStroke && !limits.holdRight;
    const double widest = start || joinedKaf || limits.widerForMarks ? std::max(w, ink.width() / kPen10LeastFill) : w;
    // b.right below is b.left + w: a rounding off box.right even where the box stays.
    const double rounding = 1e-6 * alef;
    for (int i = 0; i <= kSteps; ++i) {
        const double top = ink.top - kMostOutside * h + (kMostOutside + kMostBeyond) * h * i / kSteps;
        for (int j = 0; j <= kSteps; ++j) {
            const double bottom = baseline == Pen10Baseline::Bottom
                ? box.bottom
                : ink.bottom - kMostBeyond * h + (kMostOutside + kMostBeyond) * h * j / kSteps;
            if (top - bottom < kLeastHeld * h || top - bottom > h / kPen10LeastFill)
                continue;
            if (baseline != Pen10Baseline::Free && (bottom > 0 || top <= 0))
                continue;
            // The ink between the box's top and bottom, which is what shows inside it.
            const Box inside = boxOf(clipHorizontal(clipHorizontal(outline, bottom, true), top, false));
            if (inside.empty)
                continue;
            for (int k = 0; k <= kSteps; ++k) {
                for (int s = 0; s <= (widest > w ? kWiderSteps : 0); ++s) {
                    Box b;
                    b.empty = false;
                    b.left = box.left + kMostAside * ink.width() * (2.0 * k / kSteps - 1);
                    b.right = b.left + w + (widest - w) * s / kWiderSteps;
                    if (limits.narrowFromLeft && b.left > box.left)
                        b.right = box.right;
                    b.top = top;
                    b.bottom = bottom;
                    if ((limits.holdLeft && !limits.narrowFromLeft && b.left > std::min(box.left, ink.left) + rounding)
                        || (limits.holdRight
                            && b.right < (limits.rightBearingForStroke ? ink.right : box.right) - rounding)
                        || (limits.leftJoinX && b.left > std::min(box.left, *limits.leftJoinX) + rounding))
                        continue;
                    // The ink inside the box fills its share of it each way.
                    const double across = std::min(b.right, inside.right) - std::max(b.left, inside.left);
                    if (across < kLeastInside * b.width() || inside.height() < kLeastInside * (b.top - b.bottom))
                        continue;
                    const double slack = kJoinSlack * alef;
                    if (std::any_of(limits.joins.begin(), limits.joins.end(), [&](const Point &p) {
                            return p.x < b.left - slack || p.x > b.right + slack || p.y < b.bottom - slack
                                || p.y > b.top + slack;
                        }))
                        continue;
                    if (start && b.right > box.right + kMostAddedBearing * alef)
                        continue;
                    // Taking blank before the word moves no mark out into it.
                    if (b.right > box.right + rounding
                        && std::any_of(targets.begin(), targets.end(), [&](const Pen10MarkTarget &t) {
                               const Box m = markAt(t, b);
                               return !t.stroke && (m.left + m.right) / 2 > ink.right;
                           }))
                        continue;
                    const double lost = limits.holdRight ? std::max(0.0, box.right - b.right) / alef : 0.0;
                    const double added = limits.holdRight ? std::max(0.0, b.right - box.right) / alef : 0.0;
                    const double c = cost(b) + kLostBearing * lost + kAddedBearing * added;
                    if (c < bestCost) {
                        bestCost = c;
                        best = b;
                    }
                }
            }
        }
    }
    return best;
}

} // namespace zenvok::glyphgen
