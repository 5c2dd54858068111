#!/usr/bin/env python3
"""Turns the glyph catalogue's table file into catalogue/glyph_catalogue_table.h:
every entry in loading order, where each pen's entries start, and an index of
the entries sorted by (folder, file name) for the reverse lookup.

Usage: tools/cataloguegen.py catalogue/data/glyph_catalogue.tsv catalogue/glyph_catalogue_table.h

The output depends on the table file alone; a test runs this again and
compares it with the committed header.
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tabledata  # noqa: E402

DATA = "catalogue/data/glyph_catalogue.tsv"
BANNER = tabledata.banner(f"python3 tools/cataloguegen.py {DATA} catalogue/glyph_catalogue_table.h", [DATA])


def c_entry(glyph, pen_index, folder, name):
    return f'    {{{glyph}, {pen_index}, "{folder}", "{name}"}},'


def generate(ordered):
    pens = [e[1] for e in ordered]
    if pens != sorted(pens, key=lambda p: 10 if p < 0 else p) or set(pens) - set(range(-1, 10)):
        raise ValueError("entries are not pens 0..9 in order, then the symbols (pen -1)")
    pen_starts = [next((i for i, p in enumerate(pens) if p < 0 or p >= pen), len(pens)) for pen in range(10)]
    symbol_start = next((i for i, p in enumerate(pens) if p < 0), len(pens))
    pen_starts.append(symbol_start)

    glyphs = [e[0] for e in ordered]
    files = [(e[2], e[3]) for e in ordered]
    if len(set(glyphs)) != len(glyphs) or len(set(files)) != len(files):
        raise ValueError("a glyph number or a file occurs twice")
    by_file = sorted(range(len(ordered)), key=lambda i: (ordered[i][2].encode(), ordered[i][3].encode()))

    out = []
    out.append("#pragma once")
    out.extend(BANNER)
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


def main():
    tables, target = tabledata.converter_arguments(__doc__)
    if "entries" not in tables:
        sys.exit(f"{sys.argv[1]}: no table [entries]")
    try:
        text = generate(tables["entries"])
    except (ValueError, TypeError, IndexError) as e:
        sys.exit(f"{sys.argv[1]}: {e}")
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
