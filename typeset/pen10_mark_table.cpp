// Generated from typeset/data/pen10_tables.tsv by: python3 tools/pen10tablegen.py typeset/data/pen10_tables.tsv typeset
// Do not edit by hand: change the data file and run the command again.
#include "typeset/pen10_tables.h"

namespace zenvok::typeset::pen10 {

namespace {

// (w times 0.5 + x) - mw times 0.5
float markCoordinate0(const MarkInputs &in) { return (in.w * 0.5f + in.x) - in.mw * 0.5f; }
// (h + y) + mh times 2
float markCoordinate1(const MarkInputs &in) { return (in.h + in.y) + in.mh * 2.0f; }
// (w / 1.5 + x) - mw / 2.5
float markCoordinate2(const MarkInputs &in) { return (in.w / 1.5f + in.x) - in.mw / 2.5f; }
// y - mh times 3
float markCoordinate3(const MarkInputs &in) { return in.y - in.mh * 3.0f; }
// (w times 0.5 + x) - mw / 2.5
float markCoordinate4(const MarkInputs &in) { return (in.w * 0.5f + in.x) - in.mw / 2.5f; }
// y - mh times 2
float markCoordinate5(const MarkInputs &in) { return in.y - in.mh * 2.0f; }
// mh times 5.9 + y
float markCoordinate6(const MarkInputs &in) { return in.mh * 5.9f + in.y; }
// w times 0.4 + x
float markCoordinate7(const MarkInputs &in) { return in.w * 0.4f + in.x; }
// y - mh times 3.1
float markCoordinate8(const MarkInputs &in) { return in.y - in.mh * 3.1f; }
// (w + x) - mw
float markCoordinate9(const MarkInputs &in) { return (in.w + in.x) - in.mw; }
// y - mh times 2.5
float markCoordinate10(const MarkInputs &in) { return in.y - in.mh * 2.5f; }
// (w + x) - mw times 1.5
float markCoordinate11(const MarkInputs &in) { return (in.w + in.x) - in.mw * 1.5f; }
// y - mh times 2.3
float markCoordinate12(const MarkInputs &in) { return in.y - in.mh * 2.3f; }
// y - mh
float markCoordinate13(const MarkInputs &in) { return in.y - in.mh; }
// (w times 0.5 + x) - mw
float markCoordinate14(const MarkInputs &in) { return (in.w * 0.5f + in.x) - in.mw; }
// y - mh times 2.1
float markCoordinate15(const MarkInputs &in) { return in.y - in.mh * 2.1f; }
// (w + x) - mw times 1.2
float markCoordinate16(const MarkInputs &in) { return (in.w + in.x) - in.mw * 1.2f; }
// y - mh times 2.2
float markCoordinate17(const MarkInputs &in) { return in.y - in.mh * 2.2f; }
// (w times 1.3 + x) - mw
float markCoordinate18(const MarkInputs &in) { return (in.w * 1.3f + in.x) - in.mw; }
// w / 1.7 + x
float markCoordinate19(const MarkInputs &in) { return in.w / 1.7f + in.x; }
// (y - mh) - w / 1.5
float markCoordinate20(const MarkInputs &in) { return (in.y - in.mh) - in.w / 1.5f; }
// w times 0.92 + x
float markCoordinate21(const MarkInputs &in) { return in.w * 0.92f + in.x; }
// y - mh times 1.17
float markCoordinate22(const MarkInputs &in) { return in.y - in.mh * 1.17f; }
// (h + y) + mh times 0.7
float markCoordinate23(const MarkInputs &in) { return (in.h + in.y) + in.mh * 0.7f; }
// mh times 1.7 + y
float markCoordinate24(const MarkInputs &in) { return in.mh * 1.7f + in.y; }
// y - mh times 3.5
float markCoordinate25(const MarkInputs &in) { return in.y - in.mh * 3.5f; }
// mh times 3.5 + y
float markCoordinate26(const MarkInputs &in) { return in.mh * 3.5f + in.y; }
// y - mh times 4
float markCoordinate27(const MarkInputs &in) { return in.y - in.mh * 4.0f; }
// y - mh times 1.8
float markCoordinate28(const MarkInputs &in) { return in.y - in.mh * 1.8f; }
// y - mh times 2.8
float markCoordinate29(const MarkInputs &in) { return in.y - in.mh * 2.8f; }
// (w + x) - mw times 2
float markCoordinate30(const MarkInputs &in) { return (in.w + in.x) - in.mw * 2.0f; }
// (w + x) - mw times 0.5
float markCoordinate31(const MarkInputs &in) { return (in.w + in.x) - in.mw * 0.5f; }
// w times 0.5 + x
float markCoordinate32(const MarkInputs &in) { return in.w * 0.5f + in.x; }
// y - mh times 5
float markCoordinate33(const MarkInputs &in) { return in.y - in.mh * 5.0f; }
// (h + y) + mh
float markCoordinate34(const MarkInputs &in) { return (in.h + in.y) + in.mh; }
// (h + y) + mh / 1.5
float markCoordinate35(const MarkInputs &in) { return (in.h + in.y) + in.mh / 1.5f; }
// mh times 1.1 + y
float markCoordinate36(const MarkInputs &in) { return in.mh * 1.1f + in.y; }
// (h times 1.5 + y) + mh
float markCoordinate37(const MarkInputs &in) { return (in.h * 1.5f + in.y) + in.mh; }
// y - mh times 1.6
float markCoordinate38(const MarkInputs &in) { return in.y - in.mh * 1.6f; }
// mh times 5 + y
float markCoordinate39(const MarkInputs &in) { return in.mh * 5.0f + in.y; }
// (w / 2.6 + x) - mw times 2
float markCoordinate40(const MarkInputs &in) { return (in.w / 2.6f + in.x) - in.mw * 2.0f; }
// y - mh times 6
float markCoordinate41(const MarkInputs &in) { return in.y - in.mh * 6.0f; }
// y - mh times 4.5
float markCoordinate42(const MarkInputs &in) { return in.y - in.mh * 4.5f; }
// y - mh times 1.7
float markCoordinate43(const MarkInputs &in) { return in.y - in.mh * 1.7f; }
// (w + x) - mw times 3
float markCoordinate44(const MarkInputs &in) { return (in.w + in.x) - in.mw * 3.0f; }
// (w / 4 + x) - mw
float markCoordinate45(const MarkInputs &in) { return (in.w / 4.0f + in.x) - in.mw; }
// y - mh / 2
float markCoordinate46(const MarkInputs &in) { return in.y - in.mh / 2.0f; }
// (w + x) - mw times 1.3
float markCoordinate47(const MarkInputs &in) { return (in.w + in.x) - in.mw * 1.3f; }
// w times 0.84 + x
float markCoordinate48(const MarkInputs &in) { return in.w * 0.84f + in.x; }
// (y - mh) - w times 0.0625
float markCoordinate49(const MarkInputs &in) { return (in.y - in.mh) - in.w * 0.0625f; }
// mh times 4.5 + y
float markCoordinate50(const MarkInputs &in) { return in.mh * 4.5f + in.y; }
// mh + y
float markCoordinate51(const MarkInputs &in) { return in.mh + in.y; }
// x - mh times 0.34
float markCoordinate52(const MarkInputs &in) { return in.x - in.mh * 0.34f; }
// y - mh times 1.5
float markCoordinate53(const MarkInputs &in) { return in.y - in.mh * 1.5f; }
// (h + y) + mh times 3
float markCoordinate54(const MarkInputs &in) { return (in.h + in.y) + in.mh * 3.0f; }
// mh times 6 + y
float markCoordinate55(const MarkInputs &in) { return in.mh * 6.0f + in.y; }
// (w times 0.5 + x) - mw times 4
float markCoordinate56(const MarkInputs &in) { return (in.w * 0.5f + in.x) - in.mw * 4.0f; }
// (w + x) - mw times 2.5
float markCoordinate57(const MarkInputs &in) { return (in.w + in.x) - in.mw * 2.5f; }
// (w times 0.5 + x) - mw times 3
float markCoordinate58(const MarkInputs &in) { return (in.w * 0.5f + in.x) - in.mw * 3.0f; }
// y - mh times 3.2
float markCoordinate59(const MarkInputs &in) { return in.y - in.mh * 3.2f; }
// (w + x) - w / 10
float markCoordinate60(const MarkInputs &in) { return (in.w + in.x) - in.w / 10.0f; }
// y - mh times 1.3
float markCoordinate61(const MarkInputs &in) { return in.y - in.mh * 1.3f; }
// mh times 4.2 + y
float markCoordinate62(const MarkInputs &in) { return in.mh * 4.2f + in.y; }
// (w times 0.5 + x) - mw / 1.5
float markCoordinate63(const MarkInputs &in) { return (in.w * 0.5f + in.x) - in.mw / 1.5f; }

const MarkRule kMarkRules[] = {
    {0x0626, 1, GlyphTest::Any, -1, 4242, "z_2dot_1", 5, markCoordinate0, markCoordinate1},
    {0x0649, 1, GlyphTest::Any, -1, 4242, "z_2dot_1", 5, markCoordinate0, markCoordinate1},
    {0x064A, 1, GlyphTest::Any, -1, 4242, "z_2dot_1", 5, markCoordinate0, markCoordinate1},
    {0x06CC, 1, GlyphTest::Any, -1, 4242, "z_2dot_1", 5, markCoordinate0, markCoordinate1},
    {0x0628, 1, GlyphTest::Any, -1, 4263, "z_dot_1", 2, markCoordinate0, markCoordinate1},
    {0x062A, 1, GlyphTest::Any, -1, 4242, "z_2dot_1", 4, markCoordinate2, markCoordinate3},
    {0x062B, 1, GlyphTest::Any, -1, 4254, "z_3dotup_1", 6, markCoordinate4, markCoordinate5},
    {0x062C, 1, GlyphTest::Any, -1, 4263, "z_dot_1", 2, markCoordinate0, markCoordinate6},
    {0x062E, 1, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate7, markCoordinate8},
    {0x0634, 1, GlyphTest::Any, -1, 4254, "z_3dotup_1", 6, markCoordinate9, markCoordinate10},
    {0x0636, 1, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate11, markCoordinate12},
    {0x0638, 1, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate9, markCoordinate13},
    {0x063A, 1, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate14, markCoordinate15},
    {0x0641, 1, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate16, markCoordinate17},
    {0x0642, 1, GlyphTest::Any, -1, 4242, "z_2dot_1", 4, markCoordinate18, markCoordinate17},
    {0x0643, 1, GlyphTest::Is, 3970, 4290, "z_sarkesh_kaf_2", 14, markCoordinate19, markCoordinate20},
    {0x06A9, 1, GlyphTest::Is, 3970, 4290, "z_sarkesh_kaf_2", 14, markCoordinate19, markCoordinate20},
    {0x0643, 1, GlyphTest::IsNot, 3970, 4289, "z_sarkesh_kaf_1", 12, markCoordinate21, markCoordinate22},
    {0x06A9, 1, GlyphTest::IsNot, 3970, 4289, "z_sarkesh_kaf_1", 12, markCoordinate21, markCoordinate22},
    {0x0646, 1, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate0, markCoordinate8},
    {0x067E, 1, GlyphTest::Any, -1, 4248, "z_3dotdowm_1", 7, markCoordinate0, markCoordinate23},
    {0x0686, 1, GlyphTest::Any, -1, 4248, "z_3dotdowm_1", 7, markCoordinate0, markCoordinate24},
    {0x06AF, 1, GlyphTest::Is, 3970, 4281, "z_sarkesh_gaf_2", 15, markCoordinate19, markCoordinate20},
    {0x06AF, 1, GlyphTest::IsNot, 3970, 4280, "z_sarkesh_gaf_1", 11, markCoordinate21, markCoordinate22},
    {0x0626, 2, GlyphTest::Any, -1, 4271, "z_hamzeh", 5, markCoordinate0, markCoordinate10},
    {0x0628, 2, GlyphTest::Any, -1, 4263, "z_dot_1", 2, markCoordinate0, markCoordinate1},
    {0x062A, 2, GlyphTest::Any, -1, 4242, "z_2dot_1", 4, markCoordinate0, markCoordinate25},
    {0x062B, 2, GlyphTest::Any, -1, 4254, "z_3dotup_1", 6, markCoordinate0, markCoordinate15},
    {0x062C, 2, GlyphTest::Any, -1, 4263, "z_dot_1", 2, markCoordinate0, markCoordinate26},
    {0x062E, 2, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate14, markCoordinate27},
    {0x0634, 2, GlyphTest::Any, -1, 4254, "z_3dotup_1", 6, markCoordinate0, markCoordinate28},
    {0x0636, 2, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate11, markCoordinate29},
    {0x0638, 2, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate30, markCoordinate13},
    {0x063A, 2, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate0, markCoordinate15},
    {0x0641, 2, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate16, markCoordinate17},
    {0x0642, 2, GlyphTest::Any, -1, 4242, "z_2dot_1", 4, markCoordinate31, markCoordinate17},
    {0x0643, 2, GlyphTest::Is, 3548, 4290, "z_sarkesh_kaf_2", 14, markCoordinate19, markCoordinate20},
    {0x06A9, 2, GlyphTest::Is, 3548, 4290, "z_sarkesh_kaf_2", 14, markCoordinate19, markCoordinate20},
    {0x0643, 2, GlyphTest::IsNot, 3548, 4289, "z_sarkesh_kaf_1", 12, markCoordinate32, markCoordinate22},
    {0x06A9, 2, GlyphTest::IsNot, 3548, 4289, "z_sarkesh_kaf_1", 12, markCoordinate32, markCoordinate22},
    {0x0646, 2, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate0, markCoordinate33},
    {0x0649, 2, GlyphTest::Any, -1, 4242, "z_2dot_1", 5, markCoordinate0, markCoordinate34},
    {0x064A, 2, GlyphTest::Any, -1, 4242, "z_2dot_1", 5, markCoordinate0, markCoordinate34},
    {0x06CC, 2, GlyphTest::Any, -1, 4242, "z_2dot_1", 5, markCoordinate0, markCoordinate34},
    {0x067E, 2, GlyphTest::Any, -1, 4248, "z_3dotdowm_1", 7, markCoordinate0, markCoordinate35},
    {0x0686, 2, GlyphTest::Any, -1, 4248, "z_3dotdowm_1", 7, markCoordinate0, markCoordinate36},
    {0x06AF, 2, GlyphTest::Is, 3548, 4281, "z_sarkesh_gaf_2", 15, markCoordinate19, markCoordinate20},
    {0x06AF, 2, GlyphTest::IsNot, 3548, 4280, "z_sarkesh_gaf_1", 14, markCoordinate32, markCoordinate22},
    {0x0628, 3, GlyphTest::Any, -1, 4263, "z_dot_1", 2, markCoordinate0, markCoordinate37},
    {0x062A, 3, GlyphTest::Any, -1, 4242, "z_2dot_1", 4, markCoordinate0, markCoordinate5},
    {0x062B, 3, GlyphTest::Any, -1, 4254, "z_3dotup_1", 6, markCoordinate0, markCoordinate38},
    {0x062C, 3, GlyphTest::Any, -1, 4263, "z_dot_1", 2, markCoordinate0, markCoordinate39},
    {0x062E, 3, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate40, markCoordinate41},
    {0x0630, 3, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate30, markCoordinate27},
    {0x0632, 3, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate30, markCoordinate42},
    {0x0634, 3, GlyphTest::Any, -1, 4254, "z_3dotup_1", 6, markCoordinate9, markCoordinate43},
    {0x0636, 3, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate30, markCoordinate27},
    {0x0638, 3, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate44, markCoordinate13},
    {0x063A, 3, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate45, markCoordinate46},
    {0x0641, 3, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate47, markCoordinate25},
    {0x0642, 3, GlyphTest::Any, -1, 4242, "z_2dot_1", 4, markCoordinate9, markCoordinate17},
    {0x0643, 3, GlyphTest::Any, -1, 4293, "z_sarkesh_kaf_5", 14, markCoordinate48, markCoordinate49},
    {0x06A9, 3, GlyphTest::Any, -1, 4293, "z_sarkesh_kaf_5", 14, markCoordinate48, markCoordinate49},
    {0x0646, 3, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate0, markCoordinate50},
    {0x067E, 3, GlyphTest::Any, -1, 4248, "z_3dotdowm_1", 7, markCoordinate0, markCoordinate34},
    {0x0686, 3, GlyphTest::Any, -1, 4248, "z_3dotdowm_1", 7, markCoordinate0, markCoordinate51},
    {0x0698, 3, GlyphTest::Any, -1, 4254, "z_3dotup_1", 6, markCoordinate9, markCoordinate17},
    {0x06AF, 3, GlyphTest::Any, -1, 4284, "z_sarkesh_gaf_5", 15, markCoordinate48, markCoordinate49},
    {0x0622, 4, GlyphTest::Any, -1, 4272, "z_kolah_1", 1510, markCoordinate52, markCoordinate53},
    {0x0628, 4, GlyphTest::Any, -1, 4263, "z_dot_1", 2, markCoordinate0, markCoordinate54},
    {0x062A, 4, GlyphTest::Any, -1, 4242, "z_2dot_1", 4, markCoordinate0, markCoordinate5},
    {0x062B, 4, GlyphTest::Any, -1, 4254, "z_3dotup_1", 6, markCoordinate0, markCoordinate38},
    {0x062C, 4, GlyphTest::Any, -1, 4263, "z_dot_1", 2, markCoordinate0, markCoordinate55},
    {0x062E, 4, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate56, markCoordinate8},
    {0x0630, 4, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate0, markCoordinate3},
    {0x0632, 4, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate31, markCoordinate5},
    {0x0634, 4, GlyphTest::Any, -1, 4254, "z_3dotup_1", 6, markCoordinate9, markCoordinate53},
    {0x0636, 4, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate57, markCoordinate29},
    {0x0638, 4, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate30, markCoordinate13},
    {0x063A, 4, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate58, markCoordinate8},
    {0x0641, 4, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate30, markCoordinate59},
    {0x0642, 4, GlyphTest::Any, -1, 4242, "z_2dot_1", 4, markCoordinate9, markCoordinate53},
    {0x0643, 4, GlyphTest::Any, -1, 4290, "z_sarkesh_kaf_2", 16, markCoordinate60, markCoordinate61},
    {0x06A9, 4, GlyphTest::Any, -1, 4290, "z_sarkesh_kaf_2", 16, markCoordinate60, markCoordinate61},
    {0x0646, 4, GlyphTest::Any, -1, 4263, "z_dot_1", 1, markCoordinate0, markCoordinate62},
    {0x067E, 4, GlyphTest::Any, -1, 4248, "z_3dotdowm_1", 7, markCoordinate0, markCoordinate34},
    {0x0686, 4, GlyphTest::Any, -1, 4248, "z_3dotdowm_1", 7, markCoordinate63, markCoordinate51},
    {0x0698, 4, GlyphTest::Any, -1, 4254, "z_3dotup_1", 6, markCoordinate31, markCoordinate38},
    {0x06AF, 4, GlyphTest::Any, -1, 4281, "z_sarkesh_gaf_2", 17, markCoordinate60, markCoordinate61},
};

} // namespace

std::span<const MarkRule> markRules() { return kMarkRules; }

} // namespace zenvok::typeset::pen10
