#include "glyph_set_builder.h"

#include "glyph_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace zenvok::glyphgen {

namespace {

// How near a mark brought to its given letter comes to the letter's ink
// at the least, the step of its moves, and how far it moves at the most
// down and across (all in alef heights; see bringGivenMarksToTheirLetters).
constexpr double kMarkClear = 0.05;
constexpr double kMarkStep = 0.01;
constexpr double kMostMarkDrop = 0.5;
constexpr double kMostMarkShift = 0.3;

// Every drawing of one mark in a pen: the one the typesetter puts and
// those a reader may step it through.
std::set<int> marksOfKind(int penIndex, MarkKind kind)
{
    std::set<int> marks;
    for (const catalogue::CatalogueEntry &e : catalogue::penEntries(penIndex)) {
        const Recipe r = recipeFor(e.pen, e.fileName);
        if (r.kind == Kind::Mark && r.mark == kind)
            marks.insert(e.glyph);
    }
    return marks;
}

Box shifted(Box b, double dx, double dy)
{
    b.left += dx;
    b.right += dx;
    b.bottom += dy;
    b.top += dy;
    return b;
}

} // namespace

// A given row may put its madda far to one side of its alef, over the
// letter beside it, where it runs into that letter's dot. The madda's
// drawing stands in its frame so that, placed there, it stands over the
// alef as the face puts it; the frame grows by the blank it leaves, and
// the pen's other rows place the madda that much further back.
void GlyphSetBuilder::standGivenMaddasOverTheirAlef()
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
        // the alef's own ink, so that it stays clear of that letter's dots,
        // and no further towards the word before (right) than the face's
        // reaches past its alef, so that it keeps out of the blank between
        // the words: where the two leave it less room than its width, it is
        // drawn narrower.
        const double left = std::max(drawn.left, drawn.right - (faceInk.right - madda.left) * k);
        const double right = drawn.right + (madda.right - faceInk.right) * k;
        Outline &maddaOutline = m_set.drawings.at(maddaGlyph).outline;
        const Box maddaInk = boxOf(maddaOutline);
        if (!maddaInk.empty && right - left < maddaInk.width()) {
            const double s = std::max(right - left, 0.0) / maddaInk.width();
            mapLinear(maddaOutline, s, maddaInk.left * (1 - s), 1, 0);
        }
        const double dx = std::max(0.0, left - row.number(field) * unit);
        const double dy = std::max(0.0, drawn.bottom - (madda.top - faceInk.top) * k - row.number(field + 1) * unit);
        moveMarkInItsFrame(entry->pen, {maddaGlyph}, {field}, roundCoefficient(dx / unit), roundCoefficient(dy / unit),
                           unit);
    }
}

// A given mark frame may be larger than the face's mark: the mark's
// drawing fills it, centred. A letter's row places the frame by its top
// left corner where the face puts its mark's: the mark then stands right
// of the face's place by half the frame's excess. Over a start form that
// may put the mark's middle past the right of the letter's ink, in the
// blank before the word, where a dot reads as a full stop ("نا", "نظم"
// in pen 1): there the pen's start rows that are ours move the frame
// back, by at most that half, until the mark's middle stands over the
// ink. Elsewhere the excess stands over the word's own letters.
void GlyphSetBuilder::keepGivenMarksOverStartForms()
{
    for (auto &[penIndex, p] : m_pens) {
        if (penIndex >= kPen10)
            continue;
        for (int a = 0; a <= int(Anchor::GafStroke); ++a) {
            const auto mark = p.markGlyphs.find(markOf(Anchor(a)));
            const auto face = p.markSizes.find(markOf(Anchor(a)));
            if (mark == p.markGlyphs.end() || face == p.markSizes.end() || face->second.empty
                || !m_inputs.fixedRows.count(mark->second))
                continue;
            const double frameWidth = m_inputs.fixedRows.at(mark->second).number(0) * unitOf(penIndex, mark->second);
            const double excess = (frameWidth - face->second.width() * p.scale) / 2;
            const int field = anchorField(Anchor(a));
            for (auto &[glyph, row] : m_set.rows) {
                const catalogue::CatalogueEntry *e = catalogue::findByGlyph(glyph);
                if (e == nullptr || e->pen != penIndex || m_inputs.fixedRows.count(glyph) || !row.stores(field + 1)
                    || !m_set.drawings.count(glyph))
                    continue;
                const Recipe r = recipeFor(e->pen, e->fileName);
                if (r.kind != Kind::Letter || r.form != kStart)
                    continue;
                const double unit = unitOf(penIndex, glyph);
                const double middle = row.number(field) * unit + frameWidth / 2;
                const double back = std::clamp(middle - boxOf(m_set.drawings.at(glyph).outline).right, 0.0, excess);
                row.cells[size_t(field)] = wholeCell(std::lround(row.number(field) - back / unit));
            }
        }
    }
}

