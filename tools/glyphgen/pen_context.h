#pragma once
// A pen's face as the generator holds it while it draws the pen's glyphs.
#include "font_face.h"
#include "letter_shapes.h"
#include "outline.h"
#include "recipe.h"

#include <map>
#include <memory>

namespace zenvok::glyphgen {

struct PenContext {
    std::unique_ptr<FontFace> face;
    std::unique_ptr<LetterShapes> shapes;
    double scale = 1;  // value units per font unit
    double faceSpace = 0;   // the face's word space, in font units
    double typedBlank = 0;  // the blank the typesetter leaves between two typed words, in font units
    // How much wider the face's space is than the typed blank (less than
    // nothing where the blank is the wider).
    double missingSpace() const { return faceSpace - typedBlank; }
    std::map<MarkKind, Box> markSizes;
    std::map<MarkKind, int> markGlyphs;  // the glyph the typesetter draws for each mark
};

} // namespace zenvok::glyphgen
