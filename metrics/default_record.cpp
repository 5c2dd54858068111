#include "metrics/glyph_metrics_table.h"

namespace zenvok::metrics::table {

// Defined apart from the lookup on purpose: seen only as an extern constant
// there, returning it compiles to a plain copy instead of a slow
// string-instruction fill of the all-zero record.
constinit const GlyphMetrics kDefaultRecord{};

} // namespace zenvok::metrics::table
