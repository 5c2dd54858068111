#include "given_letters.h"

#include "level_tooth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zenvok::glyphgen {

namespace {

// The sag under a level tooth for the dots below stands at least this many
// strokes beside the tooth, clear of its flare.
constexpr double kSagBesideTooth = 1.5;

// The most a given letter's drawing is drawn taller on one side of its join
// to bring it nearer a mark that its row puts beyond its box.
constexpr double kMaxReachStretch = 2.5;
// A given middle form reaches toward a mark above it with one stem this
// wide, fading back into the face's stroke over kReachStemFade on each side
// (in alef heights).
constexpr double kReachStem = 0.2;
constexpr double kReachStemFade = 0.1;

// The height taken for a mark a given row puts beyond its letter's box, in
// alef heights.
constexpr double kMarkHeight = 0.25;
// The steps in which a given letter grows toward a mark below it, and the
// most it grows below its join (see kMarkHeld).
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

// A drawing fitted to a given box that fills less than kLeastGivenFill of it
// one way (a start form less than kGivenFill across) is stretched from its
// join, by at most kMaxFillStretch: across to fill kGivenFill. Up and down,
// where drawn taller a letter reads as another (seen's teeth as lam), it
// only grows to fill kLeastGivenHeight of its box:
// a little more than the half a reader misses no ink in.
constexpr double kLeastGivenFill = 0.7;
constexpr double kLeastGivenHeight = 0.55;
constexpr double kGivenFill = 0.8;
constexpr double kMaxFillStretch = 3.0;

// A given end form (alef) moves kStemShare of the way out to its box's
// left edge (see reachBoxStart): all the way, a word ending in it stands
// too near the next word (the same blank ends both). Its foot is its ink
// within kFootHeight (in alef heights) above the join; the ink between
// that and twice as high goes over from the foot's stretch to the stem's
// move.
constexpr double kStemShare = 0.85;
constexpr double kFootHeight = 0.15;

// A given start form dotted below whose row puts a mark far over its head
// (khah's dot) lifts its head, by at most kMostHeadLift (in alef heights):
// the ink within kNeckHeight above its join becomes its neck, drawn
// longer and, half-way up, kNeckPinch narrower.
constexpr double kMostHeadLift = 0.6;
constexpr double kNeckHeight = 0.3;
constexpr double kNeckPinch = 0.65;

// The box of the mark a given row places at anchor `a` (its top left
// corner where the row puts it, its size as `markBoxes` gives it, or a
// kMarkHeight square), or nothing where the row places no such mark.
std::optional<Box> markPlaced(const Row &row, double unit, Anchor a, const std::map<Anchor, Point> &markBoxes)
{
    const int field = anchorField(a);
    if (!row.stores(field + 1))
        return std::nullopt;
    const Point mark{row.number(field) * unit, row.number(field + 1) * unit};
    const auto size = markBoxes.find(a);
    const double side = kMarkHeight * kAlefHeight;
    const Point extent = size != markBoxes.end() ? size->second : Point{side, side};
    Box box;
    box.add(mark);
    box.add(Point{mark.x + extent.x, mark.y + extent.y});
    return box;
}

// The outline drawn taller by `up` above the height `joinY` and by `down`
// below it (y grows downwards).
Outline stretchedFromJoin(Outline outline, double joinY, double up, double down)
{
    for (Contour &c : outline)
        for (Point &p : c)
            p.y = joinY + (p.y - joinY) * (p.y < joinY ? up : down);
    return outline;
}

// One drawing of a start form serves the letters dotted below (jeem, che)
// and above (khah), and a given row may put khah's dot far over the head
// the face draws. Drawn taller as a whole the head reads as a blot; but
// the face itself raises its hah's head over a letter that rises to meet
// it (خم), on a thin stroke down to the join. So the head keeps its size
// and stands that much higher, until its top comes within kMarkHeld of
// every mark `above`, on the stroke between it and the join drawn as a
// neck (kNeckHeight, kNeckPinch). The join and the ink below it stay.
void raiseHeadToMarks(Drawing &d, Point join, const std::vector<Box> &above)
{
    const Box ink = boxOf(d.outline);  // y grows downwards
    double lift = 0;
    for (const Box &mark : above)
        lift = std::max(lift, ink.bottom - (mark.top + kMarkHeld * kAlefHeight));
    lift = std::min(lift, kMostHeadLift * kAlefHeight);
    if (ink.empty || lift <= 0)
        return;
    const double neck = kNeckHeight * kAlefHeight, base = join.y - neck;
    // The middle of the ink across a height, from the ink's columns turned on their side.
    Outline turned = d.outline;
    for (Contour &c : turned)
        for (Point &p : c)
            std::swap(p.x, p.y);
    auto middleAt = [&](double y) {
        double left = INFINITY, right = -INFINITY;
        for (const auto &[l, r] : inkIntervalsAt(turned, y)) {
            left = std::min(left, l);
            right = std::max(right, r);
        }
        return left <= right ? (left + right) / 2 : join.x;
    };
    const double atJoin = middleAt(join.y - kHairline * neck), atBase = middleAt(base + kHairline * neck);
    for (Contour &c : d.outline)
        for (Point &p : c) {
            if (p.y < base) {
                p.y -= lift;
            } else if (p.y < join.y) {
                const double t = (join.y - p.y) / neck;
                const double middle = atJoin + (atBase - atJoin) * t;
                p.x = middle + (p.x - middle) * (1 - kNeckPinch * std::sin(std::numbers::pi * t));
                p.y = join.y - t * (neck + lift);
            }
        }
}

// Below its join the same drawing reaches toward jeem's dots: as a pen
// carries the head's lower tip on down, it draws that tip longer
// (kTipHeight, kTipFade) until its ink holds every mark below within
// kMarkHeld, by at most kMostTail. Nastaliq sets jeem's dot under the
// letter.
void reachDownWithTip(Drawing &d, const std::vector<Box> &below)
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

// The outline with the column at x = `stemX` drawn `factor` times as tall
// above the height `joinY`, as a stem kReachStem wide fading back into the
// rest over kReachStemFade on each side.
Outline raisedColumn(Outline outline, double stemX, double joinY, double factor)
{
    const double half = kReachStem * kAlefHeight / 2, fade = kReachStemFade * kAlefHeight;
    for (Contour &c : outline)
        for (Point &p : c)
            if (p.y < joinY) {
                const double weight = std::clamp(1 - (std::abs(p.x - stemX) - half) / fade, 0.0, 1.0);
                p.y = joinY + (p.y - joinY) * (1 + (factor - 1) * weight);
            }
    return outline;
}

// A middle form's strokes above its join are a wave between the letters
// it joins; drawn taller as a whole toward a mark high above, its crests
// read as the teeth of seen. Only the column of its highest ink under the
// mark (`mark`: its top left corner) is drawn taller, as a stem, until its
// top comes to `wantedTop`.
void raiseStem(Outline &outline, Point mark, double markSize, double joinY, double wantedTop)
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
    outline = raisedColumn(std::move(outline), stemX, joinY,
                           std::min(kMaxReachStretch, (joinY - wantedTop) / (joinY - stemTop)));
}

