#pragma once
// A glyph's metrics record with the values the typesetting tests choose: the
// box and the entry and exit points; every other field keeps its default.
#include "model/glyph_metrics.h"

namespace typeset_test {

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

} // namespace typeset_test
