#include "letter_shapes.h"

#include "glyph_rules.h"
#include "lengthening.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

namespace zenvok::glyphgen {

namespace {

constexpr char32_t kTatweel = 0x0640;

// The most a dot (or a pair of dots drawn as one) measures each way, in ems.
constexpr double kDotSize = 0.25;

// The stroke of keheh: the part of the letter above this fraction of its height.
constexpr double kStrokeCut = 0.6;

// Two drawings whose sizes and joins differ by less than this share of the
// em give one metrics row: the later one is no new variant.
constexpr double kSameRow = 0.005;

// A letter whose ink reaches this share of the em past its pen position
// may draw its connecting stroke there.
constexpr double kStrokePast = 0.05;
// A join this share of the em below where the letters before hang is
// measured on another part of the letter...
constexpr double kOtherPart = 0.15;
// ... unless where they hang lies within this share of the em of the ink
// that crosses the pen position: the same stroke, measured elsewhere on it.
constexpr double kOnStroke = 0.03;

const std::map<std::string, char32_t> &neighbourLetters()
{
    static const std::map<std::string, char32_t> letters{
        {"alef", U'\u0627'}, {"be", U'\u066E'}, {"dal", U'\u062F'}, {"fe", U'\u06A1'}, {"h", U'\u0647'},
        {"he", U'\u062D'},   {"mim", U'\u0645'}, {"noon", U'\u06BA'}, {"re", U'\u0631'}, {"sad", U'\u0635'},
        {"sin", U'\u0633'},  {"waw", U'\u0648'}, {"ya", U'\u0649'},  {"kaf", U'\u06A9'}, {"lam", U'\u0644'},
        {"ain", U'\u0639'},  {"ta", U'\u0637'},  {"ghaf", U'\u066F'}, {"gaf", U'\u06AF'},
    };
    return letters;
}

// Letters tried after and before a letter to reach the font's contextual forms.
const std::u32string kAfter = U"\u062F\u066E\u0627\u0631\u0645\u062D\u0633\u0647\u0639\u0635\u0637\u06A9\u0644\u0648\u0649\u06A1\u06D2";
const std::u32string kBefore = U"\u066E\u062D\u0633\u0639\u0644\u0645\u06A9\u06A1\u0635\u0637\u0647";
// A middle tooth before a final dal: the letters most often after a word's
// first stand there (beh, noon, yeh, seen's teeth).
const std::u32string kToothBeforeDal = U"\u066E\u062F";
// A start form whose head's lowest ink stands less than this share of the
// em over its left join sits on it, as low as the tooth after it ...
constexpr double kHeadOnJoin = 0.06;
// ... where the face's form before a tooth may lift it by more than this.
constexpr double kHeadAboveTooth = 0.1;
// A first or middle letter is drawn as long as the longest dotted letter
// its row serves where the face draws that one longer by at least
// kDottedLongerLeast and at most kDottedLongerMost of an alef: less, and
// the dots fit within the dotless letter's bearings (Noto Sans); more, and
// the dotless letter and the one with a single dot would stand too long
// beside the face's.
constexpr double kDottedLongerLeast = 0.05;
constexpr double kDottedLongerMost = 0.11;
// The places of dots, whose letters are drawn without them.
constexpr Anchor kDotAnchors[] = {Anchor::DotAbove,     Anchor::DotBelow,       Anchor::TwoDotsAbove,
                                  Anchor::TwoDotsBelow, Anchor::ThreeDotsAbove, Anchor::ThreeDotsBelow};
const std::vector<std::vector<std::string>> kFeatures{
    {}, {"salt"}, {"ss01"}, {"ss02"}, {"ss03"}, {"ss04"}, {"ss05"}, {"swsh"},
};

// The dotted letter whose dots show where a mark sits on a letter group.
char32_t dottedLetter(const std::string &group, int form, Anchor anchor)
{
    const bool joinsLeft = form == kStart || form == kMiddle;
    struct Row { const char *group; Anchor anchor; char32_t letter; };
    static const Row rows[] = {
        {"alef", Anchor::Madda, U'\u0622'}, {"be", Anchor::DotBelow, U'\u0628'},
        {"be", Anchor::TwoDotsAbove, U'\u062A'}, {"be", Anchor::ThreeDotsAbove, U'\u062B'},
        {"be", Anchor::ThreeDotsBelow, U'\u067E'}, {"he", Anchor::DotAbove, U'\u062E'},
        {"he", Anchor::DotBelow, U'\u062C'}, {"he", Anchor::ThreeDotsBelow, U'\u0686'},
        {"ain", Anchor::DotAbove, U'\u063A'}, {"fe", Anchor::DotAbove, U'\u0641'},
        {"fe", Anchor::TwoDotsAbove, U'\u0642'}, {"ghaf", Anchor::TwoDotsAbove, U'\u0642'},
        {"sad", Anchor::DotAbove, U'\u0636'}, {"ta", Anchor::DotAbove, U'\u0638'},
        {"sin", Anchor::ThreeDotsAbove, U'\u0634'}, {"kaf", Anchor::GafStroke, U'\u06AF'},
        {"noon", Anchor::DotAbove, U'\u0646'}, {"dal", Anchor::DotAbove, U'\u0630'},
        {"re", Anchor::DotAbove, U'\u0632'}, {"re", Anchor::ThreeDotsAbove, U'\u0698'},
    };
    if (group == "be" && joinsLeft && anchor == Anchor::DotAbove)
        return U'\u0646';
    if (group == "be" && joinsLeft && anchor == Anchor::TwoDotsBelow)
        return U'\u06CC';
    for (const Row &row : rows)
        if (group == row.group && anchor == row.anchor)
            return row.letter;
    return 0;
}

// A face may set two letters side by side without a cursive join (lam and
// alef of lam-alef): one stops short of the boundary between them and the
// other reaches over it to touch it. Both letters then take the same join,
// where their inks first meet from the boundary on, so that the typesetter
// sets the pair as the face does and the short letter's box holds only its ink.
std::optional<Point> sideBySideJoin(const FontFace &face, const Outline &outline, const Outline &neighbour, double x,
                                    double inward)
{
    const double step = 0.005 * face.unitsPerEm();
    const bool ownShort = inkIntervalsAt(outline, x + 2 * inward * step).empty();
    const bool otherShort = inkIntervalsAt(neighbour, x - 2 * inward * step).empty();
    if (ownShort == otherShort)
        return std::nullopt;
    const Box shortInk = boxOf(ownShort ? outline : neighbour);
    if (shortInk.empty)
        return std::nullopt;
    // The short letter lies on the side of the boundary that `side` points to.
    const double side = ownShort ? inward : -inward;
    for (double at = x; side < 0 ? at >= shortInk.left : at <= shortInk.right; at += side * step)
        for (const auto &[ownLow, ownHigh] : inkIntervalsAt(outline, at))
            for (const auto &[otherLow, otherHigh] : inkIntervalsAt(neighbour, at))
                if (std::min(ownHigh, otherHigh) > std::max(ownLow, otherLow))
                    return Point{at, (std::max(ownLow, otherLow) + std::min(ownHigh, otherHigh)) / 2};
    return std::nullopt;
}

// The join point on a boundary x: the cursive anchor when the font has one,
// otherwise the middle of the stroke that crosses the boundary and goes on
// into the neighbour's ink.
Point joinAt(const FontFace &face, const std::vector<ShapedGlyph> &glyphs, const Outline &outline,
             const Outline &neighbour, double x, bool entry, double inward)
{
    for (const ShapedGlyph &g : glyphs) {
        const CursiveAnchors &anchors = face.cursive(g.gid);
        for (const Point &a : entry ? anchors.entries : anchors.exits)
            if (std::abs(g.x + a.x - x) <= 2)
                return Point{x, g.y + a.y};
    }
    if (const std::optional<Point> side = sideBySideJoin(face, outline, neighbour, x, inward))
        return *side;
    for (double step : {0.01, 0.03, 0.06, 0.1}) {
        const double d = step * face.unitsPerEm();
        const auto own = inkIntervalsAt(outline, x + inward * d);
        if (own.empty())
            continue;
        const auto other = inkIntervalsAt(neighbour, x - inward * d);
        // The lowest stroke that goes on into the neighbour; the lowest of all
        // when none does.
        const std::pair<double, double> *best = &own.front();
        for (const auto &o : own) {
            const bool continues = std::any_of(other.begin(), other.end(), [&](const auto &n) {
                return std::min(o.second, n.second) > std::max(o.first, n.first);
            });
            if (continues) {
                best = &o;
                break;
            }
        }
        return Point{x, (best->first + best->second) / 2};
    }
    const Box box = boxOf(outline);
    return Point{x, box.empty ? 0 : box.bottom};
}

// Whether a contour is no bigger than `dot` each way.
bool withinDot(const Contour &c, double dot)
{
    const Box b = boxOf(c);
    return b.width() <= dot && b.height() <= dot;
}

// A letter without its dots: the contours that turn the same way as its
// largest one and are much smaller than it (holes turn the other way), or
// no bigger than `dot` each way and wholly above or below it: Noto Kufi
// draws its dots large beside a thin stroke (each a fifth of first yeh's).
Outline withoutDots(const Outline &outline, double dot)
{
    const Contour *largest = nullptr;
    for (const Contour &c : outline)
        if (!largest || std::abs(signedArea(c)) > std::abs(signedArea(*largest)))
            largest = &c;
    if (!largest)
        return {};
    const double area = signedArea(*largest);
    const Box body = boxOf(*largest);
    Outline kept;
    for (const Contour &c : outline) {
        const double a = signedArea(c);
        const Box b = boxOf(c);
        const bool apart = withinDot(c, dot) && (b.bottom >= body.top || b.top <= body.bottom);
        if ((a > 0) == (area > 0) && (std::abs(a) < 0.08 * std::abs(area) || apart))
            continue;
        kept.push_back(c);
    }
    return kept;
}

// The dotted letter that stands in for a dotless one a font cannot join.
char32_t dottedStandIn(char32_t dotless)
{
    switch (dotless) {
    case U'\u066E': return U'\u0628';
    case U'\u06A1': return U'\u0641';
    case U'\u066F': return U'\u0642';
    case U'\u06BA': return U'\u0646';
    default: return 0;
    }
}

// The madda of an alef drawn in one glyph with it: every contour but the
// alef's stem, the tallest one.
Outline withoutTallest(const Outline &outline)
{
    size_t tallest = 0;
    for (size_t i = 1; i < outline.size(); ++i)
        if (boxOf(outline[i]).height() > boxOf(outline[tallest]).height())
            tallest = i;
    Outline rest;
    for (size_t i = 0; i < outline.size(); ++i)
        if (i != tallest)
            rest.push_back(outline[i]);
    return rest;
}

// Whether two boxes have one size, within `tolerance`.
bool sameSize(const Box &a, const Box &b, double tolerance)
{
    return std::abs(a.width() - b.width()) <= tolerance && std::abs(a.height() - b.height()) <= tolerance;
}

// Whether two letter drawings give one row: boxes of one size joined at the
// same places of them. A face that draws a letter with the same glyph higher
// or lower in another context, or keeps a copy of a glyph under another
// number, gives no second drawing of it.
bool sameRow(const Shape &a, const Shape &b, double tolerance)
{
    const Box ba = boxOf(a.outline), bb = boxOf(b.outline);
    if (a.hasRightJoin != b.hasRightJoin || a.hasLeftJoin != b.hasLeftJoin || !sameSize(ba, bb, tolerance))
        return false;
    auto near = [&](Point p, Point q) {
        return std::abs((p.x - ba.left) - (q.x - bb.left)) <= tolerance
            && std::abs((p.y - ba.bottom) - (q.y - bb.bottom)) <= tolerance;
    };
    return (!a.hasRightJoin || near(a.rightJoin, b.rightJoin)) && (!a.hasLeftJoin || near(a.leftJoin, b.leftJoin));
}

// Adds a drawing to the face's distinct drawings of a mark unless one of
// them has its size: a mark's row holds only its box, so a drawing of the
// same size (the same dots, or the same dots turned over) is no new variant.
void addIfNew(std::vector<Outline> &distinct, Outline drawing, double tolerance)
{
    const Box box = boxOf(drawing);
    if (std::none_of(distinct.begin(), distinct.end(),
                     [&](const Outline &o) { return sameSize(boxOf(o), box, tolerance); }))
        distinct.push_back(std::move(drawing));
}

// The kashidas drawn with a letter: its own, and for a lengthened yeh two
// more; a letter joined to a lengthened yeh draws one of them, the yeh the
// rest, so it stays apart from the same letter drawn with two kashidas.
int kashidasOf(const Recipe &r)
{
    return r.kashida + (r.lengthened ? (r.group == "ya" ? 2 : 1) : 0);
}

// The contours no bigger than a dot (`dot` each way).
Outline dotContours(const Outline &outline, double dot)
{
    Outline dots;
    std::copy_if(outline.begin(), outline.end(), std::back_inserter(dots),
                 [&](const Contour &c) { return withinDot(c, dot); });
    return dots;
}

// The contours much smaller than the body each way, or no bigger than
// `dot`: a face that draws a dotted letter's body a little unlike the
// dotless one leaves that body among the contours the dots add; the dots
// are the small ones. A dot is a dot however narrow the tooth under it:
// Noto Kufi's middle peh stands its two upper dots each a little wider than
// a third of its tooth, and with them left out the lone lower dot took the
// place of all three, hanging the mark a dot's height too low ("بپزید").
// (Gaf's stroke is no dot: a piece of it may be as small.)
Outline smallContours(const Outline &outline, const Box &body, double dot)
{
    constexpr double kMarkShare = 0.3;
    Outline small;
    for (const Contour &c : outline) {
        const Box b = boxOf(c);
        if ((b.width() <= kMarkShare * body.width() && b.height() <= kMarkShare * body.height())
            || withinDot(c, dot))
            small.push_back(c);
    }
    return small;
}

// The marks of a dotted letter that stand wholly clear of its dotless body,
// all above it or all below: a face may draw two or three dots wider than
// the small tooth under them (Amiri's and Scheherazade's middle teh and
// theh), or its dotted tooth a little apart from the dotless one (Noto's
// middle yeh and peh), and they are still that letter's marks. Empty where
// no such marks are found.
Box clearOfBody(const Outline &marks, const Box &body)
{
    Outline above, below;
    for (const Contour &c : marks) {
        const Box b = boxOf(c);
        if (b.bottom >= body.top)
            above.push_back(c);
        else if (b.top <= body.bottom)
            below.push_back(c);
    }
    if (body.empty || above.empty() == below.empty())
        return Box{};
    return boxOf(above.empty() ? below : above);
}

// How many dots of a drawing of three stand in its half nearest the
// letter: the upper half of dots set under it, the lower of dots over it.
int dotsNearTheLetter(const Outline &dots, bool below)
{
    const Box box = boxOf(dots);
    const double middle = (box.top + box.bottom) / 2;
    return int(std::count_if(dots.begin(), dots.end(), [&](const Contour &c) {
        const Box b = boxOf(c);
        return below ? b.bottom > middle : b.top < middle;
    }));
}

// The three dots a pen sets on every letter that has them are drawn with
// two dots nearest the letter where the face draws them so on any letter:
// one dot nearest it reads as that letter's single dot, the two further
// off as something apart. Noto Sans Arabic draws che's dots two over one
// but peh's one over two; with peh's, a start or middle che read as jeem
// ("جرا" for "چرا"). The drawing of the same size takes the first place,
// where the typesetter finds it; its size, and so the pen's rows, stay.
void putTwoNearTheLetterFirst(std::vector<Outline> &distinct, const std::vector<Outline> &apart, bool below,
                              double tolerance)
{
    if (distinct.empty() || dotsNearTheLetter(distinct.front(), below) >= 2)
        return;
    std::vector<const Outline *> others;
    for (const Outline &o : distinct)
        others.push_back(&o);
    for (const Outline &o : apart)
        others.push_back(&o);
    for (const Outline *o : others)
        if (o->size() == 3 && dotsNearTheLetter(*o, below) == 2
            && sameSize(boxOf(*o), boxOf(distinct.front()), tolerance)) {
            distinct.front() = *o;
            return;
        }
}

} // namespace

LetterShapes::LetterShapes(const FontFace &face, bool naskh, bool entryOnLetterBefore)
    : m_face(face), m_naskh(naskh), m_entryOnLetterBefore(entryOnLetterBefore)
{
    Outline alef;
    for (const ShapedGlyph &g : m_face.shape(U"\u0627"))
        append(alef, m_face.outline(g.gid));
    m_alefHeight = boxOf(alef).height();
}

char32_t bodyLetter(const std::string &group)
{
    if (group == "h1" || group == "h2")
        return U'\u0647';
    auto it = neighbourLetters().find(group);
    if (it == neighbourLetters().end())
        throw std::invalid_argument("unknown letter group " + group);
    return it->second;
}

std::vector<LetterShapes::Context> LetterShapes::contextsFor(const Recipe &r) const
{
    const bool joinsRight = r.form == kEnd || r.form == kMiddle;
    const bool joinsLeft = r.form == kStart || r.form == kMiddle;
    const bool kashidaBefore = r.form == kEnd;
    char32_t body = bodyLetter(r.group);
    if (r.yaBack && r.group == "ya")
        body = U'\u06D2';
    int kashida = kashidasOf(r);
    if (!m_face.hasChar(kTatweel))
        kashida = 0;  // lengthened by stretching instead (letter())
    std::u32string afters;
    std::u32string befores;
    std::u32string fixedAfter;
    if (joinsLeft) {
        if (r.neighbour == "allah")
            fixedAfter = U"\u0644\u0647";
        else if (!r.neighbour.empty())
            fixedAfter = std::u32string(1, r.yaBack && r.neighbour == "ya" ? U'\u06D2' : bodyLetter(r.neighbour));
        afters = fixedAfter.empty() ? kAfter : std::u32string(1, U'*');
    } else {
        afters = U"-";
    }
    if (joinsRight) {
        befores = (r.form == kEnd && !r.neighbour.empty()) ? std::u32string(1, bodyLetter(r.neighbour)) : kBefore;
    } else {
        befores = U"-";
    }
    bool stripDots = false;
    if ((joinsLeft || joinsRight) && dottedStandIn(body) != 0 && !joinsBothWays(body)) {
        body = dottedStandIn(body);
        stripDots = true;
    }
    if (joinsLeft) {
        const char32_t longer = longestDotted(r, body);
        stripDots = stripDots || longer != body;
        body = longer;
    }
    std::vector<Context> result;
    for (const auto &features : kFeatures)
        for (char32_t a : afters)
            for (char32_t b : befores) {
                Context c;
                c.body = body;
                c.stripDots = stripDots;
                c.features = features;
                if (a == U'*')
                    c.after = fixedAfter;
                else if (a != U'-')
                    c.after = std::u32string(1, a);
                if (b != U'-')
                    c.before = std::u32string(1, b);
                c.namedBefore = joinsRight && r.form == kEnd && !r.neighbour.empty();
                c.underHead = r.form == kEnd && r.group == "dal";
                (kashidaBefore ? c.kashidaBefore : c.kashidaAfter) = kashida;
                result.push_back(std::move(c));
            }
    return result;
}

bool LetterShapes::extract(const Context &c, Shape &shape, bool merged) const
{
    std::u32string text = c.text();
    const unsigned first = unsigned(c.before.size());
    const unsigned last = first + unsigned(c.kashidaBefore + c.kashidaAfter);
    const std::vector<ShapedGlyph> glyphs = m_face.shape(text, c.features);
    std::vector<ShapedGlyph> span;
    std::vector<ShapedGlyph> others;
    for (const ShapedGlyph &g : glyphs)
        (g.cluster >= first && g.cluster <= last ? span : others).push_back(g);
    if (span.empty())
        return false;
    // The letter's clusters must not have been merged with a neighbour's.
    std::set<unsigned> clusters;
    for (const ShapedGlyph &g : glyphs) {
        if (g.gid == 0)
            return false;  // a character the font does not draw
        clusters.insert(g.cluster);
    }
    if (!clusters.count(first + unsigned(c.kashidaBefore)))
        return false;
    // A neighbour joined into one glyph with the letter is no context for it.
    if (!merged && ((!c.before.empty() && !clusters.count(first - 1)) || (!c.after.empty() && !clusters.count(last + 1))))
        return false;
    shape = Shape{};
    double left = 1e18, right = -1e18;
    for (const ShapedGlyph &g : span) {
        if (g.mark)
            continue;
        Outline o = m_face.outline(g.gid);
        translate(o, g.x, g.y);
        append(shape.outline, o);
        left = std::min(left, g.penX);
        right = std::max(right, g.penX + g.advance);
    }
    shape.advanceLeft = left;
    shape.advanceRight = right;
    if (c.stripDots)
        shape.outline = withoutDots(shape.outline, kDotSize * m_face.unitsPerEm());
    if (shape.outline.empty())
        return false;
    Outline rightNeighbour, leftNeighbour;
    for (const ShapedGlyph &g : others) {
        if (g.mark)
            continue;
        Outline o = m_face.outline(g.gid);
        translate(o, g.x, g.y);
        append(g.cluster < first ? rightNeighbour : leftNeighbour, o);
    }
    append(shape.neighbours, rightNeighbour);
    append(shape.neighbours, leftNeighbour);
    shape.leftNeighbour = leftNeighbour;
    if (!c.before.empty() || c.kashidaBefore > 0) {
        shape.hasRightJoin = true;
        shape.rightJoin = joinAt(m_face, span, shape.outline, rightNeighbour, right, true, -1);
        if (m_entryOnLetterBefore && (c.namedBefore || c.underHead) && c.kashidaBefore == 0) {
            // Made for one letter before it, or standing under the head of
            // a dal that the letter before runs its stroke into: the pair
            // meets where that letter's own ink ends, whatever anchor the
            // glyph carries.
            std::vector<ShapedGlyph> before;
            std::copy_if(others.begin(), others.end(), std::back_inserter(before),
                         [&](const ShapedGlyph &g) { return !g.mark && g.cluster < first; });
            shape.rightJoin.y = joinAt(m_face, before, rightNeighbour, shape.outline, right, false, 1).y;
            if (c.underHead) {
                // ... on this letter's own ink still, so the joined stroke
                // runs into its foot rather than passing under it.
                const double reach = kOnStroke * m_face.unitsPerEm();
                const auto foot = inkIntervalsAt(shape.outline, right - reach);
                if (!foot.empty())
                    shape.rightJoin.y = std::max(shape.rightJoin.y, foot.front().first + reach);
            }
        } else if (m_entryOnLetterBefore) {
            shape.rightJoin.y = hungHeight(c, span, shape.outline, Point{right, shape.rightJoin.y});
        }
    }
    if (!c.after.empty() || c.kashidaAfter > 0) {
        shape.hasLeftJoin = true;
        shape.leftJoin = joinAt(m_face, span, shape.outline, leftNeighbour, left, false, 1);
    }
    return true;
}

// The height of a right join measured where the letter's ink crosses its pen
// position, or where the face hangs the letters before it (entryHeight) when
// the crossing is another part of the letter: the letter draws its stroke
// past the pen position and the crossing lies far below where they hang (the
// bowl of an end yeh under its rising stroke) or far above it (the stem of a
// kaf or gaf, which leans out over the letter before it from its foot),
// off the ink that crosses.
double LetterShapes::hungHeight(const Context &c, const std::vector<ShapedGlyph> &span, const Outline &outline,
                                Point measured) const
{
    const auto own = std::find_if(span.begin(), span.end(), [](const ShapedGlyph &g) { return !g.mark; });
    const double past = kStrokePast * m_face.unitsPerEm();
    if (own == span.end() || boxOf(outline).right <= measured.x + past)
        return measured.y;
    const std::optional<double> entry = entryHeight(c, own->gid);
    if (!entry)
        return measured.y;
    const double hung = own->y + *entry;
    if (std::abs(hung - measured.y) <= kOtherPart * m_face.unitsPerEm())
        return measured.y;
    const double reach = kOnStroke * m_face.unitsPerEm();
    const auto crossing = inkIntervalsAt(outline, measured.x - reach);
    const bool onCrossing = std::any_of(crossing.begin(), crossing.end(), [&](const auto &i) {
        return hung >= i.first - reach && hung <= i.second + reach;
    });
    if (hung > measured.y)
        return onCrossing ? measured.y : hung;
    // Hung below the crossing, the letters before join the stem that comes
    // down to where they hang, when it leans out far over them.
    const bool leansOut = boxOf(outline).right - measured.x > kOtherPart * m_face.unitsPerEm();
    return onCrossing && leansOut ? hung : measured.y;
}

// The letters before a glyph end their strokes where the face hangs it: each
// is measured on its own ink as its own left join is, so the joins of a pair
// meet where the face joins them, whatever the glyph's own stroke does beside
// its pen position. The middle of those heights, over the letters that may
// stand before it, is the glyph's one right join, above its origin.
std::optional<double> LetterShapes::entryHeight(const Context &c, unsigned gid) const
{
    if (const auto it = m_entries.find(gid); it != m_entries.end())
        return it->second;
    std::vector<double> heights;
    for (char32_t before : kBefore) {
        Context t = c;
        t.before = std::u32string(1, before);
        t.kashidaBefore = 0;
        const std::vector<ShapedGlyph> glyphs = m_face.shape(t.text(), t.features);
        const ShapedGlyph *own = nullptr;
        Outline ownInk, beforeInk;
        double right = -1e18;
        for (const ShapedGlyph &g : glyphs) {
            if (g.mark || g.cluster > 1 + unsigned(t.kashidaAfter))
                continue;
            Outline o = m_face.outline(g.gid);
            translate(o, g.x, g.y);
            if (g.cluster == 0) {
                append(beforeInk, o);
                continue;
            }
            if (!own)
                own = &g;
            append(ownInk, o);
            right = std::max(right, g.penX + g.advance);
        }
        if (!own || own->gid != gid || beforeInk.empty())
            continue;
        heights.push_back(joinAt(m_face, glyphs, beforeInk, ownInk, right, false, 1).y - own->y);
    }
    std::optional<double> height;
    if (!heights.empty()) {
        std::nth_element(heights.begin(), heights.begin() + std::ptrdiff_t(heights.size() / 2), heights.end());
        height = heights[heights.size() / 2];
    }
    m_entries[gid] = height;
    return height;
}

std::u32string LetterShapes::Context::text() const
{
    return before + std::u32string(size_t(kashidaBefore), kTatweel) + body + std::u32string(size_t(kashidaAfter), kTatweel)
        + after;
}

// The glyphs, marks left out, the face draws for a letter in a form between
// tatweels; none when it has no tatweel.
std::vector<ShapedGlyph> LetterShapes::formGlyphs(char32_t c, int form) const
{
    if (!m_face.hasChar(kTatweel))
        return {};
    const bool joinsRight = form == kEnd || form == kMiddle;
    const bool joinsLeft = form == kStart || form == kMiddle;
    const std::u32string before = joinsRight ? std::u32string(1, kTatweel) : std::u32string();
    const std::u32string text = before + c + (joinsLeft ? std::u32string(1, kTatweel) : std::u32string());
    std::vector<ShapedGlyph> glyphs;
    for (const ShapedGlyph &g : m_face.shape(text))
        if (g.cluster == before.size() && !g.mark)
            glyphs.push_back(g);
    return glyphs;
}

// The glyph the face draws for a letter in a form between tatweels: its
// form without an alternate for a particular neighbour; 0 when the face has
// no tatweel or draws the letter there in more than one glyph.
unsigned LetterShapes::formGlyph(char32_t c, int form) const
{
    const std::vector<ShapedGlyph> glyphs = formGlyphs(c, form);
    return glyphs.size() == 1 ? glyphs.front().gid : 0;
}

// Whether the face draws the letter of a context with a glyph.
bool LetterShapes::drawsWith(const Context &c, unsigned gid) const
{
    const std::u32string text = c.text();
    const unsigned first = unsigned(c.before.size());
    const unsigned last = first + unsigned(c.kashidaBefore + c.kashidaAfter);
    const std::vector<ShapedGlyph> glyphs = m_face.shape(text, c.features);
    return std::any_of(glyphs.begin(), glyphs.end(), [&](const ShapedGlyph &g) {
        return g.cluster >= first && g.cluster <= last && !g.mark && g.gid == gid;
    });
}

// How far the face advances for a letter in a form between tatweels; 0
// when it has no tatweel.
double LetterShapes::formAdvance(char32_t c, int form) const
{
    double advance = 0;
    for (const ShapedGlyph &g : formGlyphs(c, form))
        advance += g.advance;
    return advance;
}

// The letter drawn for a first or middle letter: the longest of the dotted
// letters its row serves, dots stripped, where the face draws one longer
// than `body` by kDottedLongerLeast to kDottedLongerMost, otherwise `body`.
// A face may draw the letters with two or three dots below longer than the
// dotless one, to hold them (Noto Kufi's first and middle yeh, peh and teh
// against beh and noon); drawn at beh's length, yeh's and peh's dots hung
// wider than the letter, into the blank before the word and among the next
// tooth's dots ("پیدا" showed five dots in one blob).
char32_t LetterShapes::longestDotted(const Recipe &r, char32_t body) const
{
    const double own = formAdvance(body, r.form);
    char32_t longest = body;
    double length = own + kDottedLongerLeast * m_alefHeight;
    for (Anchor a : kDotAnchors) {
        const char32_t dotted = dottedLetter(r.group, r.form, a);
        const double l = dotted != 0 ? formAdvance(dotted, r.form) : 0;
        if (l >= length && l <= own + kDottedLongerMost * m_alefHeight) {
            longest = dotted;
            length = l;
        }
    }
    return longest;
}

// Whether the font gives the letter its own start and end forms.
bool LetterShapes::joinsBothWays(char32_t c) const
{
    auto glyphOf = [&](const std::u32string &text, unsigned cluster) {
        for (const ShapedGlyph &g : m_face.shape(text))
            if (g.cluster == cluster && !g.mark)
                return g.gid;
        return 0u;
    };
    const unsigned alone = glyphOf(std::u32string(1, c), 0);
    return glyphOf(std::u32string(1, c) + U"\u062F", 0) != alone && glyphOf(U"\u0628" + std::u32string(1, c), 1) != alone;
}

Box LetterShapes::markBox(const Context &context, char32_t dotted, const Shape &body, bool overTooth,
                          bool middleTooth) const
{
    Context c = context;
    c.body = dotted;
    std::u32string text = c.text();
    const unsigned first = unsigned(c.before.size());
    const unsigned last = first + unsigned(c.kashidaBefore + c.kashidaAfter);
    Outline marks, letter;
    for (const ShapedGlyph &g : m_face.shape(text, c.features)) {
        if (g.cluster < first || g.cluster > last)
            continue;
        Outline o = m_face.outline(g.gid);
        translate(o, g.x, g.y);
        append(g.mark ? marks : letter, o);
    }
    Box bodyBox = boxOf(body.outline);
    if (marks.empty()) {
        marks = contoursNotIn(letter, body.outline, 3);
    } else {
        // The dotted letter may stand a little apart from the dotless one.
        // One drawn shorter than the body (beh under the longer yeh that
        // stands in for it) keeps its marks by its tooth: a first letter's
        // at its head, a middle one's in the middle.
        const Box dottedBox = boxOf(letter);
        if (!dottedBox.empty && !bodyBox.empty) {
            double dx = bodyBox.left - dottedBox.left;
            if (c.stripDots && dottedBox.width() < bodyBox.width() && !c.after.empty())
                dx = c.before.empty() ? bodyBox.right - dottedBox.right
                                      : (bodyBox.left + bodyBox.right - dottedBox.left - dottedBox.right) / 2;
            translate(marks, dx, bodyBox.top - dottedBox.top);
        }
    }
    const double dot = kDotSize * m_face.unitsPerEm();
    Box box = boxOf(marks);
    if (dotted == U'\u0622' && (box.empty || box.width() * box.height() > 0.6 * bodyBox.width() * bodyBox.height()))
        box = boxOf(withoutTallest(letter));
    if (dotted != U'\u06AF' && !box.empty && !bodyBox.empty
        && box.width() * box.height() > 0.6 * bodyBox.width() * bodyBox.height())
        box = boxOf(smallContours(marks, bodyBox, middleTooth ? dot : 0));
    // Dots hanging under a tooth may take more room than the tooth itself:
    // contours each no bigger than a dot are dots whatever the body's size,
    // and so is a pair of dots a face draws as one contour (Noto Nastaliq's
    // two dots below): two dots wide, one high. The face stands them clear
    // of the dots of the tooth beside it (pe's three dots and yeh's two in
    // "pir"). Above the body no neighbour's dots meet them.
    const bool dotsOnly = dotted != U'\u06AF' && !marks.empty()
        && std::all_of(marks.begin(), marks.end(), [&](const Contour &k) {
               const Box b = boxOf(k);
               return b.width() <= 2 * dot && b.height() <= dot;
           });
    const bool hanging = dotsOnly && !bodyBox.empty && boxOf(marks).top < (bodyBox.top + bodyBox.bottom) / 2;
    if (hanging)
        box = boxOf(marks);
    if (box.empty || bodyBox.empty
        || (!hanging && box.width() * box.height() > 0.6 * bodyBox.width() * bodyBox.height()))
        return overTooth ? clearOfBody(marks, bodyBox) : Box{};
    return box;
}

namespace {

// How high a start form's head stands over its left join: the lowest ink of
// the right third of its drawing, above the join.
double headLift(const Shape &shape)
{
    const Box ink = boxOf(shape.outline);
    if (ink.empty || !shape.hasLeftJoin)
        return 0;
    double lowest = 1e18;
    const double step = ink.width() / 24;
    for (double x = ink.right - ink.width() / 3; x <= ink.right; x += step)
        for (const auto &[low, high] : inkIntervalsAt(shape.outline, x))
            lowest = std::min(lowest, low);
    return lowest < 1e17 ? lowest - shape.leftJoin.y : 0;
}

} // namespace

const std::vector<LetterShapes::Candidate> &LetterShapes::candidates(const Recipe &r, size_t wanted)
{
    const std::string key = r.group + "/" + std::to_string(r.form) + "/" + r.neighbour + "/"
        + std::to_string(r.kashida) + (r.yaBack ? "/back" : "") + (r.lengthened ? "/long" : "");
    std::vector<Candidate> &found = m_found[key];
    size_t &tried = m_tried[key];
    if (found.size() >= wanted)
        return found;
    const std::vector<Context> contexts = contextsFor(r);
    const double tolerance = kSameRow * m_face.unitsPerEm();
    // The plain drawing of a letter is the form the face draws beside most
    // neighbours, not one it keeps for a particular pair (Amiri's beh after
    // beh, without a tooth of its own): a Naskh face's own form comes first.
    const bool plain = m_naskh && tried == 0 && r.neighbour.empty() && r.kashida == 0 && !r.lengthened;
    const unsigned own = plain && !contexts.empty() ? formGlyph(contexts.front().body, r.form) : 0;
    std::optional<size_t> ownAt;
    // A Nastaliq face draws a start form for the letter after it. Its form
    // before dal (the first context) may sit its head on the join, where
    // before a tooth the face stands the head on a stroke that comes down to
    // the tooth, above the teeth (mim in "من", "مثل"): one drawing for every
    // context, the low one stood mim's head as a block beside the teeth,
    // near the end of the word before. Such a letter's plain drawing is
    // its form before a tooth; its further forms follow.
    if (found.empty() && tried == 0 && !m_naskh && r.pen != kPen10 && r.form == kStart && r.neighbour.empty()
        && r.kashida == 0 && !r.lengthened && !contexts.empty()) {
        Context toothContext = contexts.front();
        toothContext.after = kToothBeforeDal;
        toothContext.features.clear();
        Shape tooth, plainForm;
        if (extract(toothContext, tooth, false) && extract(contexts.front(), plainForm, false)
            && headLift(plainForm) < kHeadOnJoin * m_face.unitsPerEm()
            && headLift(tooth) - headLift(plainForm) > kHeadAboveTooth * m_face.unitsPerEm())
            found.push_back(Candidate{toothContext, std::move(tooth)});
    }
    while ((found.size() < wanted || (own != 0 && !ownAt)) && tried < contexts.size()) {
        const Context &c = contexts[tried++];
        Shape shape;
        if (!extract(c, shape, false))
            continue;
        const bool known = std::any_of(found.begin(), found.end(), [&](const Candidate &other) {
            return sameRow(other.shape, shape, tolerance);
        });
        if (known)
            continue;
        found.push_back(Candidate{c, std::move(shape)});
        if (own != 0 && !ownAt && drawsWith(c, own))
            ownAt = found.size() - 1;
    }
    if (ownAt)
        std::rotate(found.begin(), found.begin() + long(*ownAt), found.begin() + long(*ownAt) + 1);
    // Every context joins the letter into one glyph with its neighbour (lam
    // before the word Allah): take the joined glyph.
    for (size_t i = 0; found.empty() && i < contexts.size(); ++i) {
        Shape shape;
        if (extract(contexts[i], shape, true))
            found.push_back(Candidate{contexts[i], std::move(shape)});
    }
    return found;
}

Shape LetterShapes::letter(const Recipe &recipe, const std::vector<Anchor> &anchors,
                           const std::vector<char32_t> &dotted, const std::vector<std::u32string> &followers)
{
    // The two series of middle heh take the face's drawings in turn, so that
    // neither repeats the other: h1 the first, third ..., h2 the second, fourth ...
    const bool series = recipe.group == "h1" || recipe.group == "h2";
    size_t index = series ? 2 * size_t(recipe.variant) + (recipe.group == "h2" ? 1 : 0) : size_t(recipe.variant);
    // Where the face draws fewer forms than the ring holds up to the
    // drawing set by default, the made-up ones count their lengthening from
    // that drawing, so that it stands at the face's size; those before it
    // in the ring come after the last.
    const size_t start = size_t(std::max(0, recipe.ringStart));
    if (!series && start > 0) {
        const size_t drawn = candidates(recipe, start + 1).size();
        if (drawn > 0 && drawn <= start) {
            const size_t shift = start - start % drawn;
            const size_t past = size_t(std::max(recipe.ringSize, recipe.variant + 1)) - shift;
            index = index >= shift ? index - shift : index + (past + drawn - 1) / drawn * drawn;
        }
    }
    const size_t wanted = index + 1;
    const std::vector<Candidate> &found = candidates(recipe, wanted);
    if (found.empty())
        throw std::runtime_error("the font draws no " + recipe.group + " in form " + std::to_string(recipe.form));
    const bool fresh = found.size() >= wanted;
    const Candidate &chosen = fresh ? found[wanted - 1] : found[(wanted - 1) % found.size()];
    Shape shape = chosen.shape;
    for (Anchor anchor : anchors) {
        const char32_t dotted = dottedLetter(recipe.group, recipe.form, anchor);
        // On a Naskh face's middle tooth a dot counts however narrow the
        // tooth (smallContours); a word's first letter keeps its places
        // below as they were, for the blank before the word.
        const bool middleTooth = m_naskh && recipe.form == kMiddle;
        Box box = dotted != 0 ? markBox(chosen.context, dotted, shape, false, middleTooth) : Box{};
        // A Naskh face's dots on a tooth stand where the face stands them,
        // however wide beside the tooth (clearOfBody): centred on the ink
        // instead, they sat on the tooth's tip, where they read as ain's
        // head over a middle tooth ("گفعه" for "گفته") and as two dots
        // over a first one ("تانیه" for "ثانیه"). Over a word's first
        // letter they stand at the face's height but centred across its
        // ink, and under it centred where they were: the face's place
        // there sends dots above out towards the word before, and dots
        // below down among the tails of reh and waw ending it, into a
        // blank already narrower than the face's.
        const bool wordStart = recipe.form == kStart;
        if (box.empty && dotted != 0 && m_naskh && (recipe.form == kMiddle || (wordStart && !anchorIsBelow(anchor)))) {
            box = markBox(chosen.context, dotted, shape, true, middleTooth);
            const Box ink = boxOf(shape.outline);
            if (wordStart && !box.empty && !ink.empty) {
                const double shift = (ink.left + ink.right - box.left - box.right) / 2;
                box.left += shift;
                box.right += shift;
            }
        }
        if (box.empty && anchor == Anchor::GafStroke) {
            // Gaf in one piece: its second stroke stands a little above keheh's.
            const Box whole = boxOf(shape.outline);
            box = boxOf(clipHorizontal(shape.outline, whole.bottom + kStrokeCut * whole.height(), true));
            if (!box.empty) {
                const double lift = 0.35 * box.height();
                box.top += lift;
                box.bottom += lift;
            }
        }
        shape.marks[anchor] = box;
    }
    for (char32_t code : dotted)
        shape.marksOf[code] = markBox(chosen.context, code, shape);
    for (const std::u32string &after : followers) {
        // The follower stands where it joins this letter's own drawing.
        Context c = chosen.context;
        c.after = after;
        Shape other;
        if (!shape.hasLeftJoin || !extract(c, other, false) || !other.hasLeftJoin)
            continue;
        translate(other.leftNeighbour, shape.leftJoin.x - other.leftJoin.x, shape.leftJoin.y - other.leftJoin.y);
        append(shape.neighbours, other.leftNeighbour);
    }
    const int kashida = kashidasOf(recipe);
    const bool noTatweel = kashida > 0 && !m_face.hasChar(kTatweel);
    if (!fresh || noTatweel) {
        // The font has no further forms, or no kashida: lengthen the drawing
        // instead. A round of made-up forms (13%) never adds up to a number
        // of kashidas (30% each), so no form repeats a lengthened one.
        const double factor = (1.0 + 0.13 * double((wanted - 1) / found.size())) * (noTatweel ? 1.0 + 0.3 * kashida : 1.0);
        const Box ink = boxOf(shape.outline);
        const double pivot = shape.hasLeftJoin ? shape.leftJoin.x : ink.left;
        auto stretchX = [&](double x) { return pivot + (x - pivot) * factor; };
        mapLinear(shape.outline, factor, pivot - pivot * factor, 1, 0);
        shape.rightJoin.x = stretchX(shape.rightJoin.x);
        shape.leftJoin.x = stretchX(shape.leftJoin.x);
        for (auto &[code, box] : shape.marksOf)
            moveMiddleAcross(box, stretchX);
        shape.advanceLeft = stretchX(shape.advanceLeft);
        shape.advanceRight = stretchX(shape.advanceRight);
        for (auto &[kind, box] : shape.marks)
            moveMiddleAcross(box, stretchX);
    }
    return shape;
}

Shape LetterShapes::mark(MarkKind kind, int variant)
{
    // Sources of each mark: a dotted letter against its dotless body, in the
    // forms and contexts that the font draws with differently placed marks.
    struct Source { char32_t dotted; char32_t body; };
    std::vector<Source> sources;
    switch (kind) {
    case MarkKind::Dot: sources = {{U'\u0628', U'\u066E'}, {U'\u0646', U'\u06BA'}, {U'\u062E', U'\u062D'}, {U'\u0641', U'\u06A1'}, {U'\u0630', U'\u062F'}, {U'\u0632', U'\u0631'}, {U'\u063A', U'\u0639'}, {U'\u0636', U'\u0635'}}; break;
    case MarkKind::TwoDots: sources = {{U'\u062A', U'\u066E'}, {U'\u0642', U'\u066F'}, {U'\u064A', U'\u0649'}, {U'\u0629', U'\u0647'}}; break;
    case MarkKind::ThreeDotsAbove: sources = {{U'\u062B', U'\u066E'}, {U'\u0634', U'\u0633'}, {U'\u0698', U'\u0631'}}; break;
    case MarkKind::ThreeDotsBelow: sources = {{U'\u067E', U'\u066E'}, {U'\u0686', U'\u062D'}}; break;
    case MarkKind::Madda: sources = {{U'\u0622', U'\u0627'}}; break;
    case MarkKind::GafStroke: case MarkKind::KafStroke: sources = {{U'\u06AF', U'\u06A9'}}; break;
    case MarkKind::Hamza: sources = {{U'\u0621', 0}}; break;
    }
    const std::u32string joiners[] = {U"\u066E", U""};
    std::vector<Outline> distinct;
    Outline fallback;
    std::vector<Outline> apart;  // the dots of dotted letters drawn apart from their bodies
    const double dot = kDotSize * m_face.unitsPerEm();
    for (const Source &s : sources)
        for (const std::u32string &before : joiners) {
            if (s.body == 0 && !before.empty())
                continue;
            Outline marks, letter, body;
            auto collect = [&](char32_t c, Outline &all, Outline *markGlyphs) {
                const std::u32string text = before + std::u32string(1, c);
                for (const ShapedGlyph &g : m_face.shape(text)) {
                    if (g.cluster != before.size())
                        continue;
                    Outline o = m_face.outline(g.gid);
                    translate(o, g.x, g.y);
                    append(markGlyphs && g.mark ? *markGlyphs : all, o);
                }
            };
            if (s.body == 0) {
                collect(s.dotted, marks, nullptr);
            } else {
                collect(s.dotted, letter, &marks);
                if (marks.empty()) {
                    collect(s.body, body, nullptr);
                    marks = contoursNotIn(letter, body, 3);
                    const Box found = boxOf(marks), whole = boxOf(letter);
                    if (kind == MarkKind::Madda && letter.size() > 1
                        && (found.empty || found.width() * found.height() > 0.6 * whole.width() * whole.height()))
                        marks = withoutTallest(letter);
                }
            }
            if (marks.empty())
                continue;
            const Box box = boxOf(marks);
            const Box whole = boxOf(letter);
            if (!whole.empty && box.width() * box.height() > 0.6 * whole.width() * whole.height()) {
                if (fallback.empty())
                    fallback = marks;
                // The dotted letter is drawn apart from its body: no clean
                // mark, but its dots may still show how the face sets them.
                Outline dots = dotContours(marks, dot);
                if (!dots.empty()) {
                    const Box at = boxOf(dots);
                    translate(dots, -at.left, -at.bottom);
                    apart.push_back(std::move(dots));
                }
                continue;
            }

            translate(marks, -box.left, -box.bottom);
            addIfNew(distinct, std::move(marks), kSameRow * m_face.unitsPerEm());
        }
    if (kind == MarkKind::ThreeDotsAbove || kind == MarkKind::ThreeDotsBelow)
        putTwoNearTheLetterFirst(distinct, apart, kind == MarkKind::ThreeDotsBelow, kSameRow * m_face.unitsPerEm());
    if (distinct.empty() && kind == MarkKind::GafStroke) {
        // The font draws gaf in one piece: its second stroke is drawn like
        // the stroke of keheh.
        return strokes(false, variant, kStrokeCut);
    }
    if (distinct.empty() && !fallback.empty()) {
        const Box box = boxOf(fallback);
        translate(fallback, -box.left, -box.bottom);
        distinct.push_back(fallback);
    }
    if (distinct.empty())
        throw std::runtime_error("the font draws no such mark");
    Shape shape;
    const size_t index = size_t(variant) % distinct.size();
    shape.outline = distinct[index];
    const int round = variant / int(distinct.size());
    if (round > 0) {
        // More variants than the font has: tilt and widen the mark a little.
        const Box box = boxOf(shape.outline);
        // Three dots below lean the other way from three dots above: drawn
        // alike turned over, their variants still differ.
        const double lean = kind == MarkKind::ThreeDotsBelow ? -0.18 : 0.18;
        shear(shape.outline, (round % 2 ? lean : -lean) * ((round + 1) / 2), (box.bottom + box.top) / 2);
        mapLinear(shape.outline, 1.0 + 0.06 * round, 0, 1, 0);
    }
    return shape;
}

Shape LetterShapes::strokes(bool gaf, int variant, double cut)
{
    const char32_t letter = gaf ? U'\u06AF' : U'\u06A9';
    const std::u32string contexts[][2] = {{U"", U""}, {U"\u066E", U""}, {U"", U"\u066E"}, {U"\u066E", U"\u066E"},
                                          {U"", U"\u0627"}, {U"\u066E", U"\u0627"}};
    std::vector<Outline> distinct;
    std::set<std::string> seen;
    for (const auto &context : contexts) {
        const std::u32string text = context[0] + std::u32string(1, letter) + context[1];
        Outline outline;
        for (const ShapedGlyph &g : m_face.shape(text)) {
            if (g.cluster != context[0].size() || g.mark)
                continue;
            Outline o = m_face.outline(g.gid);
            translate(o, g.x, g.y);
            append(outline, o);
        }
        const Box box = boxOf(outline);
        if (box.empty)
            continue;
        Outline top = clipHorizontal(outline, box.bottom + cut * box.height(), true);
        const Box topBox = boxOf(top);
        if (topBox.empty)
            continue;
        translate(top, -topBox.left, -topBox.bottom);
        std::string signature;
        for (const Contour &c : top)
            for (const Point &p : c)
                signature += std::to_string(long(std::lround(p.x))) + "," + std::to_string(long(std::lround(p.y))) + ";";
        if (seen.insert(signature).second)
            distinct.push_back(top);
    }
    if (distinct.empty())
        throw std::runtime_error("the font draws no kaf");
    Shape shape;
    shape.outline = distinct[size_t(variant) % distinct.size()];
    const int round = variant / int(distinct.size());
    if (round > 0) {
        const Box box = boxOf(shape.outline);
        shear(shape.outline, (round % 2 ? 0.15 : -0.15) * ((round + 1) / 2), (box.bottom + box.top) / 2);
        mapLinear(shape.outline, 1.0 + 0.06 * round, 0, 1, 0);
    }
    return shape;
}

Shape LetterShapes::character(char32_t c, bool leftToRight)
{
    Shape shape;
    if (!m_face.hasChar(c))
        return shape;
    bool first = true;
    for (const ShapedGlyph &g : m_face.shape(std::u32string(1, c), {}, leftToRight)) {
        Outline o = m_face.outline(g.gid);
        translate(o, g.x, g.y);
        append(shape.outline, o);
        shape.advanceLeft = first ? g.penX : std::min(shape.advanceLeft, g.penX);
        shape.advanceRight = first ? g.penX + g.advance : std::max(shape.advanceRight, g.penX + g.advance);
        first = false;
    }
    return shape;
}

} // namespace zenvok::glyphgen
