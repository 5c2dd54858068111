#pragma once
// What a fuzz target asks of a typed page: the page invariant (every word
// holds letters, each letter carries its own word and place numbers), and a
// save in the document format that loads back into the same page.
#include "model/my_doc.h"
#include "platform/archive.h"
#include "platform/errors.h"

#include <cstddef>

namespace fuzzcheck {

inline void requirePageInvariant(const Page &page)
{
    for (size_t w = 0; w < page.size(); ++w) {
        if (!page[w] || page[w]->m_arLetters.empty())
            __builtin_trap();
        for (size_t k = 0; k < page[w]->m_arLetters.size(); ++k) {
            const Letter *l = page[w]->m_arLetters[k].get();
            if (!l || l->m_nWordIndex != static_cast<int>(w) || l->m_nIndexInWord != static_cast<int>(k))
                __builtin_trap();
        }
    }
}

class PageOf : public DocumentView {
public:
    explicit PageOf(const Page &page) : m_page(page) {}
    const Page &documentPage() const override { return m_page; }
    bool isClean() const override { return true; }
    void setClean(bool) override {}

private:
    const Page &m_page;
};

inline QByteArray saved(const Page &page)
{
    PageOf view(page);
    CMyDoc doc;
    doc.AttachView(&view);
    auto ar = zenvok::Archive::forStoring();
    doc.Serialize(ar);
    return ar.bytes();
}

// Saves the page, loads the file back and saves that again: the load must
// succeed, hold the invariant and give the same bytes.
inline void requireSaveAndReload(const Page &page)
{
    const QByteArray file = saved(page);
    CMyDoc reloaded;
    try {
        reloaded.LoadFromBytes(file);
    } catch (const zenvok::ArchiveError &) {
        __builtin_trap();
    }
    if (reloaded.m_arWords.size() != page.size())
        __builtin_trap();
    requirePageInvariant(reloaded.m_arWords);
    if (saved(reloaded.m_arWords) != file)
        __builtin_trap();
}

} // namespace fuzzcheck
