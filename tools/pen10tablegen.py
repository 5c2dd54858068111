#!/usr/bin/env python3
"""Turns pen 10's table file into C++: its letter groups, next-letter
classes, alone, end, start and middle drawings, and its mark rules with their
position formulas.

Usage: tools/pen10tablegen.py typeset/data/pen10_tables.tsv typeset

Writes pen10_glyph_tables.cpp and pen10_mark_table.cpp into the output folder.
The output depends on the table file alone; a test runs this again and
compares it with the committed sources.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tabledata  # noqa: E402

DATA = "typeset/data/pen10_tables.tsv"
HEADER = "\n".join(tabledata.banner(f"python3 tools/pen10tablegen.py {DATA} typeset", [DATA])) + "\n"
FORMULA_TOKEN = re.compile(r"\s*(times|mw|mh|[whxy]|[0-9]+(?:\.[0-9]+)?|[-+/()])")


def fail(message):
    sys.exit("pen10tablegen: " + message)


def formula_to_cpp(text):
    """'(w times 0.5 + x) - mw times 0.5' -> '(in.w * 0.5f + in.x) - in.mw * 0.5f'."""
    out, pos = [], 0
    while pos < len(text):
        m = FORMULA_TOKEN.match(text, pos)
        if not m:
            fail("unreadable formula: " + text)
        token = m.group(1)
        pos = m.end()
        if token == "times":
            out.append("*")
        elif token in ("w", "h", "x", "y", "mw", "mh"):
            out.append("in." + token)
        elif token[0].isdigit():
            out.append((token if "." in token else token + ".0") + "f")
        else:
            out.append(token)
    cpp = " ".join(out).replace("( ", "(").replace(" )", ")")
    return cpp


def cstr(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def flag_expr(flags):
    names = {"n": "CellNoAlternates", "k": "CellPair", "i": "CellInert"}
    if not flags:
        return "0"
    return " | ".join(names[f] for f in flags)


def write_glyph_tables(path, groups, classes, alone, end, start, middle):
    group_names, group_members = groups
    class_names, class_members = classes
    out = [HEADER, '#include "typeset/pen10_tables.h"\n\n',
           "namespace zenvok::typeset::pen10 {\n\n"]
    out.append("static_assert(kGroupCount == %d);\n" % len(group_names))
    out.append("static_assert(kClassCount == %d);\n\n" % len(class_names))
    out.append("const char *const kGroupNames[kGroupCount] = {%s};\n\n"
               % ", ".join(cstr(n) for n in group_names))
    out.append("const char *const kClassNames[kClassCount] = {\n")
    for name in class_names:
        out.append("    %s,\n" % cstr(name))
    out.append("};\n\n")

    out.append("namespace {\n\n")
    out.append("constexpr GroupMember kGroupMembers[] = {\n")
    for code, group in group_members:
        out.append("    {0x%04X, %d}, // %s\n" % (code, group, group_names[group]))
    out.append("};\n\n")
    out.append("constexpr ClassMember kClassMembers[] = {\n")
    for code, form, cls in class_members:
        out.append("    {0x%04X, %d, %d}, // %s\n" % (code, form, cls, class_names[cls]))
    out.append("};\n\n")
    for name, rows in (("kAloneDrawings", alone), ("kEndDrawings", end)):
        out.append("constexpr CodeDrawing %s[] = {\n" % name)
        for code, glyph, drawing, alternates in rows:
            out.append("    {0x%04X, %d, %s, %s},\n"
                       % (code, glyph, cstr(drawing), "true" if alternates else "false"))
        out.append("};\n\n")
    out.append("} // namespace\n\n")

    out.append("std::span<const GroupMember> groupMembers() { return kGroupMembers; }\n")
    out.append("std::span<const ClassMember> classMembers() { return kClassMembers; }\n")
    out.append("std::span<const CodeDrawing> aloneDrawings() { return kAloneDrawings; }\n")
    out.append("std::span<const CodeDrawing> endDrawings() { return kEndDrawings; }\n\n")

    for name, grid in (("kStartCells", start), ("kMiddleCells", middle)):
        out.append("const ContextCell %s[kClassCount][kGroupCount] = {\n" % name)
        for row_index, row in enumerate(grid):
            out.append("    { // %s\n" % class_names[row_index])
            for glyph, drawing, flags in row:
                out.append("        {%d, %s, %s},\n" % (glyph, cstr(drawing), flag_expr(flags)))
            out.append("    },\n")
        out.append("};\n\n")
    out.append("} // namespace zenvok::typeset::pen10\n")
    write(path, "".join(out))


def write_mark_table(path, rules):
    out = [HEADER, '#include "typeset/pen10_tables.h"\n\n',
           "namespace zenvok::typeset::pen10 {\n\nnamespace {\n\n"]
    formulas = {}

    def function_for(cpp, text):
        if cpp not in formulas:
            formulas[cpp] = ("markCoordinate%d" % len(formulas), text)
        return formulas[cpp][0]

    table = []
    for (code, form, test, test_glyph, mark, mark_name, kind, fx, fy, tx, ty) in rules:
        table.append((code, form, test, test_glyph, mark, mark_name, kind,
                      function_for(fx, tx), function_for(fy, ty)))
    for cpp, (name, text) in formulas.items():
        out.append("// %s\nfloat %s(const MarkInputs &in) { return %s; }\n" % (text, name, cpp))
    out.append("\nconst MarkRule kMarkRules[] = {\n")
    for code, form, test, test_glyph, mark, mark_name, kind, fx, fy in table:
        out.append("    {0x%04X, %d, GlyphTest::%s, %d, %d, %s, %d, %s, %s},\n"
                   % (code, form, test, test_glyph, mark, cstr(mark_name), kind, fx, fy))
    out.append("};\n\n} // namespace\n\n")
    out.append("std::span<const MarkRule> markRules() { return kMarkRules; }\n\n")
    out.append("} // namespace zenvok::typeset::pen10\n")
    write(path, "".join(out))


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def grid(cells, class_names, group_names):
    """The rows of a context table in class order, each cell in group order."""
    if list(cells) != class_names:
        fail("context cells are not given by the next-letter classes in order")
    rows = []
    for name in class_names:
        if [c[0] for c in cells[name]] != group_names:
            fail(f"context cells of {name} are not given by the groups in order")
        rows.append([(glyph, drawing, flags) for _, glyph, drawing, flags in cells[name]])
    return rows


def main():
    t, folder = tabledata.converter_arguments(__doc__)
    groups = (t["groups"], t["group_members"])
    classes = (t["next_letter_classes"], t["class_members"])
    rules = [(code, form, test, test_glyph, mark, name, kind, formula_to_cpp(fx), formula_to_cpp(fy), fx, fy)
             for code, form, test, test_glyph, mark, name, kind, fx, fy in t["mark_rules"]]
    write_glyph_tables(os.path.join(folder, "pen10_glyph_tables.cpp"), groups, classes,
                       t["alone_drawings"], t["end_drawings"],
                       grid(t["start_cells"], t["next_letter_classes"], t["groups"]),
                       grid(t["middle_cells"], t["next_letter_classes"], t["groups"]))
    write_mark_table(os.path.join(folder, "pen10_mark_table.cpp"), rules)


if __name__ == "__main__":
    main()
