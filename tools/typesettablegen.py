#!/usr/bin/env python3
"""Turns the typesetter's table file into C++: the character classes that cut
typed text into pieces, and the glyph and mark tables of pens 1 to 9.

Usage: tools/typesettablegen.py typeset/data/typeset_tables.tsv typeset/data

Writes character_class_data.h and glyph_tables_pens1to9.h into the output
folder. The output depends on the table file alone; a test runs this again and
compares it with the committed headers.
"""
import os
import pathlib
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tabledata  # noqa: E402

DATA = "typeset/data/typeset_tables.tsv"
BANNER = tabledata.banner(f"python3 tools/typesettablegen.py {DATA} typeset/data", [DATA])


def ranges_of(codes):
    """Sorted, merged (first, last) ranges of a set of code units."""
    out = []
    for c in sorted(set(codes)):
        if out and out[-1][1] + 1 == c:
            out[-1][1] = c
        else:
            out.append([c, c])
    return [tuple(r) for r in out]


def write_classes(classes, out):
    lines = [
        *BANNER,
        "// Code-unit ranges of the character classes that drive segmentation.",
        "#pragma once",
        "",
        "#include <cstddef>",
        "",
        "namespace zenvok::typeset::data {",
        "",
        "struct CodeRange {",
        "    char16_t first;",
        "    char16_t last;",
        "};",
        "",
    ]
    for name, codes in classes.items():
        rs = ranges_of(codes)
        lines.append(f"inline constexpr CodeRange k{name}Codes[] = {{")
        for a, b in rs:
            lines.append(f"    {{0x{a:04X}, 0x{b:04X}}},")
        lines.append("};")
        lines.append(f"inline constexpr std::size_t k{name}CodeCount = {len(codes)};  // code units named")
        lines.append("")
    lines.append("} // namespace zenvok::typeset::data")
    (out / "character_class_data.h").write_text("\n".join(lines) + "\n")


ident = tabledata.cpp_identifier


