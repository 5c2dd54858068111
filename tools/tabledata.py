"""Reads the table files that the table generators turn into C++.

A table file is UTF-8 text holding named tables. Lines starting with '#' are
comments. Each table starts with a line '[name] shape', then a header line
naming its tab-separated columns as name:type, then one line per row, and ends
at a blank line or the end of the file.

Column types: int, str, bool (true/false), ints (whole numbers separated by
spaces, '-' for none), code (a UTF-16 code unit written U+XXXX), codes (code
units separated by spaces, '-' for none).

Shapes, and what a table reads as:
  rows      a list of row tuples
  values    a list of the single column's values
  dict:K    a dict from the first K columns (one value, or a tuple of K) to the
            rest (one value, or a tuple)
  dictlist:K  like dict:K, each key gathering the tuples of all its rows in order
  set       a set of row tuples
  tuple     the one row as a tuple
  scalar    the one row's one value
"""
import re
import sys


def fail(path, line_number, message):
    sys.exit(f"{path}:{line_number}: {message}")


def parse_cell(path, n, kind, text):
    if kind == "int":
        try:
            return int(text)
        except ValueError:
            fail(path, n, f"not a whole number: {text!r}")
    if kind == "str":
        return text
    if kind == "bool":
        if text not in ("true", "false"):
            fail(path, n, f"not true or false: {text!r}")
        return text == "true"
    if kind == "ints":
        if text == "-":
            return []
        try:
            return [int(v) for v in text.split(" ")]
        except ValueError:
            fail(path, n, f"not whole numbers: {text!r}")
    if kind in ("code", "codes"):
        units = [] if text == "-" else text.split(" ")
        if any(len(u) != 6 or not u.startswith("U+") for u in units):
            fail(path, n, f"not U+XXXX code units: {text!r}")
        try:
            values = [int(u[2:], 16) for u in units]
        except ValueError:
            fail(path, n, f"not U+XXXX code units: {text!r}")
        if kind == "code" and len(values) != 1:
            fail(path, n, f"not one U+XXXX code unit: {text!r}")
        return values[0] if kind == "code" else values
    fail(path, n, f"unknown column type {kind!r}")


def shaped(path, n, shape, columns, rows):
    one = len(columns) == 1
    if shape == "rows":
        return rows
    if shape == "values":
        if not one:
            fail(path, n, "a values table has one column")
        return [r[0] for r in rows]
    if shape == "set":
        return set(rows)
    if shape == "tuple":
        if len(rows) != 1:
            fail(path, n, "a tuple table has one row")
        return rows[0]
    if shape == "scalar":
        if len(rows) != 1 or not one:
            fail(path, n, "a scalar table has one row of one column")
        return rows[0][0]
    kind, _, count = shape.partition(":")
    if kind in ("dict", "dictlist") and count.isdigit() and 0 < int(count) < len(columns):
        k = int(count)
        result = {}
        for r in rows:
            key = r[0] if k == 1 else r[:k]
            value = r[k] if len(r) == k + 1 else r[k:]
            if kind == "dict":
                if key in result:
                    fail(path, n, f"key {key!r} occurs twice")
                result[key] = value
            else:
                result.setdefault(key, []).append(value)
        return result
    fail(path, n, f"unknown table shape {shape!r}")


def read_tables(path):
    """Every table of the file by name, each in the shape its first line names."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    tables = {}
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if not line or line.startswith("#"):
            continue
        if not line.startswith("[") or "] " not in line:
            fail(path, i, f"expected '[name] shape', found {line[:60]!r}")
        name, shape = line[1:].split("] ", 1)
        if name in tables:
            fail(path, i, f"table {name} occurs twice")
        if i >= len(lines):
            fail(path, i, f"table {name} has no header line")
        columns = [c.split(":", 1) for c in lines[i].split("\t")]
        if any(len(c) != 2 for c in columns):
            fail(path, i + 1, "header cells are name:type")
        i += 1
        rows = []
        while i < len(lines) and lines[i]:
            cells = lines[i].split("\t")
            if len(cells) != len(columns):
                fail(path, i + 1, f"{len(cells)} cells, the header names {len(columns)}")
            rows.append(tuple(parse_cell(path, i + 1, kind, c) for (_, kind), c in zip(columns, cells)))
            i += 1
        tables[name] = shaped(path, i, shape, columns, rows)
    return tables


def converter_arguments(usage):
    """The tables of a converter's table file and its output path, from its
    command line (table file, output); the usage text on any other."""
    if len(sys.argv) != 3:
        sys.exit(usage)
    return read_tables(sys.argv[1]), sys.argv[2]


def cpp_identifier(name):
    """A table's name as a C++ identifier: 'three dots above' -> 'ThreeDotsAbove'."""
    return "".join(w.capitalize() for w in re.split(r"[^A-Za-z0-9]+", name) if w)


def banner(command, inputs):
    """The first lines of a generated C++ file: what made it and how to make it again."""
    return [f"// Generated from {', '.join(inputs)} by: {command}",
            "// Do not edit by hand: change the data file and run the command again."]
