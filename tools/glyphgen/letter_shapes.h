#pragma once
// Finds the drawing a recipe describes in one font: shapes a short Persian
// string that puts the letter in its form and context, keeps the letter's
// own outline without its dots, and finds its join points and mark places.
#include "font_face.h"
#include "recipe.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zenvok::glyphgen {

// A drawing's geometry in font units, y up, baseline at y = 0.
struct Shape {
    Outline outline;
    bool hasRightJoin = false;  // where the letter before it (to the right) attaches
    bool hasLeftJoin = false;   // where the letter after it (to the left) attaches
    Point rightJoin;
    Point leftJoin;
    // The pen positions the face puts before and after the letter: its ink
    // with the face's side bearings.
    double advanceLeft = 0;
    double advanceRight = 0;
    std::map<Anchor, Box> marks;  // where the font puts each mark on this letter
    std::map<char32_t, Box> marksOf;  // where the font puts the marks of these dotted letters drawn in its place
    Outline neighbours;    // the letters beside it in the contexts it was found in and asked for
    Outline leftNeighbour;  // the letter after it (to its left) in the context it was found in
};

// The dotless letter drawn for a letter group (U+066E for be, U+06BA for noon ...).
char32_t bodyLetter(const std::string &group);

class LetterShapes {
public:
    // `naskh`: a Naskh face. A letter's plain drawing is the form the face
    // draws it in between tatweels, where the face has one, and the dots
    // it draws wider than the tooth under them are still found (markBox).
    // `entryOnLetterBefore`: a letter's right join is where the face ends
    // the letter before it (a face that hangs each letter by its own
    // attachment points and draws their strokes past the pen positions).
    explicit LetterShapes(const FontFace &face, bool naskh = false, bool entryOnLetterBefore = false);

    // The letter drawing of a recipe (kind Letter), with the places of the
    // marks asked for.
    // `dotted`: letters whose marks' places are wanted (Shape::marksOf);
    // `followers`: further letters that may follow it, whose ink joins its
    // neighbours (Shape::neighbours).
    Shape letter(const Recipe &recipe, const std::vector<Anchor> &anchors,
                 const std::vector<char32_t> &dotted = {}, const std::vector<std::u32string> &followers = {});

    // A mark drawing: the dots, madda or stroke as the font draws them on a
    // letter; `variant` picks another letter or context for the same mark.
    Shape mark(MarkKind kind, int variant);

    // The upper strokes of keheh (one) or gaf (two) drawn apart from the
    // letter: the part of the letter above `cut` (a fraction of its height).
    Shape strokes(bool gaf, int variant, double cut);

    // A character drawn on its own (digits, punctuation, ornaments).
    Shape character(char32_t c, bool leftToRight);

    // Whether the face joins the letter to letters on both sides (beh, not reh).
    bool joinsBothWays(char32_t c) const;

private:
    struct Context {
        std::u32string before;
        int kashidaBefore = 0;
        char32_t body = 0;
        int kashidaAfter = 0;
        std::u32string after;
        std::vector<std::string> features;
        bool stripDots = false;  // body is a dotted letter standing in for a dotless one
        bool namedBefore = false;  // `before` is the one letter the drawing is made to follow
        bool underHead = false;  // the letter before runs its stroke in under this one's head (end dal)
        // The text shaped: neighbours, kashidas and the letter.
        std::u32string text() const;
    };
    struct Candidate {
        Context context;
        Shape shape;
    };

    std::vector<ShapedGlyph> formGlyphs(char32_t c, int form) const;
    unsigned formGlyph(char32_t c, int form) const;
    double formAdvance(char32_t c, int form) const;
    char32_t longestDotted(const Recipe &r, char32_t body) const;
    bool drawsWith(const Context &context, unsigned gid) const;
    bool extract(const Context &context, Shape &shape, bool merged) const;
    std::optional<double> entryHeight(const Context &context, unsigned gid) const;
    double hungHeight(const Context &context, const std::vector<ShapedGlyph> &span, const Outline &outline,
                      Point measured) const;
    // `overTooth`: marks standing clear of the body count however large (clearOfBody);
    // `middleTooth`: contours no bigger than a dot count as dots however narrow the body.
    Box markBox(const Context &context, char32_t dotted, const Shape &body, bool overTooth = false,
                bool middleTooth = false) const;
    std::vector<Context> contextsFor(const Recipe &recipe) const;
    const std::vector<Candidate> &candidates(const Recipe &recipe, size_t wanted);

    const FontFace &m_face;
    bool m_naskh = false;
    bool m_entryOnLetterBefore = false;
    double m_alefHeight = 0;  // the face's alef's ink, in font units
    mutable std::map<unsigned, std::optional<double>> m_entries;  // entryHeight of each glyph
    std::map<std::string, std::vector<Candidate>> m_found;
    std::map<std::string, size_t> m_tried;
};

} // namespace zenvok::glyphgen
