#include "pen10_letters.h"

#include "glyph_rules.h"
#include "lengthening.h"
#include "pen10_marks.h"

#include "catalogue/glyph_catalogue.h"
#include "typeset/pair_toggle.h"
#include "typeset/pen10_table_index.h"
#include "typeset/pen10_tables.h"
#include "typeset/segment_text.h"
#include "typeset/typeset_pen10.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace zenvok::glyphgen {

namespace {

// An end or alone alef's stem fills at least this share of its box.
constexpr double kAlefLeastFill = 0.51;

// How far (in alefs) the room an end or alone form holds on its left moves
// a mark that the typesetter hangs from its box.
constexpr double kMostMarkShift = 0.1;

// The most kashidas a letter drawn before dal takes to be as long as its
// form before sad.
constexpr int kMostDalKashidas = 6;

// Whether `glyph`, a start or middle form drawn for sad (`r`), is set
// before end dal too. Start heh keeps its form before sad: its form before
// dal stood the pieces after it further apart than the face's. Middle ain
// has a rule of its own (its row's drawing, pen10ShrunkBetweenJoins);
// middle feh and qaf, drawn before dal, brought the tah the typesetter sets
// after them too (فقط) nearer the word before than the face's. Middle kaf
// and gaf are drawn before dal too (and take the letter before at their
// stem's foot, pen10TakeBeforeAtStemFoot): drawn for sad, their long flat
// stroke's tip ran into the dal's stem half-way up, and the dal read as reh
// ("یکریگر" for "یکدیگر", "برنگزرد" for "برنگذرد").
bool setBeforeDal(GlyphId glyph, const Recipe &r)
{
    using namespace typeset::pen10;
    const bool drawnForDal = r.form == kStart
        ? r.group != "h"
        : r.form == kMiddle && r.group != "ain" && r.group != "fe";
    if (!drawnForDal || r.neighbour != "sad" || r.lengthened || r.kashida != 0)
        return false;
    const int beforeDal = classOf(0x062F, kEnd);
    if (beforeDal == kNoClass)
        return false;
    const auto cells = std::span(r.form == kStart ? kStartCells[beforeDal] : kMiddleCells[beforeDal]);
    return std::any_of(cells.begin(), cells.end(), [&](const ContextCell &c) { return c.glyph == glyph; });
}

// How far in from the tip of its neck, in ems, a letter drawn before reh
// takes the letters after it: a pen stroke's width, past the hairline.
constexpr double kNeckReach = 0.03;

// How far past its right join, in ems, a kaf's or tah's body reaches at
// the join's height before the letter before stands inside it.
constexpr double kBodyPast = 0.05;
// How high, in ems, the arm of a start or middle tooth rises above where it
// joins the letter after it.
constexpr double kArmRise = 0.15;
// How far in from a stroke's outer edge, in ems, a join still lies on it.
constexpr double kOnEdge = 0.005;

bool isStroke(GlyphId mark) { return mark >= 4280 && mark <= 4297; }

bool isGaf(char16_t code) { return code == u'\u06AF'; }

// The kinds of the marks read under their letter: one dot, two dots (the
// hamza shares their kind and stands above) and three dots below.
bool isBelow(const typeset::pen10::MarkRule &rule)
{
    return rule.kind == 2 || rule.kind == 7 || (rule.kind == 5 && rule.mark != 4271);
}

long coefficient(double v) { return std::lround(v); }

// The farthest a mark's place is taken from its letter's ink, in alef
// heights: the face moves dots away from crowded strokes, even under the
// next letter, where a dot placed by rule on this letter alone is misread.
constexpr double kMarkGap = 0.12;

// A mark's place kept over (or under) its letter's ink and at most `gap` from it.
Box nearInk(Box mark, const Box &ink, double gap)
{
    if (mark.empty || ink.empty)
        return mark;
    auto move = [&](double dx, double dy) {
        mark.left += dx;
        mark.right += dx;
        mark.bottom += dy;
        mark.top += dy;
    };
    const double centre = (mark.left + mark.right) / 2;
    move(std::clamp(centre, ink.left, ink.right) - centre, 0);
    if (mark.bottom > ink.top + gap)
        move(0, ink.top + gap - mark.bottom);
    else if (mark.top < ink.bottom - gap)
        move(0, ink.bottom - gap - mark.top);
    return mark;
}

// How far the typesetter moves the marks of `glyph` (kaf's stroke aside),
// at the most, for each unit its box reaches further left.
double markShift(GlyphId glyph, const Box &box, double alef)
{
    double most = 0;
    for (const Pen10MarkUse &use : pen10MarkUses(glyph)) {
        if (isStroke(use.rule->mark))
            continue;
        const typeset::pen10::MarkInputs at{0, 0, float(box.width()), float(box.height()), 1, 1};
        typeset::pen10::MarkInputs wider = at;
        wider.x -= float(alef);
        wider.w += float(alef);
        most = std::max(most, std::abs(double(use.rule->x(wider)) - double(use.rule->x(at))) / alef);
    }
    return most;
}

} // namespace

