#pragma once
// A word: the ordered letters it owns, index 0 the first (rightmost) letter;
// and the page, the words in page order.
#include "model/letter.h"

#include <cstddef>
#include <experimental/propagate_const>
#include <memory>
#include <vector>

// A word's hold on one of its letters: a const word gives only const letters.
using LetterSlot = std::experimental::propagate_const<std::unique_ptr<Letter>>;

class Word {
public:
    Word() = default;
    // A deep copy, as clone() makes.
    Word(const Word &other);
    Word &operator=(const Word &) = delete;

    // Stores the letter count and each letter; loading appends the letters read.
    void Serialize(zenvok::Archive &ar);
    // Stores the word as Serialize does, changing nothing in it.
    void Store(zenvok::Archive &ar) const;

    // A deep copy: a new Letter per letter, every member carried over.
    std::unique_ptr<Word> clone() const;

    // Checked access: an index outside the word raises InvalidArgumentError.
    Letter &letterAt(long long index);
    const Letter &letterAt(long long index) const;
    int letterCount() const { return static_cast<int>(m_arLetters.size()); }

    std::vector<LetterSlot> m_arLetters;
};

// The page: words in page order. A page shares its words with the undo
// snapshots taken of it (and with any page copied from it), so that a copy
// costs one pointer per word. Shared words are never changed: edit() is the
// one way to a changeable word, and it first gives this page a word of its
// own when another page still holds it.
class Page {
public:
    using SharedWord = std::shared_ptr<const Word>;
    using const_iterator = std::vector<SharedWord>::const_iterator;

    std::size_t size() const { return m_words.size(); }
    bool empty() const { return m_words.empty(); }
    const_iterator begin() const { return m_words.begin(); }
    const_iterator end() const { return m_words.end(); }
    const SharedWord &operator[](std::size_t index) const { return m_words[index]; }
    const SharedWord &at(std::size_t index) const { return m_words.at(index); }
    const SharedWord &front() const { return m_words.front(); }
    const SharedWord &back() const { return m_words.back(); }

    // The word at index, this page's own, to change: copied first when another
    // page shares it. An index outside the page raises InvalidArgumentError.
    Word &edit(long long index);
    // Whether no other page holds the word at index (a new or edited word).
    bool ownsWord(std::size_t index) const { return m_words[index].use_count() == 1; }

    // Appends a word (an empty one for a null pointer) and returns it, to fill.
    Word &push_back(std::unique_ptr<Word> word);
    void reserve(std::size_t count) { m_words.reserve(count); }
    void clear() { m_words.clear(); }
    // Keeps the first count words, or adds empty words up to count.
    void resize(std::size_t count);

private:
    std::vector<SharedWord> m_words;
};

// Checked access to a page's word: an index outside the page raises InvalidArgumentError.
const Word &wordAt(const Page &page, long long index);

// A deep copy of a whole page: no word shared.
Page clonePage(const Page &page);
