// Generated from typeset/data/typeset_tables.tsv by: python3 tools/typesettablegen.py typeset/data/typeset_tables.tsv typeset/data
// Do not edit by hand: change the data file and run the command again.
// Code-unit ranges of the character classes that drive segmentation.
#pragma once

#include <cstddef>

namespace zenvok::typeset::data {

struct CodeRange {
    char16_t first;
    char16_t last;
};

inline constexpr CodeRange kSkippedCodes[] = {
    {0x0061, 0x007A},
    {0x200C, 0x200C},
};
inline constexpr std::size_t kSkippedCodeCount = 27;  // code units named

inline constexpr CodeRange kBlankCodes[] = {
    {0x000A, 0x000A},
    {0x000D, 0x000D},
    {0x0020, 0x0020},
};
inline constexpr std::size_t kBlankCodeCount = 3;  // code units named

inline constexpr CodeRange kDualJoiningCodes[] = {
    {0x0626, 0x0626},
    {0x0628, 0x062E},
    {0x0633, 0x063A},
    {0x0641, 0x0647},
    {0x0649, 0x064A},
    {0x067E, 0x067E},
    {0x0686, 0x0686},
    {0x06A9, 0x06A9},
    {0x06AF, 0x06AF},
    {0x06CC, 0x06CC},
};
inline constexpr std::size_t kDualJoiningCodeCount = 30;  // code units named

inline constexpr CodeRange kSeparatorCodes[] = {
    {0x0021, 0x0021},
    {0x0028, 0x002E},
    {0x0030, 0x003B},
    {0x003D, 0x003D},
    {0x060C, 0x060C},
    {0x061F, 0x061F},
    {0x0621, 0x0621},
    {0x0660, 0x0669},
    {0x06F0, 0x06F9},
};
inline constexpr std::size_t kSeparatorCodeCount = 44;  // code units named

inline constexpr CodeRange kClosingCodes[] = {
    {0x000D, 0x000D},
    {0x0622, 0x0622},
    {0x0627, 0x0627},
    {0x062F, 0x0632},
    {0x0648, 0x0648},
    {0x0698, 0x0698},
};
inline constexpr std::size_t kClosingCodeCount = 9;  // code units named

inline constexpr CodeRange kClosingPen10Codes[] = {
    {0x0623, 0x0625},
    {0x0629, 0x0629},
};
inline constexpr std::size_t kClosingPen10CodeCount = 4;  // code units named

} // namespace zenvok::typeset::data
