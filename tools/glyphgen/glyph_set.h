#pragma once
// Builds every drawing of the catalogue and its metrics row together, from
// the same outlines, and counts the rows that depart from each convention.
#include "outline.h"
#include "rows_file.h"

#include <map>
#include <string>
#include <vector>

namespace zenvok::glyphgen {

// One drawing in its own frame: x right, y down, in value units (coefficient
// times factor, times 20 in pen 9), frame (0, 0, width, height).
struct Drawing {
    Outline outline;
    double width = 0;
    double height = 0;
    Point reference;  // the point that fitting keeps in place (a join or the baseline end)
};

struct GlyphSetInputs {
    std::map<int, Row> fixedRows;             // rows that are given exactly
    std::vector<std::vector<int>> identical;  // groups of glyphs with equal rows
};

struct GlyphSet {
    std::map<int, Row> rows;           // every row: the catalogue's glyphs and 1678
    std::map<int, Drawing> drawings;   // every catalogue glyph, symbols included
    std::map<std::string, int> departures;  // convention -> rows that depart from it
};

// Runs the whole generation; `progress` gets one line per pen.
GlyphSet buildGlyphSet(const GlyphSetInputs &inputs, std::ostream &progress);

// The factor of a glyph's row.
int factorOf(int glyph);

} // namespace zenvok::glyphgen
