// Files as other programs write them: map modes, world transforms, saved
// states, stock and created objects, path brackets, 16-bit records, comments.
#include "test_support/emf_bytes.h"
#include "platform/emf_format.h"
#include "platform/emf_reader.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace zenvok;
using namespace zenvok::emf;
using zenvok::test::EmfBytes;

namespace {

// A stock object's index, as the signed field the test files hold.
constexpr int32_t stock(uint32_t object)
{
    return int32_t(0x80000000u | object);
}

QRectF boxOf(const EmfShape &s)
{
    return s.path.boundingRect();
}

void expectBox(const QRectF &actual, QRectF expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.right(), expected.right(), tolerance);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), tolerance);
}

} // namespace

TEST(EmfReaderRecords, FrameComesFromTheHeaderInDeviceUnits)
{
    // Frame 0..20 mm on a device of 10 pixels per mm: 0..200 pixels.
    const EmfDisplayList list = parseEmf(EmfBytes({0, 0, 2000, 1000}).eof().bytes());
    EXPECT_EQ(list.frame, QRectF(0, 0, 200, 100));
    EXPECT_TRUE(list.shapes.empty());
}

TEST(EmfReaderRecords, AnisotropicMappingWithOrigins)
{
    EmfBytes f;
    f.record(EMR_SETMAPMODE, {MM_ANISOTROPIC})
        .record(EMR_SETWINDOWEXTEX, {1000, 1000})
        .record(EMR_SETVIEWPORTEXTEX, {100, 100})
        .record(EMR_SETWINDOWORGEX, {500, 500})
        .record(EMR_SETVIEWPORTORGEX, {10, 0})
        .record(EMR_SELECTOBJECT, {stock(BLACK_BRUSH)})
        .record(EMR_SELECTOBJECT, {stock(NULL_PEN)})
        .record(EMR_RECTANGLE, {500, 500, 1000, 1000})
        .eof();
    const EmfDisplayList list = parseEmf(f.bytes());
    ASSERT_EQ(list.shapes.size(), 1u);
    expectBox(boxOf(list.shapes[0]), QRectF(10, 0, 50, 50));
    EXPECT_EQ(list.shapes[0].brush.color(), QColor(Qt::black));
    EXPECT_EQ(list.shapes[0].pen.style(), Qt::NoPen);
}

TEST(EmfReaderRecords, IsotropicAndMetricModes)
{
    struct Case {
        const char *name;
        std::vector<std::pair<uint32_t, std::vector<int32_t>>> setup;
        int16_t x, y;
        QPointF device;
    };
    const Case cases[] = {
        // The smaller of the two scales serves both axes.
        {"isotropic", {{EMR_SETMAPMODE, {MM_ISOTROPIC}}, {EMR_SETWINDOWEXTEX, {100, 200}},
                       {EMR_SETVIEWPORTEXTEX, {100, 100}}},
         100, 100, QPointF(50, 50)},
        // 0.01 mm units, y up, on 10 pixels per mm.
        {"himetric", {{EMR_SETMAPMODE, {MM_HIMETRIC}}}, 1000, -1000, QPointF(100, 100)},
        // 0.1 mm units.
        {"lometric", {{EMR_SETMAPMODE, {MM_LOMETRIC}}}, 100, -50, QPointF(100, 50)},
        // Extents are ignored outside the scalable modes.
        {"text ignores extents", {{EMR_SETWINDOWEXTEX, {10, 10}}}, 7, 9, QPointF(7, 9)},
        // Scaling an extent: the window halves, the picture doubles.
        {"scaled window", {{EMR_SETMAPMODE, {MM_ANISOTROPIC}}, {EMR_SCALEWINDOWEXTEX, {1, 2, 1, 2}}},
         5, 6, QPointF(10, 12)},
    };
    for (const Case &c : cases) {
        EmfBytes f;
        for (const auto &[type, fields] : c.setup) {
            // EmfBytes takes initializer lists; replay the vector through raw words.
            switch (fields.size()) {
            case 1:
                f.record(type, {fields[0]});
                break;
            case 2:
                f.record(type, {fields[0], fields[1]});
                break;
            case 4:
                f.record(type, {fields[0], fields[1], fields[2], fields[3]});
                break;
            }
        }
        f.poly16(EMR_POLYLINE16, {0, 0, c.x, c.y}).eof();
        const EmfDisplayList list = parseEmf(f.bytes());
        ASSERT_EQ(list.shapes.size(), 1u) << c.name;
        const QPainterPath &p = list.shapes[0].path;
        ASSERT_EQ(p.elementCount(), 2) << c.name;
        EXPECT_NEAR(p.elementAt(1).x, c.device.x(), 1e-9) << c.name;
        EXPECT_NEAR(p.elementAt(1).y, c.device.y(), 1e-9) << c.name;
    }
}

