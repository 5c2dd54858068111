// Feeds arbitrary bytes to the serializable metafile's archive record: it must
// load them or refuse them with an archive error, never crash, leak or read
// out of bounds.
#include "export/serializable_metafile.h"
#include "platform/archive.h"
#include "platform/errors.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    zenvok::exporting::CMetaFile object;
    zenvok::Archive ar =
        zenvok::Archive::forLoading(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    try {
        object.Serialize(ar);
    } catch (const zenvok::ArchiveError &) {
    }
    return 0;
}
