#pragma once
// Metrics rows in the text form that tools/metricsgen.py turns into the
// program's table: glyph, factor, then fields 0..21 as "P:EXPR" cells.
#include <array>
#include <map>
#include <string>

namespace zenvok::glyphgen {

constexpr int kStoredFields = 22;

struct Row {
    int glyph = 0;
    int factor = 1;
    std::array<std::string, kStoredFields> cells;  // "" where the row stores nothing

    bool stores(int field) const { return !cells[size_t(field)].empty(); }
    // The cell's value as a number (close enough for fitting drawings).
    double number(int field) const;
};

// A whole-number coefficient held in single precision.
std::string wholeCell(long value);

// Value of a cell expression such as "f:-(684-250)" or "d:390.8-0.7f".
double cellNumber(const std::string &cell);

// Rows of a rows file by glyph number; throws when the file cannot be read.
std::map<int, Row> readRows(const std::string &path);

// Writes the rows in glyph order with a header comment.
void writeRows(const std::string &path, const std::map<int, Row> &rows, const std::string &header);

} // namespace zenvok::glyphgen
