/*
 * Encodes and decodes the archive's fields: each int, unsigned and float as four little-endian
 * bytes, and each bool as one byte. A loading archive walks its buffer with a read position that
 * only a successful read advances. Each read checks the bytes left first, so a short buffer raises
 * ArchiveError instead of reading past the end.
 */
#include "platform/archive.h"

#include "platform/errors.h"

#include <cstring>

namespace zenvok {

namespace {

void appendLittleEndian32(QByteArray &out, uint32_t v)
{
    // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.append(b, 4);
}

uint32_t readLittleEndian32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return uint32_t(u[0]) | (uint32_t(u[1]) << 8) | (uint32_t(u[2]) << 16) | (uint32_t(u[3]) << 24);
}

} // namespace

Archive Archive::forStoring()
{
    return Archive(true);
}

Archive Archive::forLoading(QByteArray bytes)
{
    Archive a(false);
    a.m_bytes = std::move(bytes);
    return a;
}

void Archive::writeInt32(int32_t value)
{
    appendLittleEndian32(m_bytes, static_cast<uint32_t>(value));
}

void Archive::writeFloat(float value)
{
    uint32_t bits;
    // memcpy copies the float's bit pattern without converting its value, so loading gives back
    // the same float bit for bit.
    std::memcpy(&bits, &value, sizeof bits);
    appendLittleEndian32(m_bytes, bits);
}

void Archive::writeBool(bool value)
{
    m_bytes.append(value ? char(1) : char(0));
}

void Archive::writeUInt32(uint32_t value)
{
    appendLittleEndian32(m_bytes, value);
}

void Archive::writeRaw(QByteArrayView bytes)
{
    m_bytes.append(bytes);
}

uint32_t Archive::readUInt32()
{
    // The same four bytes as readInt32, taken unsigned: stored 0xFFFFFFFF reads as 4294967295 here
    // and -1 there.
    return static_cast<uint32_t>(readInt32());
}

QByteArray Archive::readRaw(qsizetype count)
{
    if (count < 0)
        throw ArchiveError(ArchiveError::Cause::BadFormat, "Unexpected file format.");
    // Checked before the copy, so a short buffer leaves the read position where it was.
    need(count);
    QByteArray out = m_bytes.mid(m_pos, count);
    m_pos += count;
    return out;
}

void Archive::need(qsizetype n) const
{
    if (remaining() < n)
        throw ArchiveError(ArchiveError::Cause::EndOfFile, "Unexpected file format.");
}

void Archive::requireAvailable(int64_t count, int64_t itemSize) const
{
    // count and itemSize are below 2^31 here; their product cannot overflow 64 bits.
    if (count < 0 || count * itemSize > static_cast<int64_t>(remaining()))
        throw ArchiveError(ArchiveError::Cause::BadFormat, "Unexpected file format.");
}

int32_t Archive::readInt32()
{
    need(4);
    const uint32_t v = readLittleEndian32(m_bytes.constData() + m_pos);
    m_pos += 4;
    return static_cast<int32_t>(v);
}

float Archive::readFloat()
{
    need(4);
    const uint32_t bits = readLittleEndian32(m_bytes.constData() + m_pos);
    m_pos += 4;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

bool Archive::readBool()
{
    need(1);
    return m_bytes.at(m_pos++) != 0;
}

} // namespace zenvok
