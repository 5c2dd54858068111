#pragma once
// Builds EMF files record by record for tests that need exact bytes: odd
// records, other writers' habits and broken files.
#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace zenvok::test {

class EmfBytes {
public:
    // A header with the given frame (0.01 mm) and a reference device of
    // `pxPerMm` pixels per millimetre, 1000 mm wide and high.
    explicit EmfBytes(std::initializer_list<int32_t> frame = {0, 0, 1000, 1000}, int32_t pxPerMm = 10,
                      uint16_t handles = 8)
    {
        std::vector<int32_t> f(frame);
        words({1, 88});
        ints({f[0] * pxPerMm / 100, f[1] * pxPerMm / 100, f[2] * pxPerMm / 100, f[3] * pxPerMm / 100});
        ints({f[0], f[1], f[2], f[3]});
        words({0x464D4520, 0x10000, 0 /*bytes*/, 0 /*records*/, handles, 0, 0, 0});
        ints({1000 * pxPerMm, 1000 * pxPerMm, 1000, 1000});
    }

    EmfBytes &record(uint32_t type, std::initializer_list<int32_t> fields)
    {
        words({type, uint32_t(8 + 4 * fields.size())});
        ints(fields);
        return *this;
    }
    EmfBytes &floats(uint32_t type, std::initializer_list<float> values, std::initializer_list<int32_t> more = {})
    {
        words({type, uint32_t(8 + 4 * (values.size() + more.size()))});
        for (float v : values) {
            uint32_t bits;
            std::memcpy(&bits, &v, 4);
            words({bits});
        }
        ints(more);
        return *this;
    }
    // A record with its size field set by hand (for broken files).
    EmfBytes &raw(uint32_t type, uint32_t size, std::initializer_list<int32_t> fields)
    {
        words({type, size});
        ints(fields);
        return *this;
    }
    // Poly-records with 16-bit points: bounds, count, points.
    EmfBytes &poly16(uint32_t type, std::initializer_list<int16_t> xy)
    {
        const uint32_t n = uint32_t(xy.size() / 2);
        uint32_t size = 28 + 4 * n;
        words({type, size});
        ints({0, 0, 0, 0});
        words({n});
        for (int16_t v : xy) {
            char b[2];
            qToLittleEndian<uint16_t>(uint16_t(v), b);
            m_bytes.append(b, 2);
        }
        return *this;
    }
    EmfBytes &eof()
    {
        return record(14, {0, 16, 20});
    }
    QByteArray bytes() const
    {
        QByteArray out = m_bytes;
        qToLittleEndian<uint32_t>(uint32_t(out.size()), out.data() + 48);
        return out;
    }

private:
    void words(std::initializer_list<uint32_t> ws)
    {
        for (uint32_t w : ws) {
            char b[4];
            qToLittleEndian<uint32_t>(w, b);
            m_bytes.append(b, 4);
        }
    }
    void ints(std::initializer_list<int32_t> vs)
    {
        for (int32_t v : vs)
            words({uint32_t(v)});
    }

    QByteArray m_bytes;
};

} // namespace zenvok::test
