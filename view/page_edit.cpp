/*
 * Carries out the page edits a view asks for, with no window involved. Reads walk the page through
 * forEachLetter or forEachLetterPlace. Changes go through editLetters, each with a predicate that
 * names the letters to touch and a lambda that changes them; several predicates leave out letters
 * already in the wanted state. Band selection and Select All share selectWholeWord, which grows
 * the caller's bounds and sets both selection flags. The clipboard pair copies letters with the
 * history rule and numbers pasted words after the page's end.
 */
#include "view/page_edit.h"

#include "view/letter_boxes.h"
#include "view/page_copy.h"
#include "model/page_letters.h"

#include <algorithm>
#include <functional>

namespace zenvok::view {

namespace {

constexpr float kPasteOffset = 20.0f;   // pasted letters land this far right and down
// What resizeReferenceScale returns when no letter is both unlocked and shown.
constexpr float kResizeNoReference = 500.0f;
constexpr GlyphId kFirstSymbol = 10001;
constexpr GlyphId kFirstSecondSetSymbol = 10031;
// The character code given to every stamped letter.
constexpr int kStampChar = 111;

// The secondary glyph's box measured at the letter's own scale.
bool secondaryContains(const Letter &letter, MetricsLookup metrics, float x, float y)
{
    return secondaryBoxContains(letter, letter.m_fScale, metrics, x, y);
}

bool whollySelected(const Letter &letter)
{
    return letter.m_bSelected && letter.m_bSecondarySelected;
}

// Grows the bounds by every filled letter of word w, then gives both selection flags to those of
// its letters that lack either one.
void selectWholeWord(Page &page, std::size_t w, LogicalBounds &bounds, MetricsLookup metrics)
{
    for (const auto &letter : page[w]->m_arLetters)
        if (letter)
            accumulateWordLetter(bounds, *letter, metrics);
    editLetters(page, w, std::not_fn(whollySelected), [](Letter &letter) {
        letter.m_bSelected = true;
        letter.m_bSecondarySelected = true;
    });
}

bool isSecondarySelected(const Letter &letter)
{
    return letter.m_bSecondarySelected;
}

// A selected letter that is not hidden: what the clipboard, lock and delete take.
bool isVisibleSelected(const Letter &letter)
{
    return !letter.m_bDeleted && letter.m_bSelected;
}

void park(float &x, float &y)
{
    x = kParkedCoordinate;
    y = kParkedCoordinate;
}

} // namespace

// For example, suppose a click lies inside letters of word numbers 4 (distance 10) and 2 (distance
// 3). That gives bestWord 2, and the hit is the first word in page order that has a containing
// pickable letter numbered 2.
WordHit findWordHit(const Page &page, float x, float y)
{
    WordHit result;
    // Only distances strictly below kFarthestPick count, and the strict comparison below keeps the
    // first letter on a tie.
    int bestDistance = kFarthestPick;
    forEachLetter(page, [&](const Letter &letter) {
        if (!isPickable(letter) || !letterBoxContains(letter, x, y))
            return;
        const int d = distanceFromCentre(x, letter.m_fX, letter.m_metrics.m_width);
        if (d < bestDistance) {
            bestDistance = d;
            // m_nWordIndex is the number the letter carries, not the word's position in the page,
            // hence the second pass.
            result.bestWord = letter.m_nWordIndex;
        }
    });
    // Nothing contains the click, so all three fields stay -1.
    if (result.bestWord < 0)
        return result;
    for (size_t w = 0; w < page.size(); ++w) {
        if (!page[w])
            continue;
        const auto &letters = page[w]->m_arLetters;
        for (size_t l = 0; l < letters.size(); ++l) {
            const Letter *letter = letters[l].get();
            if (letter && isPickable(*letter) && letterBoxContains(*letter, x, y) &&
                letter->m_nWordIndex == result.bestWord) {
                result.word = static_cast<int>(w);
                result.letter = static_cast<int>(l);
                return result;
            }
        }
    }
    return result;
}

std::vector<LetterPlace> findSecondaryPicks(const Page &page, MetricsLookup metrics, float x, float y)
{
    std::vector<LetterPlace> picks;
    int bestDistance = kFarthestPick;
    bool found = false;
    int pairWord = -1;
    int pairIndex = -1;
    forEachLetter(page, [&](const Letter &letter) {
        // Only shown secondaries compete for nearest; the second pass matches on containment and
        // the pair alone.
        if (!isFreeSecondaryCandidate(letter) || letter.m_fSecondaryDeleted != 0.0f ||
            !secondaryContains(letter, metrics, x, y))
            return;
        // The width comes from the secondary glyph at the letter's own scale, the same scale
        // secondaryContains uses.
        const GlyphMetrics size = metrics(letter.m_nSecondaryGlyph, letter.m_fScale);
        const int d = distanceFromCentre(x, letter.m_fSecondaryX, size.m_width);
        if (d < bestDistance) {
            bestDistance = d;
            found = true;
            pairWord = letter.m_nWordIndex;
            pairIndex = letter.m_nIndexInWord;
        }
    });
    if (!found)
        return picks;
    // A second pass is needed because several letters can carry the same word number and position
    // in word.
    forEachLetterPlace(page, [&](const Letter &letter, LetterPlace place) {
        if (isFreeSecondaryCandidate(letter) && secondaryContains(letter, metrics, x, y) &&
            letter.m_nWordIndex == pairWord && letter.m_nIndexInWord == pairIndex)
            picks.push_back(place);
    });
    return picks;
}

// Counts how many band tops the scale reaches. For example, 0.045 passes 0.02, 0.03 and 0.04 and
// stops at 0.05, giving item 3. A NaN scale fails every comparison and gets item 8.
int scaleBandItem(float scale)
{
    static const float kBandTops[] = {0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f};
    int item = 0;
    for (const float top : kBandTops) {
        if (scale < top)
            return item;
        ++item;
    }
    return item;
}

// For example, tool 2 gives 10003, or 10033 in the second set.
GlyphId stampGlyph(int tool, bool secondSet)
{
    return (secondSet ? kFirstSecondSetSymbol : kFirstSymbol) + tool;
}

std::unique_ptr<Word> makeStampWord(GlyphId glyph, int wordIndex, float scale, const GlyphMetrics &metrics,
                                    QPoint click)
{
    auto letter = std::make_unique<Letter>();
    letter->m_nChar = kStampChar;
    letter->m_nGlyph = glyph;
    letter->m_nIndexInWord = 0;
    letter->m_nWordIndex = wordIndex;
    letter->m_fScale = scale;
    letter->m_metrics = metrics;
    // Centres the glyph on the click: a click at x 100 with width 40 puts m_fX at 80.
    letter->m_fX = static_cast<float>(click.x()) - metrics.m_width * 0.5f;
    letter->m_fY = static_cast<float>(click.y()) - metrics.m_height * 0.5f;
    auto word = std::make_unique<Word>();
    word->m_arLetters.push_back(std::move(letter));
    return word;
}

int guideNear(const std::vector<QPoint> &guides, int clickY)
{
    for (size_t i = 0; i < guides.size(); ++i) {
        // Widened to long long so y - 3 and y + 3 cannot overflow int for guides near its limits.
        const long long y = guides[i].y();
        // An open interval: for a guide at 100, clicks 98 to 102 match while 97 and 103 do not.
        // The first matching guide in vector order wins.
        if (y - 3 < clickY && clickY < y + 3)
            return static_cast<int>(i);
    }
    return -1;
}

bool selectWordsInBand(Page &page, MetricsLookup metrics, float left, float top, float right, float bottom,
                       LogicalBounds &bounds, const WordTaken &taken)
{
    const auto centredInBand = [&](const Letter &letter) {
        if (!isPickable(letter))
            return false;
        // Only the box centre counts: a letter at x 10 with width 20 has cx 20 and is outside a
        // band whose left is 20.
        const float cx = letter.m_fX + letter.m_metrics.m_width * 0.5f;
        const float cy = letter.m_fY + letter.m_metrics.m_height * 0.5f;
        return cx > left && cx < right && cy > top && cy < bottom;
    };
    // Bounds restart from zero on each call, then grow with every word taken.
    bounds = {};
    bool any = false;
    for (std::size_t w = 0; w < page.size(); ++w) {
        if (!page[w] || !wordHolds(*page[w], centredInBand))
            continue;
        selectWholeWord(page, w, bounds, metrics);
        any = true;
        // An empty callback is skipped.
        if (taken)
            taken(bounds);
    }
    return any;
}

bool selectAllWords(Page &page, MetricsLookup metrics, LogicalBounds &bounds)
{
    bounds = {};
    bool any = false;
    for (std::size_t w = 0; w < page.size(); ++w) {
        if (!page[w] || !wordHolds(*page[w], isPickable))
            continue;
        selectWholeWord(page, w, bounds, metrics);
        any = true;
    }
    return any;
}

void moveSelectedLetters(Page &page, float dx, float dy)
{
    editLetters(page, isSelected, [&](Letter &letter) {
        letter.m_fX += dx;
        letter.m_fSecondaryX += dx;
        letter.m_fY += dy;
        letter.m_fSecondaryY += dy;
    });
}

void moveSelectedSecondaries(Page &page, float dx, float dy)
{
    editLetters(page, isSecondarySelected, [&](Letter &letter) {
        letter.m_fSecondaryX += dx;
        letter.m_fSecondaryY += dy;
    });
}

void nudgeSelection(Page &page, float dx, float dy)
{
    // A letter joins the move if either flag is set. Its own position moves only when it is
    // selected, while its secondary always moves.
    const auto moving = [](const Letter &letter) { return letter.m_bSelected || letter.m_bSecondarySelected; };
    editLetters(page, moving, [&](Letter &letter) {
        if (letter.m_bSelected) {
            letter.m_fX += dx;
            letter.m_fY += dy;
        }
        letter.m_fSecondaryX += dx;
        letter.m_fSecondaryY += dy;
    });
}

std::vector<bool> selectionFlags(const Page &page)
{
    std::vector<bool> flags;
    forEachLetter(page, [&](const Letter &letter) {
        // Two entries per filled letter, letter flag first, so the vector follows forEachLetter's
        // order.
        flags.push_back(letter.m_bSelected);
        flags.push_back(letter.m_bSecondarySelected);
    });
    return flags;
}

int copySelectionToClipboard(Page &page, Page &clipboard, bool cut)
{
    // Emptied first, so copying an empty selection leaves the clipboard empty.
    clipboard.clear();
    int taken = 0;
    for (const auto &word : page) {
        if (!word)
            continue;
        auto copied = std::make_unique<Word>();
        for (const auto &letter : word->m_arLetters) {
            if (!letter || !isVisibleSelected(*letter))
                continue;
            auto copy = copyLetter(*letter, CopyRule::History);
            copy->m_bDeleted = false;
            copied->m_arLetters.push_back(std::move(copy));
            ++taken;
        }
        // Page words without a visible selected letter add no clipboard word, so clipboard
        // positions need not match page positions.
        if (copied->m_arLetters.empty())
            continue;
        clipboard.push_back(std::move(copied));
    }
    // Hiding comes after copying, since isVisibleSelected stops matching once m_bDeleted is set.
    // Unlike delete, cut does not park the letters.
    if (cut)
        editLetters(page, isVisibleSelected, [](Letter &letter) {
            letter.m_bDeleted = true;
            letter.m_bSelected = false;
            letter.m_bSecondarySelected = false;
        });
    return taken;
}

void pasteClipboard(Page &page, const Page &clipboard)
{
    // Clearing both flags on the visible selected letters leaves the pasted words as the
    // selection.
    editLetters(page, isVisibleSelected, [](Letter &letter) {
        letter.m_bSelected = false;
        letter.m_bSecondarySelected = false;
    });
    // New word numbers continue from the page size: pasting two clipboard words onto a seven-word
    // page numbers them 7 and 8.
    const size_t firstNew = page.size();
    size_t i = 0;
    for (const auto &source : clipboard) {
        if (!source)
            continue;
        auto pasted = std::make_unique<Word>();
        for (const auto &clip : source->m_arLetters) {
            if (!clip)
                continue;
            auto letter = copyLetter(*clip, CopyRule::History);
            letter->m_nWordIndex = static_cast<int32_t>(firstNew + i);
            // The letter's position within the pasted word, counting only filled clip slots.
            letter->m_nIndexInWord = static_cast<int32_t>(pasted->m_arLetters.size());
            letter->m_fX += kPasteOffset;
            letter->m_fY += kPasteOffset;
            letter->m_fSecondaryX += kPasteOffset;
            letter->m_fSecondaryY += kPasteOffset;
            letter->m_bSelected = true;
            letter->m_bSecondarySelected = true;
            letter->m_bDeleted = false;
            // A clip letter with m_bReserved6 set loses m_bHasAlternates, and every pasted letter
            // has m_bReserved6 cleared.
            if (clip->m_bReserved6)
                letter->m_bHasAlternates = false;
            letter->m_bReserved6 = false;
            pasted->m_arLetters.push_back(std::move(letter));
        }
        page.push_back(std::move(pasted));
        // i grows only for words actually appended, so the pasted word numbers stay consecutive.
        ++i;
    }
}

void lockSelectedLetters(Page &page)
{
    // Letters that are already locked are left out of the edit.
    const auto unlockedSelected = [](const Letter &letter) { return isVisibleSelected(letter) && !letter.m_bLocked; };
    editLetters(page, unlockedSelected, [](Letter &letter) { letter.m_bLocked = true; });
}

void unlockAllLetters(Page &page)
{
    const auto lockedVisible = [](const Letter &letter) { return !letter.m_bDeleted && letter.m_bLocked; };
    editLetters(page, lockedVisible, [](Letter &letter) { letter.m_bLocked = false; });
}

void deleteSelectedLetters(Page &page)
{
    editLetters(page, isVisibleSelected, [](Letter &letter) {
        letter.m_bDeleted = true;
        // Parking sends both the letter and its secondary glyph to kParkedCoordinate.
        park(letter.m_fX, letter.m_fY);
        park(letter.m_fSecondaryX, letter.m_fSecondaryY);
    });
}

void deleteSelectedSecondaries(Page &page, bool deselect)
{
    const auto visibleWithSelectedSecondary = [](const Letter &letter) {
        return !letter.m_bDeleted && letter.m_bSecondarySelected;
    };
    editLetters(page, visibleWithSelectedSecondary, [deselect](Letter &letter) {
        // A non-zero m_fSecondaryDeleted is what drawLetter and findSecondaryPicks read as hidden.
        letter.m_fSecondaryDeleted = 1.0f;
        if (deselect)
            letter.m_bSecondarySelected = false;
        park(letter.m_fSecondaryX, letter.m_fSecondaryY);
    });
}

float resizeReferenceScale(const Page &page)
{
    float reference = kResizeNoReference;
    forEachLetter(page, [&](const Letter &letter) {
        // Each match overwrites the last, so the final unlocked, shown letter in forEachLetter's
        // order decides.
        if (!letter.m_bLocked && !letter.m_bDeleted)
            reference = letter.m_fScale;
    });
    return reference;
}

} // namespace zenvok::view
