#pragma once
// The glyph set as the set-up step makes it: tools/glyphgen run once per test
// program into the build folder, drawings and rows together.
#include <QString>

namespace glyphset {

struct Generated {
    bool ok = false;
    QString message;     // the generator's output, for failures
    QString drawings;    // folder holding font001..font010 and Symbols
    QString rows;        // the rows file of the same run
};

// Runs the generator on first use and returns the same result afterwards.
const Generated &generated();

} // namespace glyphset