// A given start form may place a mark above it far higher than the
// face's strokes reach: start sheen's dots up to an alef and more over
// its seen. Drawn taller or lifted to meet the dots, the seen reads as
// another letter. The dots come down to the letter instead: the mark's
// drawing stands in its frame so that, placed where the row puts the
// frame, it stands over the letter as drawn where the face puts it, as
// far from its ink as the face sets it (kMarkReach at most).
void GlyphSetBuilder::standGivenStartMarksOverTheirLetter()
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
                moveMarkInItsFrame(entry->pen, marks, {field}, roundCoefficient(dx / unit),
                                   roundCoefficient(dy / unit), unit);
        }
    }
}

// A given row may put a mark far from its letter's ink where a drawing
// grown to meet it reads as another letter: pen 1's middle beh, one level
// tooth for noon, teh and theh, sets theh's dots 0.6 alef over the tooth
// that holds noon's dot (drawn 0.9 alef tall, the tooth reads as lam). The
// mark's drawing is ours: it stands in its frame so that, placed where
// each of the pen's given rows puts it, it comes within kMarkHeld of that
// letter's ink and no nearer than kMarkClear (nor nearer than it stood):
// the least move, down and to the right in steps of kMarkStep, that does.
// A mark no such move brings near every letter (two dots, which stand
// over teh and also under yeh) keeps its place.
void GlyphSetBuilder::bringGivenMarksToTheirLetters()
{
    const double held = kMarkHeld * kAlefHeight, clear = kMarkClear * kAlefHeight;
    for (auto &[penIndex, p] : m_pens) {
        if (penIndex >= kPen10)
            continue;
        for (const auto &[kind, markGlyph] : p.markGlyphs) {
            const std::set<int> marks = marksOfKind(penIndex, kind);
            if (!movable(marks))
                continue;
            // Each place a given row puts the mark: its letter's ink, the
            // mark's ink there, and how near the two stand now.
            struct Place {
                const Outline *letter;
                Box mark;
                double near;
            };
            std::vector<Place> places;
            std::vector<int> fields;
            const Box ink = boxOf(m_set.drawings.at(markGlyph).outline);
            for (int a = 0; a <= int(Anchor::GafStroke); ++a) {
                if (markOf(Anchor(a)) != kind)
                    continue;
                const int field = anchorField(Anchor(a));
                fields.push_back(field);
                for (const auto &[glyph, row] : m_inputs.fixedRows) {
                    const catalogue::CatalogueEntry *e = catalogue::findByGlyph(glyph);
                    if (e == nullptr || e->pen != penIndex || !row.stores(field + 1) || !m_set.drawings.count(glyph))
                        continue;
                    const double unit = unitOf(penIndex, glyph);
                    Place place{&m_set.drawings.at(glyph).outline,
                                shifted(ink, row.number(field) * unit, row.number(field + 1) * unit), 0};
                    place.near = distanceToInk(*place.letter, place.mark);
                    places.push_back(place);
                }
            }
            if (std::none_of(places.begin(), places.end(), [&](const Place &q) { return q.near > held; }))
                continue;
            auto fits = [&](double dx, double dy) {
                return std::all_of(places.begin(), places.end(), [&](const Place &q) {
                    const double d = distanceToInk(*q.letter, shifted(q.mark, dx, dy));
                    return d <= held && d >= std::min(clear, q.near);
                });
            };
            const double step = kMarkStep * kAlefHeight;
            std::optional<Point> best;
            for (double dy = 0; dy <= kMostMarkDrop * kAlefHeight; dy += step)
                for (double dx = 0; dx <= kMostMarkShift * kAlefHeight; dx += step)
                    if ((!best || std::hypot(dx, dy) < std::hypot(best->x, best->y)) && fits(dx, dy))
                        best = Point{dx, dy};
            if (!best)
                continue;
            const double unit = unitOf(penIndex, markGlyph);
            moveMarkInItsFrame(penIndex, marks, fields, roundCoefficient(best->x / unit),
                               roundCoefficient(best->y / unit), unit);
        }
    }
}

// The marks above a given start form that come down to it rather than
// it growing up to them (standGivenStartMarksOverTheirLetter).
std::set<Anchor> GlyphSetBuilder::marksComingDown(int glyph) const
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

// Whether the rows of these marks, and of the rows grouped with them as
// equal, are ours to change.
bool GlyphSetBuilder::movable(const std::set<int> &marks) const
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

// Moves the drawings of `marks` (one mark of a pen) down and to the right
// by (blankX, blankY) coefficients of `unit` in their frames, which grow
// by that blank, as do the rows grouped with them as equal (their
// drawings keep their place). The pen's other rows place the mark that
// much further up and back at each of `fields`, so that it stands where it
// stood on every other letter.
void GlyphSetBuilder::moveMarkInItsFrame(int penIndex, const std::set<int> &marks, const std::vector<int> &fields,
                                         long blankX, long blankY, double unit)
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
        if (o == nullptr || o->pen != penIndex || m_inputs.fixedRows.count(other))
            continue;
        const double u = unitOf(o->pen, other);
        for (const int field : fields) {
            if (!otherRow.stores(field + 1))
                continue;
            otherRow.cells[size_t(field)] = wholeCell(std::lround(otherRow.number(field) - dx / u));
            otherRow.cells[size_t(field) + 1] = wholeCell(std::lround(otherRow.number(field + 1) - dy / u));
        }
    }
}

} // namespace zenvok::glyphgen
