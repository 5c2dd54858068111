// The real glyph set for the benchmarks: the drawings tools/glyphgen makes in
// the build folder (or the set named by ZENVOK_GLYPH_DIR), a table loaded
// from them and a main frame that hands that table to a view.
#pragma once

#include "bench/bench_glyphs.h"
#include "tests/glyphset/generated_glyphs.h"

#include <cstdio>
#include <cstdlib>

namespace zenvok::bench {

// The folder holding font001..font010 and Symbols; generated on first use.
inline const QString &realGlyphDir()
{
    static const QString dir = [] {
        const QString given = qEnvironmentVariable("ZENVOK_GLYPH_DIR");
        if (!given.isEmpty())
            return given;
        const glyphset::Generated &set = glyphset::generated();
        if (!set.ok) {
            std::fprintf(stderr, "the glyph set could not be made:\n%s\n", qPrintable(set.message));
            std::exit(1);
        }
        return set.drawings;
    }();
    return dir;
}

// The first word size, a 1200 x 800 page and the real glyph set loaded.
class RealGlyphFrame : public TableFrame {
public:
    RealGlyphFrame() : TableFrame(QSize(1200, 800), 0)
    {
        m_table.loadSymbols(realGlyphDir());
        m_table.loadCatalogue(realGlyphDir());
    }
};

} // namespace zenvok::bench