def write_glyphs(t, out):
    groups = t["groups"]
    L = [
        *BANNER,
        "// Glyph selection and mark tables of pens 1 to 9.",
        "#pragma once",
        "",
        "#include \"model/glyph_metrics.h\"",
        "#include \"model/letter.h\"",
        "",
        "#include <cstddef>",
        "#include <cstdint>",
        "",
        "namespace zenvok::typeset::data {",
        "",
        "inline constexpr int kPens1to9 = 9;",
        "",
        "// Letter groups, named by the stem of their drawings.",
        "enum class LetterGroup : int8_t {",
    ]
    for g in groups:
        L.append(f"    {ident(g)},")
    L += ["};", f"inline constexpr int kGroupCount = {len(groups)};", "",
          "inline constexpr const char *kGroupStems[kGroupCount] = {"]
    L.append("    " + ", ".join(f'"{g}"' for g in groups) + ",")
    L += ["};", "", "// Forms with a drawing, bit (form - 1).",
          "inline constexpr uint8_t kGroupForms[kGroupCount] = {"]
    L.append("    " + ", ".join(f"0x{t['group_forms'][g]:X}" for g in groups) + ",")
    L += ["};", "", "struct GroupMember {", "    char16_t code;", "    LetterGroup group;", "};", "",
          "inline constexpr GroupMember kGroupMembers[] = {"]
    for c, g in t["members"]:
        L.append(f"    {{0x{c:04X}, LetterGroup::{ident(g)}}},")
    L += ["};", ""]

    L += ["struct GlyphChoice {", "    GlyphId glyph;", "    bool hasAlternates;", "};", "",
          "// Base drawings by group, form (start, middle, end, alone) and pen; -1 where the group has no drawing.",
          "inline constexpr GlyphChoice kBaseGlyphs[kGroupCount][4][kPens1to9] = {"]
    base_rows = 0
    for g in groups:
        L.append(f"    {{ // {g}")
        for form in (1, 2, 3, 4):
            vals = t["base"].get((g, form))
            if vals:
                base_rows += 1
                cells_ = [f"{{{v}, {'false' if (g, form, p + 1) in t['false_cells'] else 'true'}}}"
                          for p, v in enumerate(vals)]
            else:
                cells_ = ["{-1, false}"] * 9
            L.append("        {" + ", ".join(cells_) + "},")
        L.append("    },")
    L += ["};", f"inline constexpr int kBaseRowCount = {base_rows};", ""]

    L += ["// Pen 7's drawings of start and middle letters, by neighbour: plain, before-ya, before-alef.",
          "// Glyph -1 where the group has no such drawing (or no pen 7 start and middle drawings at all).",
          "struct ContextDrawing {", "    GlyphId glyph;", "    bool hasAlternates;",
          "    const char *name;  // drawing name without \"f7_\" and \".emf\"", "};", "",
          "inline constexpr ContextDrawing kPen7Context[kGroupCount][2][3] = {"]
    for g in groups:
        row = t["context"].get(g)
        if row:
            def cell(x):
                return f'{{{x[0]}, {"true" if x[1] else "false"}, "{x[2]}"}}'
            L.append(f"    {{{{{cell(row[0])}, {cell(row[1])}, {cell(row[2])}}}, "
                     f"{{{cell(row[3])}, {cell(row[4])}, {cell(row[5])}}}}}, // {g}")
        else:
            L.append('    {{{-1, false, ""}, {-1, false, ""}, {-1, false, ""}}, '
                     '{{-1, false, ""}, {-1, false, ""}, {-1, false, ""}}}, // ' + g)
    L += ["};", "",
          "struct NeighbourCode {", "    char16_t code;", "    uint8_t forms;  // bit (form - 1)", "};", "",
          "inline constexpr NeighbourCode kPen7BeforeYa[] = {"]
    for c, mask in t["before_ya"]:
        L.append(f"    {{0x{c:04X}, 0x{mask:X}}},")
    L += ["};", "", "inline constexpr char16_t kPen7BeforeAlef[] = {"]
    L.append("    " + ", ".join(f"0x{c:04X}" for c in t["before_alef"]) + ",")
    L += ["};", "",
          "// Pen 7's end alef after a given previous letter, tried in order; wordLength 0 means any length.",
          "struct AlefAfter {", "    char16_t previous;", "    int wordLength;", "    GlyphId glyph;",
          "    bool hasAlternates;", "};", "",
          "inline constexpr AlefAfter kPen7AlefAfter[] = {"]
    for c, n, g, f in t["alef_rules"]:
        L.append(f"    {{0x{c:04X}, {n}, {g}, {'true' if f else 'false'}}},")
    g, f = t["alef_default"]
    L += ["};", f"inline constexpr GlyphChoice kPen7AlefDefault = {{{g}, {'true' if f else 'false'}}};", "",
          "// Pen 7's digits: digit d of each range draws kPen7DigitBase + d; the full stop draws kPen7FullStop.",
          "struct DigitRange {", "    char16_t zero;", "    char16_t nine;", "};",
          "inline constexpr DigitRange kPen7DigitRanges[] = {"]
    for a, b in t["digit_ranges"]:
        L.append(f"    {{0x{a:04X}, 0x{b:04X}}},")
    L += ["};", f"inline constexpr GlyphId kPen7DigitBase = {t['digit_base']};",
          f"inline constexpr GlyphId kPen7FullStop = {t['full_stop']};", "",
          "// Marks: the letter's secondary glyph.", "enum class Mark : int8_t {"]
    for m in t["mark_names"]:
        L.append(f"    {ident(m)},")
    L += ["};", f"inline constexpr int kMarkCount = {len(t['mark_names'])};", "",
          "// Mark glyph by pen; -1 where the pen has no drawing of the mark.",
          "inline constexpr GlyphId kMarkGlyphs[kMarkCount][kPens1to9] = {"]
    for m in t["mark_names"]:
        L.append("    {" + ", ".join(str(v) for v in t["mark_glyphs"][m]) + "}, // " + m)
    L += ["};", "",
          "struct MarkedLetter {", "    char16_t code;", "    Mark mark;", "    float GlyphMetrics::*anchorX;",
          "    float GlyphMetrics::*anchorY;", "    uint8_t forms;  // bit (form - 1)", "};", "",
          "inline constexpr MarkedLetter kMarkedLetters[] = {"]
    for c, m, ax, ay, mask in t["marked"]:
        L.append(f"    {{0x{c:04X}, Mark::{ident(m)}, &GlyphMetrics::{ax}, &GlyphMetrics::{ay}, 0x{mask:X}}},")
    L += ["};", "", "} // namespace zenvok::typeset::data"]
    (out / "glyph_tables_pens1to9.h").write_text("\n".join(L) + "\n")


def main():
    t, folder = tabledata.converter_arguments(__doc__)
    out = pathlib.Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    write_classes(t["character_classes"], out)
    write_glyphs(dict(groups=t["groups"], members=t["group_members"], group_forms=t["group_forms"],
                      base=t["base_glyphs"], false_cells=t["without_alternates"], context=t["pen7_context"],
                      before_ya=t["pen7_before_ya"], before_alef=t["pen7_before_alef"],
                      alef_rules=t["pen7_alef_after"], alef_default=t["pen7_alef_default"],
                      digit_ranges=t["pen7_digit_ranges"], digit_base=t["pen7_digit_base"],
                      full_stop=t["pen7_full_stop"], mark_names=t["marks"], mark_glyphs=t["mark_glyphs"],
                      marked=t["marked_letters"]), out)


if __name__ == "__main__":
    main()
