#pragma once
// The one metrics lookup of the program: glyph number and scale in, the glyph's
// GlyphMetrics at that scale out. Stateless, constant time, no allocation.
#include "model/glyph_metrics.h"
#include "model/letter.h"

namespace zenvok::metrics {

GlyphMetrics GetGlyphMetrics(GlyphId glyph, float scale);

// The scale at which GetGlyphMetrics reads a glyph's row: pen 9's glyphs
// (1954..2179) are stored at a twentieth of the others' size, so their scale
// is multiplied by 20 in single precision; every other glyph keeps it.
float lookupScale(GlyphId glyph, float scale);

} // namespace zenvok::metrics
