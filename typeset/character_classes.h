#pragma once
// The classes of typed code units that decide where a text is cut into
// connected pieces. A code unit is judged alone, without looking at pairs.
#include "model/pen.h"

#include <cstdint>

namespace zenvok::typeset {

enum CharacterClass : uint8_t {
    ClassSkipped = 1 << 0,      // ignored completely (Latin small letters, ZWNJ)
    ClassBlank = 1 << 1,        // LF, CR, space: ends a piece and counts as spacing
    ClassDualJoining = 1 << 2,  // joins on both sides; a separator after it starts a new piece
    ClassSeparator = 1 << 3,    // punctuation and digits: always a piece of its own after a joining letter
    ClassClosing = 1 << 4,      // right-joining letters and CR: end the piece after themselves
    ClassClosingPen10 = 1 << 5, // hamza carriers and teh marbuta: end the piece with pen 10 only
};

// The class bits of one code unit (0 for an ordinary letter of no class).
uint8_t characterClassOf(char16_t code);

inline bool isSkipped(char16_t c) { return characterClassOf(c) & ClassSkipped; }
inline bool isDualJoining(char16_t c) { return characterClassOf(c) & ClassDualJoining; }
inline bool isSeparator(char16_t c) { return characterClassOf(c) & ClassSeparator; }

// Whether the code unit ends its piece after itself with the given pen index.
inline bool isClosing(char16_t c, int pen)
{
    const uint8_t cls = characterClassOf(c);
    if (cls & (ClassClosing | ClassSeparator))
        return true;
    return pen == penIndex(Pen::Pen10) && (cls & ClassClosingPen10);
}

} // namespace zenvok::typeset
