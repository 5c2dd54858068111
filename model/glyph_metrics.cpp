/*
 * Gives indexed access to the 25 fields of GlyphMetrics by mapping each index to a member pointer,
 * with a range check on every access.
 */
#include "model/glyph_metrics.h"

#include "platform/errors.h"

#include <array>
#include <string>

namespace {

// Entry i is the member that field(i) reads or writes. The order must stay the one the record
// declares: 0 is the width and 24 is the sentinel.
constexpr std::array<float GlyphMetrics::*, GlyphMetrics::kFieldCount> kFields = {
    &GlyphMetrics::m_width,           &GlyphMetrics::m_height,          &GlyphMetrics::m_entryX,
    &GlyphMetrics::m_entryY,          &GlyphMetrics::m_exitX,           &GlyphMetrics::m_exitY,
    &GlyphMetrics::m_maddaX,          &GlyphMetrics::m_maddaY,          &GlyphMetrics::m_dotAboveX,
    &GlyphMetrics::m_dotAboveY,       &GlyphMetrics::m_dotBelowX,       &GlyphMetrics::m_dotBelowY,
    &GlyphMetrics::m_twoDotsAboveX,   &GlyphMetrics::m_twoDotsAboveY,   &GlyphMetrics::m_twoDotsBelowX,
    &GlyphMetrics::m_twoDotsBelowY,   &GlyphMetrics::m_threeDotsAboveX, &GlyphMetrics::m_threeDotsAboveY,
    &GlyphMetrics::m_threeDotsBelowX, &GlyphMetrics::m_threeDotsBelowY, &GlyphMetrics::m_gafStrokeX,
    &GlyphMetrics::m_gafStrokeY,      &GlyphMetrics::m_spareX,          &GlyphMetrics::m_spareY,
    &GlyphMetrics::m_sentinel,
};

void checkField(int i)
{
    // For example, field(25) throws InvalidArgumentError with the message "metrics field 25", and
    // field(-1) throws one with "metrics field -1".
    if (i < 0 || i >= GlyphMetrics::kFieldCount)
        throw zenvok::InvalidArgumentError("metrics field " + std::to_string(i));
}

} // namespace

float &GlyphMetrics::field(int i)
{
    checkField(i);
    // The returned reference points at the member itself, so writing through it changes the
    // record.
    return this->*kFields[static_cast<size_t>(i)];
}

float GlyphMetrics::field(int i) const
{
    checkField(i);
    return this->*kFields[static_cast<size_t>(i)];
}
