#pragma once
// Float to integer toward zero, as the layout arithmetic requires, saturating
// instead of overflowing for values no real glyph produces.
#include <cmath>
#include <cstdint>
#include <limits>

namespace zenvok::typeset {

inline int32_t TruncateToInt32(float value)
{
    // 2147483520 is the largest float below 2^31.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483520.0f)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

} // namespace zenvok::typeset
