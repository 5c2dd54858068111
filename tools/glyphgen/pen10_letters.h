#pragma once
// The drawing and metrics row of one pen-10 letter, made from the letter as
// the face draws it in context.
#include "glyph_set.h"
#include "letter_shapes.h"
#include "model/letter.h"
#include "recipe.h"
#include "rows_file.h"

#include <functional>
#include <optional>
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

// A mark's box in value units, as the rows give it, and the size its own
// drawing was made at: a row shared with another mark's drawing shrinks it
// into the middle of the box where it is smaller.
struct Pen10MarkBox {
    double width = 0, height = 0;
    double drawnWidth = 0, drawnHeight = 0;
};
using Pen10MarkSize = std::function<Pen10MarkBox(GlyphId)>;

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
// of that bearing. `startSpace` is what a start or alone form carries on
// its right besides the face's bearing.
Pen10Letter pen10Letter(GlyphId glyph, const Recipe &recipe, Shape shape, const std::vector<Outline> &following,
                        double scale, double unit, double wordSpace, double startSpace,
                        const Pen10MarkSize &markSize);

// The plain drawings that the kashida pair toggle swaps for `glyph` when it
// is a lengthened drawing; none otherwise.
std::vector<GlyphId> pen10PlainsOf(GlyphId glyph);

// A pen-10 letter's ink as drawn: kaf and gaf without their stroke.
Outline pen10DrawnInk(const Recipe &recipe, const Shape &shape);

// The width of that ink.
double pen10InkWidth(const Recipe &recipe, const Shape &shape);

// A lengthened drawing is at least this much wider than every plain drawing it replaces.
constexpr double kPen10LeastLengthening = 1.25;

// The share of a start letter's width before reh under which its form
// before yeh is its head alone, set on yeh's rising stroke.
constexpr double kPen10HeadOnly = 0.6;

// What a pen-10 drawing is drawn from. The typesetter sets a start letter
// made for an end yeh before reh too: where the face draws the letter before
// yeh as its head alone (narrower than kPen10HeadOnly of its form before
// reh), a reh hung from that head reads as part of it (feh and reh as waw),
// and where the typesetter never sets it before yeh at all (beh), a reh hung
// from its form before yeh stands its head up on its own, as a dal's: the
// drawing is the face's form before reh, which comes down to the reh on a
// neck. It sets a start or middle letter made for sad before end dal too
// (and before ain and the other letters of sad's row): the face's form
// before sad runs a long flat stroke whose thin tip, hung on the dal, pokes
// through the dal's stem half-way up, so that the dal reads as reh ("عیر"
// for "عید", "سفیر", "کرام" for "کدام", "مرت", "صرا", "همرم" for "مدت",
// "صدا", "همدم"); the drawing is the face's form before dal,
// which comes down into the dal's foot, lengthened with kashidas to the
// length of the form before sad, which the letters of sad's row hang on
// (shorter, it hangs them under the word before). `inkWidth` measures a
// recipe's ink.
Recipe pen10DrawnRecipe(GlyphId glyph, const Recipe &recipe, const std::function<double(const Recipe &)> &inkWidth);

// Whether the typesetter never sets `glyph` before an end yeh.
bool pen10NeverBeforeYeh(GlyphId glyph);

// The end form the typesetter sets for `code` after every joining letter
// (reh, alef); -1 if none.
GlyphId pen10EndDrawing(char32_t code);

// A start or middle kaf or gaf drawn before dal (pen10DrawnRecipe) and
// lengthened to its form before sad (`shape`, drawn out from `plain`, the
// same letter unlengthened) is drawn out between its joins only: what the
// face hangs past its left join, beside the dal's stem, keeps the face's
// size. Drawn out with the rest, kaf's body covered the stem, and only the
// dal's foot showed: a reh ("کر" for "کد").
void pen10KeepPastLeftJoin(Shape &shape, const Shape &plain);

