#!/usr/bin/env python3
"""Generate catalogue/glyph_catalogue_table.h from the catalogue lists.

Usage: tools/extract_catalogue.py LISTS.md [OUTPUT]

LISTS.md holds one paragraph per pen, introduced by a line
"List of pen N, folder `fontNNN`, prefix fN_:" (or "no prefix:") and one for
the symbol stamps ("List of the symbols, folder `Symbols`, ..."). A paragraph
is a list of items separated by ';' and closed by '.'; each item is
    NUMBER name
    FIRST-LAST name, name[, name]            (one name per number)
    FIRST-LAST name1 .. nameK                (counting up the trailing number)
    FIRST-LAST name, name1 .. nameK          (plain name, then its variants)
and may mix single names and ".." runs, separated by commas. A number with a
leading zero keeps its width when counted up.

The output is a C++ header with every entry in the order the loader reads
them, and an index of the entries sorted by (folder, file name) for the
reverse lookup. Output defaults to catalogue/glyph_catalogue_table.h beside
this script's repository.
"""
import os
import re
import sys

PEN_HEADER = re.compile(r"^List of pen (\d+), folder `(font\d{3})`, (?:prefix (f\d_)|no prefix):\s*$")
SYMBOL_HEADER = re.compile(r"^List of the symbols, folder `(Symbols)`")
EXTENSION = ".emf"

# Loading order within a pen is by increasing glyph number except for these
# moves: (pen, glyph moved, glyph it follows).
MOVES = [
    (2, 499, 400),
    (5, 1256, 1124),
    (5, 1257, 1256),
]
# Pen 8 loads its late marks in a fixed tail before 1941..1953.
PEN8_TAIL_AFTER = 1937
PEN8_TAIL = [1815, 1940, 1938, 1939, 1865]


def count_up(first, last):
    """Expand 'a_be1 .. a_be4' into the names with numbers first..last."""
    m1 = re.fullmatch(r"(.*?)(\d+)", first)
    m2 = re.fullmatch(r"(.*?)(\d+)", last)
    if not m1 or not m2 or m1.group(1) != m2.group(1):
        raise ValueError(f"cannot count from {first!r} to {last!r}")
    stem = m1.group(1)
    width = len(m1.group(2)) if m1.group(2).startswith("0") else 0
    lo, hi = int(m1.group(2)), int(m2.group(2))
    if hi < lo:
        raise ValueError(f"empty run {first!r} .. {last!r}")
    return [f"{stem}{n:0{width}d}" if width else f"{stem}{n}" for n in range(lo, hi + 1)]


def expand_names(text):
    names = []
    for part in [p.strip() for p in text.split(",")]:
        if ".." in part:
            first, last = [s.strip() for s in part.split("..")]
            names.extend(count_up(first, last))
        else:
            if not re.fullmatch(r"[A-Za-z0-9_\-]+", part):
                raise ValueError(f"bad name {part!r}")
            names.append(part)
    return names


def parse_list(paragraph):
    paragraph = paragraph.strip()
    if not paragraph.endswith("."):
        raise ValueError("list does not end with a full stop")
    items = []
    for item in paragraph[:-1].split(";"):
        item = item.strip()
        m = re.fullmatch(r"(\d+)(?:-(\d+))?\s+(.+)", item)
        if not m:
            raise ValueError(f"bad item {item!r}")
        lo = int(m.group(1))
        hi = int(m.group(2)) if m.group(2) else lo
        names = expand_names(m.group(3))
        if len(names) != hi - lo + 1:
            raise ValueError(f"item {item!r}: {len(names)} names for {hi - lo + 1} numbers")
        items.extend(zip(range(lo, hi + 1), names))
    numbers = [n for n, _ in items]
    if numbers != sorted(numbers):
        raise ValueError("list is not in increasing glyph number")
    return items


