#pragma once
// Pen 10's typesetter puts a letter's dots, madda, hamza and kaf stroke by a
// rule of its own from the letter's box and the mark's size. These find the
// marks the typesetter hangs on a drawing, and the box, around the drawing's
// ink, that brings each of them where the face puts it.
#include "outline.h"
#include "typeset/pen10_tables.h"

#include <optional>
#include <string>
#include <vector>

namespace zenvok::glyphgen {

// Pen 10's rules stand a dot, two or three dots or a madda a number of
// mark heights from its letter, counted from the mark's box. On a box as
// tall as the drawn dot they stand farther from their letters than the face
// sets them (over a middle noon four heights above the letter's top, under a
// middle beh two below its bottom: 0.78 alef apart, where the face has
// 0.55), and a drawing that serves letters dotted above and below cannot
// keep both near. The box is this share of the drawn mark's height, the mark
// centred on it, its ink reaching past the box's top and bottom edges.
constexpr double kPen10MarkFrameShare = 0.7;

// The kaf or gaf that a stroke drawing is cut from, as LetterShapes::strokes
// numbers them (alone, end, start, middle, start and middle before alef),
// for the stroke drawing's own number: each is cut from the form whose
// rule hangs it (1 on start and middle forms, 2 on alone forms, 5 on end
// forms), so that it is as long as that form's own stroke.
int pen10StrokeSource(int variant);

// How far, in alef heights, a stroke drawing's ink begins before its box's
// left edge: the rule of a start kaf hangs its stroke nine tenths of the
// box's width from its left edge, past the letter's top, where the face
// draws the stroke on from it; the drawing cut from the start form, which
// start and middle forms carry, draws it that much earlier.
double pen10StrokeLead(int variant);

// The same for a stroke a rule hangs.
double pen10StrokeLead(const typeset::pen10::MarkRule &rule);

// A letter the typesetter draws with a drawing, and the mark rule it follows.
struct Pen10MarkUse {
    char16_t code = 0;
    const typeset::pen10::MarkRule *rule = nullptr;
};

// Every letter that pen 10's glyph choice draws with `glyph` and that gets a mark.
std::vector<Pen10MarkUse> pen10MarkUses(GlyphId glyph);

// Letters that may follow a start or middle drawing, one of each kind its
// glyph choice draws it before (a middle one with a letter after it).
std::vector<std::u32string> pen10Followers(GlyphId glyph);

// The drawings the glyph choice sets after a start or middle drawing: the
// end and middle drawings of the letters it is drawn before (a middle one
// as drawn before any letter), which its marks keep clear of as they keep
// clear of the face's letters.
std::vector<GlyphId> pen10FollowingDrawings(GlyphId glyph);

// One mark and where the face draws it, in the drawing's font units (y up).
struct Pen10MarkTarget {
    const typeset::pen10::MarkRule *rule = nullptr;
    Box face;
    double width = 0;   // the mark's box, in the same units
    double height = 0;
    bool below = false;  // a mark read under its letter
    bool stroke = false;  // kaf's or gaf's stroke, which carries on the letter's own ink
    double lead = 0;      // how far its ink begins before its box, in the same units
    Point inkAt;          // a stroke's ink's lower left corner from its box's, as drawn
};

// The box, first fitted around the ink (and joins and bearings), moved and
// resized so that the rules put every mark close to the ink and clear of it,
// near where the face puts it, while the box still holds most of the ink and
// the ink fills at least half of it each way. `alef` is the height of an alef.
// Where the box must meet the baseline (y = 0).
enum class Pen10Baseline { Free, Within, Bottom };

// What the box must keep while it moves.
struct Pen10BoxLimits {
    Pen10Baseline baseline = Pen10Baseline::Free;
    bool holdLeft = false;   // the ink's left end: a word ends there, and the next one follows
    bool holdRight = false;  // the ink's right end, where a word begins
    // The box may give up room on its left, narrowing, where the exit
    // carries what it gives up (an alone form).
    bool narrowFromLeft = false;
    // The box may grow on the right, over the letter before, to hang the
    // marks over a head drawn far from the left join.
    bool widerForMarks = false;
    // The face's side bearing at the right end may be given up, at a cost,
    // for kaf's stroke: the typesetter hangs it nine tenths of the box's
    // width from its left edge, so a wide bearing puts it off its letter.
    bool rightBearingForStroke = false;
    std::vector<Point> joins;  // points the box holds, give or take a tenth of an alef
    // The typesetter measures a word's width with the entry's distance from
    // the box, whichever side of the box it lies: the box's left edge stays
    // at or left of the left join, or the word's width comes out short.
    std::optional<double> leftJoinX;
};

// `neighbours` is the ink of the letters beside it in the face, which the
// marks keep clear of; `following` that of the drawings set after it, which
// the marks must not be drawn into.
Box pen10BoxForMarks(const Box &box, const Outline &outline, const Outline &neighbours,
                     const std::vector<Outline> &following, double alef, const Pen10BoxLimits &limits,
                     const std::vector<Pen10MarkTarget> &targets);

} // namespace zenvok::glyphgen
