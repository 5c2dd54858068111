#pragma once
// Shared fixtures of the pen 10 tests: a host standing in for the editing
// view, a metrics source with chosen values, and a word built from codes.
#include "model/word.h"
#include "typeset/letter_form.h"
#include "typeset/pen10_metrics_source.h"
#include "typeset/typeset_host.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace pen10_test {

class FakeHost : public TypesetHost {
public:
    Page &page() override { return m_page; }
    float &scale() override { return m_scale; }
    float &spaceWidth() override { return m_spaceWidth; }
    float &insertX() override { return m_insertX; }
    float &insertY() override { return m_insertY; }
    void updateScaleFromToolbar() override { m_scale = toolbarScale; }
    void pushUndoSnapshot() override
    {
        ++undoSnapshots;
        snapshotWordCount = m_page.size();
    }
    void invalidateView() override { ++repaints; }

    float toolbarScale = 0.04f;
    int undoSnapshots = 0;
    std::size_t snapshotWordCount = 0;
    int repaints = 0;

    Page m_page;
    float m_scale = 0.04f;
    float m_spaceWidth = 10.0f;
    float m_insertX = 500.0f;
    float m_insertY = 200.0f;
};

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

inline GlyphMetrics metricsOf(float width, float height, float entryX, float entryY, float exitX, float exitY)
{
    GlyphMetrics m;
    m.m_width = width;
    m.m_height = height;
    m.m_entryX = entryX;
    m.m_entryY = entryY;
    m.m_exitX = exitX;
    m.m_exitY = exitY;
    return m;
}

// A word of the given code units in reading order, each letter with its
// positional form, as the engine has it when glyphs are chosen.
inline std::unique_ptr<Word> wordOf(std::initializer_list<int> codes)
{
    auto word = std::make_unique<Word>();
    const int n = static_cast<int>(codes.size());
    int k = 0;
    for (int code : codes) {
        auto letter = std::make_unique<Letters>();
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
