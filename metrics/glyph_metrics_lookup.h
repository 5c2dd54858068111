#pragma once
// The one metrics lookup of the program: glyph number and scale in, the glyph's
// GlyphMetrics at that scale out. Stateless, constant time, no allocation.
#include "model/glyph_metrics.h"
#include "model/letters.h"

namespace zenvok::metrics {

GlyphMetrics GetGlyphMetrics(GlyphId glyph, float scale);

} // namespace zenvok::metrics
