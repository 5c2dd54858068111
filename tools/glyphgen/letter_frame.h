#pragma once
// The frame of a letter's drawing around its ink and joins, in font units,
// and the join fields of its row that the frame gives.
#include "glyph_rules.h"
#include "letter_shapes.h"
#include "pen_context.h"

#include <vector>

namespace zenvok::glyphgen {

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

struct JoinFields {
    long entryX = 0, entryY = 0, exitX = 0, exitY = 0;
};

// Where a face puts a mark above a letter: its centre's share of the way
// across the letter's ink, and its gap over the ink under it (value units).
struct FaceMarkPlace {
    Anchor anchor = Anchor::DotAbove;
    double across = 0.5;
    double gap = 0;
};

// `afterPieceOnly`: the letter begins a piece that follows another piece
// of its word and never begins a word (an alone letter joining both ways:
// no word of one such letter is typed). Such a letter gives back out of its
// right bearing the blank the typesetter leaves between pieces, where the
// face leaves none, so that the piece stands as near the one before as the
// face sets it (ا ن in آن, دوستان).
LetterFrame measureLetter(const Shape &shape, int form, int penIndex, const PenContext &p, bool bearings,
                          double wordSpace, bool afterPieceOnly = false);
JoinFields joinFields(const Shape &shape, const LetterFrame &f, int form, int penIndex, long W, long H,
                      const Coefficients &c, double unit);
std::vector<FaceMarkPlace> faceMarkPlaces(const Shape &shape, const std::vector<Anchor> &anchors, double scale);

} // namespace zenvok::glyphgen
