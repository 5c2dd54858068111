#include "letter_frame.h"

#include <algorithm>
#include <stdexcept>

namespace zenvok::glyphgen {

namespace {

// The most the side bearings of a word's first or last letter add to its
// width, as a share of its ink's width.
constexpr double kMostBearing = 0.9;

// A word ends where the face ends it: its last letter carries the face's
// side bearing on its left, its first letter on its right. The bearings
// together stay narrower than the ink, so the drawing still fills most
// of its box (a narrow alef has wide bearings); what an alone form's box
// cannot hold on its left, its exit carries, moving the next word on.
// `wordSpace` is what the last letter carries on its left besides: the
// part of the face's space that the typed blank leaves out (less than
// nothing: what the blank stands wider than the face's space).
// `missingSpace` is the face's space less the typed blank.
// `pieceBlank` is the blank the typesetter leaves between two pieces of a
// word; a letter given it carries it back out of its right bearing (see
// measureLetter).
void addSideBearings(LetterFrame &f, const Shape &shape, int form, double wordSpace, double missingSpace,
                     double pieceBlank)
{
    const bool blankWider = missingSpace < 0;
    // The box holds the ink that the face hangs out past its advance (the
    // tail of reh): that ink already stands in the face's space. It holds
    // no more of it than the part of the face's space that the typed blank
    // leaves out: a tail reaching further into the space hangs out of its
    // box by the rest, and the word after still stands as far off as the
    // face sets it while the word's own pieces come nearer (Lateef's reh).
    // Where the typed blank stands wider than the face's space, the letter
    // stands as the face sets it instead: that ink hangs out of its box as
    // far as the face hangs it, and a bearing gives back the excess (a word
    // space less than nothing) where it holds all of it, so that the next
    // piece never comes up against ink the face keeps it apart from.
    const double bearing = f.left - shape.advanceLeft;
    const double kept = wordSpace < 0 && bearing < -wordSpace ? bearing : bearing + wordSpace;
    const double least = std::min(0.0, blankWider ? bearing : bearing + missingSpace);
    const double left = form == kEnd || form == kAlone ? std::max(least, kept) : 0.0;
    // A word's first letter may reach out to the right past the face's
    // advance too, over the blank before the word (the bar of kaf, the head
    // of ain). Held in its box, that ink pushes the letter away from the
    // piece or word before it by its whole reach (یک گوهرند, یکدیگرند که
    // stood twice the face's gap apart). It hangs out of its box as the face
    // hangs it, less the part of the face's space that the typed blank
    // leaves out: the word before, which carries that part on its left
    // where it ends in a letter joining both ways, comes no nearer to it
    // than the face sets it.
    const double rightBearing = shape.advanceRight - f.right;
    const double right = pieceBlank > 0 ? rightBearing - pieceBlank
        : form == kStart || form == kAlone
        ? std::max(rightBearing, std::min(0.0, rightBearing + std::max(0.0, missingSpace)))
        : 0.0;
    // The ink that hangs out of the box on the right fills none of it.
    const double room = kMostBearing * (f.width() + std::min(0.0, right));
    if (form == kAlone) {
        // The exit carries what the box leaves of the left bearing: the
        // box holds the right one first.
        const double inBoxRight = std::min(right, room);
        const double inBoxLeft = std::min(left, room - std::max(0.0, inBoxRight));
        f.left -= inBoxLeft;
        f.right += inBoxRight;
        f.exitBearing = left - inBoxLeft;
        return;
    }
    const double share = left + right > room ? room / (left + right) : 1.0;
    f.left -= left * share;
    f.right += right * share;
}

// The blank the typesetter leaves between two pieces of a word, where the
// face leaves none. Where the typed blank stands wider than the face's
// space (the Nastaliq faces), the piece before already gives that excess
// back out of its bearing (pieceEndSpace): only the rest is left to give.
double pieceBlank(const PenContext &p)
{
    return std::max(0.0, p.typedBlank / 2 - std::max(0.0, -p.missingSpace()));
}

} // namespace

LetterFrame measureLetter(const Shape &shape, int form, int penIndex, const PenContext &p, bool bearings,
                          double wordSpace, bool afterPieceOnly)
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
    // The stroke of kaf that the typesetter draws as a mark of its own
    // reaches out over the blank before its word as the letter's own ink
    // does, and hangs out of its box as far (addSideBearings).
    const bool wordStart = bearings && (form == kStart || form == kAlone);
    const auto stroke = shape.marks.find(Anchor::GafStroke);
    const bool strokeDrawn = stroke != shape.marks.end() && !stroke->second.empty;
    if (wordStart && strokeDrawn)
        f.right = std::max(f.right, std::min(stroke->second.right, f.left + (1 + kMostBearing) * ink.width()));
    if (bearings)
        addSideBearings(f, shape, form, wordSpace, p.missingSpace(), afterPieceOnly ? pieceBlank(p) : 0.0);
    // A word begins where its first letter's marks begin: dots wider than
    // a tooth stand within its box, not out in the blank before the word,
    // as far as the drawing still fills its box.
    if (wordStart) {
        const double widest = f.left + (1 + kMostBearing) * ink.width();
        for (const auto &[anchor, mark] : shape.marks)
            if (!mark.empty && anchor != Anchor::GafStroke)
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

// Where the letter after this one hangs (entry) and where the letter
// before it attaches (exit), as its form asks.
JoinFields joinFields(const Shape &shape, const LetterFrame &f, int form, int penIndex, long W, long H,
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

// Where the face puts the marks above a letter, a gap no wider than kMarkReach.
std::vector<FaceMarkPlace> faceMarkPlaces(const Shape &shape, const std::vector<Anchor> &anchors, double scale)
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

} // namespace zenvok::glyphgen
