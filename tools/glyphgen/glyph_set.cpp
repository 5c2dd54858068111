#include "glyph_set.h"

#include "catalogue/glyph_catalogue.h"
#include "font_face.h"
#include "lengthening.h"
#include "letter_shapes.h"
#include "level_tooth.h"
#include "pen10_letters.h"
#include "pen10_marks.h"
#include "pen_faces.h"
#include "recipe.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>

namespace zenvok::glyphgen {

namespace {

constexpr int kPen1 = 0;
constexpr int kPen7 = 6;
constexpr int kPen9 = 8;
constexpr int kPen10 = 9;

// How tall an alone alef stands, in value units: it sets each pen's size.
constexpr double kAlefHeight = 3833;
constexpr double kSymbolHeight = 1600;
// Ornaments whose widths at one height differ by less than this share.
constexpr double kSameProportion = 0.002;

// The share of a drawing's size below which the part on one side of its
// join is only the join's overlap.
constexpr double kHairline = 0.02;
// How far off a stroke's edge (in ems) a face's join anchor still joins that stroke.
constexpr double kEdgeJoin = 0.02;
// How thick a stroke is where the letter before ends on it, as a share of
// its thickest part.
constexpr double kJoinStroke = 0.35;
// How thick (in ems) a stroke's end is at most for the letter before to
// overlap it rather than meet it at its end.
constexpr double kSlenderEnd = 0.1;

// The most a given letter's drawing is drawn taller on one side of its join
// to bring it nearer a mark that its row puts beyond its box.
constexpr double kMaxReachStretch = 2.5;
// A given middle form reaches toward a mark above it with one stem this
// wide, fading back into the face's stroke over kReachStemFade on each side
// (in alef heights).
constexpr double kReachStem = 0.2;
constexpr double kReachStemFade = 0.1;

// How near a given letter's ink comes to a mark its row puts beyond its box,
// and the height taken for a mark there, in alef heights.
constexpr double kMarkNearness = 0.2;
constexpr double kMarkHeight = 0.25;
// How near (in alef heights) a mark below a given letter stands to its ink
// to read as that letter's (a little nearer than a reader asks, so that it
// still does drawn in pixels), the steps in which the letter grows toward it,
// and the most it grows below its join.
constexpr double kMarkHeld = 0.27;
constexpr double kReachStep = 0.05;
constexpr double kMaxDropStretch = 3.5;
// A given start form dotted below (jeem) carries its lower tip on down toward
// the marks there: the tip is the lowest kTipHeight of its ink, drawn longer
// in steps of kReachStep, by at most kMostTail (all in alef heights); the
// ink within kTipWidth of the lowest point draws the whole tip, ink up to
// kTipFade beyond that less and less of it.
constexpr double kTipHeight = 0.1;
constexpr double kMostTail = 0.6;
constexpr double kTipWidth = 0.05;
constexpr double kTipFade = 0.15;

// The most the side bearings of a word's first or last letter add to its
// width, as a share of its ink's width.
constexpr double kMostBearing = 0.9;

// The share of the face's word space that the typed blank leaves out which
// the end and alone forms of alef, dal, reh and waw carry on their left.
// They end a word's pieces as well as words, and the typesetter leaves only
// a blank less between pieces than between words: a word ending in them
// stands apart from the next about as far as the face sets it, and its
// pieces stay only a little further apart than a blank.
constexpr double kPieceEndSpace = 0.15;

// The blank the typesetter leaves between two words typed with one space
// between them (two space widths at scale 1), in value units.
constexpr double kTypedWordBlank = 2 * 1300.0 / 3.0;

// A drawing fitted to a given box that fills less than kLeastGivenFill of it
// one way is stretched from its join, by at most kMaxFillStretch: across to
// fill kGivenFill. Up and down, where drawn taller a letter reads as another
// (seen's teeth as lam), it only grows to fill kLeastGivenHeight of its box:
// a little more than the half a reader misses no ink in.
constexpr double kLeastGivenFill = 0.7;
constexpr double kLeastGivenHeight = 0.55;
constexpr double kGivenFill = 0.8;
constexpr double kMaxFillStretch = 3.0;

// The farthest a mark stands from the ink of its letter, in alef heights
// (a reader takes a mark up to about 0.3 alef off for its letter's).
constexpr double kMarkReach = 0.25;

// How far (in its own widths) a mark's centre may stand out beside its
// letter's ink, as a dot pushed towards the letter after it.
constexpr double kMarkOverhang = 0.1;

// The most kashida strokes added to a lengthened pen-10 drawing.
constexpr int kMostKashidas = 10;

// The height of pen 10's dot in value units (67 coefficients at factor 8).
constexpr double kPen10DotHeight = 536;

// The join overlap of pens 1 to 9 in value units (the entry x of start and middle forms).
double joinOverlap(int pen)
{
    switch (pen) {
    case 5: return 8;
    case 7: return 15;
    case kPen9: return 20;
    default: return 5;
    }
}

double unitOf(int pen, int glyph) { return double(factorOf(glyph)) * (pen == kPen9 ? 20.0 : 1.0); }

long roundCoefficient(double v) { return std::lround(v); }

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
        return joins ? std::vector<A>{A::DotAbove, A::DotBelow, A::TwoDotsAbove, A::TwoDotsBelow, A::ThreeDotsAbove, A::ThreeDotsBelow}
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

int anchorField(Anchor a) { return 6 + 2 * int(a); }

// Where the face's join lies on the bottom edge of a stem's foot, the letter
// before hangs there, on the foot. Moved to the foot's end, the join leaves
// the letter before hanging beside the foot: after end alef its tail closes a
// loop with the foot (read as an extra mim); before the kaf and gaf of the
// Noto Nastaliq pens (1 and 7) a tooth floats inside the kaf, beside its
// stem, or hangs over the end of its foot ("یک"). (Pen 1's words with a
// middle kaf so joined come nearer the next word than the face sets them.)
bool joinsOnItsFoot(const Recipe &r)
{
    const bool kaf = r.group == "kaf" || r.group == "gaf";
    return r.group == "alef" || (kaf && r.pen == kPen7 && (r.form == kMiddle || r.form == kEnd))
        || (kaf && r.pen == kPen1 && r.form == kEnd);
}

bool anchorIsBelow(Anchor a)
{
    return a == Anchor::DotBelow || a == Anchor::TwoDotsBelow || a == Anchor::ThreeDotsBelow;
}

// The edge of a letter's ink that faces a mark above (below) it: the top
// (bottom) of the ink in the columns the mark stands over, or of all its ink
// when none lies there. A dot over the low bowl of a letter is read with
// the bowl, not with the letter's tallest stroke.
double inkEdgeFacing(const Outline &outline, const Box &mark, bool below, const Box &ink)
{
    constexpr int kColumns = 8;
    bool found = false;
    double edge = 0;
    for (int i = 0; i <= kColumns; ++i) {
        const double x = mark.left + (mark.right - mark.left) * i / kColumns;
        for (const auto &[low, high] : inkIntervalsAt(outline, x)) {
            edge = !found ? (below ? low : high) : below ? std::min(edge, low) : std::max(edge, high);
            found = true;
        }
    }
    return found ? edge : below ? ink.bottom : ink.top;
}

// How far a box stands from the nearest ink of an outline (0 where they
// meet), measured on the outline's edges.
double distanceToInk(const Outline &outline, const Box &box)
{
    constexpr int kSteps = 8;
    double best = INFINITY;
    for (const Contour &c : outline)
        for (size_t i = 0; i < c.size(); ++i) {
            const Point &a = c[i], &b = c[(i + 1) % c.size()];
            for (int k = 0; k < kSteps; ++k) {
                const double x = a.x + (b.x - a.x) * k / kSteps, y = a.y + (b.y - a.y) * k / kSteps;
                const double dx = std::max({box.left - x, 0.0, x - box.right});
                const double dy = std::max({box.bottom - y, 0.0, y - box.top});
                best = std::min(best, std::hypot(dx, dy));
            }
        }
    return best;
}

// Whether an outline's ink comes within kMarkHeld of every mark (boxes).
bool holdsEvery(const Outline &outline, const std::vector<Box> &marks)
{
    const double held = kMarkHeld * kAlefHeight;
    return std::all_of(marks.begin(), marks.end(), [&](const Box &m) { return distanceToInk(outline, m) <= held; });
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
Point joinPastReach(const Outline &outline, Point join, double em, double alef, double edge = 0)
{
    const double reach = rightmostInk(outline, join.y - 0.05 * em, join.y + 0.6 * alef);
    if (!(reach > join.x + 0.04 * em))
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

// Maps a shape (font units, y up) into a drawing frame given in font units.
Drawing toDrawing(const Outline &outline, double left, double top, double w, double h, double width, double height)
{
    Drawing d;
    d.width = width;
    d.height = height;
    d.outline = outline;
    const double sx = width / w, sy = height / h;
    mapLinear(d.outline, sx, -left * sx, -sy, top * sy);
    return d;
}

// Fits a drawing into another frame, keeping its proportions and putting its
// reference point (a join) as near to `target` as the frame allows. With
// `keepJoin` the drawing is made smaller rather than moved off its join, down
// to half the size that fills the frame (pens 1 to 9, whose typesetter chains
// the letters join to join). A frame that puts the join on its left or right
// edge leaves no room beside it: the stroke that runs past the join there,
// towards the neighbour, stands out of the frame rather than shrinking the
// whole letter (the drawings are painted unclipped).
Drawing fitted(const Drawing &d, double width, double height, Point target, bool keepJoin)
{
    Drawing out;
    out.width = width;
    out.height = height;
    out.reference = target;
    const double filling = std::min(width / std::max(d.width, 1e-9), height / std::max(d.height, 1e-9));
    double s = filling;
    // Only the join overlap's hairline on one side of the join does not limit
    // the size: it may reach past the frame's edge by a few units (the clamp below).
    const double hairline = kHairline * std::max(d.width, d.height);
    bool pastLeft = false, pastRight = false;
    auto limit = [&](double room, double extent, bool *past) {
        if (extent <= hairline)
            return;
        if (past != nullptr && room <= kHairline * width) {
            *past = true;
            return;
        }
        s = std::min(s, room / extent);
    };
    if (keepJoin) {
        limit(target.x, d.reference.x, &pastLeft);
        limit(width - target.x, d.width - d.reference.x, &pastRight);
        limit(target.y, d.reference.y, nullptr);
        limit(height - target.y, d.height - d.reference.y, nullptr);
        s = std::max(s, 0.5 * filling);
    }
    double ox = target.x - s * d.reference.x;
    double oy = target.y - s * d.reference.y;
    if (!pastRight)
        ox = std::min(ox, std::max(0.0, width - s * d.width));
    if (!pastLeft)
        ox = std::max(ox, 0.0);
    oy = std::clamp(oy, 0.0, std::max(0.0, height - s * d.height));
    out.outline = d.outline;
    mapLinear(out.outline, s, ox, s, oy);
    return out;
}

// Where a face puts a mark above a letter: its centre's share of the way
// across the letter's ink, and its gap over the ink under it (value units).
struct FaceMarkPlace {
    Anchor anchor = Anchor::DotAbove;
    double across = 0.5;
    double gap = 0;
};

struct PenContext {
    std::unique_ptr<FontFace> face;
    std::unique_ptr<LetterShapes> shapes;
    double scale = 1;  // value units per font unit
    double spaceShortfall = 0;  // how much wider the face's space is than the typed blank, in font units
    std::map<MarkKind, Box> markSizes;
    std::map<MarkKind, int> markGlyphs;  // the glyph the typesetter draws for each mark
};

class Builder {
public:
    Builder(const GlyphSetInputs &inputs, GlyphSet &set) : m_inputs(inputs), m_set(set) {}

    void count(const std::string &convention, bool departs)
    {
        int &n = m_set.departures[convention];
        if (departs)
            ++n;
    }

    PenContext &pen(int index)
    {
        PenContext &p = m_pens[index];
        if (!p.face) {
            p.face = std::make_unique<FontFace>(penFace(index).file);
            p.shapes = std::make_unique<LetterShapes>(*p.face, !penFace(index).nastaliq, index == kPen10);
            Recipe alef;
            alef.kind = Kind::Letter;
            alef.group = "alef";
            alef.form = kAlone;
            const Box box = boxOf(p.shapes->letter(alef, {}).outline);
            p.scale = (index == kPen10 ? kPen10AlefHeight : kAlefHeight) / box.height();
            const std::vector<ShapedGlyph> space = p.face->shape(U" ");
            if (!space.empty())
                p.spaceShortfall = std::max(0.0, space.front().advance - kTypedWordBlank / p.scale);
        }
        return p;
    }

    // A letter: its drawing from the face, the frame around its ink and
    // joins, the entry and exit its form asks for, and its mark places.
    void letter(const catalogue::CatalogueEntry &e, const Recipe &r)
    {
        PenContext &p = pen(e.pen);
        if (e.pen == kPen10) {
            Shape shape = p.shapes->letter(r, {}, pen10DottedCodes(e.glyph), pen10Followers(e.glyph));
            // A lengthened drawing takes kashida strokes until it is visibly
            // longer than every plain drawing it stands in for.
            double plainWidth = 0;
            for (GlyphId plain : pen10PlainsOf(e.glyph)) {
                const Recipe pr = recipeFor(e.pen, catalogue::findByGlyph(plain)->fileName);
                plainWidth = std::max(plainWidth, pen10InkWidth(pr, p.shapes->letter(pr, {})));
            }
            for (Recipe longer = r; pen10InkWidth(longer, shape) < kPen10LeastLengthening * plainWidth
                 && longer.kashida < r.kashida + kMostKashidas;) {
                ++longer.kashida;
                shape = p.shapes->letter(longer, {}, pen10DottedCodes(e.glyph), pen10Followers(e.glyph));
            }
            // Its marks keep clear of the drawings set after it, each hung on
            // its left join as the typesetter hangs it.
            std::vector<Outline> following;
            for (GlyphId next : pen10FollowingDrawings(e.glyph)) {
                const Recipe fr = recipeFor(e.pen, catalogue::findByGlyph(next)->fileName);
                const Shape follower = p.shapes->letter(fr, {});
                if (!shape.hasLeftJoin || !follower.hasRightJoin)
                    continue;
                Outline ink = pen10DrawnInk(fr, follower);
                translate(ink, shape.leftJoin.x - follower.rightJoin.x, shape.leftJoin.y - follower.rightJoin.y);
                following.push_back(std::move(ink));
            }
            Pen10Letter made = pen10Letter(e.glyph, r, std::move(shape), following, p.scale, unitOf(e.pen, e.glyph),
                                           [this](GlyphId mark) { return pen10MarkSize(mark); });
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
        if (shape.hasRightJoin && !pen10)
            shape.rightJoin = joinsOnItsFoot(r)
                ? endExit
                : joinPastReach(shape.outline, shape.rightJoin, p.face->unitsPerEm(), kAlefHeight / p.scale);
        // A given row's box is given: the drawing is fitted into it as it is.
        const bool bearings = !pen10 && !m_inputs.fixedRows.count(e.glyph);
        // The end and alone forms of a letter that joins the letter after it
        // always end a word: the blank after them is the face's word space.
        // Those of alef, dal, reh and waw may end a piece inside a word too,
        // where the face leaves no space: they carry a small share of it.
        double wordSpace = 0;
        if (bearings)
            wordSpace = p.spaceShortfall * (p.shapes->joinsBothWays(bodyLetter(r.group)) ? 1.0 : kPieceEndSpace);
        const LetterFrame frame = measureLetter(shape, r.form, e.pen, p, bearings, wordSpace);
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

    // Font units to whole coefficients of a row.
    struct Coefficients {
        double scale;  // value units per font unit
        double unit;   // value units per coefficient
        long operator()(double fontUnits) const { return roundCoefficient(fontUnits * scale / unit); }
    };

    // The frame of a letter's drawing in font units: its ink, widened to hold
    // its joins, standing on the baseline in end and alone forms.
    struct LetterFrame {
        double left = 0, right = 0, top = 0, bottom = 0;
        double baseline = 0;      // the height the glyph stands on
        bool overlapKept = true;  // the left edge is the join overlap past the left join
        double exitBearing = 0;   // the left bearing an alone form's exit carries past its box
        double width() const { return right - left; }
        double height() const { return top - bottom; }
    };

    // A word ends where the face ends it: its last letter carries the face's
    // side bearing on its left, its first letter on its right. The bearings
    // together stay narrower than the ink, so the drawing still fills most
    // of its box (a narrow alef has wide bearings); what an alone form's box
    // cannot hold on its left, its exit carries, moving the next word on.
    // `wordSpace` is what the last letter carries on its left besides: the
    // part of the face's space that the typed blank leaves out.
    static void addSideBearings(LetterFrame &f, const Shape &shape, int form, double wordSpace)
    {
        // The box holds the ink that the face hangs out past its advance
        // (the tail of reh): that ink already stands in the face's space.
        const double overhang = std::max(0.0, shape.advanceLeft - f.left);
        const double left = form == kEnd || form == kAlone
            ? std::max(0.0, f.left - shape.advanceLeft) + std::max(0.0, wordSpace - overhang)
            : 0.0;
        const double right = form == kStart || form == kAlone ? std::max(0.0, shape.advanceRight - f.right) : 0.0;
        const double room = kMostBearing * f.width();
        if (form == kAlone) {
            // The exit carries what the box leaves of the left bearing: the
            // box holds the right one first.
            const double inBoxRight = std::min(right, room);
            const double inBoxLeft = std::min(left, room - inBoxRight);
            f.left -= inBoxLeft;
            f.right += inBoxRight;
            f.exitBearing = left - inBoxLeft;
            return;
        }
        const double share = left + right > room ? room / (left + right) : 1.0;
        f.left -= left * share;
        f.right += right * share;
    }

    static LetterFrame measureLetter(const Shape &shape, int form, int penIndex, const PenContext &p, bool bearings,
                                    double wordSpace)
    {
        const bool pen10 = penIndex == kPen10;
        const double tolerance = 0.04 * p.face->unitsPerEm();
        const Box ink = boxOf(shape.outline);
        LetterFrame f{ink.left, ink.right, ink.top, ink.bottom};
        if (shape.hasLeftJoin) {
            const double wanted = shape.leftJoin.x - (pen10 ? 0.0 : joinOverlap(penIndex) / p.scale);
            if (ink.left >= wanted - tolerance)
                f.left = wanted;  // a hairline of the stroke past the join is cut off
            else
                f.overlapKept = false;
            f.top = std::max(f.top, shape.leftJoin.y);
            f.bottom = std::min(f.bottom, shape.leftJoin.y);
        }
        if (shape.hasRightJoin) {
            // The next letter attaches at the right edge: a hairline of ink past
            // the join is cut off, a real reach past it is kept.
            f.right = ink.right <= shape.rightJoin.x + tolerance ? shape.rightJoin.x : ink.right;
            f.top = std::max(f.top, shape.rightJoin.y);
            f.bottom = std::min(f.bottom, shape.rightJoin.y);
        }
        if (bearings)
            addSideBearings(f, shape, form, wordSpace);
        // A word begins where its first letter's marks begin: dots wider than
        // a tooth stand within its box, not out in the blank before the word,
        // as far as the drawing still fills its box.
        if (bearings && (form == kStart || form == kAlone)) {
            const double widest = f.left + (1 + kMostBearing) * ink.width();
            for (const auto &[anchor, mark] : shape.marks)
                if (!mark.empty)
                    f.right = std::max(f.right, std::min(mark.right, widest));
        }
        if (form == kEnd || form == kAlone) {
            f.bottom = std::min(f.bottom, 0.0);  // the glyph stands on the baseline or reaches below it
            f.top = std::max(f.top, f.bottom + 1);
            // Ink that dips below the baseline by no more than a curve's
            // overshoot still stands on it.
            if (f.bottom < 0 && f.bottom >= -0.03 * p.face->unitsPerEm())
                f.baseline = f.bottom;
        }
        return f;
    }

    struct JoinFields {
        long entryX = 0, entryY = 0, exitX = 0, exitY = 0;
    };

    // Where the letter after this one hangs (entry) and where the letter
    // before it attaches (exit), as its form asks.
    static JoinFields joinFields(const Shape &shape, const LetterFrame &f, int form, int penIndex, long W, long H,
                                 const Coefficients &c, double unit)
    {
        const bool pen10 = penIndex == kPen10;
        JoinFields j;
        switch (form) {
        case kAlone:
        case kEnd:
            j.entryX = -W;
            j.entryY = pen10 ? -H : -std::clamp(c(f.top - f.baseline), 1L, H);
            if (form == kAlone) {
                j.exitX = -c(f.exitBearing);
                j.exitY = pen10 ? H : -j.entryY;
            } else {
                j.exitX = std::clamp(c(shape.rightJoin.x - f.left), 0L, W);
                j.exitY = std::clamp(c(f.top - shape.rightJoin.y), 0L, pen10 ? H : std::max(0L, -j.entryY - 1));
            }
            break;
        case kMiddle:
        case kStart:
            j.entryX = pen10 || !f.overlapKept ? -c(shape.leftJoin.x - f.left)
                                               : -roundCoefficient(joinOverlap(penIndex) / unit);
            j.entryY = -std::clamp(c(f.top - shape.leftJoin.y), 1L, H - 1);
            if (form == kMiddle) {
                j.exitX = std::clamp(c(shape.rightJoin.x - f.left), 0L, W);
                j.exitY = std::clamp(c(f.top - shape.rightJoin.y), 0L, H);
            } else {
                j.exitX = W;
            }
            break;
        default:
            throw std::logic_error("letter without a form");
        }
        return j;
    }

    // Counts the rows whose joins depart from the convention of their form.
    void checkJoinConventions(const JoinFields &j, const LetterFrame &f, int form, int penIndex, long W, long H,
                              double unit)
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
    void placeAnchors(Row &row, const Shape &shape, const LetterFrame &f, const std::vector<Anchor> &anchors,
                      const PenContext &p, const Coefficients &c)
    {
        const Box ink = boxOf(shape.outline);
        for (Anchor a : anchors) {
            Box mb = shape.marks.count(a) ? shape.marks.at(a) : Box{};
            if (!mb.empty && !ink.empty) {
                // A face may send a dot far off its letter, under the next
                // one in its own context; here it stays near its letter.
                const double limit = kMarkReach * kAlefHeight / p.scale;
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

    // Where the face puts the marks above a letter, a gap no wider than kMarkReach.
    static std::vector<FaceMarkPlace> faceMarkPlaces(const Shape &shape, const std::vector<Anchor> &anchors,
                                                     double scale)
    {
        std::vector<FaceMarkPlace> places;
        const Box ink = boxOf(shape.outline);
        for (Anchor a : anchors) {
            const auto mark = shape.marks.find(a);
            if (anchorIsBelow(a) || mark == shape.marks.end() || mark->second.empty || ink.empty || ink.width() <= 0)
                continue;
            const Box &mb = mark->second;
            const double gap = mb.bottom - inkEdgeFacing(shape.outline, mb, false, ink);
            places.push_back(FaceMarkPlace{a, ((mb.left + mb.right) / 2 - ink.left) / ink.width(),
                                           std::clamp(gap * scale, 0.0, kMarkReach * kAlefHeight)});
        }
        return places;
    }

    static MarkKind markOf(Anchor a)
    {
        switch (a) {
        case Anchor::Madda: return MarkKind::Madda;
        case Anchor::DotAbove: case Anchor::DotBelow: return MarkKind::Dot;
        case Anchor::TwoDotsAbove: case Anchor::TwoDotsBelow: return MarkKind::TwoDots;
        case Anchor::ThreeDotsAbove: return MarkKind::ThreeDotsAbove;
        case Anchor::ThreeDotsBelow: return MarkKind::ThreeDotsBelow;
        case Anchor::GafStroke: return MarkKind::GafStroke;
        }
        return MarkKind::Dot;
    }

    // Marks, digits, punctuation: a plain box with the fields their kind asks for.
    void plain(const catalogue::CatalogueEntry &e, const Recipe &r)
    {
        PenContext &p = pen(e.pen);
        Shape shape;
        if (r.kind == Kind::Mark && e.pen == kPen10 && (r.mark == MarkKind::KafStroke || r.mark == MarkKind::GafStroke)) {
            shape = p.shapes->strokes(r.mark == MarkKind::GafStroke, pen10StrokeSource(r.variant), kPen10KafCut);
        } else if (r.kind == Kind::Mark) {
            shape = p.shapes->mark(r.mark, r.variant);
            if (r.variant == 0) {
                p.markSizes[r.mark] = boxOf(shape.outline);
                p.markGlyphs[r.mark] = e.glyph;
            }
        } else if (r.kind == Kind::LineBreak) {
            shape = p.shapes->character(U'\u00B6', true);
            if (shape.outline.empty())
                shape = p.shapes->character(U'\u06DD', true);
        } else {
            shape = p.shapes->character(r.character, true);
        }
        if (shape.outline.empty() && r.kind != Kind::Mark) {
            // A sign the pen's face lacks comes from the first ornament face.
            auto &face = m_ornamentFonts[0];
            if (!face)
                face = std::make_unique<FontFace>(ornamentFaces().front().file);
            LetterShapes other(*face);
            shape = other.character(r.kind == Kind::LineBreak ? U'\u00B6' : r.character, true);
            count("sign drawn from another face", true);
        }
        if (shape.outline.empty())
            throw std::runtime_error(std::string("the font draws nothing for ") + e.fileName);
        const Box ink = boxOf(shape.outline);
        const double unit = unitOf(e.pen, e.glyph);
        double scale = p.scale;
        if (e.pen == kPen10 && r.kind == Kind::Mark && r.mark != MarkKind::KafStroke && r.mark != MarkKind::GafStroke
            && r.mark != MarkKind::Hamza) {
            // Pen 10 places its dots a number of mark heights from the letter:
            // its dots are drawn at the size that placement is made for.
            const Box dot = boxOf(p.shapes->mark(MarkKind::Dot, 0).outline);
            scale = kPen10DotHeight / dot.height();
        }
        const long W = std::max(1L, roundCoefficient(ink.width() * scale / unit));
        const long H = std::max(1L, roundCoefficient(ink.height() * scale / unit));
        Row row = sizedRow(e.glyph, W, H);
        const bool pen10 = e.pen == kPen10;
        if (pen10) {
            const bool standsAlone = r.kind == Kind::Punctuation || (r.kind == Kind::Mark && r.mark == MarkKind::Hamza);
            row.cells[2] = wholeCell(standsAlone ? -W : 0);
            row.cells[3] = wholeCell(standsAlone ? -H : 0);
            long exitX = 0;
            if (r.kind == Kind::Digit)
                exitX = W + (r.character == U'\u06F0' ? 10 : 100);
            row.cells[4] = "f:" + std::to_string(exitX) + "-0.7f";
            row.cells[5] = "f:0+0.3f";
        } else if (r.kind == Kind::Digit) {
            const long entryX = -(r.character == U'\u06F0' ? 5 : 10) * W;
            row.cells[2] = wholeCell(entryX);
            row.cells[3] = wholeCell(0);
            row.cells[4] = wholeCell(-entryX);
            row.cells[5] = wholeCell(0);
        } else {
            long entryX = 0;
            if (e.pen <= 4)
                entryX = -5;
            else if (e.pen == 5) {
                const std::string name = e.fileName;
                entryX = (name.find("twodot") != std::string::npos || name.find("threedot") != std::string::npos)
                        && name.find('2') == std::string::npos
                    ? -8
                    : 0;
            }
            row.cells[2] = wholeCell(entryX);
            row.cells[3] = wholeCell(0);
            row.cells[4] = wholeCell(0);
            row.cells[5] = wholeCell(0);
        }
        Box drawn = ink;
        if (pen10 && r.kind == Kind::Mark && (r.mark == MarkKind::KafStroke || r.mark == MarkKind::GafStroke)) {
            const double lead = pen10StrokeLead(r.variant) * kPen10AlefHeight / p.scale;
            drawn.left += lead;
            drawn.right += lead;
        }
        storeCentred(std::move(row), shape, drawn, W, H, unit);
    }

    void ornament(const catalogue::CatalogueEntry &e, const Recipe &r)
    {
        m_ornamentGlyphs.insert(e.glyph);
        Shape shape = ornamentShape(r.ornament);
        const Box ink = boxOf(shape.outline);
        const double unit = e.pen < 0 ? double(factorOf(e.glyph)) : unitOf(e.pen, e.glyph);
        const double height = e.pen == kPen10 ? kSymbolHeight * 2 : kSymbolHeight;
        const double scale = height / ink.height();
        const long W = std::max(1L, roundCoefficient(ink.width() * scale / unit));
        const long H = std::max(1L, roundCoefficient(ink.height() * scale / unit));
        Row row = sizedRow(e.glyph, W, H);
        row.cells[2] = wholeCell(0);
        row.cells[3] = wholeCell(0);
        row.cells[4] = e.pen == kPen10 ? "f:0-0.7f" : wholeCell(0);
        row.cells[5] = e.pen == kPen10 ? "f:0+0.3f" : wholeCell(0);
        storeCentred(std::move(row), shape, ink, W, H, unit);
    }

    // The n-th distinct ornament over all ornament faces and characters.
    Shape ornamentShape(int index)
    {
        while (int(m_ornaments.size()) <= index) {
            const auto &faces = ornamentFaces();
            const std::u32string &chars = ornamentCharacters();
            if (m_ornamentCursor >= faces.size() * chars.size())
                throw std::runtime_error("not enough distinct ornaments in the fonts");
            const size_t f = m_ornamentCursor % faces.size();
            const size_t c = m_ornamentCursor / faces.size();
            ++m_ornamentCursor;
            auto &face = m_ornamentFonts[f];
            if (!face)
                face = std::make_unique<FontFace>(faces[f].file);
            if (!face->hasChar(chars[c]))
                continue;
            LetterShapes shapes(*face);
            Shape s = shapes.character(chars[c], true);
            const Box box = boxOf(s.outline);
            if (s.outline.empty() || box.width() < 1 || box.height() < 1)
                continue;
            // An ornament is drawn at a set height: one of the same
            // proportions as an ornament taken before (the same sign drawn
            // alike in two faces) would only repeat its row.
            const double aspect = box.width() / box.height();
            if (std::any_of(m_ornaments.begin(), m_ornaments.end(), [&](const Shape &o) {
                    const Box b = boxOf(o.outline);
                    return std::abs(b.width() / b.height() - aspect) <= kSameProportion * aspect;
                }))
                continue;
            m_ornaments.push_back(std::move(s));
        }
        return m_ornaments[size_t(index)];
    }

    // A row of `glyph` whose drawing's box is W by H value units.
    static Row sizedRow(int glyph, long W, long H)
    {
        Row row;
        row.glyph = glyph;
        row.factor = factorOf(glyph);
        row.cells[0] = wholeCell(W);
        row.cells[1] = wholeCell(H);
        return row;
    }

    // Stores a sign or ornament drawn whole: its ink fills the W by H box,
    // held by its centre.
    void storeCentred(Row row, const Shape &shape, const Box &ink, long W, long H, double unit)
    {
        Drawing d = toDrawing(shape.outline, ink.left, ink.top, ink.width(), ink.height(), double(W) * unit,
                              double(H) * unit);
        d.reference = Point{d.width / 2, d.height / 2};
        store(std::move(row), std::move(d));
    }

    void store(Row row, Drawing drawing)
    {
        m_set.drawings[row.glyph] = std::move(drawing);
        m_set.rows[row.glyph] = std::move(row);
    }

    // The row a group of equal rows takes: a given one, otherwise the row of
    // its smallest drawing that is not an ornament: a mark grouped with an
    // ornament or with a larger mark keeps a mark's size, and the others are
    // fitted to it.
    const Row *groupSource(const std::vector<int> &group, const std::map<int, Row> &fixed) const
    {
        const Row *source = nullptr;
        for (int g : group)
            if (fixed.count(g))
                source = &fixed.at(g);
        if (source != nullptr)
            return source;
        double smallest = 0;
        for (int g : group) {
            if (!m_set.rows.count(g) || m_ornamentGlyphs.count(g))
                continue;
            const Row &candidate = m_set.rows.at(g);
            const double area = candidate.number(0) * candidate.number(1) * candidate.factor * candidate.factor;
            if (source == nullptr || area < smallest) {
                source = &candidate;
                smallest = area;
            }
        }
        return source;
    }

    // A pen-10 mark's box in value units, as the rows will give it.
    std::pair<double, double> pen10MarkSize(GlyphId mark) const
    {
        const Row *row = m_set.rows.count(mark) ? &m_set.rows.at(mark) : nullptr;
        for (const std::vector<int> &group : m_inputs.identical)
            if (std::find(group.begin(), group.end(), mark) != group.end())
                if (const Row *source = groupSource(group, m_inputs.fixedRows))
                    row = source;
        if (m_inputs.fixedRows.count(mark))
            row = &m_inputs.fixedRows.at(mark);
        if (row == nullptr)
            return {0, 0};
        return {row->number(0) * row->factor, row->number(1) * row->factor};
    }

    // Rows given exactly and groups of equal rows: the drawings are fitted to their boxes.
    void applyFixedRows()
    {
        std::map<int, Row> fixed = m_inputs.fixedRows;
        for (const std::vector<int> &group : m_inputs.identical) {
            const Row *source = groupSource(group, fixed);
            if (source == nullptr && m_set.rows.count(group.front()))
                source = &m_set.rows.at(group.front());
            if (source == nullptr)
                continue;
            const Row copy = *source;
            for (int g : group) {
                Row r = copy;
                r.glyph = g;
                if (!fixed.count(g))
                    fixed[g] = r;
            }
        }
        for (const auto &[glyph, row] : fixed) {
            m_set.rows[glyph] = row;
            auto it = m_set.drawings.find(glyph);
            if (it == m_set.drawings.end())
                continue;
            const catalogue::CatalogueEntry *entry = catalogue::findByGlyph(glyph);
            const int penIndex = entry ? entry->pen : -1;
            const double unit = penIndex < 0 ? double(row.factor) : double(row.factor) * (penIndex == kPen9 ? 20.0 : 1.0);
            const double width = row.number(0) * unit, height = row.number(1) * unit;
            const double entryX = row.number(2) * unit, entryY = row.number(3) * unit;
            Point target{width / 2, height / 2};
            if (entryX < 0 && std::abs(entryX + width) < 1e-6)
                target = Point{width, -entryY};       // end and alone forms: the baseline end
            else if (entryY < 0)
                target = Point{-entryX, -entryY};     // start and middle forms: the join
            const auto exit = m_exits.find(glyph);
            if (exit != m_exits.end() && entryY < 0 && !(entryX < 0 && std::abs(entryX + width) < 1e-6)) {
                // A given middle form: stretch the drawing between its two joins
                // so that both meet the given entry and exit.
                const Drawing &d = it->second;
                const double span = exit->second.x - d.reference.x;
                const double wanted = row.number(4) * unit - (-entryX);
                if (span > 1 && wanted > 1) {
                    Drawing out;
                    out.width = width;
                    out.height = height;
                    out.reference = target;
                    out.outline = d.outline;
                    const double sx = wanted / span;
                    const double sy = std::min(sx, height / std::max(d.height, 1e-9));
                    if (penIndex >= 0 && penIndex < kPen10) {
                        const Point exitAt{row.number(4) * unit, row.number(5) * unit};
                        if (m_inputs.fixedRows.count(glyph)
                            && drawnLevel(out, d, exit->second, sy, target, exitAt, row, unit, markBoxes(penIndex, fixed))) {
                            it->second = std::move(out);
                            continue;
                        }
                        // Pens 1 to 9 chain letters join to join: the entry
                        // lands on its join exactly, and a slant brings the
                        // exit onto the given exit, where the letter before hangs.
                        mapLinear(out.outline, sx, target.x - sx * d.reference.x, sy, target.y - sy * d.reference.y);
                        const double exitY = target.y + sy * (exit->second.y - d.reference.y);
                        const double slant = (exitAt.y - exitY) / (exitAt.x - target.x);
                        for (Contour &c : out.outline)
                            for (Point &q : c)
                                q.y += slant * (q.x - target.x);
                        it->second = std::move(out);
                        if (m_inputs.fixedRows.count(glyph))
                            reachTowardMarks(it->second, row, unit, target, false, markBoxes(penIndex, fixed), {});
                        continue;
                    }
                    double oy = target.y - sy * d.reference.y;
                    oy = std::clamp(oy, 0.0, std::max(0.0, height - sy * d.height));
                    mapLinear(out.outline, sx, target.x - sx * d.reference.x, sy, oy);
                    it->second = std::move(out);
                    continue;
                }
            }
            if (penIndex == kPen10 && exit != m_exits.end() && entryX < 0 && std::abs(entryX + width) < 1e-6) {
                // A given end form of pen 10: the letter before it hangs on the
                // given exit, so the drawing's own exit is put there.
                Drawing &d = it->second;
                const double scale = std::min(width / std::max(d.width, 1e-9), height / std::max(d.height, 1e-9));
                const Point wanted{row.number(4) * unit, row.number(5) * unit};
                mapLinear(d.outline, scale, wanted.x - scale * exit->second.x, scale, wanted.y - scale * exit->second.y);
                d.width = width;
                d.height = height;
                d.reference = target;
                continue;
            }
            const bool endForm = entryX < 0 && std::abs(entryX + width) < 1e-6;
            if (penIndex >= 0 && penIndex < kPen10 && endForm && exit != m_exits.end() && row.stores(5)) {
                // A given end form: the letter before it hangs on the given
                // exit, so the drawing's own exit is put there. Fitted by its
                // baseline end instead, a foot that joins lower than the given
                // exit (end alef) curls back up to the letter before as a loop.
                it->second.reference = exit->second;
                target = Point{row.number(4) * unit, row.number(5) * unit};
            }
            const bool givenLetter = penIndex >= 0 && penIndex < kPen10 && m_inputs.fixedRows.count(glyph);
            const bool startForm = entryY < 0 && !endForm && std::abs(row.number(4) * unit - width) < 1e-6;
            const Drawing face = it->second;
            it->second = fitted(it->second, width, height, target, penIndex >= 0 && penIndex < kPen10);
            if (givenLetter) {
                const std::map<Anchor, Point> marks = markBoxes(penIndex, fixed);
                // A start form dotted below keeps the face's proportions (reachDownWithTip).
                if (!startForm || marksBelow(row, unit, height, marks).empty()) {
                    fillGivenBox(it->second, target);
                    if (startForm)
                        keepFaceHeight(it->second, face, target);
                }
                reachTowardMarks(it->second, row, unit, target, startForm, marks, marksComingDown(glyph));
            }
        }
    }

    // A given middle form whose joins stand level while the face's drawing
    // falls from one join to the other by more than kLevelShear of its stroke
    // is drawn as one tooth on the face's stroke laid level (level_tooth.h),
    // the tooth under the nearest mark above, its top kMarkHeld below it.
    // `face`: the face's drawing, `faceExit` its exit, `scale` the height of
    // its strokes in the given box.
    static bool drawnLevel(Drawing &out, const Drawing &face, Point faceExit, double scale, Point entry, Point exit,
                           const Row &row, double unit, const std::map<Anchor, Point> &markBoxes)
    {
        const double span = faceExit.x - face.reference.x, fall = faceExit.y - face.reference.y;
        const std::optional<double> column = connectingStroke(face.outline, face.reference.x, faceExit.x);
        if (!column || span <= 0)
            return false;
        const double thickness = *column * scale;
        if (std::abs(fall * scale - (exit.y - entry.y)) <= kLevelShear * thickness)
            return false;
        std::optional<Box> nearest;
        for (int a = 0; a <= int(Anchor::GafStroke); ++a) {
            const int field = anchorField(Anchor(a));
            if (anchorIsBelow(Anchor(a)) || !row.stores(field + 1))
                continue;
            const Point mark{row.number(field) * unit, row.number(field + 1) * unit};
            const auto size = markBoxes.find(Anchor(a));
            const double side = kMarkHeight * kAlefHeight;
            const Point extent = size != markBoxes.end() ? size->second : Point{side, side};
            if (!nearest || mark.y + extent.y > nearest->top) {
                nearest = Box{};
                nearest->add(mark);
                nearest->add(Point{mark.x + extent.x, mark.y + extent.y});
            }
        }
        LevelTooth t;
        t.width = out.width;
        t.entry = entry;
        t.exit = exit;
        t.thickness = thickness;
        const double reach = 1.5 * thickness;  // the tooth and its flare stay inside the box
        auto inside = [&](double x) { return std::clamp(x, reach, std::max(reach, out.width - reach)); };
        t.toothX = inside(nearest ? (nearest->left + nearest->right) / 2 : out.width / 2);
        t.toothTop = nearest ? nearest->top + kMarkHeld * kAlefHeight : std::min(entry.y, exit.y) - 2 * thickness;
        // The stroke sags under the marks below, beside the tooth on the
        // side of the letter after (where the face's stroke falls), by the
        // least, in steps of kReachStep, that holds each of them within
        // kMarkHeld.
        const std::vector<Box> below = marksBelow(row, unit, out.height, markBoxes);
        t.sagX = t.toothX;
        if (!below.empty()) {
            double middle = 0;
            for (const Box &mark : below)
                middle += (mark.left + mark.right) / 2 / double(below.size());
            t.sagX = std::clamp(middle, 0.0, std::max(0.0, t.toothX - 1.5 * thickness));
        }
        out.outline = toothOnLevelStroke(t);
        while (!holdsEvery(out.outline, below) && t.sag < kMaxDropStretch * thickness) {
            t.sag += kReachStep * kAlefHeight;
            out.outline = toothOnLevelStroke(t);
        }
        return true;
    }

    // The size of the box each of a pen's anchors places its mark in, as the
    // mark's row gives it (in value units).
    std::map<Anchor, Point> markBoxes(int penIndex, const std::map<int, Row> &rows)
    {
        std::map<Anchor, Point> boxes;
        const PenContext &p = pen(penIndex);
        for (int a = 0; a <= int(Anchor::GafStroke); ++a) {
            const auto glyph = p.markGlyphs.find(markOf(Anchor(a)));
            if (glyph == p.markGlyphs.end())
                continue;
            const Row *row = rows.count(glyph->second) ? &rows.at(glyph->second)
                : m_set.rows.count(glyph->second)      ? &m_set.rows.at(glyph->second)
                                                       : nullptr;
            if (row != nullptr) {
                const double u = unitOf(penIndex, glyph->second);
                boxes[Anchor(a)] = Point{row->number(0) * u, row->number(1) * u};
            }
        }
        return boxes;
    }

    // A given row may put its madda far to one side of its alef, over the
    // letter beside it, where it runs into that letter's dot. The madda's
    // drawing stands in its frame so that, placed there, it stands over the
    // alef as the face puts it; the frame grows by the blank it leaves, and
    // the pen's other rows place the madda that much further back.
    void standGivenMaddasOverTheirAlef()
    {
        const int field = anchorField(Anchor::Madda);
        for (const auto &[glyph, row] : m_inputs.fixedRows) {
            const catalogue::CatalogueEntry *entry = catalogue::findByGlyph(glyph);
            if (entry == nullptr || entry->pen < 0 || entry->pen >= kPen10 || !row.stores(field + 1)
                || !m_set.drawings.count(glyph))
                continue;
            const Recipe r = recipeFor(entry->pen, entry->fileName);
            PenContext &p = pen(entry->pen);
            const int maddaGlyph = p.markGlyphs.count(MarkKind::Madda) ? p.markGlyphs.at(MarkKind::Madda) : -1;
            const bool grouped = std::any_of(m_inputs.identical.begin(), m_inputs.identical.end(), [&](const auto &g) {
                return std::find(g.begin(), g.end(), maddaGlyph) != g.end();
            });
            if (r.kind != Kind::Letter || r.group != "alef" || !m_set.drawings.count(maddaGlyph)
                || m_inputs.fixedRows.count(maddaGlyph) || grouped)
                continue;
            // The face's alef with madda: the alef and the madda over it (font units, y up).
            Box faceInk, madda;
            for (const ShapedGlyph &g : p.face->shape(U"\u0622")) {
                Outline o = p.face->outline(g.gid);
                translate(o, g.x, g.y);
                const Box b = boxOf(o);
                if (!b.empty)
                    (g.mark ? madda : faceInk).add(b);
            }
            const Box drawn = boxOf(m_set.drawings.at(glyph).outline);  // y grows downwards
            if (madda.empty || faceInk.empty || drawn.empty)
                continue;
            const double k = drawn.height() / faceInk.height();  // drawing units per font unit
            const double unit = unitOf(entry->pen, glyph);
            // The madda reaches no further towards the next letter (left) than
            // the alef's own ink, so that it stays clear of that letter's dots.
            const double left = std::max(drawn.left, drawn.right - (faceInk.right - madda.left) * k);
            const double dx = std::max(0.0, left - row.number(field) * unit);
            const double dy = std::max(0.0, drawn.bottom - (madda.top - faceInk.top) * k - row.number(field + 1) * unit);
            moveMarkInItsFrame(entry->pen, {maddaGlyph}, field, roundCoefficient(dx / unit), roundCoefficient(dy / unit),
                               unit);
        }
    }

    // A given start form may place a mark above it far higher than the
    // face's strokes reach: start sheen's dots up to an alef and more over
    // its seen. Drawn taller or lifted to meet the dots, the seen reads as
    // another letter. The dots come down to the letter instead: the mark's
    // drawing stands in its frame so that, placed where the row puts the
    // frame, it stands over the letter as drawn where the face puts it, as
    // far from its ink as the face sets it (kMarkReach at most).
    void standGivenStartMarksOverTheirLetter()
    {
        for (const auto &[glyph, places] : m_faceMarkPlaces) {
            const catalogue::CatalogueEntry *entry = catalogue::findByGlyph(glyph);
            const Row &row = m_inputs.fixedRows.at(glyph);
            const Drawing &letter = m_set.drawings.at(glyph);
            const Box ink = boxOf(letter.outline);  // y grows downwards
            PenContext &p = pen(entry->pen);
            const double unit = unitOf(entry->pen, glyph);
            for (const FaceMarkPlace &place : places) {
                const int field = anchorField(place.anchor);
                const auto markGlyph = p.markGlyphs.find(markOf(place.anchor));
                if (ink.empty || !row.stores(field + 1) || markGlyph == p.markGlyphs.end()
                    || !m_set.drawings.count(markGlyph->second))
                    continue;
                const Box mark = boxOf(m_set.drawings.at(markGlyph->second).outline);
                Box given;  // the mark's ink where the row puts it, in the letter's frame
                given.add(Point{row.number(field) * unit + mark.left, row.number(field + 1) * unit + mark.bottom});
                given.add(Point{row.number(field) * unit + mark.right, row.number(field + 1) * unit + mark.top});
                if (distanceToInk(letter.outline, given) <= kMarkNearness * kAlefHeight)
                    continue;
                Box wanted;  // its columns over the letter
                wanted.add(Point{ink.left + place.across * ink.width() - mark.width() / 2, ink.bottom});
                wanted.add(Point{wanted.left + mark.width(), ink.bottom});
                // The ink's top under the mark (the frame's y grows downwards,
                // so the top is the edge a mark below would face in a font's frame).
                const double top = inkEdgeFacing(letter.outline, wanted, true, ink);
                const double dx = std::max(0.0, wanted.left - given.left);
                const double dy = std::max(0.0, top - place.gap - given.top);
                const std::set<int> marks = marksOfKind(entry->pen, markOf(place.anchor));
                if (movable(marks))
                    moveMarkInItsFrame(entry->pen, marks, field, roundCoefficient(dx / unit),
                                       roundCoefficient(dy / unit), unit);
            }
        }
    }

    // The marks above a given start form that come down to it rather than
    // it growing up to them (standGivenStartMarksOverTheirLetter).
    std::set<Anchor> marksComingDown(int glyph) const
    {
        std::set<Anchor> anchors;
        const auto places = m_faceMarkPlaces.find(glyph);
        const catalogue::CatalogueEntry *entry = catalogue::findByGlyph(glyph);
        if (places != m_faceMarkPlaces.end() && entry != nullptr)
            for (const FaceMarkPlace &place : places->second)
                if (movable(marksOfKind(entry->pen, markOf(place.anchor))))
                    anchors.insert(place.anchor);
        return anchors;
    }

    // Every drawing of one mark in a pen: the one the typesetter puts and
    // those a reader may step it through.
    static std::set<int> marksOfKind(int penIndex, MarkKind kind)
    {
        std::set<int> marks;
        for (const catalogue::CatalogueEntry &e : catalogue::penEntries(penIndex)) {
            const Recipe r = recipeFor(e.pen, e.fileName);
            if (r.kind == Kind::Mark && r.mark == kind)
                marks.insert(e.glyph);
        }
        return marks;
    }

    // Whether the rows of these marks, and of the rows grouped with them as
    // equal, are ours to change.
    bool movable(const std::set<int> &marks) const
    {
        for (int g : marks)
            if (m_inputs.fixedRows.count(g) || !m_set.drawings.count(g))
                return false;
        for (const std::vector<int> &group : m_inputs.identical)
            if (std::any_of(group.begin(), group.end(), [&](int g) { return marks.count(g); }))
                for (int g : group)
                    if (m_inputs.fixedRows.count(g))
                        return false;
        return true;
    }

    // Moves the drawings of `marks` (one mark of a pen) down and to the left
    // by (blankX, blankY) coefficients of `unit` in their frames, which grow
    // by that blank, as do the rows grouped with them as equal (their
    // drawings keep their place). The pen's other rows place the mark that
    // much further up and back at `field`, so that it stands where it stood
    // on every other letter.
    void moveMarkInItsFrame(int penIndex, const std::set<int> &marks, int field, long blankX, long blankY, double unit)
    {
        if (blankX == 0 && blankY == 0)
            return;
        std::set<int> grown = marks;
        for (const std::vector<int> &group : m_inputs.identical)
            if (std::any_of(group.begin(), group.end(), [&](int g) { return marks.count(g); }))
                grown.insert(group.begin(), group.end());
        const double dx = double(blankX) * unit, dy = double(blankY) * unit;
        for (int g : grown) {
            if (!m_set.rows.count(g) || !m_set.drawings.count(g))
                continue;
            Row &row = m_set.rows.at(g);
            Drawing &d = m_set.drawings.at(g);
            const double u = unitOf(penIndex, g);
            if (marks.count(g))
                translate(d.outline, dx, dy);
            row.cells[0] = wholeCell(std::lround(row.number(0) + dx / u));
            row.cells[1] = wholeCell(std::lround(row.number(1) + dy / u));
            d.width = row.number(0) * u;
            d.height = row.number(1) * u;
            d.reference = Point{d.width / 2, d.height / 2};
        }
        for (auto &[other, otherRow] : m_set.rows) {
            const catalogue::CatalogueEntry *o = catalogue::findByGlyph(other);
            if (o == nullptr || o->pen != penIndex || m_inputs.fixedRows.count(other) || !otherRow.stores(field + 1))
                continue;
            const double u = unitOf(o->pen, other);
            otherRow.cells[size_t(field)] = wholeCell(std::lround(otherRow.number(field) - dx / u));
            otherRow.cells[size_t(field) + 1] = wholeCell(std::lround(otherRow.number(field + 1) - dy / u));
        }
    }

    // A given box may have other proportions than the face's letter (a start
    // seen given long and low): kept in proportion the drawing leaves much
    // of the box blank beside it. Each way it fills too little, the drawing
    // is stretched from its join out to the nearer edge of the box.
    static void fillGivenBox(Drawing &d, Point join)
    {
        const Box ink = boxOf(d.outline);
        if (ink.empty)
            return;
        auto stretch = [](double low, double high, double pivot, double size) {
            if (high - low >= kLeastGivenFill * size)
                return 1.0;
            // To the share of the box that a face's own letter with its
            // bearings fills; a join on the box's edge only holds the overlap.
            double s = std::min(kMaxFillStretch, kGivenFill * size / (high - low));
            const double edge = kHairline * size;
            if (low < pivot - 1 && pivot > edge)
                s = std::min(s, pivot / (pivot - low));
            if (high > pivot + 1 && size - pivot > edge)
                s = std::min(s, (size - pivot) / (high - pivot));
            return std::max(1.0, s);
        };
        // A join on the box's right edge (an end form's exit) may have its
        // overlap stand past it: only the ink inside the box fills the box.
        const bool exitOnEdge = d.width - join.x <= kHairline * d.width;
        const double sx = stretch(ink.left, exitOnEdge ? std::min(ink.right, d.width) : ink.right, join.x, d.width);
        if (sx > 1)
            mapLinear(d.outline, sx, join.x - sx * join.x, 1, 0);
        // Up and down, the part of the letter on each side of its join
        // grows towards that side's edge of the box (y grows downwards), by
        // the least stretch, in steps of kReachStep, that fills
        // kLeastGivenHeight of it.
        // Ink standing out above the box (a start form rising) fills none of it.
        auto filled = [&](double up, double down) {
            return std::min(join.y + (ink.top - join.y) * down, d.height)
                - std::max(join.y - (join.y - ink.bottom) * up, 0.0);
        };
        if (filled(1, 1) >= kLeastGivenHeight * d.height)
            return;
        const double mostUp = ink.bottom < join.y - 1 ? std::min(kMaxFillStretch, join.y / (join.y - ink.bottom)) : 1;
        const double mostDown =
            ink.top > join.y + 1 ? std::min(kMaxFillStretch, (d.height - join.y) / (ink.top - join.y)) : 1;
        double s = 1;
        while (s < kMaxFillStretch
               && filled(std::min(s, mostUp), std::min(s, mostDown)) < kLeastGivenHeight * d.height)
            s += kReachStep;
        const double up = std::max(1.0, std::min(s, mostUp)), down = std::max(1.0, std::min(s, mostDown));
        for (Contour &c : d.outline)
            for (Point &p : c)
                p.y = join.y + (p.y - join.y) * (p.y < join.y ? up : down);
    }

    // The boxes of the marks a given row puts below its box, `height` high
    // (`markBoxes`: the size of the box each anchor puts its mark in).
    static std::vector<Box> marksBelow(const Row &row, double unit, double height,
                                       const std::map<Anchor, Point> &markBoxes)
    {
        std::vector<Box> below;
        for (int a = 0; a <= int(Anchor::GafStroke); ++a) {
            const int field = anchorField(Anchor(a));
            if (!anchorIsBelow(Anchor(a)) || !row.stores(field + 1))
                continue;
            const Point mark{row.number(field) * unit, row.number(field + 1) * unit};
            if (mark.y <= height)
                continue;
            const auto size = markBoxes.find(Anchor(a));
            const double side = kMarkHeight * kAlefHeight;
            Box box;
            box.add(mark);
            box.add(size != markBoxes.end() ? Point{mark.x + size->second.x, mark.y + size->second.y}
                                            : Point{mark.x + side, mark.y + side});
            below.push_back(box);
        }
        return below;
    }

    // A given start form's box may be lower than the face's letter (a start
    // seen given long and low): fitted to the room above its join, the seen
    // is drawn flat, its teeth too low to read (as theh, under sheen's dots).
    // Its box's width is where its word begins; its height only holds the
    // join. So its strokes above the join stand as tall as the face draws
    // them, narrower where the box is narrower than the face's letter (as a
    // pen writes a seen close), and out of the box where they must (the
    // drawings are painted unclipped). `face`: the drawing before it was
    // fitted, at the pen's size.
    static void keepFaceHeight(Drawing &d, const Drawing &face, Point join)
    {
        const Box ink = boxOf(d.outline), faceInk = boxOf(face.outline);  // y grows downwards
        if (ink.empty || faceInk.empty)
            return;
        // The stroke the next letter hangs on stays where it is: the one
        // nearest the join just beside it.
        double pivot = join.y, nearest = INFINITY;
        for (const auto &[low, high] : inkIntervalsAt(d.outline, join.x + kHairline * d.width)) {
            const double off = std::max({low - join.y, join.y - high, 0.0});
            if (off < nearest) {
                nearest = off;
                pivot = (low + high) / 2;
            }
        }
        const double wanted = face.reference.y - faceInk.bottom;
        const double above = pivot - ink.bottom;
        if (above <= 1 || above >= wanted * (1 - kHairline))
            return;
        for (Contour &c : d.outline)
            for (Point &p : c)
                if (p.y < pivot)
                    p.y = pivot + (p.y - pivot) * wanted / above;
    }

    // A given row may put a mark above or below its box, for a letter taller
    // than the face draws it: the drawing, fitted in proportion, then stands
    // short of the mark and the mark floats off its ink. The letter is drawn
    // taller on that side of its join, out of its box if need be (drawings
    // are painted unclipped): above, by at most kMaxReachStretch, until its
    // ink comes within kMarkNearness of the nearest such mark, a start form
    // as a whole, a middle form by a stem under the mark (raiseStem); below,
    // by at most kMaxDropStretch, the least that brings some ink within
    // kMarkHeld of every such mark it can reach. A start form dotted below
    // reaches down with its lower tip instead (reachDownWithTip).
    // `markBoxes`: the size of the box each anchor puts its mark in;
    // `comingDown`: the marks above that come down to the letter instead
    // (standGivenStartMarksOverTheirLetter).
    static void reachTowardMarks(Drawing &d, const Row &row, double unit, Point join, bool startForm,
                                 const std::map<Anchor, Point> &markBoxes, const std::set<Anchor> &comingDown)
    {
        const double nearness = kMarkNearness * kAlefHeight;
        const double markSize = kMarkHeight * kAlefHeight;
        std::optional<double> wantedTop;  // y grows downwards in a drawing
        std::optional<Point> nearestAbove;  // the top left corner of the mark above nearest the box
        const std::vector<Box> below = marksBelow(row, unit, d.height, markBoxes);
        if (startForm && !below.empty()) {
            reachDownWithTip(d, below);
            return;
        }
        for (int a = 0; a <= int(Anchor::GafStroke); ++a) {
            const int field = anchorField(Anchor(a));
            if (!row.stores(field + 1))
                continue;
            const Point mark{row.number(field) * unit, row.number(field + 1) * unit};
            if (!anchorIsBelow(Anchor(a)) && mark.y < 0 && !comingDown.count(Anchor(a))) {
                wantedTop = std::max(wantedTop.value_or(mark.y), mark.y + markSize + nearness);
                if (!nearestAbove || mark.y > nearestAbove->y)
                    nearestAbove = mark;
            }
        }
        const Box ink = boxOf(d.outline);
        if (ink.empty)
            return;
        const double joinY = join.y;
        auto stretched = [&](double up, double down) {
            Outline o = d.outline;
            for (Contour &c : o)
                for (Point &p : c)
                    p.y = joinY + (p.y - joinY) * (p.y < joinY ? up : down);
            return o;
        };
        double up = 1, down = 1;
        if (wantedTop && joinY - ink.bottom > 1 && ink.bottom > *wantedTop)
            up = std::min(kMaxReachStretch, (joinY - *wantedTop) / (joinY - ink.bottom));
        if (ink.top - joinY > 1) {
            // Each mark below is held by the least stretch, in steps of
            // kReachStep, that brings some ink within kMarkHeld of it (the
            // lowest ink may lie beside the mark: stretched to the mark's
            // height, the letter's foot would be drawn deeper than the mark
            // needs). The letter grows as far as its farthest mark needs; a
            // mark that even the whole stretch leaves apart asks for nothing.
            const double holds = kMarkHeld * kAlefHeight;
            for (const Box &mark : below) {
                if (distanceToInk(d.outline, mark) <= holds)
                    continue;
                for (double s = 1 + kReachStep; s <= kMaxDropStretch + 1e-9; s += kReachStep)
                    if (distanceToInk(stretched(1, s), mark) <= holds) {
                        down = std::max(down, s);
                        break;
                    }
            }
        }
        if (!startForm && up > 1) {
            raiseStem(d.outline, *nearestAbove, markSize, joinY, *wantedTop);
            up = 1;
        }
        if (up <= 1 && down <= 1)
            return;
        d.outline = stretched(up, down);
    }

    // One drawing of a start form serves the letter dotted below (jeem, che)
    // and the one dotted above (khah). Drawn taller toward both, its head
    // grows to twice the face's and reads as a blot; so it keeps the face's
    // proportions and, as a pen carries the head's lower tip on down, draws
    // that tip longer (kTipHeight, kTipFade) until its ink holds every mark
    // below within kMarkHeld, by at most kMostTail. Nastaliq sets jeem's dot
    // under the letter; khah's dot above stays where its row puts it.
    static void reachDownWithTip(Drawing &d, const std::vector<Box> &below)
    {
        const Box ink = boxOf(d.outline);
        if (ink.empty)
            return;
        double tipX = ink.left;  // where the ink reaches lowest (y grows downwards)
        for (const Contour &c : d.outline)
            for (const Point &p : c)
                if (p.y >= ink.top)
                    tipX = p.x;
        const double base = ink.top - kTipHeight * kAlefHeight;
        const double whole = kTipWidth * kAlefHeight, fade = kTipFade * kAlefHeight;
        // The tip leans toward the middle of the marks: the stroke ends
        // pointing at its dot.
        Box marks;
        for (const Box &m : below)
            marks.add(m);
        const double lean = ((marks.left + marks.right) / 2 - tipX) / std::max(marks.bottom - ink.top, 1.0);
        auto tailed = [&](double depth) {
            const double longer = depth / (kTipHeight * kAlefHeight);
            Outline o = d.outline;
            for (Contour &c : o)
                for (Point &p : c)
                    if (p.y > base) {
                        const double weight = std::clamp(1 - (std::abs(p.x - tipX) - whole) / fade, 0.0, 1.0);
                        const double added = (p.y - base) * longer * weight;
                        p.y += added;
                        p.x += added * lean;
                    }
            return o;
        };
        const double step = kReachStep * kAlefHeight;
        for (double depth = step; depth <= kMostTail * kAlefHeight + 1e-9; depth += step) {
            Outline o = tailed(depth);
            if (holdsEvery(o, below)) {
                d.outline = std::move(o);
                return;
            }
        }
    }

    // A middle form's strokes above its join are a wave between the letters
    // it joins; drawn taller as a whole toward a mark high above, its crests
    // read as the teeth of seen. Only the column of its highest ink under the
    // mark (`mark`: its top left corner) is drawn taller, as a stem
    // kReachStem wide, until its top comes to `wantedTop`.
    static void raiseStem(Outline &outline, Point mark, double markSize, double joinY, double wantedTop)
    {
        double stemX = mark.x, stemTop = joinY;
        for (double x = mark.x; x <= mark.x + markSize; x += 0.005 * kAlefHeight)
            for (const auto &[low, high] : inkIntervalsAt(outline, x))
                if (low < stemTop) {
                    stemTop = low;
                    stemX = x;
                }
        if (!(joinY - stemTop > 1 && stemTop > wantedTop))
            return;
        const double factor = std::min(kMaxReachStretch, (joinY - wantedTop) / (joinY - stemTop));
        const double half = kReachStem * kAlefHeight / 2, fade = kReachStemFade * kAlefHeight;
        for (Contour &c : outline)
            for (Point &p : c)
                if (p.y < joinY) {
                    const double weight = std::clamp(1 - (std::abs(p.x - stemX) - half) / fade, 0.0, 1.0);
                    p.y = joinY + (p.y - joinY) * (1 + (factor - 1) * weight);
                }
    }

    const GlyphSetInputs &m_inputs;
    GlyphSet &m_set;
    std::map<int, PenContext> m_pens;
    std::map<size_t, std::unique_ptr<FontFace>> m_ornamentFonts;
    std::vector<Shape> m_ornaments;
    std::map<int, Point> m_exits;  // middle and end forms: their exit point in their own drawing
    std::map<int, std::vector<FaceMarkPlace>> m_faceMarkPlaces;  // given start forms: where the face puts their marks above
    std::set<int> m_ornamentGlyphs;
    size_t m_ornamentCursor = 0;
};

} // namespace

int factorOf(int glyph)
{
    if (glyph >= 3000 && glyph <= 4333)
        return glyph == 4271 ? 4 : 8;
    if (glyph >= 10001 && glyph <= 10016)
        return (glyph == 10003 || (glyph >= 10010 && glyph <= 10014)) ? 8 : 4;
    return 1;
}

GlyphSet buildGlyphSet(const GlyphSetInputs &inputs, std::ostream &progress)
{
    GlyphSet set;
    Builder builder(inputs, set);
    // Marks first, so that letters without a mark place know the mark's size.
    for (int penIndex = 0; penIndex < kPenCount; ++penIndex) {
        const auto entries = catalogue::penEntries(penIndex);
        for (bool marks : {true, false})
            for (const catalogue::CatalogueEntry &e : entries) {
                const Recipe r = recipeFor(e.pen, e.fileName);
                if ((r.kind == Kind::Mark) != marks)
                    continue;
                try {
                    if (r.kind == Kind::Letter)
                        builder.letter(e, r);
                    else if (r.kind == Kind::Ornament)
                        builder.ornament(e, r);
                    else
                        builder.plain(e, r);
                } catch (const std::exception &error) {
                    throw std::runtime_error(std::string(e.fileName) + ": " + error.what());
                }
            }
        progress << "pen " << penIndex + 1 << ": " << entries.size() << " drawings from "
                 << penFace(penIndex).name << "\n";
    }
    for (const catalogue::CatalogueEntry &e : catalogue::symbolEntries())
        builder.ornament(e, recipeFor(-1, e.fileName));
    builder.applyFixedRows();
    builder.standGivenMaddasOverTheirAlef();
    builder.standGivenStartMarksOverTheirLetter();
    return set;
}

} // namespace zenvok::glyphgen
