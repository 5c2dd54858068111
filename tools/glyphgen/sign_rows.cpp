#include "glyph_set_builder.h"

#include "glyph_rules.h"
#include "pen10_letters.h"
#include "pen10_marks.h"
#include "pen_faces.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zenvok::glyphgen {

namespace {

constexpr double kSymbolHeight = 1600;
// Ornaments whose widths at one height differ by less than this share.
constexpr double kSameProportion = 0.002;

// The height of pen 10's dot in value units (67 coefficients at factor 8).
constexpr double kPen10DotHeight = 536;

// A digit's or punctuation mark's box with the face's side bearings, each
// under half the ink's width: the typesetter sets them box to box, a space
// apart, as words of their own, and without the bearings a one or a zero
// stood as close to the digits beside it as the strokes of one letter ("۱۹۰"
// read as one sign), a comma or colon against the word after it; the cap
// keeps the drawing filling half its box.
Box withSideBearings(const Box &ink, const Shape &shape)
{
    if (shape.advanceRight <= shape.advanceLeft)
        return ink;
    const double most = ink.width() * 0.45;
    Box box = ink;
    box.left -= std::clamp(ink.left - shape.advanceLeft, 0.0, most);
    box.right += std::clamp(shape.advanceRight - ink.right, 0.0, most);
    return box;
}

} // namespace

// Marks, digits, punctuation: a plain box with the fields their kind asks for.
void GlyphSetBuilder::plain(const catalogue::CatalogueEntry &e, const Recipe &r)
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
    // A given row's box stands for the sign with its bearings already.
    const bool bearings = (r.kind == Kind::Digit || r.kind == Kind::Punctuation) && !m_inputs.fixedRows.count(e.glyph);
    const Box frame = bearings ? withSideBearings(ink, shape) : ink;
    const double unit = unitOf(e.pen, e.glyph);
    double scale = p.scale;
    double frameShare = 1;
    if (e.pen == kPen10 && r.kind == Kind::Mark && r.mark != MarkKind::KafStroke && r.mark != MarkKind::GafStroke
        && r.mark != MarkKind::Hamza) {
        // Pen 10 places its dots a number of mark heights from the letter:
        // its dots are drawn at the size that placement is made for, on a
        // box shorter than they are (kPen10MarkFrameShare).
        const Box dot = boxOf(p.shapes->mark(MarkKind::Dot, 0).outline);
        scale = kPen10DotHeight / dot.height();
        frameShare = kPen10MarkFrameShare;
    }
    const long W = std::max(1L, roundCoefficient(frame.width() * scale / unit));
    const long H = std::max(1L, roundCoefficient(ink.height() * scale * frameShare / unit));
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
    Box drawn = frame;
    if (pen10 && r.kind == Kind::Mark && (r.mark == MarkKind::KafStroke || r.mark == MarkKind::GafStroke)) {
        const double lead = pen10StrokeLead(r.variant) * kPen10AlefHeight / p.scale;
        drawn.left += lead;
        drawn.right += lead;
    }
    // The box takes the middle of the mark's height.
    const double outside = drawn.height() * (1 - frameShare) / 2;
    drawn.top -= outside;
    drawn.bottom += outside;
    storeCentred(std::move(row), shape, drawn, W, H, unit);
}

void GlyphSetBuilder::ornament(const catalogue::CatalogueEntry &e, const Recipe &r)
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
Shape GlyphSetBuilder::ornamentShape(int index)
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

} // namespace zenvok::glyphgen
