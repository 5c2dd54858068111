// Painting through QPainter onto the EMF paint device records the same
// drawing that the screen shows: glyph images under the painter's transform,
// rectangles, ellipses, lines and polygons with their pens and brushes.
#include "platform/emf_paint_device.h"
#include "platform/emf_reader.h"
#include "platform/glyph_image.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace zenvok;

namespace {

// Compares each edge on its own, so a failure names the edge that is off; the default tolerance of
// 0.51 lets an edge be off by just over half a unit.
void expectBox(const QRectF &actual, const QRectF &expected, double tolerance = 0.51)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.right(), expected.right(), tolerance);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), tolerance);
}

} // namespace

TEST(EmfPaintDevice, GlyphImagesLandWhereThePainterPutsThem)
{
    EmfWriter glyph;
    glyph.setFrame(QRectF(0, 0, 100, 100));
    QPainterPath half;
    half.addRect(0, 0, 50, 100);
    glyph.fillPath(half, Qt::black);
    const GlyphImage image = GlyphImage::fromBytes(glyph.toBytes());
    ASSERT_TRUE(image.isLoaded());

    EmfPaintDevice device;
    QPainter painter(&device);
    painter.translate(-500, -500);
    // Worked through: the glyph's frame is 100 x 100 and its filled half spans x 0..50. The 300 x
    // 60 target scales x by 3 and y by 0.6, giving x 100..250 and y 200..260. The painter's
    // translation then moves this to x -400..-250 and y -300..-240, which is the box checked
    // below.
    image.draw(painter, QRectF(100, 200, 300, 60));
    painter.end();
    // The description is set after the painter has ended, and it still reaches the bytes because
    // toBytes is called only after this.
    device.writer().setDescription("Pelmo3");

    const EmfDisplayList back = parseEmf(device.writer().toBytes());
    ASSERT_EQ(back.shapes.size(), 1u);
    expectBox(back.shapes[0].path.boundingRect(), QRectF(-400, -300, 150, 60));
    EXPECT_EQ(back.shapes[0].brush.color(), QColor(Qt::black));
    // The frame follows the drawn half alone, not the whole 300 x 60 target, because the glyph's
    // empty right half records no shape.
    expectBox(back.frame, QRectF(-400, -300, 150, 60));
    EXPECT_EQ(back.description, QString("Pelmo3"));
}

TEST(EmfPaintDevice, PrimitivesKeepTheirPensAndBrushes)
{
    EmfPaintDevice device;
    QPainter painter(&device);
    painter.fillRect(QRectF(0, 0, 40, 20), QColor(255, 0, 0));
    painter.setPen(QPen(QColor(0, 0, 255), 4, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(0, 50), QPointF(100, 50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    painter.drawEllipse(QRectF(50, 0, 30, 20));
    const QPointF triangle[] = {{0, 60}, {20, 60}, {10, 80}};
    painter.drawPolygon(triangle, 3, Qt::WindingFill);
    painter.end();

    const EmfDisplayList back = parseEmf(device.writer().toBytes());
    // There is one shape per painter call, in call order: the filled rectangle, the line, the
    // ellipse, then the triangle.
    ASSERT_EQ(back.shapes.size(), 4u);
    EXPECT_EQ(back.shapes[0].brush.color(), QColor(255, 0, 0));
    expectBox(back.shapes[0].path.boundingRect(), QRectF(0, 0, 40, 20));
    // The line was drawn with Qt::NoBrush, and that empty brush is kept rather than replaced by a
    // default.
    EXPECT_EQ(back.shapes[1].brush.style(), Qt::NoBrush);
    EXPECT_EQ(back.shapes[1].pen.color(), QColor(0, 0, 255));
    EXPECT_DOUBLE_EQ(back.shapes[1].pen.widthF(), 4.0);
    EXPECT_EQ(back.shapes[1].pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(back.shapes[2].brush.color(), QColor(0, 128, 0));
    EXPECT_EQ(back.shapes[2].pen.style(), Qt::NoPen);
    expectBox(back.shapes[2].path.boundingRect(), QRectF(50, 0, 30, 20));
    // The WindingFill argument passed to drawPolygon reaches the recorded path's fill rule.
    EXPECT_EQ(back.shapes[3].path.fillRule(), Qt::WindingFill);
    expectBox(back.shapes[3].path.boundingRect(), QRectF(0, 60, 20, 20));
    // Bounds and frame cover everything, the pen's width included.
    expectBox(back.frame, QRectF(0, 0, 100, 80));
}