TEST(EmfReaderRecords, WorldTransformsAndSavedStates)
{
    EmfBytes f;
    f.record(EMR_SAVEDC, {})
        .floats(EMR_SETWORLDTRANSFORM, {2, 0, 0, 2, 10, 0})
        .poly16(EMR_POLYGON16, {0, 0, 10, 0, 10, 10})
        .record(EMR_RESTOREDC, {-1})
        .poly16(EMR_POLYGON16, {0, 0, 10, 0, 10, 10})
        // translate(10, 0), then scale 2 multiplied on the left: scale applies first.
        .floats(EMR_SETWORLDTRANSFORM, {1, 0, 0, 1, 10, 0})
        .floats(EMR_MODIFYWORLDTRANSFORM, {2, 0, 0, 2, 0, 0}, {int32_t(MWT_LEFTMULTIPLY)})
        .poly16(EMR_POLYLINE16, {0, 0, 5, 0})
        // ... and on the right: the translation applies first.
        .floats(EMR_SETWORLDTRANSFORM, {1, 0, 0, 1, 10, 0})
        .floats(EMR_MODIFYWORLDTRANSFORM, {2, 0, 0, 2, 0, 0}, {int32_t(MWT_RIGHTMULTIPLY)})
        .poly16(EMR_POLYLINE16, {0, 0, 5, 0})
        .floats(EMR_MODIFYWORLDTRANSFORM, {0, 0, 0, 0, 0, 0}, {int32_t(MWT_IDENTITY)})
        .poly16(EMR_POLYLINE16, {0, 0, 5, 0})
        .record(EMR_RESTOREDC, {-1}) // nothing saved any more: ignored
        .eof();
    const EmfDisplayList list = parseEmf(f.bytes());
    ASSERT_EQ(list.shapes.size(), 5u);
    expectBox(boxOf(list.shapes[0]), QRectF(10, 0, 20, 20));
    expectBox(boxOf(list.shapes[1]), QRectF(0, 0, 10, 10));
    EXPECT_DOUBLE_EQ(list.shapes[2].path.elementAt(1).x, 20);
    EXPECT_DOUBLE_EQ(list.shapes[3].path.elementAt(1).x, 30);
    EXPECT_DOUBLE_EQ(list.shapes[4].path.elementAt(1).x, 5);
}

TEST(EmfReaderRecords, DefaultsStockAndCreatedObjects)
{
    EmfBytes f;
    f.poly16(EMR_POLYGON16, {0, 0, 10, 0, 10, 10}) // white brush, black one-pixel pen
        .record(EMR_CREATEBRUSHINDIRECT, {1, int32_t(BS_SOLID), 0x0000FF, 0})
        .record(EMR_CREATEPEN, {2, int32_t(PS_SOLID), 6, 0, 0x00FF00})
        .record(EMR_SELECTOBJECT, {1})
        .record(EMR_SELECTOBJECT, {2})
        .poly16(EMR_POLYGON16, {0, 0, 10, 0, 10, 10})
        .record(EMR_SELECTOBJECT, {stock(GRAY_BRUSH)})
        .record(EMR_DELETEOBJECT, {1})
        .record(EMR_SELECTOBJECT, {1}) // deleted: selection unchanged
        .record(EMR_SELECTOBJECT, {99}) // outside the handle table: ignored
        .record(EMR_CREATEPEN, {99, 0, 1, 0, 0}) // likewise
        .poly16(EMR_POLYGON16, {0, 0, 10, 0, 10, 10})
        .eof();
    const EmfDisplayList list = parseEmf(f.bytes());
    ASSERT_EQ(list.shapes.size(), 3u);
    EXPECT_EQ(list.shapes[0].brush.color(), QColor(Qt::white));
    EXPECT_EQ(list.shapes[0].pen.color(), QColor(Qt::black));
    EXPECT_TRUE(list.shapes[0].pen.isCosmetic());
    EXPECT_EQ(list.shapes[1].brush.color(), QColor(255, 0, 0)); // COLORREF 0x0000FF is red
    EXPECT_EQ(list.shapes[1].pen.color(), QColor(0, 255, 0));
    EXPECT_DOUBLE_EQ(list.shapes[1].pen.widthF(), 6.0);
    EXPECT_EQ(list.shapes[2].brush.color(), QColor(0x80, 0x80, 0x80));
}