double pen10PieceBlank() { return (typeset::kPen10BaseGap + 1) * double(typeset::SpaceWidthPen10(1.0f)); }

std::vector<GlyphId> pen10PlainsOf(GlyphId glyph)
{
    static const auto plains = [] {
        std::map<GlyphId, std::vector<GlyphId>> m;
        for (const catalogue::CatalogueEntry &e : catalogue::penEntries(kPen10))
            if (const auto lengthened = typeset::pairtoggle::KashidaOfLetter(e.glyph))
                m[*lengthened].push_back(e.glyph);
        return m;
    }();
    const auto it = plains.find(glyph);
    return it == plains.end() ? std::vector<GlyphId>{} : it->second;
}

Outline pen10DrawnInk(const Recipe &r, const Shape &shape)
{
    if (r.group != "kaf")
        return shape.outline;
    const Box whole = boxOf(shape.outline);
    return clipHorizontal(shape.outline, whole.bottom + kPen10KafCut * whole.height(), false);
}

double pen10InkWidth(const Recipe &r, const Shape &shape) { return boxOf(pen10DrawnInk(r, shape)).width(); }

Recipe pen10DrawnRecipe(GlyphId glyph, const Recipe &r, const std::function<double(const Recipe &)> &inkWidth)
{
    using namespace typeset::pen10;
    if (setBeforeDal(glyph, r)) {
        // As long as the face's form before sad, which the letters of sad's
        // row after it hang on.
        Recipe dal = r;
        dal.neighbour = "dal";
        const double wanted = inkWidth(r);
        while (inkWidth(dal) < wanted && dal.kashida < kMostDalKashidas)
            ++dal.kashida;
        return dal;
    }
    if (r.form != kStart || r.neighbour != "ya" || r.yaBack || r.lengthened)
        return r;
    const int beforeReh = classOf(0x0631, kEnd);
    if (beforeReh == kNoClass)
        return r;
    const auto cells = std::span(kStartCells[beforeReh]);
    if (std::none_of(cells.begin(), cells.end(), [&](const ContextCell &c) { return c.glyph == glyph; }))
        return r;
    Recipe reh = r;
    reh.neighbour = "re";
    return pen10NeverBeforeYeh(glyph) || inkWidth(r) < kPen10HeadOnly * inkWidth(reh) ? reh : r;
}

bool pen10NeverBeforeYeh(GlyphId glyph)
{
    using namespace typeset::pen10;
    const int beforeYeh = classOf(0x06CC, kEnd);
    if (beforeYeh == kNoClass)
        return false;
    const auto cells = std::span(kStartCells[beforeYeh]);
    return std::none_of(cells.begin(), cells.end(), [&](const ContextCell &c) { return c.glyph == glyph; });
}

