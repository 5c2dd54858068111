// Broken, short and hostile files give failed images with a reason; they never
// crash, read out of bounds or allocate by an absurd count.
#include "test_support/emf_bytes.h"
#include "platform/emf_format.h"
#include "platform/emf_reader.h"
#include "platform/emf_writer.h"
#include "platform/glyph_image.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zenvok;
using namespace zenvok::emf;
using zenvok::test::EmfBytes;

namespace {

// Written by the real writer with a description, a fill and a stroke, so it gives a loadable
// baseline to cut and edit.
QByteArray validFile()
{
    EmfWriter w;
    w.setDescription("Zenvok", "test");
    QPainterPath p;
    p.moveTo(0, 0);
    p.cubicTo(10, 0, 20, 10, 20, 20);
    p.lineTo(0, 20);
    p.closeSubpath();
    w.fillPath(p, Qt::black);
    w.strokePath(p, QPen(Qt::red, 3));
    return w.toBytes();
}

// Paints the image onto a transparent 40 by 40 canvas and returns true only if every pixel stays
// fully transparent.
bool drawsNothing(const GlyphImage &image)
{
    QImage out(40, 40, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    image.draw(painter, QRectF(0, 0, 40, 40));
    painter.end();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(out.pixel(x, y)) != 0)
                return false;
    return true;
}

// EMF fields are little-endian 32-bit words, so edits are written the same way at a byte offset.
void setWord(QByteArray &bytes, qsizetype at, uint32_t value)
{
    qToLittleEndian<uint32_t>(value, bytes.data() + at);
}

} // namespace

TEST(EmfBrokenFiles, EveryShortenedFileFails)
{
    const QByteArray full = validFile();
    ASSERT_TRUE(GlyphImage::fromBytes(full).isLoaded());
    // Every proper prefix, from zero bytes up to one short of the whole, must fail and give a
    // non-empty reason.
    for (qsizetype n = 0; n < full.size(); ++n) {
        const GlyphImage img = GlyphImage::fromBytes(full.left(n));
        EXPECT_FALSE(img.isLoaded()) << "prefix of " << n << " bytes";
        EXPECT_FALSE(img.error().isEmpty());
    }
}

