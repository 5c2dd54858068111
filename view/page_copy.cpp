#include "view/page_copy.h"

#include <algorithm>
#include <iterator>

namespace zenvok::view {

std::unique_ptr<Letter> copyLetter(const Letter &source, CopyRule rule)
{
    auto copy = std::make_unique<Letter>(source);
    const Letter fresh;
    copy->m_nReserved1 = fresh.m_nReserved1;
    copy->m_nReserved7 = fresh.m_nReserved7;
    copy->m_bReserved8 = fresh.m_bReserved8;
    copy->m_fRefCenterX = fresh.m_fRefCenterX;
    copy->m_fRefCenterY = fresh.m_fRefCenterY;
    std::copy(std::begin(fresh.m_fSavedMetrics), std::end(fresh.m_fSavedMetrics), std::begin(copy->m_fSavedMetrics));
    if (rule == CopyRule::OpenedPage) {
        copy->m_bReserved5 = fresh.m_bReserved5;
        copy->m_bReserved6 = fresh.m_bReserved6;
    }
    return copy;
}

std::unique_ptr<Word> copyWord(const Word &source, CopyRule rule)
{
    auto copy = std::make_unique<Word>();
    copy->m_arLetters.reserve(source.m_arLetters.size());
    for (const auto &letter : source.m_arLetters)
        if (letter) // an empty slot holds no letter to copy
            copy->m_arLetters.push_back(copyLetter(*letter, rule));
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

} // namespace zenvok::view
