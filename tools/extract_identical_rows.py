#!/usr/bin/env python3
"""Write the groups of glyph numbers whose metrics rows are equal, one group a line.

Usage: tools/extract_identical_rows.py NOTES.md [OUTPUT.txt]
Default output: tools/glyphgen/identical_groups.txt (read by tools/glyphgen).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import extract_metrics_rows  # noqa: E402


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    output = argv[2] if len(argv) == 3 else os.path.join(repo, "tools", "glyphgen", "identical_groups.txt")
    with open(argv[1], encoding="utf-8") as f:
        groups = extract_metrics_rows.read_groups(f.read())
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Glyph numbers whose metrics rows are equal field by field, one group a line.\n")
        f.write("# Written by tools/extract_identical_rows.py.\n")
        for group in groups:
            f.write(" ".join(str(g) for g in group) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