// An end or alone form's ink may stand beside a mark its row puts above
// it rather than under it (alone beh's up-turned tip beside teh's dots):
// the column of its ink nearest the mark is drawn taller, as a stem, by
// the least stretch in steps of kReachStep (at most kMaxReachStretch) that
// brings it within kMarkHeld of the mark.
void raiseTipToward(Outline &outline, const Box &mark, double joinY)
{
    const double held = kMarkHeld * kAlefHeight;
    if (distanceToInk(outline, mark) <= held)
        return;
    double stemX = 0, nearest = INFINITY;
    for (const Contour &c : outline)
        for (const Point &p : c) {
            const double d = distanceToBox(p, mark);
            if (p.y < joinY && d < nearest) {
                nearest = d;
                stemX = p.x;
            }
        }
    if (!std::isfinite(nearest))
        return;
    for (double s = 1 + kReachStep; s <= kMaxReachStretch + 1e-9; s += kReachStep)
        if (Outline raised = raisedColumn(outline, stemX, joinY, s); distanceToInk(raised, mark) <= held) {
            outline = std::move(raised);
            return;
        }
}

} // namespace

// A given middle form whose joins stand level while the face's drawing
// falls from one join to the other by more than kLevelShear of its stroke
// is drawn as one tooth on the face's stroke laid level (level_tooth.h),
// the tooth under the nearest mark above, its top kMarkHeld below it.
// `face`: the face's drawing, `faceExit` its exit, `scale` the height of
// its strokes in the given box.
bool drawnLevel(Drawing &out, const Drawing &face, Point faceExit, double scale, Point entry, Point exit,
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
        if (anchorIsBelow(Anchor(a)))
            continue;
        const std::optional<Box> mark = markPlaced(row, unit, Anchor(a), markBoxes);
        if (mark && (!nearest || mark->top > nearest->top))
            nearest = mark;
    }
    LevelTooth t;
    t.width = out.width;
    t.entry = entry;
    t.exit = exit;
    t.thickness = thickness;
    // The tooth and its flare stay inside the box: cut at the box's edge,
    // where the next letter joins, a flare stood as an upright bar. Under
    // the mark it stands as near the letter's middle as the mark allows.
    const double reach = toothReach(thickness);
    auto inside = [&](double x) { return std::clamp(x, reach, std::max(reach, out.width - reach)); };
    t.toothX = inside(nearest ? std::clamp(out.width / 2, nearest->left, nearest->right) : out.width / 2);
    t.toothTop = nearest ? nearest->top + kMarkHeld * kAlefHeight : std::min(entry.y, exit.y) - 2 * thickness;
    // The stroke sags under the marks below, beside the tooth on the
    // side of the letter after (where the face's stroke falls), as far in
    // from the box's edge as it reaches where there is room, by the
    // least, in steps of kReachStep, that holds each of them within
    // kMarkHeld.
    const std::vector<Box> below = marksBelow(row, unit, out.height, markBoxes);
    t.sagX = t.toothX;
    if (!below.empty()) {
        double middle = 0;
        for (const Box &mark : below)
            middle += (mark.left + mark.right) / 2 / double(below.size());
        const double beside = std::max(0.0, t.toothX - kSagBesideTooth * thickness);
        t.sagX = std::max(std::min(middle, beside), std::min(sagReach(thickness), beside));
    }
    out.outline = toothOnLevelStroke(t);
    while (!holdsEvery(out.outline, below) && t.sag < kMaxDropStretch * thickness) {
        t.sag += kReachStep * kAlefHeight;
        out.outline = toothOnLevelStroke(t);
    }
    return true;
}

