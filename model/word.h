#pragma once
// A word: the ordered letters it owns, index 0 the first (rightmost) letter.
#include "model/letter.h"

#include <memory>
#include <vector>

class Word {
public:
    // Stores the letter count and each letter; loading appends the letters read.
    void Serialize(zenvok::Archive &ar);

    // A deep copy: a new Letter per letter, every member carried over.
    std::unique_ptr<Word> clone() const;

    // Checked access: an index outside the word raises InvalidArgumentError.
    Letter &letterAt(long long index);
    const Letter &letterAt(long long index) const;
    int letterCount() const { return static_cast<int>(m_arLetters.size()); }

    std::vector<std::unique_ptr<Letter>> m_arLetters;
};

// The page: words in page order, owned by the view (and, as its load buffer, by the document).
using Page = std::vector<std::unique_ptr<Word>>;

// Checked access to a page's word: an index outside the page raises InvalidArgumentError.
Word &wordAt(Page &page, long long index);
const Word &wordAt(const Page &page, long long index);

// A deep copy of a whole page.
Page clonePage(const Page &page);
