// Sends arbitrary text to the pen 10 typesetter as the text dialog hands it
// over (line breaks as CR LF, pen index 9), twice, then saves the page and
// loads it back: nothing may crash or read outside a word, the page keeps its
// invariant and the file loads back into the same page.
#include "fuzz/page_checks.h"
#include "model/pen.h"
#include "test_support/fake_typeset_host.h"
#include "view/text_entry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    FakeTypesetHost host;
    host.m_selectorIndex = static_cast<int8_t>(data[0]) % 11;
    QString typed;
    for (size_t i = 1; i + 1 < size; i += 2)
        typed.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    const QString text = zenvok::view::toCrLf(typed);

    zenvok::view::typesetEntry(host, text, penIndex(Pen::Pen10));
    zenvok::view::typesetEntry(host, text, penIndex(Pen::Pen10));

    if (host.m_snapshots != 2)
        __builtin_trap();
    fuzzcheck::requirePageInvariant(host.m_page);
    fuzzcheck::requireSaveAndReload(host.m_page);
    return 0;
}
