#pragma once
// Change Letters for pen 10: a click steps a letter to the next drawing of its
// ring, lets the letter before it follow where the new drawing needs another
// join, lays the word out again, pushes one undo snapshot and repaints.
#include "typeset/typeset_host.h"
#include "typeset/word_relayout.h"

namespace zenvok::typeset {

// Steps the letter at letterIndex of the page's word at wordIndex. A deleted,
// locked or ineligible letter (end and alone: no alternatives; start and
// middle: neither alternatives nor a toggled pair; any other form) only gets
// the repaint. Indices are checked before anything changes: a word or letter
// index outside the page or the word, or a start or middle letter without a
// letter after it, raises InvalidArgumentError.
void CycleLetterShapePen10(TypesetHost &host, int wordIndex, int letterIndex,
                           const MetricsSource &metrics = pen10::defaultMetricsSource());

} // namespace zenvok::typeset
