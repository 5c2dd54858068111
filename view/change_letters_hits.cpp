/*
 * Answers Change Letters hit tests with scans of the page in page order. The word is chosen by the
 * nearest-centre letter box, and the letter searches then look only inside that word. The free
 * secondary is found in two passes: first the stored indices of the nearest hit, then the storage
 * place of a letter with those indices. indicesLeadTo checks that a letter's stored numbers point
 * back to that very object.
 */
#include "view/change_letters_hits.h"

#include "model/page_letters.h"

#include <utility>

namespace zenvok::view::letterclick {

std::optional<int> chooseClickedWord(const Page &page, float x, float y)
{
    std::optional<int> chosen;
    // Starting at kFarthestPick means a hit counts only if it is strictly closer than that.
    int best = kFarthestPick;
    forEachLetter(page, [&](const Letter &letter) {
        if (!isPickable(letter) || !letterBoxContains(letter, x, y))
            return;
        const int distance = distanceFromCentre(x, letter.m_fX, letter.m_metrics.m_width);
        // Because the comparison is strict, a later letter at the same distance does not replace
        // the earlier one.
        if (distance < best) {
            best = distance;
            chosen = letter.m_nWordIndex;
        }
    });
    return chosen;
}

const Letter *firstLetterHitInWord(const Page &page, int word, float x, float y)
{
    const Letter *target = nullptr;
    forEachLetter(page, [&](const Letter &letter) {
        // Once a target is set, later letters are ignored, so the first hit in page order wins.
        if (!target && isPickable(letter) && letter.m_nWordIndex == word && letterBoxContains(letter, x, y))
            target = &letter;
    });
    return target;
}

WordLetterHit findLetterHitInWord(const Page &page, MetricsLookup metrics, int word, float x, float y)
{
    WordLetterHit hit;
    forEachLetter(page, [&](const Letter &letter) {
        // The first hit ends the search, even if a later letter's box is nearer.
        if (hit.letter || !isPickable(letter) || letter.m_nWordIndex != word)
            return;
        // Within one letter, its secondary box is tested before its own box.
        if (secondaryBoxContains(letter, letter.m_fSecondaryScale, metrics, x, y))
            hit = {&letter, true};
        else if (letterBoxContains(letter, x, y))
            hit = {&letter, false};
    });
    return hit;
}

std::optional<LetterPlace> findFreeSecondary(const Page &page, MetricsLookup metrics, float x, float y)
{
    // Both passes share this test, so the second pass matches only letters the first pass could
    // have chosen.
    const auto hits = [&](const Letter &letter) {
        return isFreeSecondaryCandidate(letter) && secondaryBoxContains(letter, letter.m_fScale, metrics, x, y);
    };
    std::optional<std::pair<int32_t, int32_t>> nearest;
    int best = kFarthestPick;
    forEachLetter(page, [&](const Letter &letter) {
        if (!hits(letter))
            return;
        // The distance is measured to the secondary glyph's centre, at the letter's m_fScale, not
        // the scale the secondary is drawn at.
        const float width = metrics(letter.m_nSecondaryGlyph, letter.m_fScale).m_width;
        const int distance = distanceFromCentre(x, letter.m_fSecondaryX, width);
        if (distance < best) {
            best = distance;
            nearest = {letter.m_nWordIndex, letter.m_nIndexInWord};
        }
    });
    std::optional<LetterPlace> found;
    // forEachLetter gives no storage place, so a second scan maps the chosen indices back to one.
    // If several letters share those indices, the first in page order wins.
    if (nearest)
        forEachLetterPlace(page, [&](const Letter &letter, LetterPlace place) {
            if (!found && hits(letter) && std::pair(letter.m_nWordIndex, letter.m_nIndexInWord) == *nearest)
                found = place;
        });
    return found;
}

bool indicesLeadTo(const Page &page, const Letter &letter)
{
    const int32_t w = letter.m_nWordIndex;
    const int32_t l = letter.m_nIndexInWord;
    // Negative or out-of-range numbers, or an empty word slot, all fail.
    if (w < 0 || static_cast<size_t>(w) >= page.size() || !page[static_cast<size_t>(w)])
        return false;
    const Word &word = *page[static_cast<size_t>(w)];
    // Pointer identity is required: another letter that merely holds the same numbers does not
    // count.
    return l >= 0 && static_cast<size_t>(l) < word.m_arLetters.size() &&
           word.m_arLetters[static_cast<size_t>(l)].get() == &letter;
}

} // namespace zenvok::view::letterclick