GlyphId pen10EndDrawing(char32_t code)
{
    const auto ends = typeset::pen10::endDrawings();
    const auto it = std::find_if(ends.begin(), ends.end(), [&](const auto &d) { return d.code == code; });
    return it == ends.end() ? -1 : it->glyph;
}

bool pen10HangsAlefAsTheFace(const Recipe &r)
{
    return r.group == "kaf" && r.neighbour == "alef" && (r.form == kMiddle || r.form == kStart);
}

void pen10AlefFootOnBody(Shape &shape, const Recipe &r, const Shape &alef)
{
    if (r.form != kStart || !shape.hasLeftJoin || !alef.hasRightJoin)
        return;
    const double foot = shape.leftJoin.y - (alef.rightJoin.y - boxOf(alef.outline).bottom);
    const double body = boxOf(pen10DrawnInk(r, shape)).bottom;
    if (foot > body)
        shape.leftJoin.y -= foot - body;
}

void pen10JoinWhereTheFaceHangs(Shape &shape, const Shape &follower)
{
    const Box pair = boxOf(shape.leftNeighbour);
    const Box own = boxOf(follower.outline);
    if (pair.empty || own.empty || !shape.hasLeftJoin || !follower.hasRightJoin)
        return;
    const Point hung{follower.rightJoin.x + pair.right - own.right, follower.rightJoin.y + pair.top - own.top};
    // The nearest point of the letter's own ink, which a heh hung there joins.
    const Box ink = boxOf(shape.outline);
    const double step = 0.005 * std::max(ink.width(), ink.height());
    std::optional<Point> nearest;
    for (double x = std::max(hung.x, ink.left); x <= ink.right; x += step)
        for (const auto &[low, high] : inkIntervalsAt(shape.outline, x)) {
            const Point p{x, std::clamp(hung.y, low, high)};
            if (!nearest || std::hypot(p.x - hung.x, p.y - hung.y) < std::hypot(nearest->x - hung.x, nearest->y - hung.y))
                nearest = p;
        }
    if (nearest)
        shape.leftJoin = *nearest;
}

void pen10KeepPastLeftJoin(Shape &shape, const Shape &plain)
{
    if (!shape.hasLeftJoin || !plain.hasLeftJoin)
        return;
    const double pivot = shape.leftJoin.x;
    const double drawn = boxOf(shape.outline).right - pivot, face = boxOf(plain.outline).right - plain.leftJoin.x;
    if (face <= 0 || drawn <= face)
        return;
    const double factor = drawn / face;
    auto back = [&](double x) { return x < pivot ? pivot + (x - pivot) / factor : x; };
    for (Contour &c : shape.outline)
        for (Point &p : c)
            p.x = back(p.x);
    shape.advanceLeft = back(shape.advanceLeft);
    for (auto &[code, box] : shape.marksOf)
        moveMiddleAcross(box, back);
}

void pen10DrawOutBesideLeftJoin(Shape &shape, const Shape &plain)
{
    if (!shape.hasLeftJoin || !plain.hasLeftJoin)
        return;
    const double join = plain.leftJoin.x;
    const double face = boxOf(plain.outline).right - join;
    const double extra = (boxOf(shape.outline).right - shape.leftJoin.x) - face;
    if (face <= 0 || extra <= 0)
        return;
    const double band = kPen10DrawnOutShare * face;
    auto out = [&](double x) {
        return x <= join ? x : x >= join + band ? x + extra : join + (x - join) * (band + extra) / band;
    };
    shape = plain;
    for (Contour &c : shape.outline)
        for (Point &p : c)
            p.x = out(p.x);
    shape.rightJoin.x = out(shape.rightJoin.x);
    shape.advanceLeft = out(shape.advanceLeft);
    shape.advanceRight = out(shape.advanceRight);
    for (auto &[code, box] : shape.marksOf)
        moveMiddleAcross(box, out);
    for (auto &[anchor, box] : shape.marks)
        moveMiddleAcross(box, out);
}

