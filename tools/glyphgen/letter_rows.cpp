#include "glyph_set_builder.h"

#include "glyph_rules.h"
#include "lengthening.h"
#include "pen10_letters.h"
#include "pen10_marks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace zenvok::glyphgen {

namespace {

// How far off a stroke's edge (in ems) a face's join anchor still joins that stroke.
constexpr double kEdgeJoin = 0.02;
// How thick a stroke is where the letter before ends on it, as a share of
// its thickest part.
constexpr double kJoinStroke = 0.35;
// How thick (in ems) a stroke's end is at most for the letter before to
// overlap it rather than meet it at its end.
constexpr double kSlenderEnd = 0.1;
// The share of a letter's ink past its join that the face's own letter
// before covers, from which that ink is the join's overlap, not a stroke
// the letter before stands beside.
constexpr double kCoveredPastJoin = 0.5;

// The share of the face's word space that the typed blank leaves out which
// the end and alone forms of alef, dal, reh and waw carry on their left.
// They end a word's pieces as well as words, and the typesetter leaves only
// a blank less between pieces than between words: a word ending in them
// stands apart from the next about as far as the face sets it, and its
// pieces stay only a little further apart than a blank.
constexpr double kPieceEndSpace = 0.15;

// What the end and alone forms of alef, dal, reh and waw carry on their left
// besides the face's bearing, in font units: kPieceEndSpace of the face's
// space that the typed blank leaves out. Where the typed blank is the wider
// (a Nastaliq face's narrow space), they give back what it stands wider,
// out of the face's bearing: the word after them still stands as far off
// as the face sets it, and their pieces no further apart than they must.
double pieceEndSpace(const PenContext &p)
{
    const double missing = p.missingSpace();
    return missing > 0 ? kPieceEndSpace * missing : missing;
}

// The share of the face's word space that the typed blank leaves out which
// pen 10's alone waw carries on its right. Its pieces after alef, dal, reh
// and waw (او, دو, آرزو) already stand a little closer than other pieces
// stand beyond the face's; no more than brings them level with those.
constexpr double kAndWordSpace = 0.07;

// How far (in its own widths) a mark's centre may stand out beside its
// letter's ink, as a dot pushed towards the letter after it.
constexpr double kMarkOverhang = 0.1;

// The most kashida strokes added to a lengthened pen-10 drawing.
constexpr int kMostKashidas = 10;

std::vector<Anchor> anchorSet(int pen, const Recipe &r, const std::string &fileName)
{
    using A = Anchor;
    if (r.kind != Kind::Letter || pen == kPen10)
        return {};
    const bool base = r.variant == 0 && r.neighbour.empty() && r.kashida == 0;
    const bool joins = r.form == kStart || r.form == kMiddle;
    const bool contextualYa = pen == 6 && joins && fileName.size() > 7
        && fileName.compare(fileName.size() - 7, 7, "-ya.emf") == 0
        && std::set<std::string>{"be", "fe", "he", "ain", "sad", "sin", "ta"}.count(r.group) > 0;
    const bool kafVariant = pen <= 4 && r.group == "kaf" && r.variant > 0 && r.neighbour.empty();
    if (kafVariant)
        return {A::GafStroke};
    if (!base && !contextualYa)
        return {};
    const std::string &g = r.group;
    if (g == "alef")
        return r.form == kAlone ? std::vector<A>{A::Madda} : std::vector<A>{};
    if (g == "be")
        return joins ? std::vector<A>{A::DotAbove,     A::DotBelow,       A::TwoDotsAbove,
                                      A::TwoDotsBelow, A::ThreeDotsAbove, A::ThreeDotsBelow}
                     : std::vector<A>{A::DotBelow, A::TwoDotsAbove, A::ThreeDotsAbove, A::ThreeDotsBelow};
    if (g == "he")
        return {A::DotAbove, A::DotBelow, A::ThreeDotsBelow};
    if (g == "ain" || g == "sad" || g == "ta" || g == "noon" || g == "dal")
        return {A::DotAbove};
    if (g == "fe")
        return joins && pen != 5 ? std::vector<A>{A::DotAbove, A::TwoDotsAbove} : std::vector<A>{A::DotAbove};
    if (g == "ghaf")
        return (!joins || pen == 5) ? std::vector<A>{A::TwoDotsAbove} : std::vector<A>{};
    if (g == "sin")
        return {A::ThreeDotsAbove};
    if (g == "kaf")
        return pen <= 4 ? std::vector<A>{A::GafStroke} : std::vector<A>{};
    if (g == "re")
        return {A::DotAbove, A::ThreeDotsAbove};
    return {};
}

// Where the face's join lies on the bottom edge of a stem's foot, the letter
// before hangs there, on the foot. Moved to the foot's end, the join leaves
// the letter before hanging beside the foot: after end alef its tail closes a
// loop with the foot (read as an extra mim); before the kaf and gaf of the
// Noto Nastaliq pens (1 and 7) a tooth floats inside the kaf, beside its
// stem, or hangs over the end of its foot ("یک"); beside the tooth of pen
// 1's end beh the letter before closes a loop with the tooth's knob ("ست"
// read as "سمت"). (Pen 1's words with a middle kaf so joined come nearer the
// next word than the face sets them.)
bool joinsOnItsFoot(const Recipe &r)
{
    const bool kaf = r.group == "kaf" || r.group == "gaf";
    return r.group == "alef" || (kaf && r.pen == kPen7 && (r.form == kMiddle || r.form == kEnd))
        || (kaf && r.pen == kPen1 && r.form == kEnd) || (r.group == "be" && r.pen == kPen1 && r.form == kEnd);
}

// How much of the ink of `outline` between columns left and right and
// heights low and high the ink of `other` covers, sampled every `step`.
double coveredShare(const Outline &outline, const Outline &other, double left, double right, double low, double high,
                    double step)
{
    auto clipped = [&](const std::vector<std::pair<double, double>> &intervals) {
        std::vector<std::pair<double, double>> out;
        for (const auto &[a, b] : intervals)
            if (std::min(b, high) > std::max(a, low))
                out.emplace_back(std::max(a, low), std::min(b, high));
        return out;
    };
    double own = 0, covered = 0;
    for (double x = left; x <= right; x += step) {
        const auto mine = clipped(inkIntervalsAt(outline, x));
        const auto theirs = clipped(inkIntervalsAt(other, x));
        for (const auto &[a, b] : mine) {
            own += b - a;
            for (const auto &[c, d] : theirs)
                covered += std::max(0.0, std::min(b, d) - std::max(a, c));
        }
    }
    return own > 0 ? covered / own : 0.0;
}

// End dal in pens 1 and 7: the face's letter before comes down over its
// head (joinPastReach's `before`).
bool coversTheHead(const Recipe &r)
{
    return (r.pen == kPen7 || r.pen == kPen1) && r.form == kEnd && r.group == "dal";
}

// Where the letter before this one (to its right) attaches. A face that
// runs a stroke of this letter on to the right, past the join, under the
// letter before it (the loop of sad, the bowl of mim, the rising tail of
// yeh) lifts or reshapes that letter in context; one drawing of it for every
// context lands on the stroke and is hidden. So the join moves along the
// stroke to its right end and the letter before stands beside it. Only ink
// up to about half an alef above the join is in the way: higher strokes (the
// bar of kaf) pass over the letter before.
// `edge`: how far off a stroke a join still lies on it.
// `before`: the letter before as the face draws it beside this one. Ink past
// the join that it mostly covers is no stroke under it: the face runs the
// letter before over it (the head of end dal, which the stroke of a beh or
// noon before it comes down into); stood beside it, the letter before
// leaves the head as a second bowl ("بند", "کند" read "بنمد", "کمند").
Point joinPastReach(const Outline &outline, Point join, double em, double alef, double edge = 0,
                    const Outline &before = {})
{
    const double reach = rightmostInk(outline, join.y - 0.05 * em, join.y + 0.6 * alef);
    if (!(reach > join.x + 0.04 * em))
        return join;
    if (!before.empty() && coveredShare(outline, before, join.x + 0.04 * em, reach, join.y - 0.05 * em,
                                        join.y + 0.6 * alef, 0.01 * em) >= kCoveredPastJoin)
        return join;
    // A rounded end no longer than the stroke is thick is the join's
    // overlap, drawn for the letter before to cover, not a stroke under it.
    // A join up to `edge` off the stroke still lies on it (a face's anchor on
    // the very bottom of end alef's foot).
    for (const auto &[low, high] : inkIntervalsAt(outline, join.x - 0.01 * em))
        if (low - edge <= join.y && join.y <= high + edge && reach - join.x <= high - low)
            return join;
    // A point inside the stroke's end, on the stroke nearest the old height.
    // A stroke that tapers to a point there is followed back to where it is
    // thick enough for the letter before to end on it without a seam.
    auto nearestAt = [&](double x) -> std::optional<std::pair<double, double>> {
        const auto intervals = inkIntervalsAt(outline, x);
        if (intervals.empty())
            return std::nullopt;
        return *std::min_element(intervals.begin(), intervals.end(), [&](const auto &a, const auto &b) {
            auto distance = [&](const std::pair<double, double> &i) {
                return join.y < i.first ? i.first - join.y : join.y > i.second ? join.y - i.second : 0.0;
            };
            return distance(a) < distance(b);
        });
    };
    const auto end = nearestAt(reach - 0.02 * em);
    if (!end)
        return join;
    double thickest = 0;
    for (double x = join.x; x < reach; x += 0.01 * em)
        if (const auto stroke = nearestAt(x))
            thickest = std::max(thickest, stroke->second - stroke->first);
    auto thick = [&](const std::pair<double, double> &stroke) {
        return stroke.second - stroke.first >= kJoinStroke * thickest;
    };
    if (thick(*end)) {
        // A slender end is met by the letter before a little inside it, so
        // that the two strokes overlap rather than touch at their points.
        const bool slender = end->second - end->first < kSlenderEnd * em;
        return Point{slender ? reach - 0.02 * em : reach, (end->first + end->second) / 2};
    }
    for (double x = reach - 0.03 * em; x > join.x; x -= 0.01 * em) {
        const auto stroke = nearestAt(x);
        if (!stroke)
            break;
        if (thick(*stroke))
            return Point{x, (stroke->first + stroke->second) / 2};
    }
    return Point{reach, (end->first + end->second) / 2};
}

} // namespace

