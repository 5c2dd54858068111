// Feeds arbitrary bytes to the document loader: it must refuse them with an
// archive error or load them, never crash, leak or read out of bounds.
#include "model/my_doc.h"
#include "platform/errors.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CMyDoc doc;
    try {
        doc.LoadFromBytes(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const zenvok::ArchiveError &) {
    }
    for (size_t w = 0; w < doc.m_arWords.size(); ++w)
        for (int i = 0; i < doc.m_arWords[w]->letterCount(); ++i)
            if (doc.m_arWords[w]->letterAt(i).m_nWordIndex != static_cast<int>(w))
                __builtin_trap();
    return 0;
}
