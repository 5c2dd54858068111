#pragma once
// Change Letters for pens 1 to 9: a click steps a letter to the next drawing
// of its ring of alternatives (pen 7's kashida groups also change the letter
// after it), lays its word out again around it, pushes one undo snapshot and
// repaints.
#include "typeset/typeset_host.h"
#include "typeset/word_relayout.h"

namespace zenvok::typeset {

// Steps the letter at letterIndex of the page's word at wordIndex. A letter
// without alternatives or whose form is not 1 to 4 is left alone, with no
// snapshot and no repaint. Every index is checked before anything changes:
// a word or letter index outside the page or the word, or a start or middle
// letter without a letter after it, raises InvalidArgumentError.
void CycleLetterShape(TypesetHost &host, int wordIndex, int letterIndex,
                      const MetricsSource &metrics = pen10::defaultMetricsSource());

} // namespace zenvok::typeset
