#pragma once
// Hand-editing of the page without any window: what a click hits, the symbol
// stamp, the guide line near a click, the rubber band and Select All, moving
// the selection, the internal clipboard and the lock, delete and arrow edits.
// The view turns mouse and keys into these calls and repaints what they touched.
#include "model/page_letters.h"
#include "view/selection_bounds.h"

#include <QPoint>
#include <functional>
#include <memory>
#include <vector>

namespace zenvok::view {

// The word under a logical click: among the pickable letters whose box
// strictly contains it, the one whose horizontal centre is nearest (distance
// truncated to whole units, below 5000, the first in page order on ties)
// names the best word number; the hit word is the first word in page order
// holding a pickable letter that contains the click and carries that number,
// the hit letter the first such letter in it. All -1 when nothing is hit.
struct WordHit {
    int bestWord = -1; // the letter's word number
    int word = -1;     // position of the hit word in the page
    int letter = -1;   // position of the hit letter in that word
    bool hit() const { return word >= 0; }
};
WordHit findWordHit(const Page &page, float x, float y);

// The secondary glyphs a click picks: candidates are letters neither locked,
// hidden nor inert that carry a secondary glyph; the shown one whose box
// (measured at the letter's own scale) strictly contains the click and whose
// centre is nearest decides the (word number, letter position) pair, and every
// candidate containing the click with that pair is picked: their places, in page order.
std::vector<LetterPlace> findSecondaryPicks(const Page &page, MetricsLookup metrics, float x, float y);

// The size-selector item of a glyph scale: below 0.02 item 0, each further
// 0.01 one item more, 0.09 and above item 8.
int scaleBandItem(float scale);

// The glyph that symbol tool k (0 to 15) stamps: 10001 + k, or 10031 + k for the second set.
GlyphId stampGlyph(int tool, bool secondSet);
// A one-letter word holding the stamp, centred on the logical click.
std::unique_ptr<Word> makeStampWord(GlyphId glyph, int wordIndex, float scale, const GlyphMetrics &metrics,
                                    QPoint click);

// The first guide line within 2 units of a logical y (y - 3 < click < y + 3); -1 for none.
int guideNear(const std::vector<QPoint> &guides, int clickY);

// Called after each word that a rubber band or Select All took, with the bounds so far.
using WordTaken = std::function<void(const LogicalBounds &)>;

// Selects every word that has a pickable letter whose box centre lies strictly
// inside the band (all its letters, both flags). Bounds reset to 0.0 first.
// Returns whether a word was taken.
bool selectWordsInBand(Page &page, MetricsLookup metrics, float left, float top, float right, float bottom,
                       LogicalBounds &bounds, const WordTaken &taken);

// Selects every word that has a letter with a glyph, neither locked nor hidden.
bool selectAllWords(Page &page, MetricsLookup metrics, LogicalBounds &bounds);

// Adds (dx, dy) to every selected letter and its secondary glyph.
void moveSelectedLetters(Page &page, float dx, float dy);
// Adds (dx, dy) to every selected secondary glyph.
void moveSelectedSecondaries(Page &page, float dx, float dy);
// The arrow keys: selected letters move with their secondary glyph, a letter
// whose secondary glyph alone is selected moves only that.
void nudgeSelection(Page &page, float dx, float dy);
// Which letters and secondary glyphs are selected, two flags per letter in page order.
std::vector<bool> selectionFlags(const Page &page);

// ---- the internal clipboard ----
// Copies of the selected visible letters, one clipboard word per page word that
// has one. With `cut` the page letters are hidden in place and deselected.
// The clipboard is emptied first. Returns the number of letters taken.
int copySelectionToClipboard(Page &page, Page &clipboard, bool cut);
// Deselects the page and appends copies of the clipboard words, 20 units right
// and down, selected, as new words at the end of the page.
void pasteClipboard(Page &page, const Page &clipboard);

// ---- lock and delete ----
// Locks every visible selected letter.
void lockSelectedLetters(Page &page);
// Unlocks every visible letter.
void unlockAllLetters(Page &page);
// Hides every visible selected letter and parks it with its secondary glyph.
void deleteSelectedLetters(Page &page);
// Hides and parks the selected secondary glyphs of visible letters; the
// command also deselects them, the Delete key leaves them selected.
void deleteSelectedSecondaries(Page &page, bool deselect);
// The reference scale of the resize box: the scale of the page's last letter
// that is neither locked nor hidden, 500.0 without one.
float resizeReferenceScale(const Page &page);

} // namespace zenvok::view
