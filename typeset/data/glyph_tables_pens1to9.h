// Generated from typeset/data/typeset_tables.tsv by: python3 tools/typesettablegen.py typeset/data/typeset_tables.tsv typeset/data
// Do not edit by hand: change the data file and run the command again.
// Glyph selection and mark tables of pens 1 to 9.
#pragma once

#include "model/glyph_metrics.h"
#include "model/letter.h"

#include <cstddef>
#include <cstdint>

namespace zenvok::typeset::data {

inline constexpr int kPens1to9 = 9;

// Letter groups, named by the stem of their drawings.
enum class LetterGroup : int8_t {
    Alef,
    Be,
    He,
    H,
    Ain,
    Fe,
    Ghaf,
    Sad,
    Kaf,
    Gaf,
    Mim,
    Noon,
    Lam,
    Ya,
    Sin,
    Waw,
    Dal,
    Re,
    Ta,
};
inline constexpr int kGroupCount = 19;

inline constexpr const char *kGroupStems[kGroupCount] = {
    "alef", "be", "he", "h", "ain", "fe", "ghaf", "sad", "kaf", "gaf", "mim", "noon", "lam", "ya", "sin", "waw", "dal", "re", "ta",
};

// Forms with a drawing, bit (form - 1).
inline constexpr uint8_t kGroupForms[kGroupCount] = {
    0xC, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xF, 0xC, 0xC, 0xC, 0xF,
};

struct GroupMember {
    char16_t code;
    LetterGroup group;
};

inline constexpr GroupMember kGroupMembers[] = {
    {0x0627, LetterGroup::Alef},
    {0x0622, LetterGroup::Alef},
    {0x0628, LetterGroup::Be},
    {0x062A, LetterGroup::Be},
    {0x062B, LetterGroup::Be},
    {0x067E, LetterGroup::Be},
    {0x062C, LetterGroup::He},
    {0x062D, LetterGroup::He},
    {0x062E, LetterGroup::He},
    {0x0686, LetterGroup::He},
    {0x0647, LetterGroup::H},
    {0x0639, LetterGroup::Ain},
    {0x063A, LetterGroup::Ain},
    {0x0641, LetterGroup::Fe},
    {0x0642, LetterGroup::Ghaf},
    {0x0635, LetterGroup::Sad},
    {0x0636, LetterGroup::Sad},
    {0x06A9, LetterGroup::Kaf},
    {0x06AF, LetterGroup::Gaf},
    {0x0645, LetterGroup::Mim},
    {0x0646, LetterGroup::Noon},
    {0x0644, LetterGroup::Lam},
    {0x0649, LetterGroup::Ya},
    {0x064A, LetterGroup::Ya},
    {0x06CC, LetterGroup::Ya},
    {0x0633, LetterGroup::Sin},
    {0x0634, LetterGroup::Sin},
    {0x0648, LetterGroup::Waw},
    {0x062F, LetterGroup::Dal},
    {0x0630, LetterGroup::Dal},
    {0x0631, LetterGroup::Re},
    {0x0632, LetterGroup::Re},
    {0x0698, LetterGroup::Re},
    {0x0637, LetterGroup::Ta},
    {0x0638, LetterGroup::Ta},
};

struct GlyphChoice {
    GlyphId glyph;
    bool hasAlternates;
};

// Base drawings by group, form (start, middle, end, alone) and pen; -1 where the group has no drawing.
inline constexpr GlyphChoice kBaseGlyphs[kGroupCount][4][kPens1to9] = {
    { // alef
        {{-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}},
        {{-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}},
        {{2, false}, {270, true}, {580, true}, {825, true}, {1059, true}, {1342, true}, {1558, true}, {1819, false}, {2018, true}},
        {{1, false}, {269, true}, {534, true}, {779, true}, {1041, true}, {1300, true}, {1506, true}, {1770, false}, {1956, true}},
    },
    { // be
        {{6, true}, {274, true}, {581, true}, {826, true}, {1088, true}, {1408, true}, {1669, true}, {1904, true}, {2123, true}},
        {{5, true}, {273, true}, {569, true}, {814, true}, {1077, true}, {1383, true}, {1614, true}, {1869, true}, {2080, true}},
        {{4, true}, {272, true}, {552, true}, {797, true}, {1060, true}, {1344, true}, {1565, true}, {1820, true}, {2020, true}},
        {{3, true}, {271, true}, {535, true}, {780, true}, {1042, true}, {1302, true}, {1508, true}, {1771, true}, {1958, true}},
    },
    { // he
        {{10, true}, {278, true}, {584, true}, {829, true}, {1091, true}, {1418, true}, {1686, true}, {1916, true}, {2142, true}},
        {{9, true}, {277, true}, {572, true}, {817, true}, {1080, true}, {1392, true}, {1629, true}, {1879, true}, {2098, true}},
        {{8, false}, {276, true}, {557, true}, {802, true}, {1065, true}, {1355, true}, {1579, true}, {1834, true}, {2041, true}},
        {{7, false}, {275, false}, {540, true}, {785, true}, {1047, true}, {1313, true}, {1521, true}, {1784, true}, {1977, true}},
    },
    { // h
        {{14, true}, {282, true}, {583, true}, {828, true}, {1090, true}, {1416, true}, {1683, true}, {1913, true}, {2138, true}},
        {{13, true}, {281, true}, {571, true}, {816, true}, {1079, true}, {1389, true}, {1627, true}, {1876, true}, {2094, true}},
        {{12, true}, {280, true}, {556, true}, {801, true}, {1064, true}, {1352, true}, {1577, true}, {1832, true}, {2037, true}},
        {{11, false}, {279, false}, {539, true}, {784, true}, {1046, true}, {1310, true}, {1519, true}, {1783, false}, {1976, false}},
    },
    { // ain
        {{18, true}, {286, true}, {579, true}, {824, true}, {1087, true}, {1405, true}, {1664, true}, {1901, true}, {2121, true}},
        {{17, true}, {285, true}, {568, true}, {813, true}, {1076, true}, {1380, true}, {1609, true}, {1866, true}, {2076, true}},
        {{16, true}, {284, true}, {551, true}, {796, true}, {1058, true}, {1338, true}, {1555, true}, {1816, true}, {2015, true}},
        {{15, true}, {283, true}, {533, true}, {778, true}, {1040, true}, {1297, true}, {1504, true}, {1767, true}, {1954, true}},
    },
    { // fe
        {{22, true}, {290, true}, {582, true}, {827, true}, {1089, true}, {1410, true}, {1672, true}, {1910, true}, {2128, true}},
        {{21, true}, {289, true}, {570, true}, {815, true}, {1078, true}, {1385, true}, {1618, true}, {1873, true}, {2084, true}},
        {{20, true}, {288, true}, {554, true}, {799, true}, {1062, true}, {1348, true}, {1570, true}, {1826, true}, {2028, true}},
        {{19, true}, {287, true}, {537, true}, {782, true}, {1044, true}, {1306, true}, {1512, true}, {1778, true}, {1966, true}},
    },
    { // ghaf
        {{22, true}, {290, true}, {582, true}, {827, true}, {1089, true}, {1413, true}, {1672, true}, {1910, true}, {2128, true}},
        {{21, true}, {289, true}, {570, true}, {815, true}, {1078, true}, {1387, true}, {1618, true}, {1873, true}, {2084, true}},
        {{24, false}, {292, true}, {555, true}, {800, true}, {1063, true}, {1350, true}, {1575, true}, {1829, true}, {2034, true}},
        {{23, false}, {291, true}, {538, true}, {783, true}, {1045, true}, {1308, true}, {1517, true}, {1781, true}, {1973, true}},
    },
    { // sad
        {{28, true}, {296, true}, {588, true}, {833, true}, {1095, true}, {1426, true}, {1705, true}, {1928, true}, {2154, true}},
        {{27, true}, {295, true}, {576, true}, {821, true}, {1084, true}, {1400, true}, {1653, true}, {1891, true}, {2111, true}},
        {{26, true}, {294, true}, {563, true}, {808, true}, {1071, true}, {1369, true}, {1596, true}, {1851, true}, {2058, true}},
        {{25, true}, {293, true}, {546, true}, {791, true}, {1053, true}, {1326, true}, {1535, true}, {1801, true}, {1995, true}},
    },
    { // kaf
        {{32, true}, {300, true}, {585, true}, {830, true}, {1092, true}, {1420, true}, {1694, true}, {1919, true}, {2146, true}},
        {{31, true}, {299, true}, {573, true}, {818, true}, {1081, true}, {1394, true}, {1637, true}, {1882, true}, {2102, true}},
        {{30, true}, {298, true}, {558, true}, {803, true}, {1066, true}, {1358, true}, {1581, true}, {1837, true}, {2045, true}},
        {{29, true}, {297, true}, {541, true}, {786, true}, {1048, true}, {1315, true}, {1523, true}, {1787, true}, {1982, true}},
    },
    { // gaf
        {{32, true}, {300, true}, {585, true}, {830, true}, {1092, true}, {1445, true}, {1677, true}, {1941, true}, {2134, true}},
        {{31, true}, {299, true}, {573, true}, {818, true}, {1081, true}, {1443, true}, {1623, true}, {1945, true}, {2090, true}},
        {{30, true}, {298, true}, {558, true}, {803, true}, {1066, true}, {1440, true}, {1572, true}, {1949, true}, {2032, true}},
        {{29, true}, {297, true}, {541, true}, {786, true}, {1048, true}, {1438, true}, {1514, true}, {1951, true}, {1971, true}},
    },
    { // mim
        {{36, true}, {304, true}, {587, true}, {832, true}, {1094, true}, {1424, true}, {1700, true}, {1925, true}, {2150, true}},
        {{35, true}, {303, true}, {575, true}, {820, true}, {1083, true}, {1398, true}, {1645, true}, {1888, true}, {2106, true}},
        {{34, true}, {302, true}, {560, true}, {805, true}, {1068, true}, {1362, true}, {1586, true}, {1843, true}, {2050, true}},
        {{33, true}, {301, true}, {543, true}, {788, true}, {1050, true}, {1319, true}, {1527, true}, {1793, true}, {1987, true}},
    },
    { // noon
        {{6, true}, {274, true}, {581, true}, {826, true}, {1088, true}, {1408, true}, {1669, true}, {1904, true}, {2123, true}},
        {{5, true}, {273, true}, {569, true}, {814, true}, {1077, true}, {1383, true}, {1614, true}, {1869, true}, {2080, true}},
        {{38, false}, {306, true}, {561, true}, {806, true}, {1069, true}, {1365, true}, {1590, true}, {1846, true}, {2053, true}},
        {{37, false}, {305, true}, {544, true}, {789, true}, {1051, true}, {1322, true}, {1530, true}, {1796, true}, {1990, true}},
    },
    { // lam
        {{42, true}, {310, true}, {586, true}, {831, true}, {1093, true}, {1422, true}, {1697, false}, {1923, true}, {2176, true}},
        {{41, true}, {309, true}, {574, true}, {819, true}, {1082, true}, {1396, true}, {1640, false}, {1886, true}, {2177, true}},
        {{40, true}, {308, true}, {559, true}, {804, true}, {1067, true}, {1360, true}, {1583, true}, {1840, true}, {2047, true}},
        {{39, true}, {307, true}, {542, true}, {787, true}, {1049, true}, {1317, true}, {1525, true}, {1790, true}, {1984, true}},
    },
    { // ya
        {{6, true}, {274, true}, {581, true}, {826, true}, {1088, true}, {1408, true}, {1669, true}, {1904, true}, {2123, true}},
        {{5, true}, {273, true}, {569, true}, {814, true}, {1077, true}, {1383, true}, {1614, true}, {1869, true}, {2080, true}},
        {{44, true}, {312, true}, {567, true}, {812, true}, {1075, true}, {1377, true}, {1605, true}, {1862, true}, {2069, true}},
        {{43, true}, {311, true}, {550, true}, {795, true}, {1057, true}, {1334, true}, {1547, true}, {1812, true}, {2007, true}},
    },
    { // sin
        {{48, true}, {316, true}, {589, true}, {834, true}, {1096, true}, {1428, true}, {1710, true}, {1931, true}, {2158, true}},
        {{47, true}, {315, true}, {577, true}, {822, true}, {1085, true}, {1402, false}, {1656, false}, {1894, true}, {2115, true}},
        {{46, true}, {314, true}, {564, true}, {809, true}, {1072, true}, {1371, true}, {1598, true}, {1854, true}, {2060, true}},
        {{45, true}, {313, true}, {547, true}, {792, true}, {1054, true}, {1328, true}, {1538, true}, {1804, true}, {1998, true}},
    },
    { // waw
        {{-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}},
        {{-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}},
        {{50, false}, {318, true}, {566, true}, {811, true}, {1074, true}, {1375, true}, {1602, true}, {1858, true}, {2064, true}},
        {{49, false}, {317, true}, {549, true}, {794, true}, {1056, true}, {1332, true}, {1543, true}, {1808, true}, {2002, true}},
    },
    { // dal
        {{-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}},
        {{-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}},
        {{52, true}, {320, true}, {553, true}, {798, true}, {1061, true}, {1346, true}, {1567, true}, {1823, true}, {2024, true}},
        {{51, true}, {319, true}, {536, true}, {781, true}, {1043, true}, {1304, true}, {1510, true}, {1775, true}, {1962, true}},
    },
    { // re
        {{-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}},
        {{-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}},
        {{54, false}, {322, true}, {562, true}, {807, true}, {1070, true}, {1367, true}, {1592, true}, {1849, true}, {2055, true}},
        {{53, true}, {321, true}, {545, true}, {790, true}, {1052, true}, {1324, true}, {1532, true}, {1799, true}, {1992, true}},
    },
    { // ta
        {{58, true}, {326, true}, {590, true}, {835, true}, {1097, true}, {1430, true}, {1714, true}, {1935, true}, {2160, true}},
        {{57, true}, {325, true}, {578, true}, {823, true}, {1086, true}, {1403, true}, {1659, true}, {1898, true}, {2117, true}},
        {{56, true}, {324, true}, {565, true}, {810, true}, {1073, true}, {1373, true}, {1600, true}, {1857, false}, {2062, true}},
        {{55, true}, {323, true}, {548, true}, {793, true}, {1055, true}, {1330, true}, {1541, true}, {1807, false}, {2000, true}},
    },
};
inline constexpr int kBaseRowCount = 68;

// Pen 7's drawings of start and middle letters, by neighbour: plain, before-ya, before-alef.
// Glyph -1 where the group has no such drawing (or no pen 7 start and middle drawings at all).
struct ContextDrawing {
    GlyphId glyph;
    bool hasAlternates;
    const char *name;  // drawing name without "f7_" and ".emf"
};

inline constexpr ContextDrawing kPen7Context[kGroupCount][2][3] = {
    {{{-1, false, ""}, {-1, false, ""}, {-1, false, ""}}, {{-1, false, ""}, {-1, false, ""}, {-1, false, ""}}}, // alef
    {{{1669, true, "s_be"}, {1671, true, "s_be-ya"}, {-1, false, ""}}, {{1614, true, "m_be"}, {1617, true, "m_be-ya"}, {-1, false, ""}}}, // be
    {{{1686, true, "s_he"}, {1689, true, "s_he-ya"}, {-1, false, ""}}, {{1629, true, "m_he"}, {1632, true, "m_he-ya"}, {-1, false, ""}}}, // he
    {{{1683, true, "s_h"}, {1692, true, "s_h-ya"}, {1685, true, "s_h-alef"}}, {{1627, true, "m_h"}, {1635, true, "m_h-ya"}, {-1, false, ""}}}, // h
    {{{1664, true, "s_ain"}, {1667, true, "s_ain-ya"}, {-1, false, ""}}, {{1609, true, "m_ain"}, {1612, true, "m_ain-ya"}, {-1, false, ""}}}, // ain
    {{{1672, true, "s_fe"}, {1675, true, "s_fe-ya"}, {-1, false, ""}}, {{1618, true, "m_fe"}, {1621, true, "m_fe-ya"}, {-1, false, ""}}}, // fe
    {{{1672, true, "s_fe"}, {1675, true, "s_fe-ya"}, {-1, false, ""}}, {{1618, true, "m_fe"}, {1621, true, "m_fe-ya"}, {-1, false, ""}}}, // ghaf
    {{{1705, true, "s_sad"}, {1708, true, "s_sad-ya"}, {-1, false, ""}}, {{1653, true, "m_sad"}, {1655, true, "m_sad-ya"}, {-1, false, ""}}}, // sad
    {{{1694, true, "s_kaf"}, {1696, true, "s_kaf-ya"}, {1695, false, "s_kaf-alef"}}, {{1637, true, "m_kaf"}, {1639, true, "m_kaf-ya"}, {1638, false, "m_kaf-alef"}}}, // kaf
    {{{1677, true, "s_gaf"}, {1681, true, "s_gaf-ya"}, {1679, false, "s_gaf-alef"}}, {{1623, true, "m_gaf"}, {1626, true, "m_gaf-ya"}, {1624, false, "m_gaf-alef"}}}, // gaf
    {{{1700, true, "s_mim"}, {1703, true, "s_mim-ya"}, {-1, false, ""}}, {{1645, true, "m_mim"}, {1650, true, "m_mim-ya"}, {-1, false, ""}}}, // mim
    {{{1669, true, "s_be"}, {1671, false, "s_be-ya"}, {-1, false, ""}}, {{1614, true, "m_be"}, {1617, false, "m_be-ya"}, {-1, false, ""}}}, // noon
    {{{1697, false, "s_lam"}, {1699, false, "s_lam-ya"}, {1698, true, "s_lam-alef"}}, {{1640, false, "m_lam"}, {1643, false, "m_lam-ya"}, {1641, true, "m_lam-alef"}}}, // lam
    {{{1669, true, "s_be"}, {1671, false, "s_be-ya"}, {-1, false, ""}}, {{1614, true, "m_be"}, {1617, false, "m_be-ya"}, {-1, false, ""}}}, // ya
    {{{1710, true, "s_sin"}, {1713, true, "s_sin-ya"}, {-1, false, ""}}, {{1656, false, "m_sin"}, {1658, false, "m_sin-ya"}, {-1, false, ""}}}, // sin
    {{{-1, false, ""}, {-1, false, ""}, {-1, false, ""}}, {{-1, false, ""}, {-1, false, ""}, {-1, false, ""}}}, // waw
    {{{-1, false, ""}, {-1, false, ""}, {-1, false, ""}}, {{-1, false, ""}, {-1, false, ""}, {-1, false, ""}}}, // dal
    {{{-1, false, ""}, {-1, false, ""}, {-1, false, ""}}, {{-1, false, ""}, {-1, false, ""}, {-1, false, ""}}}, // re
    {{{1714, true, "s_ta"}, {1717, true, "s_ta-ya"}, {-1, false, ""}}, {{1659, true, "m_ta"}, {1662, true, "m_ta-ya"}, {-1, false, ""}}}, // ta
};

struct NeighbourCode {
    char16_t code;
    uint8_t forms;  // bit (form - 1)
};

inline constexpr NeighbourCode kPen7BeforeYa[] = {
    {0x062C, 0xF},
    {0x062D, 0xF},
    {0x062E, 0xF},
    {0x0686, 0xF},
    {0x0631, 0xF},
    {0x0632, 0xF},
    {0x0698, 0xF},
    {0x0645, 0xF},
    {0x0647, 0x2},
    {0x0649, 0x4},
    {0x064A, 0x4},
    {0x06CC, 0x4},
};

inline constexpr char16_t kPen7BeforeAlef[] = {
    0x0622, 0x0627,
};

// Pen 7's end alef after a given previous letter, tried in order; wordLength 0 means any length.
struct AlefAfter {
    char16_t previous;
    int wordLength;
    GlyphId glyph;
    bool hasAlternates;
};

inline constexpr AlefAfter kPen7AlefAfter[] = {
    {0x0647, 2, 1560, false},
    {0x0647, 0, 1558, true},
    {0x06A9, 0, 1561, false},
    {0x06AF, 0, 1561, false},
    {0x0644, 0, 1563, false},
};
inline constexpr GlyphChoice kPen7AlefDefault = {1558, true};

// Pen 7's digits: digit d of each range draws kPen7DigitBase + d; the full stop draws kPen7FullStop.
struct DigitRange {
    char16_t zero;
    char16_t nine;
};
inline constexpr DigitRange kPen7DigitRanges[] = {
    {0x0030, 0x0039},
    {0x0660, 0x0669},
    {0x06F0, 0x06F9},
};
inline constexpr GlyphId kPen7DigitBase = 1752;
inline constexpr GlyphId kPen7FullStop = 1752;

// Marks: the letter's secondary glyph.
enum class Mark : int8_t {
    Madda,
    OneDot,
    TwoDots,
    ThreeDotsAbove,
    ThreeDotsBelow,
    GafStroke,
};
inline constexpr int kMarkCount = 6;

// Mark glyph by pen; -1 where the pen has no drawing of the mark.
inline constexpr GlyphId kMarkGlyphs[kMarkCount][kPens1to9] = {
    {219, 327, 594, 837, 1099, 1379, 1607, 1865, 2074}, // madda
    {220, 328, 591, 836, 1098, 1336, 1549, 1815, 2011}, // one dot
    {221, 329, 606, 841, 1103, 1436, 1733, 1940, 2172}, // two dots
    {223, 331, 602, 840, 1102, 1434, 1727, 1939, 2168}, // three dots above
    {222, 330, 598, 839, 1101, 1432, 1721, 1938, 2164}, // three dots below
    {224, 332, 597, 838, 1100, -1, -1, -1, -1}, // gaf stroke
};

struct MarkedLetter {
    char16_t code;
    Mark mark;
    float GlyphMetrics::*anchorX;
    float GlyphMetrics::*anchorY;
    uint8_t forms;  // bit (form - 1)
};

inline constexpr MarkedLetter kMarkedLetters[] = {
    {0x0622, Mark::Madda, &GlyphMetrics::m_maddaX, &GlyphMetrics::m_maddaY, 0x8},
    {0x0628, Mark::OneDot, &GlyphMetrics::m_dotBelowX, &GlyphMetrics::m_dotBelowY, 0xF},
    {0x062C, Mark::OneDot, &GlyphMetrics::m_dotBelowX, &GlyphMetrics::m_dotBelowY, 0xF},
    {0x062E, Mark::OneDot, &GlyphMetrics::m_dotAboveX, &GlyphMetrics::m_dotAboveY, 0xF},
    {0x0636, Mark::OneDot, &GlyphMetrics::m_dotAboveX, &GlyphMetrics::m_dotAboveY, 0xF},
    {0x0638, Mark::OneDot, &GlyphMetrics::m_dotAboveX, &GlyphMetrics::m_dotAboveY, 0xF},
    {0x063A, Mark::OneDot, &GlyphMetrics::m_dotAboveX, &GlyphMetrics::m_dotAboveY, 0xF},
    {0x0641, Mark::OneDot, &GlyphMetrics::m_dotAboveX, &GlyphMetrics::m_dotAboveY, 0xF},
    {0x0646, Mark::OneDot, &GlyphMetrics::m_dotAboveX, &GlyphMetrics::m_dotAboveY, 0xF},
    {0x0630, Mark::OneDot, &GlyphMetrics::m_dotAboveX, &GlyphMetrics::m_dotAboveY, 0xC},
    {0x0632, Mark::OneDot, &GlyphMetrics::m_dotAboveX, &GlyphMetrics::m_dotAboveY, 0xC},
    {0x062A, Mark::TwoDots, &GlyphMetrics::m_twoDotsAboveX, &GlyphMetrics::m_twoDotsAboveY, 0xF},
    {0x0642, Mark::TwoDots, &GlyphMetrics::m_twoDotsAboveX, &GlyphMetrics::m_twoDotsAboveY, 0xF},
    {0x0649, Mark::TwoDots, &GlyphMetrics::m_twoDotsBelowX, &GlyphMetrics::m_twoDotsBelowY, 0x3},
    {0x064A, Mark::TwoDots, &GlyphMetrics::m_twoDotsBelowX, &GlyphMetrics::m_twoDotsBelowY, 0x3},
    {0x06CC, Mark::TwoDots, &GlyphMetrics::m_twoDotsBelowX, &GlyphMetrics::m_twoDotsBelowY, 0x3},
    {0x062B, Mark::ThreeDotsAbove, &GlyphMetrics::m_threeDotsAboveX, &GlyphMetrics::m_threeDotsAboveY, 0xF},
    {0x0634, Mark::ThreeDotsAbove, &GlyphMetrics::m_threeDotsAboveX, &GlyphMetrics::m_threeDotsAboveY, 0xF},
    {0x0698, Mark::ThreeDotsAbove, &GlyphMetrics::m_threeDotsAboveX, &GlyphMetrics::m_threeDotsAboveY, 0xC},
    {0x067E, Mark::ThreeDotsBelow, &GlyphMetrics::m_threeDotsBelowX, &GlyphMetrics::m_threeDotsBelowY, 0xF},
    {0x0686, Mark::ThreeDotsBelow, &GlyphMetrics::m_threeDotsBelowX, &GlyphMetrics::m_threeDotsBelowY, 0xF},
    {0x06AF, Mark::GafStroke, &GlyphMetrics::m_gafStrokeX, &GlyphMetrics::m_gafStrokeY, 0xF},
};

} // namespace zenvok::typeset::data