def read_lists(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    pens, symbols = {}, None
    for i, line in enumerate(lines):
        m = PEN_HEADER.match(line)
        s = SYMBOL_HEADER.match(line)
        if not m and not s:
            continue
        j = i + 1
        while not lines[j].strip():
            j += 1
        items = parse_list(lines[j])
        if m:
            pen, folder, prefix = int(m.group(1)), m.group(2), m.group(3) or ""
            if pen in pens:
                raise ValueError(f"pen {pen} listed twice")
            pens[pen] = [(g, folder, prefix + name + EXTENSION) for g, name in items]
        else:
            symbols = [(g, s.group(1), name + EXTENSION) for g, name in items]
    if sorted(pens) != list(range(1, 11)) or symbols is None:
        raise ValueError("expected the lists of pens 1 to 10 and of the symbols")
    return pens, symbols


def loading_order(pen, entries):
    order = list(entries)
    by_glyph = {e[0]: e for e in entries}
    for move_pen, glyph, after in MOVES:
        if move_pen != pen:
            continue
        entry = by_glyph[glyph]
        order.remove(entry)
        order.insert(order.index(by_glyph[after]) + 1, entry)
    if pen == 8:
        tail = [by_glyph[g] for g in PEN8_TAIL]
        for entry in tail:
            order.remove(entry)
        at = order.index(by_glyph[PEN8_TAIL_AFTER]) + 1
        order[at:at] = tail
    return order


def c_entry(glyph, pen_index, folder, name):
    return f'    {{{glyph}, {pen_index}, "{folder}", "{name}"}},'


def generate(pens, symbols):
    ordered = []
    pen_starts = []
    for pen in range(1, 11):
        pen_starts.append(len(ordered))
        ordered.extend((g, pen - 1, folder, name) for g, folder, name in loading_order(pen, pens[pen]))
    pen_starts.append(len(ordered))
    symbol_start = len(ordered)
    ordered.extend((g, -1, folder, name) for g, folder, name in symbols)

    glyphs = [e[0] for e in ordered]
    files = [(e[2], e[3]) for e in ordered]
    if len(set(glyphs)) != len(glyphs) or len(set(files)) != len(files):
        raise ValueError("a glyph number or a file occurs twice")
    by_file = sorted(range(len(ordered)), key=lambda i: (ordered[i][2].encode(), ordered[i][3].encode()))

    out = []
    out.append("#pragma once")
    out.append("// Generated by tools/extract_catalogue.py; do not edit by hand.")
    out.append("// Every drawing of the catalogue in loading order: pens 0..9, then the symbol stamps.")
    out.append('#include "catalogue/glyph_catalogue.h"')
    out.append("")
    out.append("#include <array>")
    out.append("#include <cstdint>")
    out.append("")
    out.append("namespace zenvok::catalogue::table {")
    out.append("")
    out.append(f"inline constexpr std::array<CatalogueEntry, {len(ordered)}> kEntries = {{{{")
    out.extend(c_entry(*e) for e in ordered)
    out.append("}};")
    out.append("")
    out.append("// kEntries[kPenStart[p]] .. kEntries[kPenStart[p + 1] - 1] are pen p's entries.")
    out.append(f"inline constexpr std::array<int, {len(pen_starts)}> kPenStart = {{"
               + ", ".join(map(str, pen_starts)) + "};")
    out.append(f"inline constexpr int kSymbolStart = {symbol_start};")
    out.append(f"inline constexpr int kMaxGlyph = {max(glyphs)};")
    out.append("")
    out.append("// Indices into kEntries, sorted by folder and then file name (byte order).")
    out.append(f"inline constexpr std::array<std::int16_t, {len(by_file)}> kByFile = {{")
    for k in range(0, len(by_file), 16):
        out.append("    " + ", ".join(map(str, by_file[k:k + 16])) + ",")
    out.append("};")
    out.append("")
    out.append("} // namespace zenvok::catalogue::table")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    output = argv[2] if len(argv) == 3 else os.path.join(repo, "catalogue", "glyph_catalogue_table.h")
    pens, symbols = read_lists(argv[1])
    text = generate(pens, symbols)
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"wrote {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
