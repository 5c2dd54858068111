// The whole path of typed text, from arbitrary UTF-16: the text dialog opens
// with it (CR LF to LF), the edit box lowers typed letters and hands the text
// back with CR LF; the pen list's text (any text, as the editable list allows)
// names the pen; the right click then sets the text with that pen's
// typesetter. Nothing may crash, and the page keeps its invariant and saves
// and loads back whole.
#include "fuzz/page_checks.h"
#include "test_support/fake_typeset_host.h"
#include "view/text_entry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The input's UTF-16 units: the pen list's text up to the first U+0000, then the typed text.
    QString penName;
    QString typed;
    bool inText = false;
    for (size_t i = 0; i + 1 < size; i += 2) {
        const char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (!inText && unit == 0) {
            inText = true;
            continue;
        }
        (inText ? typed : penName).append(QChar(unit));
    }

    const QString text = zenvok::view::toCrLf(zenvok::view::fromCrLf(typed).toLower());
    const int pen = zenvok::view::entryPen(penName);
    if (pen < 0 || pen > 9)
        __builtin_trap();

    FakeTypesetHost host;
    if (!text.isEmpty()) // the right click sets nothing for an empty text
        zenvok::view::typesetEntry(host, text, pen);
    fuzzcheck::requirePageInvariant(host.m_page);
    fuzzcheck::requireSaveAndReload(host.m_page);
    return 0;
}
