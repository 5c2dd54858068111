#!/usr/bin/env python3
"""Generate metrics/glyph_metrics_table.cpp from the metrics rows file.

Usage: tools/metricsgen.py [ROWS.tsv [OUTPUT.cpp]]
Defaults: metrics/data/metrics_rows.tsv -> metrics/glyph_metrics_table.cpp.

Rows file format (UTF-8, tab-separated, one row per glyph number):
  - Lines that are empty or start with '#' are ignored.
  - Column 1: the glyph number, 1..10046, each at most once (any order).
  - Column 2: the row's factor: 1, 4 or 8.
  - Columns 3..24: fields 0..21 of GlyphMetrics in record order (m_width,
    m_height, m_entryX, m_entryY, m_exitX, m_exitY, m_maddaX, m_maddaY,
    m_dotAboveX/Y, m_dotBelowX/Y, m_twoDotsAboveX/Y, m_twoDotsBelowX/Y,
    m_threeDotsAboveX/Y, m_threeDotsBelowX/Y, m_gafStrokeX/Y). Trailing empty
    cells may be left off.
  - A cell is empty (the row does not store that field) or "P:EXPR":
      P     'f' for a coefficient held in single precision, 'd' for double;
      EXPR  a decimal number, or an expression of decimal numbers with + - and
            parentheses, evaluated in precision P (each number rounded to P,
            each operation's result rounded to P). A number with a trailing 'f'
            is always the single-precision number nearest to it, e.g.
            "d:390.8-0.7f" is the double 390.8 minus the float 0.7, summed in
            double; "f:744+0.3f" is that sum rounded to single precision.
  - Every row stores fields 0..5; anchors (fields 6..21) are stored in pairs.

Each coefficient is emitted as the exact double it denotes, as a hex float
literal, so nothing is lost between this file and the lookup.
"""
import os
import re
import sys
from fractions import Fraction

FIELD_NAMES = [
    "m_width", "m_height", "m_entryX", "m_entryY", "m_exitX", "m_exitY",
    "m_maddaX", "m_maddaY", "m_dotAboveX", "m_dotAboveY", "m_dotBelowX", "m_dotBelowY",
    "m_twoDotsAboveX", "m_twoDotsAboveY", "m_twoDotsBelowX", "m_twoDotsBelowY",
    "m_threeDotsAboveX", "m_threeDotsAboveY", "m_threeDotsBelowX", "m_threeDotsBelowY",
    "m_gafStrokeX", "m_gafStrokeY",
]
STORED_FIELDS = len(FIELD_NAMES)
MAX_GLYPH = 10046
FACTORS = (1, 4, 8)


def round_binary(value, mantissa_bits, min_exponent, max_exponent):
    """Round an exact Fraction to the nearest binary float (ties to even)."""
    if value == 0:
        return Fraction(0)
    sign = -1 if value < 0 else 1
    a = abs(value)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    # now 2**e <= a < 2**(e+1)
    e = max(e, min_exponent)
    ulp = Fraction(2) ** (e - (mantissa_bits - 1))
    q = a / ulp
    n = q.numerator // q.denominator
    rest = q - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    result = n * ulp
    if result >= Fraction(2) ** (max_exponent + 1):
        raise ValueError(f"{value} overflows")
    return sign * result


def to_single(value):
    return round_binary(value, 24, -126, 127)


def to_double(value):
    return round_binary(value, 53, -1022, 1023)


TOKEN = re.compile(r"\s*(?:(\d+(?:\.\d*)?|\.\d+)(f?)|([-+()]))")


def evaluate(expr, precision):
    """Evaluate EXPR exactly as the rows-file format describes; returns a Fraction."""
    round_p = to_single if precision == "f" else to_double
    tokens, pos = [], 0
    expr = expr.strip()
    while pos < len(expr):
        m = TOKEN.match(expr, pos)
        if not m:
            raise ValueError(f"bad expression {expr!r}")
        if m.group(1) is not None:
            exact = Fraction(m.group(1))
            tokens.append(("num", to_single(exact) if m.group(2) else round_p(exact)))
        else:
            tokens.append(("op", m.group(3)))
        pos = m.end()
    tokens.append(("end", None))
    i = 0

    def peek():
        return tokens[i]

    def take():
        nonlocal i
        i += 1
        return tokens[i - 1]

    def primary():
        kind, val = take()
        if kind == "num":
            return val
        if (kind, val) == ("op", "-"):
            return -primary()
        if (kind, val) == ("op", "+"):
            return primary()
        if (kind, val) == ("op", "("):
            v = sum_expr()
            if take() != ("op", ")"):
                raise ValueError(f"missing ')' in {expr!r}")
            return v
        raise ValueError(f"unexpected {val!r} in {expr!r}")

    def sum_expr():
        v = primary()
        while peek()[0] == "op" and peek()[1] in "+-":
            op = take()[1]
            rhs = primary()
            v = round_p(v + rhs if op == "+" else v - rhs)
        return v

    result = sum_expr()
    if peek()[0] != "end":
        raise ValueError(f"trailing text in {expr!r}")
    return round_p(result)