TEST(EmfReaderRecords, PathBracketWithMixedSegments)
{
    EmfBytes f;
    f.record(EMR_CREATEBRUSHINDIRECT, {1, int32_t(BS_SOLID), 0, 0})
        .record(EMR_SELECTOBJECT, {1})
        .record(EMR_SELECTOBJECT, {stock(NULL_PEN)})
        .record(EMR_SETPOLYFILLMODE, {int32_t(WINDING)})
        .record(EMR_BEGINPATH, {})
        .record(EMR_MOVETOEX, {0, 0})
        .record(EMR_LINETO, {40, 0})
        .poly16(EMR_POLYBEZIERTO16, {50, 10, 50, 30, 40, 40})
        .poly16(EMR_POLYLINETO16, {0, 40})
        .record(EMR_CLOSEFIGURE, {})
        .poly16(EMR_POLYGON16, {60, 0, 70, 0, 70, 10}) // its own closed figure
        .record(EMR_ENDPATH, {})
        .record(EMR_FILLPATH, {0, 0, 0, 0})
        .record(EMR_FILLPATH, {0, 0, 0, 0}) // no path any more: nothing
        .eof();
    const EmfDisplayList list = parseEmf(f.bytes());
    ASSERT_EQ(list.shapes.size(), 1u);
    const QPainterPath &p = list.shapes[0].path;
    EXPECT_EQ(p.fillRule(), Qt::WindingFill);
    expectBox(p.boundingRect(), QRectF(0, 0, 70, 40), 0.01);
    EXPECT_TRUE(p.contains(QPointF(20, 20)));
    EXPECT_TRUE(p.contains(QPointF(68, 3)));
    EXPECT_FALSE(p.contains(QPointF(55, 30)));
}

TEST(EmfReaderRecords, PolyPolygonsEllipsesAndOpenLines)
{
    EmfBytes f;
    // Two squares in one record: counts 4 and 4, then the 8 points (16-bit).
    f.raw(EMR_POLYPOLYGON16, 8 + 16 + 4 + 4 + 8 + 8 * 4, {0, 0, 0, 0, 2, 8, 4, 4});
    const QByteArray head = f.bytes();
    QByteArray pts;
    for (int16_t v : {0, 0, 30, 0, 30, 30, 0, 30, 10, 10, 20, 10, 20, 20, 10, 20}) {
        char b[2];
        qToLittleEndian<uint16_t>(uint16_t(v), b);
        pts.append(b, 2);
    }
    EmfBytes tail({0, 0, 0, 0});
    tail.record(EMR_ELLIPSE, {40, 0, 60, 10}).poly16(EMR_POLYBEZIER16, {0, 50, 10, 40, 20, 40, 30, 50}).eof();
    const QByteArray tailBytes = tail.bytes().mid(88);
    QByteArray file = head + pts + tailBytes;
    qToLittleEndian<uint32_t>(uint32_t(file.size()), file.data() + 48);

    const EmfDisplayList list = parseEmf(file);
    ASSERT_EQ(list.shapes.size(), 3u);
    EXPECT_EQ(list.shapes[0].path.fillRule(), Qt::OddEvenFill);
    EXPECT_FALSE(list.shapes[0].path.contains(QPointF(15, 15))); // the hole
    EXPECT_TRUE(list.shapes[0].path.contains(QPointF(5, 5)));
    expectBox(boxOf(list.shapes[1]), QRectF(40, 0, 20, 10), 0.01);
    EXPECT_EQ(list.shapes[2].brush.style(), Qt::NoBrush); // a bezier is only stroked
    EXPECT_NE(list.shapes[2].pen.style(), Qt::NoPen);
}

TEST(EmfReaderRecords, CommentsEmfPlusAndUnknownRecordsAreSkipped)
{
    EmfBytes f;
    f.record(EMR_COMMENT, {8, 0x2B464D45, 0x4001, 0x1}) // an EMF+ comment
        .record(84, {0, 0, 0, 0, 1, 0, 0})              // text: not drawn
        .record(250, {1, 2, 3})                         // nothing we know
        .record(EMR_SELECTOBJECT, {stock(42)})        // a stock font
        .poly16(EMR_POLYGON16, {0, 0, 10, 0, 10, 10})
        .eof();
    const EmfDisplayList list = parseEmf(f.bytes());
    ASSERT_EQ(list.shapes.size(), 1u);
}

TEST(EmfReaderRecords, FrameFallsBackToBoundsThenToTheDrawing)
{
    // A header without millimetre sizes: the bounds serve as the frame.
    EmfBytes f({0, 0, 1000, 1000}, 10);
    QByteArray bytes = f.poly16(EMR_POLYGON16, {0, 0, 10, 0, 10, 10}).eof().bytes();
    qToLittleEndian<int32_t>(0, bytes.data() + 80);
    EXPECT_EQ(parseEmf(bytes).frame, QRectF(0, 0, 100, 100));
    // No usable frame or bounds: the box of what is drawn.
    qToLittleEndian<int32_t>(0, bytes.data() + 16);
    EXPECT_EQ(parseEmf(bytes).frame, QRectF(0, 0, 10, 10));
}