void pen10EndHeadJoinOnLetterBefore(Shape &shape, const Recipe &r, double em)
{
    if (r.form != kEnd || r.group != "ain" || !shape.hasRightJoin)
        return;
    const auto before = inkIntervalsAt(shape.neighbours, shape.rightJoin.x + kNeckReach * em);
    const auto own = inkIntervalsAt(shape.outline, shape.rightJoin.x - kNeckReach * em);
    if (before.empty() || own.empty())
        return;
    const auto foot = std::min_element(before.begin(), before.end());
    // Still on the letter's own stroke, so that the two inks meet.
    shape.rightJoin.y = std::clamp((foot->first + foot->second) / 2, own.front().first, own.back().second);
}

void pen10JoinOnNeck(Shape &shape, double em)
{
    if (!shape.hasLeftJoin)
        return;
    const double x = shape.leftJoin.x + kNeckReach * em;
    const auto neck = inkIntervalsAt(shape.outline, x);
    if (neck.empty())
        return;
    const auto middle = [](const std::pair<double, double> &i) { return (i.first + i.second) / 2; };
    const auto stroke = std::min_element(neck.begin(), neck.end(), [&](const auto &a, const auto &b) {
        return std::abs(middle(a) - shape.leftJoin.y) < std::abs(middle(b) - shape.leftJoin.y);
    });
    shape.leftJoin = Point{x, stroke->second};
}

void pen10TakeBeforeBesideBody(Shape &shape, const Recipe &r, double em)
{
    if (r.form != kMiddle || (r.group != "kaf" && r.group != "ta" && r.group != "ain") || !shape.hasRightJoin)
        return;
    // The body's right edge over the height that a tooth's arm rises
    // through from the join: hung there, a stroke's width up from the
    // body's lower edge, the arm stays in the body's stroke instead of
    // rising inside the loop, and a thin tail (lam's, qaf's) ends in the ink.
    const Outline body = pen10DrawnInk(r, shape);
    const double edge = rightmostInk(body, shape.rightJoin.y - kNeckReach * em, shape.rightJoin.y + kArmRise * em);
    if (edge <= shape.rightJoin.x + kBodyPast * em)
        return;
    const double x = edge - kOnEdge * em;
    const auto across = inkIntervalsAt(body, x);
    if (!across.empty()) {
        const auto &[low, high] = across.front();
        shape.rightJoin = Point{x, low + std::min((high - low) / 2, kNeckReach * em)};
    }
}

void pen10TakeBeforeAtStemFoot(Shape &shape, const Recipe &r, double em)
{
    if (r.form != kMiddle || r.group != "kaf" || r.neighbour != "dal" || !shape.hasRightJoin)
        return;
    const auto across = inkIntervalsAt(pen10DrawnInk(r, shape), shape.rightJoin.x - kNeckReach * em);
    if (across.empty())
        return;
    const auto &[low, high] = across.front();
    shape.rightJoin.y = low + std::min((high - low) / 2, kNeckReach * em);
}

