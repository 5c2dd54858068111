#!/usr/bin/env python3
"""Generates pen 10's glyph-choice and mark tables as C++ sources.

Reads the design document that describes pen 10's glyph choice and marks
(a markdown file given as the first argument) and writes

  typeset/pen10_glyph_tables.cpp   letter groups, next-letter classes,
                                   alone, end, start and middle drawings
  typeset/pen10_mark_table.cpp     mark rules with their position formulas

into the source tree given as the second argument (default: this script's
repository). The output is deterministic; running the script again on the
same input reproduces the committed files byte for byte.

Usage: tools/extract_pen10_tables.py DOCUMENT.md [SOURCE_ROOT]
"""
import os
import re
import sys

GLYPH_SECTION = "Glyph choice for pen 10"
MARK_SECTION = "Marks of pen 10"

FORMS = {"start": 1, "middle": 2, "end": 3, "alone": 4}
CODE = re.compile(r"U\+([0-9A-F]{4})")


def fail(message):
    sys.exit("extract_pen10_tables: " + message)


def section(lines, title):
    """The lines of the '# Part N: title' section, up to the next '# Part'."""
    start = None
    for i, line in enumerate(lines):
        if line.startswith("# Part ") and line.rstrip().endswith(": " + title):
            start = i + 1
        elif start is not None and line.startswith("# Part "):
            return lines[start:i]
    if start is None:
        fail("section not found: " + title)
    return lines[start:]


def tables(lines):
    """Every markdown table of a section as (label, header, rows).

    The label is the nearest non-table, non-empty line before the table."""
    found = []
    label = ""
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("|"):
            block = []
            while i < len(lines) and lines[i].startswith("|"):
                block.append(lines[i])
                i += 1
            cells = [split_row(row) for row in block]
            if len(cells) < 2 or not all(set(c) <= set("-") for c in cells[1]):
                fail("malformed table after: " + label[:60])
            found.append((label, cells[0], cells[2:]))
            continue
        if line.strip():
            label = line.strip()
        i += 1
    return found


def split_row(row):
    row = row.strip()
    if not (row.startswith("|") and row.endswith("|")):
        fail("table row without borders: " + row[:60])
    return [cell.strip() for cell in row[1:-1].split("|")]


def find_table(found, header0, label_start=None):
    matches = [t for t in found
               if t[1][0] == header0 and (label_start is None or t[0].startswith(label_start))]
    if len(matches) != 1:
        fail("expected one table '%s' (%s), found %d" % (header0, label_start, len(matches)))
    return matches[0]


def codes(text):
    result = [int(c, 16) for c in CODE.findall(text)]
    if not result:
        fail("no code units in: " + text)
    return result


def parse_groups(found):
    _, header, rows = find_table(found, "group")
    names, members = [], []
    for name, units in rows:
        names.append(name)
        for code in codes(units):
            members.append((code, len(names) - 1))
    return names, members


def parse_classes(found):
    _, header, rows = find_table(found, "class")
    names, members = [], []
    for name, info in rows:
        names.append(name)
        for part in info.split(";"):
            part = part.strip()
            m = re.fullmatch(r"((?:U\+[0-9A-F]{4}(?:, )?)+) (middle or end|middle|end)", part)
            if not m:
                fail("unreadable class row: " + part)
            forms = [FORMS[f] for f in m.group(2).split(" or ")]
            for code in codes(m.group(1)):
                for form in forms:
                    members.append((code, form, len(names) - 1))
    return names, members


def parse_code_table(found, label, alternates_through):
    """Rows of the alone or end table.

    alternates_through: the code unit of the last row whose letters offer
    alternatives (the rows after it offer none), or None when every row does."""
    _, header, rows = find_table(found, "code units", label)
    if header != ["code units", "glyph", "drawing"]:
        fail("unexpected header in " + label)
    result = []
    alternates = True
    fallback = None
    for units, glyph, drawing in rows:
        if units.startswith("any other code"):
            fallback = (int(glyph), drawing)
            continue
        for code in codes(units):
            result.append((code, int(glyph), drawing, alternates))
        if alternates_through is not None and alternates_through in codes(units):
            alternates = False
    if fallback != (-1, "none"):
        fail(label + ": missing row for other codes")
    return result


def parse_cell(text):
    if text == "-1":
        return (-1, "", [])
    parts = text.split()
    if len(parts) < 2 or not parts[0].isdigit():
        fail("unreadable cell: " + text)
    flags = parts[2:]
    for flag in flags:
        if flag not in ("n", "k", "i"):
            fail("unknown flag in cell: " + text)
    return (int(parts[0]), parts[1], flags)


def parse_context_table(found, label, group_names, class_names):
    _, header, rows = find_table(found, "next letter class", label)
    if header[1:] != group_names:
        fail(label + ": columns differ from the letter groups")
    if [r[0] for r in rows] != class_names:
        fail(label + ": rows differ from the next-letter classes")
    grid = []
    for row in rows:
        if len(row) != len(group_names) + 1:
            fail(label + ": short row " + row[0])
        grid.append([parse_cell(c) for c in row[1:]])
    return grid


FORMULA_TOKEN = re.compile(r"\s*(times|mw|mh|[whxy]|[0-9]+(?:\.[0-9]+)?|[-+/()])")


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


def parse_marks(found):
    _, header, rows = find_table(found, "letters", "Table of marks")
    expected = ["letters", "form", "glyph condition", "mark", "kind", "x of the mark", "y of the mark"]
    if header != expected:
        fail("unexpected header of the mark table")
    rules = []
    last_specific = {}
    for letters, form, condition, mark, kind, fx, fy in rows:
        mark_glyph, mark_name = mark.split()
        form_value = FORMS[form]
        if condition == "":
            test, test_glyph = "Any", -1
        elif condition.startswith("glyph "):
            test, test_glyph = "Is", int(condition.split()[1])
            last_specific[(letters, form_value)] = test_glyph
        elif condition == "any other glyph":
            if (letters, form_value) not in last_specific:
                fail("'any other glyph' without its specific row: " + letters)
            test, test_glyph = "IsNot", last_specific[(letters, form_value)]
        else:
            fail("unknown glyph condition: " + condition)
        for code in codes(letters):
            rules.append((code, form_value, test, test_glyph, int(mark_glyph), mark_name,
                          int(kind), formula_to_cpp(fx), formula_to_cpp(fy), fx, fy))
    return rules


def cstr(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


HEADER = """// Generated by tools/extract_pen10_tables.py; do not edit.
"""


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
    print("wrote", path)


def main():
    if len(sys.argv) not in (2, 3):
        fail("usage: extract_pen10_tables.py DOCUMENT.md [SOURCE_ROOT]")
    root = sys.argv[2] if len(sys.argv) == 3 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(sys.argv[1], encoding="utf-8") as f:
        lines = f.read().split("\n")

    found = tables(section(lines, GLYPH_SECTION))
    groups = parse_groups(found)
    classes = parse_classes(found)
    alone = parse_code_table(found, "Table Alone", alternates_through=0x0646)
    end = parse_code_table(found, "Table End", alternates_through=None)
    start = parse_context_table(found, "Table Start", groups[0], classes[0])
    middle = parse_context_table(found, "Table Middle", groups[0], classes[0])
    rules = parse_marks(tables(section(lines, MARK_SECTION)))

    write_glyph_tables(os.path.join(root, "typeset", "pen10_glyph_tables.cpp"),
                       groups, classes, alone, end, start, middle)
    write_mark_table(os.path.join(root, "typeset", "pen10_mark_table.cpp"), rules)


if __name__ == "__main__":
    main()
