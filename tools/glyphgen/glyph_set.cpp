#include "glyph_set.h"

#include "glyph_rules.h"
#include "glyph_set_builder.h"
#include "pen10_letters.h"
#include "pen_faces.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace zenvok::glyphgen {

namespace {

// The blank the typesetter leaves between two words typed with one space
// between them (two space widths at scale 1), in value units.
constexpr double kTypedWordBlank = 2 * 1300.0 / 3.0;

} // namespace

void GlyphSetBuilder::count(const std::string &convention, bool departs)
{
    int &n = m_set.departures[convention];
    if (departs)
        ++n;
}

PenContext &GlyphSetBuilder::pen(int index)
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
        // The face's space as it stands between two words that nothing
        // tucks under: a Graphite face narrows it where the words' ink
        // leaves room, and gives a space on its own less still.
        const double blank = index == kPen10 ? pen10PieceBlank() : kTypedWordBlank;
        for (const ShapedGlyph &g : p.face->shape(U"\u0627 \u0627"))
            if (g.cluster == 1)
                p.faceSpace = g.advance;
        p.typedBlank = blank / p.scale;
    }
    return p;
}

// Stores a sign or ornament drawn whole: its ink fills the W by H box,
// held by its centre.
void GlyphSetBuilder::storeCentred(Row row, const Shape &shape, const Box &ink, long W, long H, double unit)
{
    Drawing d = toDrawing(shape.outline, ink.left, ink.top, ink.width(), ink.height(), double(W) * unit,
                          double(H) * unit);
    d.reference = Point{d.width / 2, d.height / 2};
    store(std::move(row), std::move(d));
}

void GlyphSetBuilder::store(Row row, Drawing drawing)
{
    m_set.drawings[row.glyph] = std::move(drawing);
    m_set.rows[row.glyph] = std::move(row);
}

// The row a group of equal rows takes: a given one, otherwise the row of
// its smallest drawing that is not an ornament: a mark grouped with an
// ornament or with a larger mark keeps a mark's size, and the others are
// fitted to it.
const Row *GlyphSetBuilder::groupSource(const std::vector<int> &group, const std::map<int, Row> &fixed) const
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
Pen10MarkBox GlyphSetBuilder::pen10MarkSize(GlyphId mark) const
{
    const Row *row = m_set.rows.count(mark) ? &m_set.rows.at(mark) : nullptr;
    for (const std::vector<int> &group : m_inputs.identical)
        if (std::find(group.begin(), group.end(), mark) != group.end())
            if (const Row *source = groupSource(group, m_inputs.fixedRows))
                row = source;
    if (m_inputs.fixedRows.count(mark))
        row = &m_inputs.fixedRows.at(mark);
    if (row == nullptr)
        return {};
    Pen10MarkBox box{row->number(0) * row->factor, row->number(1) * row->factor, 0, 0};
    const Row *own = m_set.rows.count(mark) ? &m_set.rows.at(mark) : row;
    box.drawnWidth = own->number(0) * own->factor;
    box.drawnHeight = own->number(1) * own->factor;
    return box;
}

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
    GlyphSetBuilder builder(inputs, set);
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
    builder.keepGivenMarksOverStartForms();
    builder.standGivenMaddasOverTheirAlef();
    builder.standGivenStartMarksOverTheirLetter();
    builder.bringGivenMarksToTheirLetters();
    return set;
}

} // namespace zenvok::glyphgen
