#pragma once
// The drawing and metrics row of one pen-10 letter, made from the letter as
// the face draws it in context.
#include "glyph_set.h"
#include "letter_shapes.h"
#include "model/letter.h"
#include "recipe.h"
#include "rows_file.h"

#include <functional>
#include <utility>

namespace zenvok::glyphgen {

// Pen 10's kaf and gaf: the part above this fraction of the letter's height
// is its stroke, drawn as a mark of its own.
constexpr double kPen10KafCut = 0.6;

// How tall pen 10's alone alef stands, in value units: it sets the pen's size.
constexpr double kPen10AlefHeight = 4100;

struct Pen10Letter {
    Row row;
    Drawing drawing;
    Point exit;  // where the next letter attaches, in the drawing's frame
};

// A mark's box (width, height) in value units, as the rows give it.
using Pen10MarkSize = std::function<std::pair<double, double>(GlyphId)>;

// The blank the typesetter leaves between two pieces of a word with pen 10,
// in value units at scale 1: its base gap and one space width. Words stand
// one space width further apart, a little more at large word sizes.
double pen10PieceBlank();

// `shape` is the letter found with the places of the marks its drawing
// carries (pen10MarkUses) and its kaf stroke not yet cut off; `following`
// the ink of the drawings set after it (pen10FollowingDrawings); `scale` is
// value units per font unit and `unit` the value of one coefficient.
// `wordSpace` (font units) is what an end or alone form carries on its
// left besides the face's side bearing; less than zero, what it gives up
// of that bearing.
Pen10Letter pen10Letter(GlyphId glyph, const Recipe &recipe, Shape shape, const std::vector<Outline> &following,
                        double scale, double unit, double wordSpace, const Pen10MarkSize &markSize);

// The plain drawings that the kashida pair toggle swaps for `glyph` when it
// is a lengthened drawing; none otherwise.
std::vector<GlyphId> pen10PlainsOf(GlyphId glyph);

// A pen-10 letter's ink as drawn: kaf and gaf without their stroke.
Outline pen10DrawnInk(const Recipe &recipe, const Shape &shape);

// The width of that ink.
double pen10InkWidth(const Recipe &recipe, const Shape &shape);

// A lengthened drawing is at least this much wider than every plain drawing it replaces.
constexpr double kPen10LeastLengthening = 1.25;

// The codes whose marks' places letter() must find for a pen-10 drawing.
std::vector<char32_t> pen10DottedCodes(GlyphId glyph);

} // namespace zenvok::glyphgen
