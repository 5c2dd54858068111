#pragma once
// Shared fixtures of the pen 10 tests: the stand-in view, a metrics source
// with chosen values, and a word built from codes.
#include "model/word.h"
#include "typeset/letter_form.h"
#include "test_support/metrics_of.h"
#include "typeset/pen10_metrics_source.h"
#include "test_support/fake_typeset_host.h"
#include "typeset/typeset_host.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace pen10_test {

// The stand-in view shared with the tests of pens 1 to 9.
using FakeHost = FakeTypesetHost;

// Metrics with chosen values for some glyphs and the default record for the
// rest (-1 among them), remembering every lookup.
class FakeMetrics {
public:
    GlyphMetrics &operator[](GlyphId glyph) { return m_rows[glyph]; }

    zenvok::typeset::pen10::MetricsSource source()
    {
        return [this](GlyphId glyph, float scale) {
            m_lookups.emplace_back(glyph, scale);
            const auto it = m_rows.find(glyph);
            return it == m_rows.end() ? GlyphMetrics{} : it->second;
        };
    }

    const std::vector<std::pair<GlyphId, float>> &lookups() const { return m_lookups; }

private:
    std::map<GlyphId, GlyphMetrics> m_rows;
    std::vector<std::pair<GlyphId, float>> m_lookups;
};

using typeset_test::metricsOf;

// A word of the given code units in reading order, each letter with its
// positional form, as the engine has it when glyphs are chosen.
inline std::unique_ptr<Word> wordOf(std::initializer_list<int> codes)
{
    auto word = std::make_unique<Word>();
    const int n = static_cast<int>(codes.size());
    int k = 0;
    for (int code : codes) {
        auto letter = std::make_unique<Letter>();
        letter->m_nChar = code;
        letter->m_nIndexInWord = k;
        letter->m_nPen = 9;
        letter->m_nForm = zenvok::typeset::LetterFormAt(k, n);
        word->m_arLetters.push_back(std::move(letter));
        ++k;
    }
    return word;
}

} // namespace pen10_test
