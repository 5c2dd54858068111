#pragma once
// The binary archive that document records write themselves into: a bare
// little-endian stream of int32, float and bool fields, no tags, no padding.
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace zenvok {

class Archive {
public:
    // A storing archive appends to its own buffer.
    static Archive forStoring();
    // A loading archive reads from the given bytes (kept by value).
    static Archive forLoading(QByteArray bytes);

    bool isStoring() const { return m_storing; }

    void writeInt32(int32_t value);
    void writeFloat(float value); // the float's four bytes as they are
    void writeBool(bool value);   // written as 0 or 1
    void writeUInt32(uint32_t value);
    void writeRaw(QByteArrayView bytes); // the bytes as they are

    // Each read raises ArchiveError(EndOfFile) when fewer bytes remain than it needs.
    int32_t readInt32();
    float readFloat();
    bool readBool(); // any nonzero byte is true
    uint32_t readUInt32();
    // Exactly `count` bytes; raises ArchiveError(EndOfFile) and reads nothing when fewer remain.
    QByteArray readRaw(qsizetype count);

    // Bytes not yet read (loading).
    qsizetype remaining() const { return m_bytes.size() - m_pos; }
    // Raises ArchiveError(BadFormat) unless `count` items of `itemSize` bytes can
    // still follow. A negative count is as impossible as one too large.
    void requireAvailable(int64_t count, int64_t itemSize) const;

    // The bytes written so far (storing).
    const QByteArray &bytes() const { return m_bytes; }

private:
    explicit Archive(bool storing) : m_storing(storing) {}
    void need(qsizetype n) const;

    bool m_storing;
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

} // namespace zenvok