// A letter: its drawing from the face, the frame around its ink and
// joins, the entry and exit its form asks for, and its mark places.
void GlyphSetBuilder::letter(const catalogue::CatalogueEntry &e, const Recipe &r)
{
    PenContext &p = pen(e.pen);
    if (e.pen == kPen10) {
        const Recipe drawn =
            pen10DrawnRecipe(e.glyph, r, [&](const Recipe &c) { return pen10InkWidth(c, p.shapes->letter(c, {})); });
        Shape shape = p.shapes->letter(drawn, {}, pen10DottedCodes(e.glyph), pen10Followers(e.glyph));
        if (drawn.neighbour == "dal" && r.neighbour != "dal" && drawn.kashida > 0) {
            Recipe unlengthened = drawn;
            unlengthened.kashida = 0;
            const Shape plain =
                p.shapes->letter(unlengthened, {}, pen10DottedCodes(e.glyph), pen10Followers(e.glyph));
            if (drawn.group == "kaf")
                pen10KeepPastLeftJoin(shape, plain);
            else
                pen10DrawOutBesideLeftJoin(shape, plain);
        }
        if (drawn.neighbour == "re" && r.neighbour != "re") {
            const catalogue::CatalogueEntry *reh = catalogue::findByGlyph(pen10EndDrawing(U'\u0631'));
            if (pen10NeverBeforeYeh(e.glyph) && reh != nullptr)
                pen10JoinWhereTheFaceHangs(shape, p.shapes->letter(recipeFor(e.pen, reh->fileName), {}));
            else
                pen10JoinOnNeck(shape, p.face->unitsPerEm());
        }
        // A lengthened drawing takes kashida strokes until it is visibly
        // longer than every plain drawing it stands in for.
        double plainWidth = 0;
        for (GlyphId plain : pen10PlainsOf(e.glyph)) {
            const Recipe pr = recipeFor(e.pen, catalogue::findByGlyph(plain)->fileName);
            plainWidth = std::max(plainWidth, pen10InkWidth(pr, p.shapes->letter(pr, {})));
        }
        for (Recipe longer = drawn; pen10InkWidth(longer, shape) < kPen10LeastLengthening * plainWidth
             && longer.kashida < r.kashida + kMostKashidas;) {
            ++longer.kashida;
            shape = p.shapes->letter(longer, {}, pen10DottedCodes(e.glyph), pen10Followers(e.glyph));
        }
        // A given ain row gives its join too (on the head's right edge): the
        // drawing is hung on it as it stands.
        if (drawn.group != "ain" || !m_inputs.fixedRows.count(e.glyph))
            pen10TakeBeforeBesideBody(shape, drawn, p.face->unitsPerEm());
        pen10TakeBeforeAtStemFoot(shape, drawn, p.face->unitsPerEm());
        pen10EndHeadJoinOnLetterBefore(shape, drawn, p.face->unitsPerEm());
        if (pen10HangsAlefAsTheFace(drawn))
            if (const catalogue::CatalogueEntry *alef = catalogue::findByGlyph(pen10EndDrawing(U'\u0627'))) {
                const Shape hung = p.shapes->letter(recipeFor(e.pen, alef->fileName), {});
                pen10JoinWhereTheFaceHangs(shape, hung);
                pen10AlefFootOnBody(shape, drawn, hung);
            }
        // Its marks keep clear of the drawings set after it, each hung on
        // its left join as the typesetter hangs it.
        std::vector<Outline> following;
        for (GlyphId next : pen10FollowingDrawings(e.glyph)) {
            const Recipe fr = recipeFor(e.pen, catalogue::findByGlyph(next)->fileName);
            // A middle tah takes the letter before at its bowl's right end
            // (pen10TakeBeforeBesideBody): hung where the face hangs it, its
            // bowl hid a dot over the tooth before it, which then stood on
            // the head of a dal set after the same drawing (کنذ for کند).
            // A middle kaf before alef, taken at its loop's edge too, still
            // counts as hung under the loop: counted where it stands, the
            // hamza over a tooth before alef moved off its tooth (مسئله).
            Shape follower = p.shapes->letter(fr, {});
            if (fr.group == "ta")
                pen10TakeBeforeBesideBody(follower, fr, p.face->unitsPerEm());
            if (!shape.hasLeftJoin || !follower.hasRightJoin)
                continue;
            Outline ink = pen10DrawnInk(fr, follower);
            translate(ink, shape.leftJoin.x - follower.rightJoin.x, shape.leftJoin.y - follower.rightJoin.y);
            following.push_back(std::move(ink));
        }
        // A letter that may end a piece gives up the blank the typesetter
        // leaves between pieces, where the face leaves none.
        const double wordSpace = p.shapes->joinsBothWays(bodyLetter(r.group))
            ? std::max(0.0, p.missingSpace())
            : -pen10PieceBlank() / p.scale;
        // The alone waw begins a word (the word "and", وقت) about as often
        // as a later piece of one (او, دوست, روز): it carries on its right a
        // share of the face's space that the typed blank leaves out, so that
        // "and" stands apart from the word before it nearer the face's gap.
        const double startSpace =
            r.form == kAlone && r.group == "waw" ? kAndWordSpace * std::max(0.0, p.missingSpace()) : 0.0;
        Pen10Letter made = pen10Letter(e.glyph, r, std::move(shape), following, p.scale, unitOf(e.pen, e.glyph),
                                       wordSpace, startSpace, [this](GlyphId mark) { return pen10MarkSize(mark); });
        if (r.form == kMiddle || r.form == kEnd)
            m_exits[e.glyph] = made.exit;
        store(std::move(made.row), std::move(made.drawing));
        return;
    }
    const std::vector<Anchor> anchors = anchorSet(e.pen, r, e.fileName);
    Shape shape = p.shapes->letter(r, anchors);
    const bool pen10 = e.pen == kPen10;
    if (pen10 && r.group == "kaf") {
        // Pen 10 draws the strokes of kaf and gaf as marks of their own.
        const Box whole = boxOf(shape.outline);
        shape.outline = clipHorizontal(shape.outline, whole.bottom + kPen10KafCut * whole.height(), false);
    }
    if (!pen10 && (r.kashida > 0 || r.lengthened)) {
        Recipe plain = r;
        plain.kashida = 0;
        plain.lengthened = false;
        lengthen(shape, p.shapes->letter(plain, {}), std::max(r.kashida, r.lengthened ? 2 : 1), r.form == kEnd);
    }
    // Where the letter before a given end form (or a letter joined on its
    // foot) hangs in its drawing: the face's own join, which may lie on
    // the edge of the stroke's end.
    const Point endExit = joinPastReach(shape.outline, shape.rightJoin, p.face->unitsPerEm(), kAlefHeight / p.scale,
                                        kEdgeJoin * p.face->unitsPerEm());
    // A letter before an end beh hung on its tooth's foot stands over
    // the tooth's end, as far in as the tooth reaches past the join: the
    // word keeps that much more blank after it. So does pen 1's end dal
    // under the letter before (its words stood nearer the next than the
    // face's: رسید عیدی).
    double nearer = 0;
    if (shape.hasRightJoin && !pen10) {
        if (joinsOnItsFoot(r) && r.group == "be")
            nearer = std::max(0.0, boxOf(shape.outline).right - endExit.x);
        shape.rightJoin = joinsOnItsFoot(r)
            ? endExit
            : joinPastReach(shape.outline, shape.rightJoin, p.face->unitsPerEm(), kAlefHeight / p.scale, 0,
                            coversTheHead(r) ? shape.neighbours : Outline{});
        if (coversTheHead(r) && r.pen == kPen1)
            nearer = std::max(0.0, boxOf(shape.outline).right - shape.rightJoin.x);
    }
    // A given row's box is given: the drawing is fitted into it as it is.
    const bool bearings = !pen10 && !m_inputs.fixedRows.count(e.glyph);
    // The end and alone forms of a letter that joins the letter after it
    // always end a word: the blank after them is the face's word space.
    // Those of alef, dal, reh and waw may end a piece inside a word too,
    // where the face leaves no space: they carry a small share of it.
    double wordSpace = 0;
    if (bearings)
        wordSpace = p.shapes->joinsBothWays(bodyLetter(r.group)) ? std::max(0.0, p.missingSpace()) + nearer
                                                                 : pieceEndSpace(p) + nearer;
    const bool afterPieceOnly = r.form == kAlone && p.shapes->joinsBothWays(bodyLetter(r.group));
    const LetterFrame frame = measureLetter(shape, r.form, e.pen, p, bearings, wordSpace, afterPieceOnly);
    const double unit = unitOf(e.pen, e.glyph);
    const Coefficients c{p.scale, unit};
    const long W = std::max(1L, c(frame.width()));
    const long H = std::max(2L, c(frame.height()));
    const JoinFields joins = joinFields(shape, frame, r.form, e.pen, W, H, c, unit);
    checkJoinConventions(joins, frame, r.form, e.pen, W, H, unit);
    Row row = sizedRow(e.glyph, W, H);
    row.cells[2] = wholeCell(joins.entryX);
    row.cells[3] = wholeCell(joins.entryY);
    if (pen10) {
        row.cells[4] = "f:" + std::to_string(joins.exitX) + "-0.7f";
        row.cells[5] = "f:" + std::to_string(joins.exitY) + "+0.3f";
    } else {
        row.cells[4] = wholeCell(joins.exitX);
        row.cells[5] = wholeCell(joins.exitY);
    }
    placeAnchors(row, shape, frame, anchors, p, c);
    if (!pen10 && r.form == kStart && m_inputs.fixedRows.count(e.glyph))
        m_faceMarkPlaces[e.glyph] = faceMarkPlaces(shape, anchors, p.scale);
    Drawing d = toDrawing(shape.outline, frame.left, frame.top, frame.width(), frame.height(), double(W) * unit,
                          double(H) * unit);
    if (shape.hasLeftJoin)
        d.reference = Point{double(-joins.entryX) * unit, double(-joins.entryY) * unit};
    if (r.form == kMiddle)
        m_exits[e.glyph] = Point{double(joins.exitX) * unit, double(joins.exitY) * unit};
    if (r.form == kEnd)
        m_exits[e.glyph] = Point{(endExit.x - frame.left) * d.width / frame.width(),
                                 (frame.top - endExit.y) * d.height / frame.height()};
    if (r.form == kEnd || r.form == kAlone)
        d.reference = Point{d.width, double(-joins.entryY) * unit};
    store(row, std::move(d));
}

