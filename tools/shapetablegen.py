#!/usr/bin/env python3
"""Turns the shape table file into C++: the dot rings, the letter-shape rings
of pens 1 to 9 and of pen 10 with their join maps, and pen 10's kashida pair
toggle.

Usage: tools/shapetablegen.py typeset/data/shape_tables.tsv typeset/data

Writes dot_ring_data.h, shape_ring_data_pens1to9.h, shape_ring_data_pen10.h
and pair_toggle_data.h into the output folder. The output depends on the table
file alone; a test runs this again and compares it with the committed headers.
"""
import os
import pathlib
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tabledata  # noqa: E402

DATA = "typeset/data/shape_tables.tsv"
BANNER = tabledata.banner(f"python3 tools/shapetablegen.py {DATA} typeset/data", [DATA])


ident = tabledata.cpp_identifier


def c_list(values, per_line=16, indent="    "):
    values = list(values)
    return [indent + ", ".join(str(v) for v in values[i:i + per_line]) + "," for i in range(0, len(values), per_line)]


def write(out, name, body):
    (out / name).write_text("\n".join(body) + "\n")


def ring_arrays(prefix, rings, fields):
    """A members array and a ring table: rings is a list of (members, extra-field-values)."""
    L = [f"inline constexpr GlyphId k{prefix}Members[] = {{"]
    offset = 0
    table = []
    for members, extra in rings:
        L += c_list(members)
        table.append((offset, len(members), extra))
        offset += len(members)
    L += ["};", f"inline constexpr Ring{fields} k{prefix}Rings[] = {{"]
    for off, n, extra in table:
        L.append("    {" + ", ".join([str(off), str(n)] + list(extra)) + "},")
    L += ["};", f"inline constexpr int k{prefix}RingCount = {len(rings)};",
          f"inline constexpr int k{prefix}MemberCount = {offset};", ""]
    return L


def write_dots(rings, free, out):
    L = [*BANNER, "// Rings of secondary glyphs: the dots, madda and gaf stroke of pens 1 to 9,",
         "// and pen 10's marks as the free secondary-glyph step cycles them.",
         "#pragma once", "", "#include \"model/letter.h\"", "", "namespace zenvok::typeset::data {", "",
         "struct DotRing {", "    int first;       // index of the first member", "    int count;",
         "    int pen;         // 1..9", "    bool extended;   // stepped only when the step asks for it",
         "    const char *mark;", "};", ""]
    L += ring_arrays("Dot", [(m, (str(p), "true" if e else "false", f'"{k}"')) for p, k, e, m in rings], "")
    L[L.index("inline constexpr Ring kDotRings[] = {")] = "inline constexpr DotRing kDotRings[] = {"
    L += ["struct FreeMarkRing {", "    int first;", "    int count;", "    const char *mark;", "};", ""]
    L += ring_arrays("FreeMark", [(m, (f'"{k}"',)) for k, m in free], "")
    L[L.index("inline constexpr Ring kFreeMarkRings[] = {")] = "inline constexpr FreeMarkRing kFreeMarkRings[] = {"
    L += ["} // namespace zenvok::typeset::data"]
    write(out, "dot_ring_data.h", L)


