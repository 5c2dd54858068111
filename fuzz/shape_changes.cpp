// Loads arbitrary bytes as a document page, then runs every letter-shape
// change on every letter it holds, with the indices the letters carry and with
// out-of-range ones: each change either applies or is refused with an
// invalid-argument error; nothing reads outside the page, its words or tables.
#include "model/my_doc.h"
#include "platform/errors.h"
#include "test_support/fake_typeset_host.h"
#include "typeset/change_dots.h"
#include "typeset/cycle_letter_shape.h"
#include "typeset/cycle_letter_shape_pen10.h"
#include "typeset/pair_toggle.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace {

void attempt(const std::function<void()> &change)
{
    try {
        change();
    } catch (const zenvok::InvalidArgumentError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CMyDoc doc;
    try {
        doc.LoadFromBytes(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const zenvok::ArchiveError &) {
        return 0;
    }
    FakeTypesetHost host;
    host.m_page = std::move(doc.m_arWords);
    const int words = static_cast<int>(host.m_page.size());
    for (int w = -1; w <= words; ++w) {
        const int letters = (w >= 0 && w < words) ? host.m_page[static_cast<size_t>(w)]->letterCount() : 1;
        for (int i = -1; i <= letters; ++i) {
            attempt([&] { zenvok::typeset::CycleLetterShape(host, w, i); });
            attempt([&] { zenvok::typeset::CycleLetterShapePen10(host, w, i); });
            attempt([&] { zenvok::typeset::TogglePairAlternative(host, w, i); });
            attempt([&] { zenvok::typeset::CycleDotShape(host.m_page, w, i, true); });
        }
    }
    attempt([&] { zenvok::typeset::ChangeDots(host, true); });
    return 0;
}
