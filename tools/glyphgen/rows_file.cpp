/*
 * Reads and writes tab-separated metrics rows keyed by glyph number, and evaluates their cells. A
 * cell is one prefix character, a colon and an expression of numbers, parentheses, unary minus,
 * '+' and '-', with an optional 'f' after each number. Parser reads it by recursive descent over
 * one shared position. Writing drops empty trailing fields past the first six, so rows stay as
 * short as their data allows.
 */
#include "rows_file.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zenvok::glyphgen {

namespace {

// at is the read position that primary and sum share and advance. text is held by reference, so it
// must outlive the parser.
struct Parser {
    const std::string &text;
    size_t at = 0;

    void skip()
    {
        while (at < text.size() && text[at] == ' ')
            ++at;
    }
    // Reads a parenthesised sum, a negated primary or a run of digits and dots. The 'f' of a
    // single-precision literal is consumed and ignored, so "0.7f" reads as 0.7.
    double primary()
    {
        skip();
        if (at < text.size() && text[at] == '(') {
            ++at;
            const double v = sum();
            skip();
            if (at >= text.size() || text[at] != ')')
                throw std::invalid_argument("missing ')' in " + text);
            ++at;
            return v;
        }
        // Unary minus binds to the next primary only: "-2+3" is 1.
        if (at < text.size() && text[at] == '-') {
            ++at;
            return -primary();
        }
        size_t end = at;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
            ++end;
        if (end == at)
            throw std::invalid_argument("bad number in " + text);
        const double v = std::strtod(text.substr(at, end - at).c_str(), nullptr);
        at = end;
        if (at < text.size() && text[at] == 'f')
            ++at;
        return v;
    }
    // Adds and subtracts left to right, with no other operators: "684-250-4" is 430.
    double sum()
    {
        double v = primary();
        for (;;) {
            skip();
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
                const char op = text[at++];
                const double r = primary();
                v = op == '+' ? v + r : v - r;
            } else {
                return v;
            }
        }
    }
};

} // namespace

double cellNumber(const std::string &cell)
{
    // The prefix character before ':' is not inspected. "d:390.8-0.7f" gives 390.1.
    if (cell.size() < 3 || cell[1] != ':')
        throw std::invalid_argument("bad cell " + cell);
    const std::string expr = cell.substr(2);
    Parser p{expr};
    const double v = p.sum();
    // Trailing spaces are allowed, and any other leftover text throws.
    p.skip();
    if (p.at != expr.size())
        throw std::invalid_argument("trailing text in " + cell);
    return v;
}

double Row::number(int field) const
{
    // A field the row does not store reads as 0.
    return stores(field) ? cellNumber(cells[size_t(field)]) : 0.0;
}

std::string wholeCell(long value) { return "f:" + std::to_string(value); }

std::map<int, Row> readRows(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::map<int, Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with '#' are skipped. A later row for the same glyph
        // replaces an earlier one.
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t'))
            cells.push_back(cell);
        // A row needs the glyph, the factor and at least six fields. Fields past those given stay
        // empty.
        if (cells.size() < 8 || cells.size() > 2 + kStoredFields)
            throw std::runtime_error("bad row in " + path + ": " + line);
        Row row;
        row.glyph = std::stoi(cells[0]);
        row.factor = std::stoi(cells[1]);
        for (size_t k = 2; k < cells.size(); ++k)
            row.cells[k - 2] = cells[k];
        rows[row.glyph] = row;
    }
    return rows;
}

void writeRows(const std::string &path, const std::map<int, Row> &rows, const std::string &header)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    out << header;
    for (const auto &[glyph, row] : rows) {
        // Fields 0..5 are always written, even when empty. Past them, trailing empty fields are
        // dropped, while empty fields between stored ones are written as empty cells so later
        // fields keep their positions.
        int last = kStoredFields - 1;
        while (last > 5 && !row.stores(last))
            --last;
        out << glyph << '\t' << row.factor;
        for (int k = 0; k <= last; ++k)
            out << '\t' << row.cells[size_t(k)];
        out << '\n';
    }
    // Checked once everything is written, so a failed write throws instead of leaving a short file
    // unnoticed.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace zenvok::glyphgen
