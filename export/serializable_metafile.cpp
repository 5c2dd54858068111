/*
 * Checks metafile bytes by parsing them, and moves the held metafile and its header through the
 * archive in the record layout that the header declares.
 */
#include "export/serializable_metafile.h"

#include "platform/archive.h"
#include "platform/emf_reader.h"

namespace zenvok::exporting {

std::unique_ptr<CMetaFile> CMetaFile::CreateObject(const QString &name)
{
    // The comparison is exact and case-sensitive.
    if (name != QLatin1String(kClassName))
        return nullptr;
    return std::make_unique<CMetaFile>();
}

bool CMetaFile::SetMetafile(const QByteArray &bits)
{
    // The parsed display list is discarded, because parsing only decides whether the bytes are
    // kept. Any error other than EmfFormatError propagates and leaves the held metafile unchanged.
    try {
        (void)parseEmf(bits);
    } catch (const EmfFormatError &) {
        m_hEnhMetaFile.reset();
        return false;
    }
    m_hEnhMetaFile = bits;
    return true;
}

void CMetaFile::Serialize(Archive &ar)
{
    if (ar.isStoring()) {
        ar.writeRaw(QByteArrayView(reinterpret_cast<const char *>(m_header.data()), qsizetype(m_header.size())));
        // A held but empty byte array is written with size 0, so it loads back as no metafile.
        if (!m_hEnhMetaFile || m_hEnhMetaFile->isEmpty()) {
            ar.writeUInt32(0);
            return;
        }
        ar.writeUInt32(static_cast<uint32_t>(m_hEnhMetaFile->size()));
        ar.writeRaw(*m_hEnhMetaFile);
        return;
    }
    const QByteArray header = ar.readRaw(qsizetype(m_header.size()));
    std::copy(header.begin(), header.end(), m_header.begin());
    const uint32_t size = ar.readUInt32();
    // A size of 0 leaves whatever metafile the object already held.
    if (size == 0)
        return;
    // Bits cut short by the end of the archive are refused whole, before
    // anything is allocated for them: the held metafile stays.
    const QByteArray bits = ar.readRaw(qsizetype(size));
    // Bits that fail to parse drop the held metafile, and the result is not passed on to the
    // caller.
    SetMetafile(bits);
}

} // namespace zenvok::exporting
