#pragma once
// Laying a word out again around one letter whose drawing was changed on the
// page. The operations that step a letter to another drawing compose these
// steps by the letter's form; none of them moves another word or changes a
// glyph number, a scale, a flag or m_fAdvance.
//
// Terms, for a letter X: its centre is its corner plus half its held size; its
// join point (where the letter before it hangs) is its corner plus its exit
// offset; placing it at a point sets its corner to the point plus its entry
// offset; its hanging point is its corner minus its entry offset. Refreshing X
// replaces its m_metrics by the metrics of its own glyph at its own m_fScale.
// All arithmetic is single precision, in the order written.
#include "model/word.h"
#include "typeset/pen10_metrics_source.h"

namespace zenvok::typeset {

// Where the re-layout takes glyph metrics from (the program's table by default).
using MetricsSource = pen10::MetricsSource;

namespace relayout {

void Refresh(Letter &letter, const MetricsSource &metrics);

// The reference centre of a letter that carries a secondary glyph, taken with
// its held metrics before a change; a letter without one is left alone.
void TakeReferenceCentre(Letter &letter);
void TakeReferenceCentres(Word &word);

// Refreshes the letter and keeps its centre in place.
void KeepCentre(Letter &letter, const MetricsSource &metrics);
// Refreshes the letter and places it again where it hung before.
void KeepHangingPoint(Letter &letter, const MetricsSource &metrics);
// Places letter at the join point of next (both with the metrics they hold).
void HangFrom(Letter &letter, const Letter &next);
// Places the letters at places k-1 down to 0 one after the other, starting
// from the join point of the letter at place k; refreshed first when refresh is set.
void Chain(Word &word, int k, bool refresh, const MetricsSource &metrics);

// Moves a letter's secondary glyph by the change of its centre (new centre
// minus reference centre): a letter that did not move keeps its marks exactly.
void FollowCentre(Letter &letter);
void FollowCentres(Word &word);

// Pens 1 to 9: a gaf's stroke goes to the gaf anchor of its letter's new metrics.
void PlaceGafStroke(Letter &letter);

} // namespace relayout
} // namespace zenvok::typeset
