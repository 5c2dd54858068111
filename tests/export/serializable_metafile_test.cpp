// The serializable metafile's archive record: header and metafile bytes
// round-trip, an empty object stores 28 bytes, and short or broken records
// never leave a half-made metafile behind.
#include "export/serializable_metafile.h"

#include "export/export_render.h"
#include "platform/archive.h"
#include "platform/emf_reader.h"
#include "platform/errors.h"
#include "test_support/view_fixture.h"

#include <gtest/gtest.h>

using namespace zenvok;
using namespace zenvok::exporting;

namespace {

QByteArray sampleMetafile()
{
    viewtest::SolidGlyphs images;
    images.colours[1] = Qt::black;
    return recordMetafile({{1, QRectF(0, 0, 30, 10)}}, &images, MetafileSetup::Anisotropic, "Zenvok");
}

QByteArray stored(CMetaFile &object)
{
    Archive ar = Archive::forStoring();
    object.Serialize(ar);
    return ar.bytes();
}

} // namespace

TEST(SerializableMetafile, CreatedByNameEmpty)
{
    auto object = CMetaFile::CreateObject("CMetaFile");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetRuntimeClass(), QString("CMetaFile"));
    EXPECT_FALSE(object->Metafile().has_value());
    EXPECT_EQ(object->m_header, CMetaFile::Header{});
    EXPECT_FALSE(CMetaFile::CreateObject("CMetaFileDC"));
    // No metafile: 24 header bytes and a zero size.
    EXPECT_EQ(stored(*object), QByteArray(28, '\0'));
}

TEST(SerializableMetafile, RoundTripKeepsHeaderAndBits)
{
    CMetaFile original;
    for (size_t i = 0; i < original.m_header.size(); ++i)
        original.m_header[i] = uint8_t(i * 7 + 1);
    const QByteArray bits = sampleMetafile();
    ASSERT_TRUE(original.SetMetafile(bits));
    const QByteArray record = stored(original);
    ASSERT_EQ(record.size(), 28 + bits.size());
    EXPECT_EQ(record.mid(28), bits);

    CMetaFile copy;
    Archive in = Archive::forLoading(record);
    copy.Serialize(in);
    EXPECT_EQ(in.remaining(), 0);
    EXPECT_EQ(copy.m_header, original.m_header);
    ASSERT_TRUE(copy.Metafile().has_value());
    EXPECT_EQ(*copy.Metafile(), bits);
    EXPECT_EQ(parseEmf(*copy.Metafile()).description, QString("Zenvok"));
}

TEST(SerializableMetafile, LoadingKeepsOrReplacesTheHeldMetafile)
{
    const QByteArray bits = sampleMetafile();
    CMetaFile object;
    ASSERT_TRUE(object.SetMetafile(bits));

    // Size 0: the held metafile stays, the header is taken.
    QByteArray zero(28, '\0');
    zero[0] = 9;
    Archive a = Archive::forLoading(zero);
    object.Serialize(a);
    EXPECT_EQ(object.m_header[0], 9);
    EXPECT_TRUE(object.Metafile().has_value());

    // Bits cut short: refused whole with an end-of-file error; the metafile stays.
    CMetaFile full;
    ASSERT_TRUE(full.SetMetafile(bits));
    const QByteArray record = stored(full);
    Archive shortened = Archive::forLoading(record.left(record.size() - 5));
    try {
        object.Serialize(shortened);
        ADD_FAILURE() << "a short record loaded";
    } catch (const ArchiveError &e) {
        EXPECT_EQ(e.cause(), ArchiveError::Cause::EndOfFile);
    }
    ASSERT_TRUE(object.Metafile().has_value());
    EXPECT_EQ(*object.Metafile(), bits);

    // A huge size from a damaged file is refused before anything is allocated.
    QByteArray huge(24, '\0');
    huge.append("\xff\xff\xff\xff", 4);
    Archive h = Archive::forLoading(huge);
    EXPECT_THROW(object.Serialize(h), ArchiveError);
    EXPECT_TRUE(object.Metafile().has_value());

    // Bits that are no metafile load as none.
    QByteArray junk(24, '\0');
    junk.append("\x04\x00\x00\x00junk", 8);
    Archive j = Archive::forLoading(junk);
    object.Serialize(j);
    EXPECT_FALSE(object.Metafile().has_value());

    // An archive that ends before the size.
    Archive cut = Archive::forLoading(QByteArray(24, '\0'));
    EXPECT_THROW(object.Serialize(cut), ArchiveError);
}
