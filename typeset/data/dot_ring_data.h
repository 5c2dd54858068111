// Generated from typeset/data/shape_tables.tsv by: python3 tools/shapetablegen.py typeset/data/shape_tables.tsv typeset/data
// Do not edit by hand: change the data file and run the command again.
// Rings of secondary glyphs: the dots, madda and gaf stroke of pens 1 to 9,
// and pen 10's marks as the free secondary-glyph step cycles them.
#pragma once

#include "model/letter.h"

namespace zenvok::typeset::data {

struct DotRing {
    int first;       // index of the first member
    int count;
    int pen;         // 1..9
    bool extended;   // stepped only when the step asks for it
    const char *mark;
};

inline constexpr GlyphId kDotMembers[] = {
    220, 225, 226, 227, 228, 229, 230, 231,
    221, 232, 233, 234, 235, 236, 237, 238,
    222, 239, 240, 241, 242, 243, 244, 245,
    223, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259,
    219, 260, 261, 262, 263, 264, 265,
    224, 266, 267, 268,
    328, 505, 506, 507, 508,
    329, 509, 510, 511, 512,
    330, 513, 514, 515, 516,
    331, 517, 518, 519, 520, 521, 522, 523,
    327, 524,
    591, 592, 593,
    606, 607, 608, 609, 610,
    598, 599, 600, 601,
    602, 603, 604, 605,
    594, 595, 596,
    836, 1007, 1008, 1009, 1010, 1011, 1012,
    841, 1034, 1035, 1036, 1037, 1038, 1039,
    839, 1015, 1016, 1017, 1018, 1019, 1020,
    840, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033,
    837, 1013, 1014,
    1098, 1282, 1283, 1284, 1285, 1286, 1287,
    1103, 1276, 1277, 1278, 1279, 1280, 1281,
    1101, 1264, 1265, 1266, 1267, 1268, 1269,
    1102, 1270, 1271, 1272, 1273, 1274, 1275,
    1099, 1262, 1263,
    1336, 1447, 1337,
    1436, 1448, 1437,
    1432, 1449, 1433,
    1434, 1450, 1435,
    1549, 1550, 1551, 1554,
    1733, 1734, 1735, 1738,
    1721, 1722, 1723, 1726,
    1727, 1728, 1729, 1732,
    1607, 1608,
    2011, 2012, 2013, 2014,
    2172, 2173, 2174, 2175,
    2164, 2165, 2166, 2167,
    2168, 2169, 2170, 2171,
    2074, 2075,
};
inline constexpr DotRing kDotRings[] = {
    {0, 8, 1, false, "one dot"},
    {8, 8, 1, false, "two dots"},
    {16, 8, 1, false, "three dots below"},
    {24, 15, 1, false, "three dots above"},
    {39, 7, 1, true, "madda"},
    {46, 4, 1, true, "gaf stroke"},
    {50, 5, 2, false, "one dot"},
    {55, 5, 2, false, "two dots"},
    {60, 5, 2, false, "three dots below"},
    {65, 8, 2, false, "three dots above"},
    {73, 2, 2, false, "madda"},
    {75, 3, 3, false, "one dot"},
    {78, 5, 3, false, "two dots"},
    {83, 4, 3, false, "three dots below"},
    {87, 4, 3, false, "three dots above"},
    {91, 3, 3, false, "madda"},
    {94, 7, 4, false, "one dot"},
    {101, 7, 4, false, "two dots"},
    {108, 7, 4, false, "three dots below"},
    {115, 14, 4, false, "three dots above"},
    {129, 3, 4, false, "madda"},
    {132, 7, 5, false, "one dot"},
    {139, 7, 5, false, "two dots"},
    {146, 7, 5, false, "three dots below"},
    {153, 7, 5, false, "three dots above"},
    {160, 3, 5, false, "madda"},
    {163, 3, 6, false, "one dot"},
    {166, 3, 6, false, "two dots"},
    {169, 3, 6, false, "three dots below"},
    {172, 3, 6, false, "three dots above"},
    {175, 4, 7, false, "one dot"},
    {179, 4, 7, false, "two dots"},
    {183, 4, 7, false, "three dots below"},
    {187, 4, 7, false, "three dots above"},
    {191, 2, 7, false, "madda"},
    {193, 4, 9, false, "one dot"},
    {197, 4, 9, false, "two dots"},
    {201, 4, 9, false, "three dots below"},
    {205, 4, 9, false, "three dots above"},
    {209, 2, 9, false, "madda"},
};
inline constexpr int kDotRingCount = 40;
inline constexpr int kDotMemberCount = 211;

struct FreeMarkRing {
    int first;
    int count;
    const char *mark;
};

inline constexpr GlyphId kFreeMarkMembers[] = {
    4272, 4273,
    4263, 4264, 4265,
    4242, 4243, 4244, 4245, 4246, 4247,
    4248, 4249, 4250, 4251, 4252, 4253,
    4254, 4255, 4256, 4257, 4258, 4259,
    4280, 4281, 4282, 4283, 4284, 4285, 4286, 4287, 4288,
    4289, 4290, 4291, 4292, 4293, 4294, 4295, 4296, 4297,
};
inline constexpr FreeMarkRing kFreeMarkRings[] = {
    {0, 2, "madda"},
    {2, 3, "one dot"},
    {5, 6, "two dots"},
    {11, 6, "three dots below"},
    {17, 6, "three dots above"},
    {23, 9, "gaf stroke"},
    {32, 9, "kaf stroke"},
};
inline constexpr int kFreeMarkRingCount = 7;
inline constexpr int kFreeMarkMemberCount = 41;

} // namespace zenvok::typeset::data
