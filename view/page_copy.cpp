/*
 * Makes fresh copies of letters, words and pages under a copy rule, and prepares the page's own
 * words for the undo history in place. copyPage calls copyWord on each word, and copyWord calls
 * copyLetter on each filled slot. Each letter copy is a full copy; leaveUncopiedFields then resets
 * the fields the rule does not take, using a default-built letter.
 */
#include "view/page_copy.h"

#include <algorithm>
#include <iterator>

namespace zenvok::view {

namespace {

// Puts back the initial state of the fields that a copy does not take.
void leaveUncopiedFields(Letter &letter, CopyRule rule)
{
    // Each reset value is read from a default-built letter rather than written as a literal.
    const Letter fresh;
    letter.m_nReserved1 = fresh.m_nReserved1;
    letter.m_nReserved7 = fresh.m_nReserved7;
    letter.m_bReserved8 = fresh.m_bReserved8;
    letter.m_fRefCenterX = fresh.m_fRefCenterX;
    letter.m_fRefCenterY = fresh.m_fRefCenterY;
    std::copy(std::begin(fresh.m_fSavedMetrics), std::end(fresh.m_fSavedMetrics), std::begin(letter.m_fSavedMetrics));
    if (rule == CopyRule::OpenedPage) {
        letter.m_bReserved5 = fresh.m_bReserved5;
        letter.m_bReserved6 = fresh.m_bReserved6;
    }
}

// A word's letters as a word copy has them: no empty slots.
void dropEmptySlots(Word &word)
{
    std::erase_if(word.m_arLetters, [](const LetterSlot &letter) { return !letter; });
}

} // namespace

std::unique_ptr<Letter> copyLetter(const Letter &source, CopyRule rule)
{
    auto copy = std::make_unique<Letter>(source);
    leaveUncopiedFields(*copy, rule);
    return copy;
}

std::unique_ptr<Word> copyWord(const Word &source, CopyRule rule)
{
    auto copy = std::make_unique<Word>();
    copy->m_arLetters.reserve(source.m_arLetters.size());
    for (const auto &letter : source.m_arLetters)
        if (letter) // an empty slot holds no letter to copy
            copy->m_arLetters.emplace_back(copyLetter(*letter, rule));
    return copy;
}

Page copyPage(const Page &source, CopyRule rule)
{
    Page copy;
    copy.reserve(source.size());
    for (const auto &word : source)
        copy.push_back(word ? copyWord(*word, rule) : std::make_unique<Word>());
    return copy;
}

Page shareWithHistory(Page &page)
{
    for (std::size_t w = 0; w < page.size(); ++w) {
        if (!page.ownsWord(w))
            continue;
        Word &word = page.edit(static_cast<long long>(w));
        // Empty slots go first because the loop below dereferences every slot it meets.
        dropEmptySlots(word);
        for (auto &letter : word.m_arLetters)
            leaveUncopiedFields(*letter, CopyRule::History);
    }
    return page;
}

} // namespace zenvok::view
