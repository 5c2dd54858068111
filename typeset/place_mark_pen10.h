#pragma once
// Pen 10's marks: the dots, madda, hamza and kaf and gaf strokes that are drawn
// as a letter's secondary glyph, placed from the letter's corner and size and
// the mark's size.
#include "model/letter.h"
#include "typeset/pen10_metrics_source.h"

namespace zenvok::typeset {

// Chooses the secondary glyph of a placed letter (its glyph, form, metrics and
// position set) and writes m_bHasSecondary, m_nSecondaryGlyph,
// m_nSecondaryKind, m_fSecondaryX and m_fSecondaryY. The mark is measured at
// scale. A letter that takes no mark is left untouched.
void PlaceMarkPen10(Letter &letter, float scale,
                    const pen10::MetricsSource &metrics = pen10::defaultMetricsSource());

} // namespace zenvok::typeset
