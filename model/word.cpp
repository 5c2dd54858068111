/*
 * Gives each word deep copies of its letters and reads and writes it as a letter count followed by
 * each letter's record. A page holds its words as shared const pointers, and edit copies a word
 * before handing it out whenever another page still holds it, so a change made through edit never
 * reaches an undo snapshot.
 */
#include "model/word.h"

#include "platform/archive.h"
#include "platform/indexed.h"

Word::Word(const Word &other)
{
    m_arLetters.reserve(other.m_arLetters.size());
    for (const auto &letter : other.m_arLetters)
        m_arLetters.emplace_back(letter ? std::make_unique<Letter>(*letter) : nullptr);
}

void Word::Serialize(zenvok::Archive &ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(static_cast<int32_t>(m_arLetters.size()));
        for (auto &letter : m_arLetters)
            letter->Serialize(ar);
        return;
    }
    const int32_t count = ar.readInt32();
    // A count that promises more records than the bytes left is refused before any allocation.
    ar.requireAvailable(count, Letter::kRecordSize);
    for (int32_t i = 0; i < count; ++i) {
        auto letter = std::make_unique<Letter>();
        letter->Serialize(ar);
        m_arLetters.emplace_back(std::move(letter));
    }
}

void Word::Store(zenvok::Archive &ar) const
{
    ar.writeInt32(static_cast<int32_t>(m_arLetters.size()));
    for (const auto &letter : m_arLetters)
        letter->Store(ar);
}

std::unique_ptr<Word> Word::clone() const
{
    return std::make_unique<Word>(*this);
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
    const auto &slot = zenvok::checkedAt(m_arLetters, index);
    if (!slot)
        throw zenvok::InvalidArgumentError("empty letter slot");
    return *slot;
}

Word &Page::edit(long long index)
{
    SharedWord &slot = zenvok::checkedAt(m_words, index);
    // A count above one means an undo snapshot or a copied page holds the same word; this slot
    // gets its own copy and the other holders keep the old word unchanged.
    if (slot.use_count() > 1)
        slot = std::make_shared<Word>(*slot);
    // Every word is made as a changeable Word (here or in push_back) and is
    // now held by this page alone.
    return const_cast<Word &>(*slot);
}

Word &Page::push_back(std::unique_ptr<Word> word)
{
    // The unique_ptr's word moves into the shared pointer, so a word added here starts with a use
    // count of one and edit returns it without copying.
    m_words.push_back(word ? SharedWord(std::move(word)) : std::make_shared<Word>());
    return const_cast<Word &>(*m_words.back());
}

void Page::resize(std::size_t count)
{
    if (count < m_words.size())
        m_words.resize(count);
    // Growing pads with separate empty words: resize(5) on a 3-word page appends two.
    while (m_words.size() < count)
        push_back(nullptr);
}

const Word &wordAt(const Page &page, long long index)
{
    return *zenvok::checkedAt(page, index);
}

Page clonePage(const Page &page)
{
    Page copy;
    copy.reserve(page.size());
    for (const auto &word : page)
        copy.push_back(word->clone());
    return copy;
}