// Counts the rows whose joins depart from the convention of their form.
void GlyphSetBuilder::checkJoinConventions(const JoinFields &j, const LetterFrame &f, int form, int penIndex, long W,
                                           long H, double unit)
{
    const std::string name = form == kStart ? "start" : form == kMiddle ? "middle" : form == kEnd ? "end" : "alone";
    if (penIndex == kPen10) {
        if (form == kStart || form == kMiddle)
            count("pen 10 " + name + ": entryX is 0", j.entryX != 0);
        return;
    }
    if (form == kAlone || form == kEnd)
        count(name + ": entryY is minus the height", j.entryY != -H);
    if (form == kStart || form == kMiddle)
        count(name + ": entryX is the join overlap", !f.overlapKept);
    if (form == kEnd || form == kMiddle)
        count(name + ": exitX within 10 units of the width", (W - j.exitX) * unit > 10);
    if (form == kMiddle)
        count("middle: exitY within 10 units of minus entryY", std::abs(j.exitY + j.entryY) * unit > 10);
}

// The mark places the letter's row stores: where the face puts each mark,
// kept near the letter's ink, or centred over or under it.
void GlyphSetBuilder::placeAnchors(Row &row, const Shape &shape, const LetterFrame &f,
                                   const std::vector<Anchor> &anchors, const PenContext &p, const Coefficients &c)
{
    const Box ink = boxOf(shape.outline);
    for (Anchor a : anchors) {
        Box mb = shape.marks.count(a) ? shape.marks.at(a) : Box{};
        bool cameIn = false;
        if (!mb.empty && !ink.empty && !shape.hasRightJoin) {
            // A start or alone form begins its word: a mark whose centre
            // stands past the right of its letter's ink stands in the blank
            // before the word and reads as a full stop, beside a stem that
            // leans out over its foot (a dot below) as well. It comes in
            // under (over) the ink facing it, no further right than that
            // ink: the lowest ink, a mark's height deep, for a mark below;
            // the highest for one above. There it stands as near its letter
            // as a face sets a dot (kMarkNearness).
            const double depth = mb.top - mb.bottom;
            const double low = anchorIsBelow(a) ? ink.bottom : ink.top - depth;
            const double past = mb.right - rightmostInk(shape.outline, low, low + depth);
            if ((mb.left + mb.right) / 2 > ink.right && past > 0) {
                mb.left -= past;
                mb.right -= past;
                cameIn = true;
            }
        }
        if (!mb.empty && !ink.empty) {
            // A face may send a dot far off its letter, under the next
            // one in its own context; here it stays near its letter.
            const double limit = (cameIn ? kMarkNearness : kMarkReach) * kAlefHeight / p.scale;
            const double edge = inkEdgeFacing(shape.outline, mb, anchorIsBelow(a), ink);
            const double gap = anchorIsBelow(a) ? edge - mb.top : mb.bottom - edge;
            // A dot between the rims of a bowl (noon) is near its
            // letter however deep the bowl under it: it stays there.
            if (gap > limit && distanceToInk(shape.outline, mb) > limit) {
                const double shift = anchorIsBelow(a) ? gap - limit : limit - gap;
                mb.top += shift;
                mb.bottom += shift;
            }
            // It may also push the mark sideways out from under (or over)
            // the letter, clear of the next letter in that context; the
            // drawing serves other contexts too, where the mark would
            // stand alone beside its letter (a dot read as a full stop).
            const double centre = (mb.left + mb.right) / 2, reach = kMarkOverhang * (mb.right - mb.left);
            const double sideways = centre > ink.right + reach ? ink.right + reach - centre
                : centre < ink.left - reach                    ? ink.left - reach - centre
                                                               : 0;
            mb.left += sideways;
            mb.right += sideways;
        }
        long ax, ay;
        if (!mb.empty) {
            ax = c(mb.left - f.left);
            ay = c(f.top - mb.top);
        } else {
            // The font gave no place: centre the mark over or under the
            // letter's ink (its box may hold side bearings too).
            const Box size = p.markSizes.count(markOf(a)) ? p.markSizes.at(markOf(a)) : Box{};
            const double mw = size.empty ? 0 : size.width(), mh = size.empty ? 0 : size.height();
            const double h = f.height();
            ax = c((ink.left + ink.right - mw) / 2 - f.left);
            ay = anchorIsBelow(a) ? c(h + 0.1 * h) : -c(mh + 0.1 * h);
        }
        count("anchor placed from the font's own mark", mb.empty);
        count(anchorIsBelow(a) ? "anchor below has a positive y" : "anchor above has a negative y",
              anchorIsBelow(a) ? ay <= 0 : ay >= 0);
        row.cells[size_t(anchorField(a))] = wholeCell(ax);
        row.cells[size_t(anchorField(a)) + 1] = wholeCell(ay);
    }
}

} // namespace zenvok::glyphgen