namespace {

// `d` at `s` times its size with its own join on `target`, in a `width` by
// `height` box; none where its ink fills under kPen10LeastFill of the box
// either way.
std::optional<Drawing> onJoin(const Drawing &d, double s, double width, double height, Point target)
{
    Drawing out;
    out.width = width;
    out.height = height;
    out.reference = target;
    out.outline = d.outline;
    mapLinear(out.outline, s, target.x - s * d.reference.x, s, target.y - s * d.reference.y);
    const Box inside = boxOf(clipHorizontal(clipHorizontal(out.outline, 0, true), height, false));
    if (inside.empty || std::min(inside.right, width) - std::max(inside.left, 0.0) < kPen10LeastFill * width
        || inside.height() < kPen10LeastFill * height)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<Drawing> pen10FittedOnJoin(const Drawing &fit, const Drawing &d, double width, double height, Point target)
{
    for (const auto &[low, high] : inkIntervalsAt(fit.outline, target.x))
        if (target.y >= low && target.y <= high)
            return std::nullopt;
    return onJoin(d, std::min(width / std::max(d.width, 1e-9), height / std::max(d.height, 1e-9)), width, height,
                  target);
}

std::optional<Drawing> pen10AtFaceSizeOnJoin(const Drawing &d, const Drawing &rows, double width, double height,
                                             Point target)
{
    // The word begins where the row's drawing begins it: the ink stays within that.
    const double reach = boxOf(d.outline).right - d.reference.x;
    const double room = std::min(width, boxOf(rows.outline).right) - target.x;
    const double s = reach > 0 ? std::min(1.0, room / reach) : 1.0;
    if (s < kPen10LeastBoxScale)
        return std::nullopt;
    return onJoin(d, s, width, height, target);
}

namespace {

// Whether `glyph` and `other` are pen-10 drawings of one letter in `form`,
// drawn for different letters after them; `beforeDal`: whether `glyph` is
// the one drawn for dal.
bool sameLetterForm(GlyphId glyph, GlyphId other, int form, bool beforeDal = false)
{
    const catalogue::CatalogueEntry *a = catalogue::findByGlyph(glyph);
    const catalogue::CatalogueEntry *b = catalogue::findByGlyph(other);
    if (a == nullptr || b == nullptr || a->pen != kPen10 || b->pen != kPen10)
        return false;
    const Recipe ra = recipeFor(a->pen, a->fileName), rb = recipeFor(b->pen, b->fileName);
    // A letter set before dal has a drawing of its own for it.
    return ra.kind == Kind::Letter && rb.kind == Kind::Letter && ra.form == form && rb.form == form
        && ra.group == rb.group && !ra.lengthened && !rb.lengthened && ra.kashida == rb.kashida
        && setBeforeDal(glyph, ra) == beforeDal;
}

} // namespace

bool pen10SameStart(GlyphId glyph, GlyphId other) { return sameLetterForm(glyph, other, kStart); }

bool pen10StartBeforeDalInRowOf(GlyphId glyph, GlyphId other) { return sameLetterForm(glyph, other, kStart, true); }

bool pen10SameMiddle(GlyphId glyph, GlyphId other) { return sameLetterForm(glyph, other, kMiddle); }

bool pen10ShrunkInBox(const Drawing &d, double width, double height)
{
    return std::min(width / std::max(d.width, 1e-9), height / std::max(d.height, 1e-9)) < kPen10LeastBoxScale;
}

bool pen10ShrunkBetweenJoins(const Drawing &d, double span, double wanted, double height)
{
    return std::min(wanted / std::max(span, 1e-9), height / std::max(d.height, 1e-9)) < kPen10LeastBoxScale;
}

void pen10HangOnGivenExit(Drawing &d, double width, double height, Point exit, Point wanted)
{
    const double fit = std::min(width / std::max(d.width, 1e-9), height / std::max(d.height, 1e-9));
    const Box ink = boxOf(d.outline);
    const double sx = std::min(fit, std::max(1.0, kPen10LeastFill * width / std::max(ink.width(), 1e-9)));
    const double sy = std::min(fit, std::max(1.0, kPen10LeastFill * height / std::max(ink.height(), 1e-9)));
    mapLinear(d.outline, sx, wanted.x - sx * exit.x, sy, wanted.y - sy * exit.y);
}

std::vector<char32_t> pen10DottedCodes(GlyphId glyph)
{
    std::vector<char32_t> codes;
    for (const Pen10MarkUse &use : pen10MarkUses(glyph))
        if (!isStroke(use.rule->mark))
            codes.push_back(use.code);
    return codes;
}

Pen10Letter pen10Letter(GlyphId glyph, const Recipe &r, Shape shape, const std::vector<Outline> &following, double k,
                        double unit, double wordSpace, double startSpace, const Pen10MarkSize &markSize)
{
    const double alef = kPen10AlefHeight / k;
    Box stroke;
    if (r.group == "kaf") {
        // The strokes of kaf and gaf are marks of their own.
        const Box whole = boxOf(shape.outline);
        const double cut = whole.bottom + kPen10KafCut * whole.height();
        stroke = boxOf(clipHorizontal(shape.outline, cut, true));
        shape.outline = clipHorizontal(shape.outline, cut, false);
    }
    const Box ink = boxOf(shape.outline);
    const double tolerance = 0.04 * (ink.height() + ink.width());
    Box box = ink;
    // A hairline of ink past a join is cut off; a real reach past it is kept.
    if (shape.hasLeftJoin && ink.left >= shape.leftJoin.x - tolerance)
        box.left = shape.leftJoin.x;
    if (shape.hasRightJoin && ink.right <= shape.rightJoin.x + tolerance)
        box.right = shape.rightJoin.x;
    // A word ends where the face ends it: its last letter carries the face's
    // left side bearing and `wordSpace` besides, its first letter the right
    // bearing. Alef's stem is too narrow for that to part it from the next
    // word: it carries as much of the blank as keeps it filling its box.
    const bool endsWord = r.form == kEnd || r.form == kAlone;
    const bool beginsWord = r.form == kStart || r.form == kAlone;
    double wantedLeft = box.left;
    if (endsWord) {
        // Ink that the face hangs out past its advance (the tail of reh)
        // already stands in the space.
        const double overhang = std::max(0.0, shape.advanceLeft - box.left);
        wantedLeft = wordSpace >= 0 ? std::min(box.left, shape.advanceLeft) - std::max(0.0, wordSpace - overhang)
                                    : std::min(box.left, shape.advanceLeft - wordSpace);
        if (r.group == "alef")
            wantedLeft = std::min(wantedLeft, box.right - ink.width() / kAlefLeastFill);
    }
    // The box holds what it can of both and still fills its share, the
    // right bearing first: an alone form's exit carries what its box leaves
    // of the room on its left (an end form's box holds all it carries). The
    // typesetter hangs a letter's marks from its box, most of them from its
    // width: beyond the face's bearing, the box holds only as much as moves
    // each of them kMostMarkShift, or they would stand out in the blank
    // before the next word.
    const double shift = markShift(glyph, box, alef);
    const double heldLeft = shift > 0.01
        ? std::max(wantedLeft, std::min(box.left, shape.advanceLeft) - kMostMarkShift * alef / shift)
        : wantedLeft;
    const double widest = ink.width() / (endsWord && r.group == "alef" ? kAlefLeastFill : kPen10LeastFill);
    if (beginsWord && shape.advanceRight > box.right)
        box.right = std::min(shape.advanceRight, box.left + widest);
    if (beginsWord)
        box.right += startSpace;
    box.left = std::max(heldLeft, std::min(box.left, box.right - widest));

    std::vector<Pen10MarkTarget> targets;
    for (const Pen10MarkUse &use : pen10MarkUses(glyph)) {
        Pen10MarkTarget t;
        t.rule = use.rule;
        const Pen10MarkBox mark = markSize(use.rule->mark);
        t.width = mark.width / k;
        t.height = mark.height / k;
        t.below = isBelow(*use.rule);
        if (isStroke(use.rule->mark)) {
            t.stroke = true;
            t.lead = pen10StrokeLead(*use.rule) * alef;
            // The stroke's drawing, fitted into a row shared with a larger
            // mark, stands smaller in the middle of the box.
            const double s = std::min({1.0, mark.width / std::max(mark.drawnWidth, 1e-9),
                                       mark.height / std::max(mark.drawnHeight, 1e-9)});
            t.inkAt = Point{(mark.width - s * mark.drawnWidth) / 2 / k - s * t.lead,
                            (mark.height - s * mark.drawnHeight) / 2 / k};
            t.face = stroke;
            if (!stroke.empty && isGaf(use.code))
                t.face.top = stroke.bottom + t.height;  // gaf's two strokes rise from keheh's
        } else if (shape.marksOf.count(use.code)) {
            t.face = nearInk(shape.marksOf.at(use.code), ink, kMarkGap * alef);
        }
        targets.push_back(t);
    }
    // The baseline crosses an end form's box; an alone form stands on its
    // box's bottom edge, and what the face draws below the baseline hangs
    // below the box.
    Pen10BoxLimits limits;
    limits.holdLeft = r.form == kEnd || r.form == kAlone;
    limits.holdRight = r.form == kStart || r.form == kAlone;
    limits.narrowFromLeft = r.form == kAlone;
    limits.widerForMarks = r.form == kMiddle && setBeforeDal(glyph, r);
    limits.rightBearingForStroke = r.group == "kaf";
    if (shape.hasLeftJoin) {
        limits.joins.push_back(shape.leftJoin);
        limits.leftJoinX = shape.leftJoin.x;
    }
    if (shape.hasRightJoin)
        limits.joins.push_back(shape.rightJoin);
    if (r.form == kEnd) {
        limits.baseline = Pen10Baseline::Within;
        box.bottom = std::min(box.bottom, 0.0);
        box.top = std::max(box.top, 0.1 * alef);
    } else if (r.form == kAlone) {
        limits.baseline = Pen10Baseline::Bottom;
        box.bottom = 0;
        box.top = std::max(box.top, 0.1 * alef);
    }
    box = pen10BoxForMarks(box, shape.outline, shape.neighbours, following, alef, limits, targets);

    const double outsideLeft = r.form == kAlone ? std::max(0.0, box.left - wantedLeft) : 0.0;
    const double w = box.width(), h = box.height();
    const long W = std::max(1L, coefficient(w * k / unit));
    const long H = std::max(2L, coefficient(h * k / unit));
    auto c = [&](double fontUnits) { return coefficient(fontUnits * k / unit); };
    long entryX = 0, entryY = 0, exitX = 0, exitY = 0;
    switch (r.form) {
    case kAlone:
        entryX = -W;
        entryY = -H;
        exitX = -c(outsideLeft);
        exitY = H;
        break;
    case kEnd:
        // The baseline crosses the box where the face puts it.
        entryX = -W;
        entryY = -std::clamp(c(box.top), 1L, H);
        exitX = c(shape.rightJoin.x - box.left);
        exitY = c(box.top - shape.rightJoin.y);
        break;
    default:
        entryX = -c(shape.leftJoin.x - box.left);
        entryY = -c(box.top - shape.leftJoin.y);
        if (r.form == kMiddle) {
            exitX = c(shape.rightJoin.x - box.left);
            exitY = c(box.top - shape.rightJoin.y);
        } else {
            exitX = W;
            exitY = 0;
        }
        break;
    }
    Pen10Letter out;
    out.row.glyph = glyph;
    out.row.factor = factorOf(glyph);
    out.row.cells[0] = wholeCell(W);
    out.row.cells[1] = wholeCell(H);
    out.row.cells[2] = wholeCell(entryX);
    out.row.cells[3] = wholeCell(entryY);
    out.row.cells[4] = "f:" + std::to_string(exitX) + "-0.7f";
    out.row.cells[5] = "f:" + std::to_string(exitY) + "+0.3f";
    Drawing &d = out.drawing;
    d.width = double(W) * unit;
    d.height = double(H) * unit;
    d.outline = shape.outline;
    const double sx = d.width / w, sy = d.height / h;
    mapLinear(d.outline, sx, -box.left * sx, -sy, box.top * sy);
    d.reference = r.form == kEnd || r.form == kAlone ? Point{d.width, double(-entryY) * unit}
                                                      : Point{double(-entryX) * unit, double(-entryY) * unit};
    out.exit = Point{double(exitX) * unit, double(exitY) * unit};
    return out;
}

} // namespace zenvok::glyphgen
