#pragma once
// Pen 10's kashida pair toggle: switches a start or middle letter and the
// letter after it (and, before a middle sin, the letter before it) between
// the drawings the typesetter chose and their kashida drawings, and back.
#include "typeset/typeset_host.h"
#include "typeset/word_relayout.h"

#include <optional>

namespace zenvok::typeset {

// Toggles the pair of the letter at letterIndex of the page's word at
// wordIndex: towards the kashida drawings when its m_bPairToggled is false,
// back to the first plain drawings when it is true. A deleted or locked
// letter, one that is not in the start or middle form, or a pair without the
// drawings the toggle needs, is left as it is with no snapshot and no repaint.
// Indices are checked before anything changes: a word or letter index outside
// the page or the word, or a letter without a letter after it, raises
// InvalidArgumentError.
void TogglePairAlternative(TypesetHost &host, int wordIndex, int letterIndex,
                           const MetricsSource &metrics = pen10::defaultMetricsSource());

namespace pairtoggle {

// The maps of the toggle, exposed for tests and for the view's hints.
std::optional<GlyphId> KashidaOfLetter(GlyphId glyph);
std::optional<GlyphId> NextJoin(GlyphId glyph);
std::optional<GlyphId> PreviousSinJoin(GlyphId glyph);
std::optional<GlyphId> PreviousSinJoinBack(GlyphId glyph);

struct NextBack {
    GlyphId restored;
    int cls; // index into the plain drawings of PlainOfKashida
};
std::optional<NextBack> NextJoinBack(GlyphId join);
std::optional<GlyphId> PlainOfKashida(GlyphId kashida, int cls);

} // namespace pairtoggle
} // namespace zenvok::typeset