// A given box may have other proportions than the face's letter (a start
// seen given long and low): kept in proportion the drawing leaves much
// of the box blank beside it. Each way it fills too little, the drawing
// is stretched from its join out to the nearer edge of the box. Without
// `across` it grows across only as up and down (kLeastGivenHeight): an
// alone form taller than wide has no stroke along the line to draw out,
// and stretched across further its upright strokes grow thick and its
// level ones thin (pen 9's alone ain read as a blot). A start form
// (`wordStart`) fills kGivenFill of its box across: the blank its box leaves
// right of its ink begins its word or piece, and pen 9's start seen,
// filling 0.72 of a box a third wider than the face's letter, stood 0.42
// alef in from its box's edge (the face's 0.11 from its advance): the
// piece before it stood nearly a word's blank away (دو ستان, آ سان).
void fillGivenBox(Drawing &d, Point join, bool across, bool wordStart)
{
    const double leastAcross = wordStart ? kGivenFill : kLeastGivenFill;
    const Box ink = boxOf(d.outline);
    if (ink.empty)
        return;
    auto stretch = [&](double low, double high, double pivot, double size) {
        if (high - low >= (across ? leastAcross : kLeastGivenHeight) * size)
            return 1.0;
        // To the share of the box that a face's own letter with its
        // bearings fills; a join on the box's edge only holds the overlap.
        double s = std::min(kMaxFillStretch, (across ? kGivenFill : kLeastGivenHeight) * size / (high - low));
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
    d.outline = stretchedFromJoin(std::move(d.outline), join.y, up, down);
}

// The typesetter leaves a blank after each piece of a word. A given end
// form whose ink stops short of its box's left edge adds more blank
// inside the box: the piece (حا in حالا) stands about as far from the
// next as a word from a word, and the word reads as two. The letter moves
// whole toward the box's edge (kStemShare), and its foot is drawn that
// much longer to reach the join where the letter before hangs (`join`)
// still: near the join's height (kFootHeight) the ink right of the stem
// above, or right of the join where the face joins under its stem (end
// alef), stretches out to where it ended. Moving the stem's top alone,
// with the ink below it stretched back to the join, leant the alef over
// a round belly, read as lam or as the bowl of heh (ما as مل, صبا as صبہ).
void reachBoxStart(Drawing &d, Point join)
{
    const Box ink = boxOf(d.outline);  // y grows downwards
    const double foot = kFootHeight * kAlefHeight;
    const double end = std::max(ink.right, join.x);
    const double from = std::min(join.x, rightmostInk(d.outline, ink.bottom, join.y - 2 * foot));
    if (ink.empty || ink.left <= 0 || ink.left >= join.x || !(from < end))
        return;
    const double shift = kStemShare * ink.left;
    for (Contour &c : d.outline)
        for (Point &p : c) {
            const double moved = p.x - shift;
            if (p.x <= from) {
                p.x = moved;
                continue;
            }
            const double stretched = end - (end - p.x) * (end - from + shift) / (end - from);
            const double t = std::clamp((p.y - (join.y - 2 * foot)) / foot, 0.0, 1.0);
            p.x = moved + (stretched - moved) * t;
        }
}

// The boxes of the marks a given row puts below its box, `height` high
// (`markBoxes`: the size of the box each anchor puts its mark in).
std::vector<Box> marksBelow(const Row &row, double unit, double height, const std::map<Anchor, Point> &markBoxes)
{
    std::vector<Box> below;
    for (int a = 0; a <= int(Anchor::GafStroke); ++a) {
        if (!anchorIsBelow(Anchor(a)))
            continue;
        const std::optional<Box> mark = markPlaced(row, unit, Anchor(a), markBoxes);
        if (mark && mark->bottom > height)
            below.push_back(*mark);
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
void keepFaceHeight(Drawing &d, const Drawing &face, Point join)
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
// or an alone form taller than wide (`uprightAlone`: its highest ink is
// its head, and a stem raised from it stands up as a crown) as a whole,
// a middle form by a stem under the mark (raiseStem), any other end or
// alone form by its ink nearest the mark, until it comes within
// kMarkHeld (raiseTipToward: a stem raised under the mark beside alone
// beh's up-turned tip drew the tip as tall as an alef, read as one after
// the beh, آب as آبا); below,
// by at most kMaxDropStretch, the least that brings some ink within
// kMarkHeld of every such mark it can reach. A start form dotted below
// reaches down with its lower tip instead (reachDownWithTip).
// `markBoxes`: the size of the box each anchor puts its mark in;
// `comingDown`: the marks above that come down to the letter instead
// (standGivenStartMarksOverTheirLetter).
void reachTowardMarks(Drawing &d, const Row &row, double unit, Point join, int form, bool uprightAlone,
                      const std::map<Anchor, Point> &markBoxes, const std::set<Anchor> &comingDown)
{
    const bool startForm = form == kStart;
    const double nearness = kMarkNearness * kAlefHeight;
    const double markSize = kMarkHeight * kAlefHeight;
    std::optional<double> wantedTop;  // y grows downwards in a drawing
    std::optional<Point> nearestAbove;  // the top left corner of the mark above nearest the box
    const std::vector<Box> below = marksBelow(row, unit, d.height, markBoxes);
    if (startForm && !below.empty()) {
        std::vector<Box> above;
        for (int a = 0; a <= int(Anchor::GafStroke); ++a)
            if (const auto m = markPlaced(row, unit, Anchor(a), markBoxes);
                m && !anchorIsBelow(Anchor(a)) && !comingDown.count(Anchor(a)))
                above.push_back(*m);
        raiseHeadToMarks(d, join, above);
        reachDownWithTip(d, below);
        return;
    }
    for (int a = 0; a <= int(Anchor::GafStroke); ++a) {
        const int field = anchorField(Anchor(a));
        if (!row.stores(field + 1))
            continue;
        const Point mark{row.number(field) * unit, row.number(field + 1) * unit};
        if (!anchorIsBelow(Anchor(a)) && mark.y < 0 && !comingDown.count(Anchor(a))) {
            // An upright alone form, drawn taller as a whole, comes as
            // near as the mark's own height asks.
            const std::optional<Box> placed = markPlaced(row, unit, Anchor(a), markBoxes);
            const double size = uprightAlone && placed ? placed->height() : markSize;
            wantedTop = std::max(wantedTop.value_or(mark.y), mark.y + size + nearness);
            if (!nearestAbove || mark.y > nearestAbove->y)
                nearestAbove = mark;
        }
    }
    const Box ink = boxOf(d.outline);
    if (ink.empty)
        return;
    const double joinY = join.y;
    auto stretched = [&](double up, double down) { return stretchedFromJoin(d.outline, joinY, up, down); };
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
    if (form == kMiddle && up > 1) {
        raiseStem(d.outline, *nearestAbove, markSize, joinY, *wantedTop);
        up = 1;
    }
    if (form != kMiddle && !startForm && !uprightAlone) {
        // Drawn taller as a whole, such a letter's highest ink (alone
        // beh's right end) would rise beside the mark and leave it apart.
        up = 1;
        for (int a = 0; a <= int(Anchor::GafStroke); ++a)
            if (const auto m = markPlaced(row, unit, Anchor(a), markBoxes);
                m && !anchorIsBelow(Anchor(a)) && m->bottom < 0 && !comingDown.count(Anchor(a)))
                raiseTipToward(d.outline, *m, joinY);
    }
    if (up <= 1 && down <= 1)
        return;
    d.outline = stretched(up, down);
}

} // namespace zenvok::glyphgen
