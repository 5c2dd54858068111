#pragma once
// Where pen 10's engine takes glyph metrics from: the program's metrics table
// by default; tests and tools may hand in another source.
#include "metrics/glyph_metrics_lookup.h"

#include <functional>

namespace zenvok::typeset::pen10 {

using MetricsSource = std::function<GlyphMetrics(GlyphId, float)>;

inline MetricsSource defaultMetricsSource()
{
    return &zenvok::metrics::GetGlyphMetrics;
}

} // namespace zenvok::typeset::pen10
