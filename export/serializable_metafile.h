#pragma once
// A metafile that travels through the binary archive: one enhanced metafile
// (its complete file bytes) with a 24-byte block of plain data that goes into
// the archive and comes back byte for byte. The record, little-endian:
//   24 bytes  header
//    4 bytes  unsigned size of the metafile bytes that follow; 0 = no metafile
//   size      the metafile's bytes
// Nothing in the program makes one of these; it is created by its class name.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace zenvok {
class Archive;
}

namespace zenvok::exporting {

class CMetaFile {
public:
    static constexpr const char *kClassName = "CMetaFile";
    static constexpr unsigned kSchema = 1;
    static constexpr bool kVersionableSchema = true;
    using Header = std::array<uint8_t, 24>;

    CMetaFile() = default;

    // Makes an object of the class named `name`; null for any other name.
    static std::unique_ptr<CMetaFile> CreateObject(const QString &name);
    QString GetRuntimeClass() const { return QString::fromLatin1(kClassName); }

    // Stores the record into a storing archive, or reads it from a loading one.
    // Loading raises ArchiveError when the archive ends before the record does;
    // the object then keeps the metafile it held.
    void Serialize(Archive &ar);

    // The held metafile's bytes; none when there is none.
    const std::optional<QByteArray> &Metafile() const { return m_hEnhMetaFile; }
    // Holds `bits` when they form a metafile (true) and holds none otherwise.
    bool SetMetafile(const QByteArray &bits);

    Header m_header{};

private:
    std::optional<QByteArray> m_hEnhMetaFile;
};

} // namespace zenvok::exporting
