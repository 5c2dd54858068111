#pragma once
// The word size (glyph scale) chosen by position in the toolbar's selector.

namespace zenvok::typeset {

// Index 0 to 8 gives 0.01 to 0.09 (single-precision constants, not computed
// as 0.01 * (index + 1)); any other index, -1 for no selection among them, 0.01.
constexpr float WordSizeFromSelectorIndex(int index)
{
    constexpr float sizes[] = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f};
    return index >= 0 && index < 9 ? sizes[index] : 0.01f;
}

} // namespace zenvok::typeset