def hex_double(value):
    return float(value).hex() if value != 0 else "0x0p+0"


def parse_rows(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            where = f"{path}:{lineno}"
            cells = line.split("\t")
            if len(cells) < 2 + 6 or len(cells) > 2 + STORED_FIELDS:
                raise ValueError(f"{where}: expected 8 to 24 columns, got {len(cells)}")
            glyph, factor = int(cells[0]), int(cells[1])
            if not 1 <= glyph <= MAX_GLYPH:
                raise ValueError(f"{where}: glyph {glyph} outside 1..{MAX_GLYPH}")
            if glyph in rows:
                raise ValueError(f"{where}: glyph {glyph} twice")
            if factor not in FACTORS:
                raise ValueError(f"{where}: factor {factor} is not 1, 4 or 8")
            fields = cells[2:] + [""] * (2 + STORED_FIELDS - len(cells))
            coefficients = []
            for k, cell in enumerate(fields):
                cell = cell.strip()
                if not cell:
                    coefficients.append(None)
                    continue
                m = re.fullmatch(r"([fd]):(.+)", cell)
                if not m:
                    raise ValueError(f"{where}: {FIELD_NAMES[k]} cell {cell!r} is not P:EXPR")
                value = evaluate(m.group(2), m.group(1))
                coefficients.append((m.group(1), value))
            for k in range(6):
                if coefficients[k] is None:
                    raise ValueError(f"{where}: {FIELD_NAMES[k]} missing")
            for k in range(6, STORED_FIELDS, 2):
                if (coefficients[k] is None) != (coefficients[k + 1] is None):
                    raise ValueError(f"{where}: anchor {FIELD_NAMES[k]} stored without its pair")
            rows[glyph] = (factor, coefficients)
    return rows


def generate(rows, source_name):
    out = [
        "// Generated from " + source_name + " by: python3 tools/metricsgen.py " + source_name
        + " metrics/glyph_metrics_table.cpp",
        "// Do not edit by hand: change the rows file (or regenerate it with scripts/make-glyphs.sh --table).",
        "// One row per glyph number that has metrics: factor, stored fields, and each",
        "// coefficient as the exact double it stands for.",
        '#include "metrics/glyph_metrics_table.h"',
        "",
        "#include <array>",
        "",
        "namespace zenvok::metrics::table {",
        "",
        "namespace {",
        "",
        f"constexpr std::array<MetricsRow, {len(rows)}> kRowData = {{{{",
    ]
    for glyph in sorted(rows):
        factor, coefficients = rows[glyph]
        stored = sum(1 << k for k, c in enumerate(coefficients) if c is not None)
        doubles = sum(1 << k for k, c in enumerate(coefficients) if c is not None and c[0] == "d")
        values = ", ".join(hex_double(c[1]) if c is not None else "0" for c in coefficients)
        out.append(f"    {{{glyph}, {factor}, 0x{stored:06x}u, 0x{doubles:06x}u, {{{values}}}}},")
    out += [
        "}};",
        "",
        "constexpr auto kIndex = [] {",
        "    std::array<std::int16_t, kLastGlyph + 1> index{};",
        "    index.fill(-1);",
        "    for (std::size_t i = 0; i < kRowData.size(); ++i)",
        "        index[static_cast<std::size_t>(kRowData[i].glyph)] = static_cast<std::int16_t>(i);",
        "    return index;",
        "}();",
        "",
        "} // namespace",
        "",
        "constinit const std::span<const MetricsRow> kRows{kRowData};",
        "constinit const std::span<const std::int16_t, kLastGlyph + 1> kRowOfGlyph{kIndex};",
        "",
        "} // namespace zenvok::metrics::table",
    ]
    return "\n".join(out) + "\n"


def main(argv):
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if len(argv) > 3 or (len(argv) > 1 and argv[1] in ("-h", "--help")):
        sys.stderr.write(__doc__)
        return 2
    rows_path = argv[1] if len(argv) > 1 else os.path.join(repo, "metrics", "data", "metrics_rows.tsv")
    output = argv[2] if len(argv) > 2 else os.path.join(repo, "metrics", "glyph_metrics_table.cpp")
    rows = parse_rows(rows_path)
    source_name = os.path.relpath(os.path.abspath(rows_path), repo)
    if source_name.startswith(".."):
        source_name = os.path.basename(rows_path)
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write(generate(rows, source_name))
    print(f"wrote {output}: {len(rows)} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
