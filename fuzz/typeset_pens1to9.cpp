// Typesets arbitrary UTF-16 text with an arbitrary pen index and toolbar
// selection: nothing may crash, read outside a word or break the page invariant.
#include "test_support/fake_typeset_host.h"
#include "typeset/typeset_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    FakeTypesetHost host;
    const int pen = static_cast<int8_t>(data[0]) % 12;
    host.m_selectorIndex = static_cast<int8_t>(data[1]) % 11;
    std::u16string text;
    for (size_t i = 2; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    zenvok::typeset::TypesetText(host, text, pen);
    zenvok::typeset::TypesetText(host, text, pen);

    if (host.m_snapshots != 2)
        __builtin_trap();
    for (size_t w = 0; w < host.m_page.size(); ++w) {
        const Word &word = *host.m_page[w];
        if (word.m_arLetters.empty())
            __builtin_trap();
        for (size_t k = 0; k < word.m_arLetters.size(); ++k) {
            const Letter &l = *word.m_arLetters[k];
            if (l.m_nWordIndex != static_cast<int>(w) || l.m_nIndexInWord != static_cast<int>(k) ||
                l.m_bHasAlternatesCopy != l.m_bHasAlternates)
                __builtin_trap();
        }
    }
    return 0;
}
