#pragma once
// The typesetter of pen 10: typed text becomes words whose start and middle
// letters take the drawing made for the letter that follows them, laid out
// leftwards from the insertion point, with their marks; a typed line break
// moves the insertion point to a new line.
#include "typeset/pen10_metrics_source.h"
#include "typeset/typeset_host.h"

#include <cstddef>
#include <string_view>

namespace zenvok::typeset {

// The width of one typed blank with pen 10 at a word size.
float SpaceWidthPen10(float scale);

// Reads the word size from the toolbar, sets the space width, appends one
// word per connected piece of text, gives every letter its form, drawing,
// metrics and place, moves the insertion point, pushes one undo snapshot and
// repaints the view.
void TypesetTextPen10(TypesetHost &host, std::u16string_view text,
                      const pen10::MetricsSource &metrics = pen10::defaultMetricsSource());

namespace pen10 {

// The glyph pass over the page's words from firstWord on: form, drawing,
// metrics at scale and the word's advance on its first letter.
void RunGlyphPass(Page &page, std::size_t firstWord, float scale, const MetricsSource &metrics);

// The layout pass over the page's words from firstWord on: positions, scales
// and marks, starting at the host's insertion point; writes the insertion
// point x back and moves its y once per line break.
void RunLayoutPass(TypesetHost &host, std::size_t firstWord, float scale, const MetricsSource &metrics);

} // namespace pen10
} // namespace zenvok::typeset
