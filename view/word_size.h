#pragma once
// The glyph scale chosen by position in the toolbar's word-size selector:
// item 0 gives 0.01, ..., item 8 gives 0.09; no selection or any other item 0.01.

namespace zenvok::view {

float scaleForSelectorIndex(int index);

} // namespace zenvok::view