// The share of an unlengthened letter's ink right of its left join that
// pen10DrawOutBesideLeftJoin draws out.
constexpr double kPen10DrawnOutShare = 0.4;

// Any other letter drawn before dal and lengthened so (`shape`, from
// `plain`) is `plain` drawn out in its stroke beside its left join, to the
// same length: its head keeps the face's shape and what it hangs past the
// join keeps the face's size. Drawn out whole, mim's and ghain's heads lay
// flat (mim read as sad: "صد" for "مد", "صغز" for "مغز"), and the back of
// ghain's head, mim's head and a tooth's foot grew over the dal's stem, so
// that only the dal's foot showed, a reh or zain ("غزا" for "غذا", "عیر"
// for "عید"). Kaf keeps its drawing (pen10KeepPastLeftJoin): drawn out
// beside the join, its box grew on the right, and the stroke that the
// typesetter hangs from its width leaned out over the word before (کاکا گدا).
void pen10DrawOutBesideLeftJoin(Shape &shape, const Shape &plain);

// An end ain or ghain (`shape`, drawn from `recipe`) takes the letter before
// where that letter's foot comes down in the face's pair, not where the
// face's anchor lies, near the top of its head: joined there, the head rose
// half as high over the join as the face's, squashed under the letter before,
// and no head reached the dot the typesetter hangs over it ("تیغ").
void pen10EndHeadJoinOnLetterBefore(Shape &shape, const Recipe &recipe, double em);

// A drawing made for reh that never stands before yeh takes the letters
// after it where the face hangs the reh: its left join moves to where
// `follower`'s right join falls on the reh of the face's pair (the shape's
// left neighbour), so the reh hung there comes down out of its neck as the
// face's does instead of standing its head up beside it ("بد" for "بر").
void pen10JoinWhereTheFaceHangs(Shape &shape, const Shape &follower);

// A drawing made that way hangs an end yeh too, whose stroke ends just
// under where the letters before it hang, and a reh, whose stroke runs on
// from its join: its left join moves off the hairline tip of its neck onto
// the upper edge of the neck's whole stroke, so both come into the neck.
// `em` is the face's em in font units.
void pen10JoinOnNeck(Shape &shape, double em);

// A middle kaf, gaf or tah whose body reaches out right past where it
// takes the letter before, at that height (kaf's loop before alef, tah's
// bowl, which the face sets over a long form of the letter before), takes
// it on the body's lower edge at its right side instead: the typesetter
// sets short forms there, and hung under the loop their tooth, seen's or
// mim's head stood inside it (نگار, سکان, مگا), and qaf's or feh's head
// merged with tah's bowl into a blob (قطره, فطرت). So does a middle ain or
// ghain, whose head reaches out over the join: the typesetter sets the
// start form drawn for sad before it, whose stroke ends higher than the
// face's form before ain, and the head merged with that stroke's end
// (مغز, مغرب). `em` is the face's em in font units.
void pen10TakeBeforeBesideBody(Shape &shape, const Recipe &recipe, double em);

// A middle kaf or gaf drawn before dal (`shape`, drawn from `recipe`)
// takes the letter before at its stem's foot, a stroke's width up from the
// stem's lower edge beside its right join: the face's form before dal
// leans its stem out over the letter before from high up, and joined where
// the stem crosses the pen position, a start noon or beh hung its tooth
// inside the stem ("برگذرد" for "برنگذرد"). `em` is the face's em in font
// units.
void pen10TakeBeforeAtStemFoot(Shape &shape, const Recipe &recipe, double em);

// A start or middle kaf or gaf drawn before alef (and set before lam) takes
// the end alef where the face hangs it, half-way up the face's alef beside
// the loop, not at the loop's foot: hung there, the alef sank with its top
// level with the loop's and its foot below the line, and read as the loop's
// own stem (کار, کلاه, نگار, شکایت, بنگال).
bool pen10HangsAlefAsTheFace(const Recipe &recipe);

