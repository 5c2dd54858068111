#pragma once
// What a catalogue file name asks to be drawn: a letter group in a form with
// its neighbours, a mark, a digit, a punctuation sign or an ornament.
#include <string>

namespace zenvok::glyphgen {

enum class Kind { Letter, Mark, Digit, Punctuation, Ornament, LineBreak };

enum class MarkKind { Dot, TwoDots, ThreeDotsAbove, ThreeDotsBelow, Madda, GafStroke, KafStroke, Hamza };

// The mark places a letter row stores, in the order of their fields.
enum class Anchor { Madda, DotAbove, DotBelow, TwoDotsAbove, TwoDotsBelow, ThreeDotsAbove, ThreeDotsBelow, GafStroke };

enum Form { kStart = 1, kMiddle = 2, kEnd = 3, kAlone = 4 };

struct Recipe {
    Kind kind = Kind::Letter;
    int pen = -1;             // 0..9; -1 for the symbol stamps
    std::string group;        // letter group stem: "be", "sin", "h1" ...
    int form = 0;             // Form for letters, 0 otherwise
    int variant = 0;          // 0: the plain drawing; n: the n-th alternative
    std::string neighbour;    // group of the letter it joins to (start/middle: next, end: previous)
    int kashida = 0;          // kashida strokes drawn with the letter
    bool yaBack = false;      // the returning tail of yeh
    bool lengthened = false;  // a long tail (eya_long, enoon_long)
    MarkKind mark = MarkKind::Dot;
    char32_t character = 0;   // digits and punctuation
    int ornament = 0;         // index of the ornament among all ornaments
    int ringStart = 0;        // the variant set by default, where the face's drawings are drawn out from it
    int ringSize = 0;         // how many variants that ring holds
};

// Reads a file name of pens 1 to 9 ("f7_m_lam-ya-long.emf"), pen 10
// ("mbe_alef_1.emf") or the symbols ("Symb_3.emf"). Throws on a name it cannot read.
Recipe recipeFor(int pen, const std::string &fileName);

} // namespace zenvok::glyphgen
