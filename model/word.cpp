#include "model/word.h"

#include "platform/archive.h"
#include "platform/indexed.h"

void Word::Serialize(zenvok::Archive &ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(static_cast<int32_t>(m_arLetters.size()));
        for (const auto &letter : m_arLetters)
            letter->Serialize(ar);
        return;
    }
    const int32_t count = ar.readInt32();
    // A count that promises more records than the bytes left is refused before any allocation.
    ar.requireAvailable(count, Letter::kRecordSize);
    for (int32_t i = 0; i < count; ++i) {
        auto letter = std::make_unique<Letter>();
        letter->Serialize(ar);
        m_arLetters.push_back(std::move(letter));
    }
}

std::unique_ptr<Word> Word::clone() const
{
    auto copy = std::make_unique<Word>();
    copy->m_arLetters.reserve(m_arLetters.size());
    for (const auto &letter : m_arLetters)
        copy->m_arLetters.push_back(letter ? std::make_unique<Letter>(*letter) : nullptr);
    return copy;
}

Letter &Word::letterAt(long long index)
{
    auto &slot = zenvok::checkedAt(m_arLetters, index);
    if (!slot)
        throw zenvok::InvalidArgumentError("empty letter slot");
    return *slot;
}

const Letter &Word::letterAt(long long index) const
{
    return const_cast<Word *>(this)->letterAt(index);
}

Word &wordAt(Page &page, long long index)
{
    auto &slot = zenvok::checkedAt(page, index);
    if (!slot)
        throw zenvok::InvalidArgumentError("empty word slot");
    return *slot;
}

const Word &wordAt(const Page &page, long long index)
{
    return wordAt(const_cast<Page &>(page), index);
}

Page clonePage(const Page &page)
{
    Page copy;
    copy.reserve(page.size());
    for (const auto &word : page)
        copy.push_back(word ? word->clone() : std::make_unique<Word>());
    return copy;
}
