#include "metrics/glyph_metrics_lookup.h"

// Placeholder until the generated table lands: every glyph gives the default record.
namespace zenvok::metrics {

GlyphMetrics GetGlyphMetrics(GlyphId, float)
{
    return GlyphMetrics{};
}

} // namespace zenvok::metrics