def write_pens1to9(t, out):
    L = [*BANNER, "// Letter-shape rings of pens 1 to 9 with pen 7's partner drawings and kashida",
         "// groups and the stroke steps of pen 5's kaf.", "#pragma once", "",
         "#include \"model/letter.h\"", "", "#include <cstdint>", "",
         "namespace zenvok::typeset::data {", "",
         "struct ShapeRing {", "    int first;   // index of the first member in kShapeMembers",
         "    int count;", "    int pen;     // 1..9", "    int form;    // 1 start, 2 middle, 3 end, 4 alone",
         "    const char *group;", "};", ""]
    L += ring_arrays("Shape", [(m, (str(p), str(f), f'"{g}"')) for p, f, g, m in t["rings"]], "")
    L[L.index("inline constexpr Ring kShapeRings[] = {")] = "inline constexpr ShapeRing kShapeRings[] = {"
    L += ["// Pen 7: a normal drawing that can follow a kashida and its lengthened partner.",
          "struct PartnerPair {", "    GlyphId normal;", "    GlyphId partner;", "};",
          "inline constexpr PartnerPair kPartnerPairs[] = {"]
    for normals, partner, _ in t["partners"]:
        for n in normals:
            L.append(f"    {{{n}, {partner}}},")
    L += ["};", "// A partner maps back to the first normal drawing of its row.",
          "inline constexpr PartnerPair kPartnerBack[] = {"]
    for _, partner, back in t["partners"]:
        L.append(f"    {{{back}, {partner}}},")
    L += ["};", "",
          "// Pen 7's kashida groups: a plain run, a kashida drawing and a ya run.",
          "struct KashidaGroup {", "    int form;", "    const char *letter;", "    GlyphId plain[3];",
          "    int plainCount;", "    GlyphId kashida;", "    GlyphId ya[2];", "    int yaCount;", "};",
          "inline constexpr KashidaGroup kKashidaGroups[] = {"]
    for form, letter, plain, ksh, ya in t["groups"]:
        if len(plain) > 3 or len(ya) > 2 or not plain or not ya:
            fail("kashida group run lengths changed")
        pad = lambda xs, n: ", ".join(str(x) for x in xs + [-1] * (n - len(xs)))
        L.append(f'    {{{form}, "{letter}", {{{pad(plain, 3)}}}, {len(plain)}, {ksh}, {{{pad(ya, 2)}}}, {len(ya)}}},')
    L += ["};", "", "// Steps of pen 5's kaf rings that also set the secondary glyph (the stroke).",
          "struct StrokeStep {", "    int form;", "    GlyphId from;", "    GlyphId to;", "    GlyphId stroke;", "};",
          "inline constexpr StrokeStep kStrokeSteps[] = {"]
    for f, a, b, s in t["strokes"]:
        L.append(f"    {{{f}, {a}, {b}, {s}}},")
    L += ["};", "", "// Letters after which a kashida group settles in its ya run.",
          "inline constexpr char16_t kReMimCodes[] = {" + ", ".join(f"0x{c:04X}" for c in t["remim"]) + "};", "",
          "// Pen 7's start h-alef: it becomes plain h, and the next letter the end alef.",
          f"inline constexpr GlyphId kHAlef = {t['h_rule'][0]};",
          f"inline constexpr GlyphId kHAlefBecomes = {t['h_rule'][1]};",
          f"inline constexpr GlyphId kHAlefNextBecomes = {t['h_rule'][2]};", "",
          "// The middle ain's step onto its kashida drawing takes the next letter's alternatives away.",
          f"inline constexpr GlyphId kAinKashidaFrom = {t['ain_rule'][0]};",
          f"inline constexpr GlyphId kAinKashidaTo = {t['ain_rule'][1]};", "",
          "} // namespace zenvok::typeset::data"]
    write(out, "shape_ring_data_pens1to9.h", L)


def write_pen10(t, out):
    L = [*BANNER, "// Letter-shape rings of pen 10, the join maps that change the letter before a",
         "// clicked end ya or noon, and the series that follow a stepped sin kashida.", "#pragma once", "",
         "#include \"model/letter.h\"", "", "namespace zenvok::typeset::data::pen10shapes {", "",
         f"inline constexpr int kGroupCount = {len(t['groups'])};",
         "inline constexpr const char *kGroupNames[kGroupCount] = {"]
    L.append("    " + ", ".join(f'"{g}"' for g in t["groups"]) + ",")
    L += ["};", "", "// The character group of a code unit in the end (3) and alone (4) forms.",
          "struct GroupMember {", "    char16_t code;", "    int form;", "    int group;", "};",
          "inline constexpr GroupMember kGroupMembers[] = {"]
    for c, f, g in t["members"]:
        L.append(f"    {{0x{c:04X}, {f}, {g}}}, // {t['groups'][g]}")
    L += ["};", "", "struct GroupRing {", "    int first;", "    int count;", "    int group;", "};",
          "struct SeriesRing {", "    int first;", "    int count;",
          "    const char *stem;  // drawing names begin with stem_next_", "    const char *next;  // empty: the ring spans series", "};", ""]
    for name, rings in (("Alone", t["alone"]), ("End", t["end"])):
        L += ring_arrays(name, [(m, (str(g),)) for g, m in rings], "")
        L[L.index(f"inline constexpr Ring k{name}Rings[] = {{")] = f"inline constexpr GroupRing k{name}Rings[] = {{"
    for name, rings in (("Start", t["start"]), ("Middle", t["middle"])):
        L += ring_arrays(name, [(m, (f'"{s}"', f'"{n}"')) for s, n, m in rings], "")
        L[L.index(f"inline constexpr Ring k{name}Rings[] = {{")] = f"inline constexpr SeriesRing k{name}Rings[] = {{"
    L += ["struct JoinEntry {", "    GlyphId from;", "    GlyphId to;", "};", ""]
    for name, pairs in t["maps"].items():
        L.append(f"inline constexpr JoinEntry kJoinMap{name}[] = {{")
        L += c_list((f"{{{a}, {b}}}" for a, b in pairs), per_line=8)
        L += ["};", ""]
    L += ["// The steps of an end letter that change the letter before it, and the map they apply.",
          "struct JoinTrigger {", "    int group;", "    GlyphId from;", "    GlyphId to;",
          "    const JoinEntry *map;", "    int mapSize;", "};", "inline constexpr JoinTrigger kJoinTriggers[] = {"]
    for g, a, b, name in t["triggers"]:
        L.append(f"    {{{g}, {a}, {b}, kJoinMap{name}, {len(t['maps'][name])}}}, // {t['groups'][g]}, map {name}")
    L += ["};", "",
          "// The series that join into a sin kashida: four variants at consecutive numbers from first.",
          "struct SinKashidaSeries {", "    const char *name;", "    GlyphId first;", "};",
          "inline constexpr SinKashidaSeries kSinKashidaSeries[] = {"]
    for n, f in t["series"]:
        L.append(f'    {{"{n}", {f}}},')
    L += ["};", "", "} // namespace zenvok::typeset::data::pen10shapes"]
    write(out, "shape_ring_data_pen10.h", L)


