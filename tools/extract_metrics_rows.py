#!/usr/bin/env python3
"""Extract the metrics rows that the design notes write out in full into the
rows file that tools/metricsgen.py reads.

Usage: tools/extract_metrics_rows.py NOTES.md [OUTPUT.tsv]
Default output: metrics/data/metrics_rows.tsv.

Taken from NOTES.md:
  - the table of telling rows (glyph | drawing | factor | fields 0 to 5 | anchors),
  - the row of 1678 ("The row of 1678 has the shape ...: width W, height H, ..."),
  - the groups of rows with identical content: every glyph that shares a group
    with a written-out row gets a copy of it,
  - the factor of each glyph range (for 1678).
The drawing names of the telling rows are checked against the catalogue lists
of the same file (tools/extract_catalogue.py). Glyphs that get no row here
give the default record until the full set of rows replaces this file.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import extract_catalogue  # noqa: E402

ANCHOR_FIELDS = {
    "madda": 6,
    "dot above": 8,
    "dot below": 10,
    "two dots above": 12,
    "two dots below": 14,
    "three dots above": 16,
    "three dots below": 18,
    "gaf stroke": 20,
}
STORED_FIELDS = 22
PEN10 = range(3000, 4334)


def cell(text):
    """'3100.7d' -> 'd:3100.7'; '-(684 - 250)' -> 'f:-(684-250)'."""
    text = text.strip()
    precision = "f"
    if text.endswith("d"):
        precision, text = "d", text[:-1].strip()
    expr = text.replace(" ", "")
    if not re.fullmatch(r"[-+()0-9.]+", expr):
        raise ValueError(f"bad coefficient {text!r}")
    return precision, expr


def exit_cell(text, glyph, field):
    """Pen 10's exit fields: X - 0.7 and Y + 0.3 with 0.7 and 0.3 in single precision."""
    precision, expr = cell(text)
    if glyph in PEN10:
        constant = "-0.7" if field == 4 else "+0.3"
        if not expr.endswith(constant):
            raise ValueError(f"glyph {glyph}: exit field {text!r} does not follow the exit rule")
        expr = expr + "f"
    return precision, expr


def split_top_level(text):
    parts, depth, cur = [], 0, ""
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += ch
    parts.append(cur)
    return [p.strip() for p in parts]


def parse_anchors(text, glyph):
    fields = {}
    text = text.strip()
    if text == "none":
        return fields
    for item in text.split(";"):
        m = re.fullmatch(r"\s*([a-z ]+?)\s*\((-?\d+(?:\.\d+)?d?),\s*(-?\d+(?:\.\d+)?d?)\)\s*", item)
        if not m or m.group(1) not in ANCHOR_FIELDS:
            raise ValueError(f"glyph {glyph}: bad anchor {item!r}")
        k = ANCHOR_FIELDS[m.group(1)]
        fields[k] = cell(m.group(2))
        fields[k + 1] = cell(m.group(3))
    return fields


def section_after(lines, marker):
    for i, line in enumerate(lines):
        if line.startswith(marker):
            return i
    raise ValueError(f"no line starting with {marker!r}")


def read_telling_rows(lines):
    start = section_after(lines, "Telling rows.")
    rows = {}
    drawings = {}
    for line in lines[start + 1:]:
        if line.startswith("**") or line.startswith("# "):
            break
        m = re.match(r"^\|\s*(\d+)\s*\|\s*\"([^\"]+)\"\s*\|\s*(\d+)[^|]*\|([^|]+)\|([^|]+)\|\s*$", line)
        if not m:
            continue
        glyph, drawing, factor = int(m.group(1)), m.group(2), int(m.group(3))
        base = split_top_level(m.group(4))
        if len(base) != 6:
            raise ValueError(f"glyph {glyph}: {len(base)} of fields 0 to 5")
        fields = {k: (exit_cell(t, glyph, k) if k in (4, 5) else cell(t)) for k, t in enumerate(base)}
        fields.update(parse_anchors(m.group(5), glyph))
        rows[glyph] = (factor, fields)
        drawings[glyph] = drawing
    if not rows:
        raise ValueError("no telling rows found")
    return rows, drawings


def read_factor_ranges(lines):
    start = section_after(lines, "| glyph numbers | pen or set | rows | factor |")
    ranges = []
    for line in lines[start + 2:]:
        m = re.match(r"^\|\s*(\d+) to (\d+)\s*\|[^|]*\|[^|]*\|\s*(\d+)", line)
        if not m:
            break
        ranges.append((int(m.group(1)), int(m.group(2)), int(m.group(3))))
    return ranges


def factor_of(glyph, ranges):
    for lo, hi, factor in ranges:
        if lo <= glyph <= hi:
            return factor
    raise ValueError(f"glyph {glyph} in no range")


def read_row_1678(text, ranges):
    m = re.search(r"The row of 1678 has the shape[^:]*: width (-?\d+), height (-?\d+), `m_entryX` (-?\d+), "
                  r"`m_entryY` (-?\d+), `m_exitX` (-?\d+), `m_exitY` (-?\d+), no anchors", text)
    if not m:
        raise ValueError("row of 1678 not found")
    return factor_of(1678, ranges), {k: ("f", m.group(k + 1)) for k in range(6)}


def read_groups(text):
    m = re.search(r"Rows with identical content\.[^:]*\((\d+) groups, (\d+) glyph numbers\):([^.]*)\.", text)
    if not m:
        raise ValueError("groups of identical rows not found")
    groups = [[int(n) for n in g.split()] for g in m.group(3).split(";")]
    if len(groups) != int(m.group(1)) or sum(map(len, groups)) != int(m.group(2)):
        raise ValueError("group counts differ from the stated ones")
    return groups


def check_drawings(path, drawings):
    pens, symbols = extract_catalogue.read_lists(path)
    names = {g: name for entries in list(pens.values()) + [symbols] for g, _, name in entries}
    for glyph, drawing in drawings.items():
        if names.get(glyph) != drawing:
            raise ValueError(f"glyph {glyph}: drawing {drawing!r}, catalogue has {names.get(glyph)!r}")


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    output = argv[2] if len(argv) == 3 else os.path.join(repo, "metrics", "data", "metrics_rows.tsv")
    with open(argv[1], encoding="utf-8") as f:
        text = f.read()
    lines = text.split("\n")
    rows, drawings = read_telling_rows(lines)
    check_drawings(argv[1], drawings)
    ranges = read_factor_ranges(lines)
    rows[1678] = read_row_1678(text, ranges)
    for group in read_groups(text):
        known = [g for g in group if g in rows]
        for g in known[1:]:
            if rows[g] != rows[known[0]]:
                raise ValueError(f"group {group}: written-out rows differ")
        if known:
            for g in group:
                rows.setdefault(g, rows[known[0]])

    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Glyph metrics rows: the input of tools/metricsgen.py (format described there).\n")
        f.write("# Written by tools/extract_metrics_rows.py.\n")
        f.write("# glyph\tfactor\tm_width\tm_height\tm_entryX\tm_entryY\tm_exitX\tm_exitY\tanchors...\n")
        for glyph in sorted(rows):
            factor, fields = rows[glyph]
            cells = [f"{fields[k][0]}:{fields[k][1]}" if k in fields else "" for k in range(STORED_FIELDS)]
            while cells and not cells[-1]:
                cells.pop()
            f.write("\t".join([str(glyph), str(factor)] + cells) + "\n")
    print(f"wrote {output}: {len(rows)} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
