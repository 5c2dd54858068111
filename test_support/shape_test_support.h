#pragma once
// Small pages for the shape operations: words built from glyph numbers with
// their indices set, and a metrics source that answers from a hand-made table
// so that positions can be checked exactly.
#include "model/word.h"
#include "test_support/metrics_of.h"
#include "typeset/word_relayout.h"

#include <map>
#include <memory>
#include <vector>

namespace shapes_test {

// Metrics by glyph number; any other glyph gets the default record. The scale
// is recorded so that tests can see which scale a lookup used.
struct FakeMetrics {
    std::map<GlyphId, GlyphMetrics> rows;
    mutable float lastScale = 0.0f;

    zenvok::typeset::MetricsSource source() const
    {
        return [this](GlyphId glyph, float scale) {
            lastScale = scale;
            auto it = rows.find(glyph);
            return it == rows.end() ? GlyphMetrics{} : it->second;
        };
    }

    GlyphMetrics &row(GlyphId glyph) { return rows[glyph]; }
};

// Box(w, h, entryX, entryY, exitX, exitY): a glyph's box and its entry and exit points.
inline constexpr auto Box = &typeset_test::metricsOf;

// A word of letters with the given glyphs, their forms from their places,
// indices set to wordIndex and their places, scale 0.04 and pen.
inline std::unique_ptr<Word> MakeWord(const std::vector<GlyphId> &glyphs, int wordIndex, int pen)
{
    auto word = std::make_unique<Word>();
    const int n = static_cast<int>(glyphs.size());
    int k = 0;
    for (GlyphId g : glyphs) {
        auto l = std::make_unique<Letter>();
        l->m_nGlyph = g;
        l->m_nPen = pen;
        l->m_nIndexInWord = k;
        l->m_nWordIndex = wordIndex;
        l->m_fScale = 0.04f;
        l->m_fSecondaryScale = 0.04f;
        l->m_nForm = n == 1 ? FormAlone : k == 0 ? FormStart : k == n - 1 ? FormEnd : FormMiddle;
        l->m_bHasAlternates = true;
        word->m_arLetters.push_back(std::move(l));
        ++k;
    }
    return word;
}

} // namespace shapes_test
