/*
 * Builds a lookup table once, with one byte per UTF-16 code unit, by OR-ing each class bit over
 * its code ranges. characterClassOf then classifies a unit with a single read.
 */
#include "typeset/character_classes.h"

#include "typeset/data/character_class_data.h"

#include <array>

namespace zenvok::typeset {
namespace {

using Table = std::array<uint8_t, 0x10000>;

template <std::size_t N>
void mark(Table &table, const data::CodeRange (&ranges)[N], uint8_t bit)
{
    // Ranges are inclusive at both ends, and bits are OR-ed, so a unit listed twice keeps both
    // classes: 0x000D ends up blank and closing.
    for (const data::CodeRange &r : ranges)
        for (unsigned c = r.first; c <= r.last; ++c)
            table[c] |= bit;
}

// One byte per code unit, so segmentation classifies in constant time.
const Table &classTable()
{
    static const Table table = [] {
        Table t{};
        mark(t, data::kSkippedCodes, ClassSkipped);
        mark(t, data::kBlankCodes, ClassBlank);
        mark(t, data::kDualJoiningCodes, ClassDualJoining);
        mark(t, data::kSeparatorCodes, ClassSeparator);
        mark(t, data::kClosingCodes, ClassClosing);
        mark(t, data::kClosingPen10Codes, ClassClosingPen10);
        return t;
    }();
    return table;
}

} // namespace

uint8_t characterClassOf(char16_t code)
{
    // Every char16_t value is in 0..0xFFFF, so the index always falls inside the table.
    return classTable()[code];
}

} // namespace zenvok::typeset
