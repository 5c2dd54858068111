/*
 * Maps a selector position to a glyph scale through a fixed table of nine steps.
 */
#include "view/word_size.h"

namespace zenvok::view {

float scaleForSelectorIndex(int index)
{
    static constexpr float kScales[] = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f};
    // No selection (-1) or a position past the table falls back to the first step.
    if (index < 0 || index >= static_cast<int>(sizeof kScales / sizeof kScales[0]))
        return 0.01f;
    return kScales[index];
}

} // namespace zenvok::view