TEST(EmfBrokenFiles, MalformedStructureFails)
{
    const QByteArray good = EmfBytes().poly16(EMR_POLYGON16, {0, 0, 10, 0, 10, 10}).eof().bytes();
    ASSERT_NO_THROW(parseEmf(good));
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    std::vector<Case> cases;
    auto edit = [&](const char *name, auto change) {
        QByteArray b = good;
        change(b);
        cases.push_back({name, b});
    };
    cases.push_back({"empty", QByteArray()});
    cases.push_back({"png", QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010806000000")});
    cases.push_back({"text", QByteArray("just some text that is long enough to look like a header....."
                                        "..........................................................")});
    edit("first record not a header", [](QByteArray &b) { setWord(b, 0, EMR_POLYGON16); });
    edit("wrong signature", [](QByteArray &b) { setWord(b, 40, 0x12345678); });
    // The EMF header is 88 bytes: its size field is at 4, the signature at 40, the description
    // length at 60 and its offset at 64.
    edit("header shorter than its fields", [](QByteArray &b) { setWord(b, 4, 40); });
    // The first record after the header starts at 88, so its size field is at 92. The POLYGON16
    // point count follows the type, size and 16-byte bounds at 88 + 24.
    edit("record of size zero", [](QByteArray &b) { setWord(b, 88 + 4, 0); });
    edit("record size not a multiple of four", [](QByteArray &b) { setWord(b, 88 + 4, 30); });
    edit("record past the end", [](QByteArray &b) { setWord(b, 88 + 4, 0x7FFFFFF0); });
    edit("record size near 4 GiB", [](QByteArray &b) { setWord(b, 88 + 4, 0xFFFFFFFC); });
    edit("absurd point count", [](QByteArray &b) { setWord(b, 88 + 24, 0xFFFFFFFF); });
    // Four bytes per 16-bit point means 0x40000001 * 4 wraps to 4 in 32 bits, so the size check
    // must not wrap.
    edit("point count overflowing 32 bits", [](QByteArray &b) { setWord(b, 88 + 24, 0x40000001); });
    // The end-of-file record is 20 bytes long, so chopping 20 bytes removes exactly it.
    edit("no end-of-file record", [](QByteArray &b) { b.chop(20); });
    edit("description past the header", [](QByteArray &b) {
        setWord(b, 60, 0x7FFFFFFF);
        setWord(b, 64, 88);
    });
    for (const Case &c : cases)
        EXPECT_THROW(parseEmf(c.bytes), EmfFormatError) << c.name;
}

TEST(EmfBrokenFiles, AbsurdCountsInsideRecordsFail)
{
    // Poly-polygon counts that add up to more than the points present.
    EXPECT_THROW(parseEmf(EmfBytes().record(EMR_POLYPOLYGON16, {0, 0, 0, 0, 2, 2, int32_t(0xFFFFFFFF), 3})
                              .eof()
                              .bytes()),
                 EmfFormatError);
    // A polygon count of a billion polygons in a short record.
    EXPECT_THROW(parseEmf(EmfBytes().record(EMR_POLYPOLYGON, {0, 0, 0, 0, 0x40000000, 1, 1}).eof().bytes()),
                 EmfFormatError);
    // Records too short for their fixed fields.
    for (uint32_t type : {EMR_EXTCREATEPEN, EMR_CREATEPEN, EMR_CREATEBRUSHINDIRECT, EMR_RECTANGLE, EMR_ELLIPSE,
                          EMR_SETWORLDTRANSFORM, EMR_MODIFYWORLDTRANSFORM, EMR_POLYGON, EMR_MOVETOEX})
        EXPECT_THROW(parseEmf(EmfBytes().record(type, {1}).eof().bytes()), EmfFormatError) << type;
    // A world transform that is not a number.
    EXPECT_THROW(parseEmf(EmfBytes().floats(EMR_SETWORLDTRANSFORM, {NAN, 0, 0, 1, 0, 0}).eof().bytes()),
                 EmfFormatError);
}

TEST(EmfBrokenFiles, HugeButValidNumbersDrawNothingWrong)
{
    // Extreme transforms and extents are kept finite or left out, never drawn as garbage.
    EmfBytes f;
    // The scale near the float maximum and the viewport extents at the int32 limits would overflow
    // if drawn. Each shape's bounding box must stay finite.
    f.floats(EMR_SETWORLDTRANSFORM, {3e38f, 0, 0, 3e38f, 0, 0})
        .poly16(EMR_POLYGON16, {0, 0, 1000, 0, 1000, 1000})
        .record(EMR_SETMAPMODE, {MM_ANISOTROPIC})
        .record(EMR_SETWINDOWEXTEX, {1, 1})
        .record(EMR_SETVIEWPORTEXTEX, {int32_t(0x7FFFFFFF), int32_t(0x80000000)})
        .record(EMR_ELLIPSE, {0, 0, 1000, 1000})
        .eof();
    const EmfDisplayList list = parseEmf(f.bytes());
    for (const EmfShape &s : list.shapes) {
        const QRectF box = s.path.boundingRect();
        EXPECT_TRUE(std::isfinite(box.width()) && std::isfinite(box.height()));
    }
}

TEST(EmfBrokenFiles, FailedFilesLoadAsFailedImagesThatDrawNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString empty = dir.filePath("empty.emf");
    const QString png = dir.filePath("picture.emf");
    const QString truncated = dir.filePath("short.emf");
    {
        QFile(empty).open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_ARGB32).save(png, "PNG");
        QFile f(truncated);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(validFile().left(150));
    }
    // Cases are a missing file, an empty one, a PNG under an .emf name, a cut file and a folder.
    // Each must fail with an error naming the path, an empty frame and no display list, and must
    // draw nothing.
    for (const QString &path : {dir.filePath("missing.emf"), empty, png, truncated, dir.path()}) {
        const GlyphImage img = GlyphImage::fromFile(path);
        EXPECT_FALSE(img.isLoaded()) << path.toStdString();
        EXPECT_TRUE(img.error().contains(path)) << img.error().toStdString();
        EXPECT_TRUE(img.frame().isEmpty());
        EXPECT_EQ(img.displayList(), nullptr);
        EXPECT_TRUE(drawsNothing(img));
    }
}

TEST(EmfBrokenFiles, OversizedFilesAreRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.emf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Resizing to one byte past the limit makes a large file without writing its contents. The
    // error must mention that the file is too large.
    ASSERT_TRUE(f.resize(kMaxEmfFileSize + 1)); // sparse: nothing is written
    f.close();
    const GlyphImage img = GlyphImage::fromFile(path);
    EXPECT_FALSE(img.isLoaded());
    EXPECT_TRUE(img.error().contains("too large")) << img.error().toStdString();
}
