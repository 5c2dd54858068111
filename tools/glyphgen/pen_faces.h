#pragma once
// Which free font draws which pen, and the ornaments of the symbol stamps.
#include <string>
#include <vector>

namespace zenvok::glyphgen {

struct PenFace {
    const char *file;     // path of the installed font file (Debian packages)
    const char *name;     // the face's name
    const char *package;  // the Debian package that installs it
    // A Nastaliq face draws each letter differently beside almost every
    // neighbour; a Naskh face has one plain form of each letter in each
    // position and keeps its other forms for particular neighbours.
    bool nastaliq = false;
};

// Pen index 0..9.
const PenFace &penFace(int pen);

// The faces whose ornament characters become the symbol stamps.
const std::vector<PenFace> &ornamentFaces();

// Arabic ornament and honorific characters tried for the stamps, in order.
const std::u32string &ornamentCharacters();

} // namespace zenvok::glyphgen