def write_pair(t, out):
    L = [*BANNER, "// Pen 10's kashida pair toggle: the kashida drawing of a letter, the kashida",
         "// join of the letter after it and of the letter before a middle sin, and the",
         "// plain drawings they return to.", "#pragma once", "", "#include \"model/letter.h\"", "",
         "namespace zenvok::typeset::data::pairtoggle {", "",
         "struct GlyphMapEntry {", "    GlyphId from;", "    GlyphId to;", "};", ""]
    for name, comment, entries in (
            ("LetterKashida", "The letter's kashida drawing.", t["kashida"]),
            ("NextJoin", "The next letter's kashida join.", t["next"]),
            ("PreviousSinJoin", "The previous letter's join into a middle sin's kashida.", t["prev"])):
        L += [f"// {comment}", f"inline constexpr GlyphMapEntry k{name}[] = {{"]
        L += c_list((f"{{{a}, {b}}}" for a, b, _ in entries), per_line=8)
        L += ["};", ""]
    L += ["// The previous letter's plain drawing when a sin kashida goes back.",
          "inline constexpr GlyphMapEntry kPreviousSinJoinBack[] = {"]
    L += c_list((f"{{{a}, {b}}}" for a, b in t["prev_back"]), per_line=8)
    L += ["};", "", "// A middle sin in this range takes the sin kashida, given a previous letter with a join.",
          f"inline constexpr GlyphId kMiddleSinFirst = {t['sin'][0]};",
          f"inline constexpr GlyphId kMiddleSinLast = {t['sin'][1]};",
          f"inline constexpr GlyphId kMiddleSinKashida = {t['sin'][2]};", "",
          "// Classes of the next letter's restored drawing, which choose the letter's plain drawing.",
          f"inline constexpr int kClassCount = {len(t['classes'])};",
          "inline constexpr const char *kClassNames[kClassCount] = {" + ", ".join(f'"{c}"' for c in t["classes"]) + "};", "",
          "struct JoinBack {", "    GlyphId join;", "    GlyphId restored;  // lowest drawing of the join's row",
          "    int cls;", "    const char *name;", "};",
          "inline constexpr JoinBack kNextJoinBack[] = {"]
    for j, low, cls, name in t["next_back"]:
        L.append(f'    {{{j}, {low}, {cls}, "{name}"}},')
    L += ["};", "", "struct PlainByClass {", "    GlyphId kashida;", "    GlyphId plain[kClassCount];", "};",
          "inline constexpr PlainByClass kPlainOfKashida[] = {"]
    for g, row in t["plain"]:
        L.append(f"    {{{g}, {{{', '.join(str(x) for x in row)}}}}},")
    L += ["};", "", "} // namespace zenvok::typeset::data::pairtoggle"]
    write(out, "pair_toggle_data.h", L)


def main():
    t, folder = tabledata.converter_arguments(__doc__)
    out = pathlib.Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    write_dots(t["dot_rings"], t["free_mark_rings"], out)
    write_pens1to9(dict(rings=t["shape_rings"], partners=t["pen7_partners"], groups=t["pen7_kashida_groups"],
                        strokes=t["pen5_kaf_strokes"], remim=t["re_mim_letters"], h_rule=t["h_alef_rule"],
                        ain_rule=t["ain_rule"]), out)
    write_pen10(dict(groups=t["pen10_groups"], members=t["pen10_group_members"], alone=t["pen10_alone_rings"],
                     end=t["pen10_end_rings"], start=t["pen10_start_rings"], middle=t["pen10_middle_rings"],
                     maps=t["pen10_join_maps"], series=t["pen10_sin_kashida_series"],
                     triggers=t["pen10_join_triggers"]), out)
    write_pair(dict(kashida=t["pair_kashida"], next=t["pair_next"], prev=t["pair_previous"], sin=t["pair_sin"],
                    classes=t["pair_classes"], plain=t["pair_plain"], next_back=t["pair_next_back"],
                    prev_back=t["pair_previous_back"]), out)


if __name__ == "__main__":
    main()
