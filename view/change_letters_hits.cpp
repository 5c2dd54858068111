#include "view/change_letters_hits.h"

#include "view/zoom_math.h"

#include <cmath>
#include <utility>

namespace zenvok::view::letterclick {

namespace {

// A box's distance must beat this to count: a letter wider than 10000 units
// is never chosen.
constexpr int kFarthestDistance = 5000;

bool openBoxContains(float left, float top, float width, float height, float x, float y)
{
    return left < x && x < left + width && top < y && y < top + height;
}

// Calls visit(letter) for every letter of the page in page order.
template <typename PageT, typename Visit> void forEachLetter(PageT &page, Visit &&visit)
{
    for (auto &word : page) {
        if (!word)
            continue;
        for (auto &letter : word->m_arLetters)
            if (letter)
                visit(*letter);
    }
}

bool isFreeCandidate(const Letters &letter)
{
    return !letter.m_bLocked && !letter.m_bDeleted && !letter.m_bSecondaryInert && letter.m_nSecondaryGlyph >= 0;
}

} // namespace

int distanceFromCentre(float x, float left, float width)
{
    // Held in the int range: a letter far off or infinitely wide is merely far.
    return truncateToInt(std::fabs(x - (left + width * 0.5f)));
}

bool letterBoxContains(const Letters &letter, float x, float y)
{
    return openBoxContains(letter.m_fX, letter.m_fY, letter.m_metrics.m_width, letter.m_metrics.m_height, x, y);
}

bool secondaryBoxContains(const Letters &letter, float scale, MetricsLookup metrics, float x, float y)
{
    if (letter.m_nSecondaryGlyph < 0 || !metrics)
        return false;
    const GlyphMetrics m = metrics(letter.m_nSecondaryGlyph, scale);
    return openBoxContains(letter.m_fSecondaryX, letter.m_fSecondaryY, m.m_width, m.m_height, x, y);
}

std::optional<int> chooseClickedWord(const Page &page, float x, float y)
{
    std::optional<int> chosen;
    int best = kFarthestDistance;
    forEachLetter(page, [&](const Letters &letter) {
        if (!isPickable(letter) || !letterBoxContains(letter, x, y))
            return;
        const int distance = distanceFromCentre(x, letter.m_fX, letter.m_metrics.m_width);
        if (distance < best) {
            best = distance;
            chosen = letter.m_nWordIndex;
        }
    });
    return chosen;
}

Letters *firstLetterHitInWord(Page &page, int word, float x, float y)
{
    Letters *target = nullptr;
    forEachLetter(page, [&](Letters &letter) {
        if (!target && isPickable(letter) && letter.m_nWordIndex == word && letterBoxContains(letter, x, y))
            target = &letter;
    });
    return target;
}

WordLetterHit findLetterHitInWord(Page &page, MetricsLookup metrics, int word, float x, float y)
{
    WordLetterHit hit;
    forEachLetter(page, [&](Letters &letter) {
        if (hit.letter || !isPickable(letter) || letter.m_nWordIndex != word)
            return;
        if (secondaryBoxContains(letter, letter.m_fSecondaryScale, metrics, x, y))
            hit = {&letter, true};
        else if (letterBoxContains(letter, x, y))
            hit = {&letter, false};
    });
    return hit;
}

Letters *findFreeSecondary(Page &page, MetricsLookup metrics, float x, float y)
{
    const auto hits = [&](const Letters &letter) {
        return isFreeCandidate(letter) && secondaryBoxContains(letter, letter.m_fScale, metrics, x, y);
    };
    std::optional<std::pair<int32_t, int32_t>> nearest;
    int best = kFarthestDistance;
    forEachLetter(page, [&](const Letters &letter) {
        if (!hits(letter))
            return;
        const float width = metrics(letter.m_nSecondaryGlyph, letter.m_fScale).m_width;
        const int distance = distanceFromCentre(x, letter.m_fSecondaryX, width);
        if (distance < best) {
            best = distance;
            nearest = {letter.m_nWordIndex, letter.m_nIndexInWord};
        }
    });
    Letters *found = nullptr;
    if (nearest)
        forEachLetter(page, [&](Letters &letter) {
            if (!found && hits(letter) && std::pair(letter.m_nWordIndex, letter.m_nIndexInWord) == *nearest)
                found = &letter;
        });
    return found;
}

bool indicesLeadTo(const Page &page, const Letters &letter)
{
    const int32_t w = letter.m_nWordIndex;
    const int32_t l = letter.m_nIndexInWord;
    if (w < 0 || static_cast<size_t>(w) >= page.size() || !page[static_cast<size_t>(w)])
        return false;
    const Word &word = *page[static_cast<size_t>(w)];
    return l >= 0 && static_cast<size_t>(l) < word.m_arLetters.size() &&
           word.m_arLetters[static_cast<size_t>(l)].get() == &letter;
}

} // namespace zenvok::view::letterclick