// A start kaf or gaf so hung (`shape`, drawn from `recipe`) takes the alef
// (`alef`, the end alef's shape) no higher than where its foot stands level
// with the foot of the kaf's body: the face kerns the body below the line
// the alef stands on, and a word's first letter dipping under the line ran
// into the tail of a reh or waw ending the word before, whose blank the
// typesetter leaves narrower than the face's space (کار گاه, آذر کاغذ).
void pen10AlefFootOnBody(Shape &shape, const Recipe &recipe, const Shape &alef);

// A pen-10 start or middle drawing `d` put into a row made for another
// drawing of its group (`width` by `height`, joined at `target`), where
// `fit`, the drawing fitted inside that box, leaves the row's join off its
// ink: the letter after it hangs on the row's join, so the drawing at its
// own proportions is put with its own join there, unless its ink then fills
// under 55 % of the box either way. None where `fit` holds the join.
std::optional<Drawing> pen10FittedOnJoin(const Drawing &fit, const Drawing &d, double width, double height, Point target);

// A pen-10 start form `d` in a row made for another drawing of its letter
// (`width` by `height`, joined at `target`), where fitted into that box it
// would stand under kPen10LeastBoxScale of the face's size: the drawing at
// the face's size with its own join on the row's, its ink standing out of
// the box below and on the left where it must but not past the right edge,
// where the word begins (smaller as far as kPen10LeastBoxScale to keep
// within it), unless the ink then fills under kPen10LeastFill of the box
// either way. Drawn as the row's drawing instead, start feh and
// qaf before reh and zain, which share the row of their form before mim,
// stood a mim's head where the face comes down on a neck to the reh (قمرار
// for قرار, آفمرینش).
std::optional<Drawing> pen10AtFaceSizeOnJoin(const Drawing &d, const Drawing &rows, double width, double height,
                                             Point target);

// Whether `glyph` and `other` are pen-10 start forms of one letter, drawn
// for different letters after them.
bool pen10SameStart(GlyphId glyph, GlyphId other);

// Whether `glyph` is a pen-10 start form drawn for dal (setBeforeDal) in
// the row of `other`, a start form of its letter drawn for another letter.
bool pen10StartBeforeDalInRowOf(GlyphId glyph, GlyphId other);

// A pen-10 start form's row may be made for another drawing of its letter
// (a group of equal rows): where its own drawing `d` would stand in that
// `width` by `height` box at under kPen10LeastBoxScale of the face's size,
// its head too small to read (start qaf before tah in "قطره"), it is
// drawn as the drawing the row was made for, the letter's head at the
// face's size with its join on the row's.
constexpr double kPen10LeastBoxScale = 0.8;
bool pen10ShrunkInBox(const Drawing &d, double width, double height);

// Whether `glyph` and `other` are pen-10 middle forms of one letter, drawn
// for different letters after them.
bool pen10SameMiddle(GlyphId glyph, GlyphId other);

// The same for a middle form: stretched from its own joins, `span` apart,
// to those of the row made for another drawing of its group, `wanted` apart,
// in a box `height` tall, the drawing `d` would stand at under
// kPen10LeastBoxScale of the face's size (middle ain before dal or sad,
// made as long as the face's stroke to sad's head, drawn in the row of ain
// before beh at half its size: "بعد" read "بحد"). It is drawn as the
// drawing the row was made for.
bool pen10ShrunkBetweenJoins(const Drawing &d, double span, double wanted, double height);

// A given pen-10 end form `d`, whose own exit is `exit`, put into its given
// `width` by `height` box with that exit on the given one, `wanted`: at the
// face's size, grown each way only until its ink fills 55 % of the box that
// way, as far as the box holds it. Grown to fill the box whole, the end ain
// stood half as large again as the face's and hung its bowl over an alef
// below the line.
void pen10HangOnGivenExit(Drawing &d, double width, double height, Point exit, Point wanted);

// The codes whose marks' places letter() must find for a pen-10 drawing.
std::vector<char32_t> pen10DottedCodes(GlyphId glyph);

} // namespace zenvok::glyphgen
