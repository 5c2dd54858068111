// Drawings written by our EMF writer load back through our reader with the
// same frame, shapes, colours and fill rules, and land in the right pixels.
#include "platform/emf_reader.h"
#include "platform/emf_writer.h"
#include "platform/errors.h"
#include "platform/glyph_image.h"

#include <QImage>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace zenvok;

namespace {

// Paints the image into a fully transparent ARGB image, so any pixel the drawing does not touch
// keeps alpha 0, and the alpha checks can tell drawn pixels from empty ones.
QImage render(const GlyphImage &image, QSize size, const QRectF &target)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    image.draw(p, target);
    p.end();
    return out;
}

// Reads only the alpha, so the checks hold whatever colour the shape was filled with.
int alphaAt(const QImage &img, int x, int y)
{
    return qAlpha(img.pixel(x, y));
}

// Builds a closed square with its top-left corner at (x, y). With y pointing down, clockwise goes
// right first, and counter-clockwise goes down first.
QPainterPath square(double x, double y, double side, bool clockwise = true)
{
    QPainterPath p;
    p.moveTo(x, y);
    if (clockwise) {
        p.lineTo(x + side, y);
        p.lineTo(x + side, y + side);
        p.lineTo(x, y + side);
    } else {
        p.lineTo(x, y + side);
        p.lineTo(x + side, y + side);
        p.lineTo(x + side, y);
    }
    p.closeSubpath();
    return p;
}

} // namespace

TEST(EmfRoundTrip, FrameShapesAndDescriptionComeBack)
{
    EmfWriter w;
    // The two strings come back joined by a single NUL character, as the check on the description
    // below shows.
    w.setDescription("Zenvok", "glyph");
    w.setFrame(QRectF(-50, -20, 400, 200));
    w.fillPath(square(-40, -10, 100), QColor(200, 10, 30));
    const GlyphImage img = GlyphImage::fromBytes(w.toBytes());
    ASSERT_TRUE(img.isLoaded()) << img.error().toStdString();
    // The frame comes back exactly as set, even though the square covers only part of it.
    EXPECT_EQ(img.frame(), QRectF(-50, -20, 400, 200));
    const EmfDisplayList *list = img.displayList();
    ASSERT_EQ(list->shapes.size(), 1u);
    EXPECT_EQ(list->shapes[0].brush.color(), QColor(200, 10, 30));
    EXPECT_EQ(list->shapes[0].pen.style(), Qt::NoPen);
    const QRectF box = list->shapes[0].path.boundingRect();
    EXPECT_NEAR(box.left(), -40, 1e-6);
    EXPECT_NEAR(box.top(), -10, 1e-6);
    EXPECT_NEAR(box.width(), 100, 1e-6);
    EXPECT_NEAR(box.height(), 100, 1e-6);
    EXPECT_EQ(list->description, QString("Zenvok") + QChar(0) + "glyph");
    // Bounds, unlike the frame, are the drawn square's box: x -40..60 and y -10..90.
    EXPECT_EQ(list->bounds, QRectF(QPointF(-40, -10), QPointF(60, 90)));
}

TEST(EmfRoundTrip, CurvesSurviveToASixteenthOfAUnit)
{
    QPainterPath curve;
    curve.moveTo(0.25, 0.5);
    curve.cubicTo(10.125, 0.3, 20.0625, 30.75, -7.7, 40.5);
    curve.lineTo(-3, 10);
    curve.closeSubpath();
    EmfWriter w;
    w.fillPath(curve, Qt::black);
    const GlyphImage img = GlyphImage::fromBytes(w.toBytes());
    ASSERT_TRUE(img.isLoaded());
    const QPainterPath back = img.displayList()->shapes.at(0).path;
    ASSERT_EQ(back.elementCount(), curve.elementCount());
    for (int i = 0; i < curve.elementCount(); ++i) {
        EXPECT_EQ(back.elementAt(i).type, curve.elementAt(i).type) << i;
        // Each coordinate is rounded to the nearest sixteenth. For example, 0.3 times 16 is 4.8,
        // which rounds to 5 and gives 0.3125, and -7.7 times 16 is -123.2, which rounds to -123
        // and gives -7.6875.
        EXPECT_DOUBLE_EQ(back.elementAt(i).x, std::round(curve.elementAt(i).x * 16) / 16) << i;
        EXPECT_DOUBLE_EQ(back.elementAt(i).y, std::round(curve.elementAt(i).y * 16) / 16) << i;
    }
    // Without an explicit frame, the frame is the drawing's box rounded outwards.
    const QRectF exact = curve.boundingRect();
    EXPECT_EQ(img.frame(), QRectF(QPointF(std::floor(exact.left()), std::floor(exact.top())),
                                  QPointF(std::ceil(exact.right()), std::ceil(exact.bottom()))));
}

// Runs whose coordinates all fit in 16 bits are written in the half-size
// records; a run with one point past that range keeps the full size. Both
// come back the same.
TEST(EmfRoundTrip, SmallAndLargeCoordinatesComeBackAlike)
{
    // Stored in sixteenths: 2047 units is the most a half-size record holds.
    for (const double far : {100.0, 2047.0, -2047.0, 2100.0, -2100.0}) {
        // Every value here is a whole sixteenth (far / 2 gives 1023.5 or 1050 at most), so the
        // points must come back exactly. 2047 times 16 is 32752, which fits in a signed 16-bit
        // field, while 2100 times 16 is 33600, which does not.
        QPainterPath curve;
        curve.moveTo(0, 0);
        curve.cubicTo(far, 5, far, 60, 10, 90);
        curve.lineTo(-20, far / 2);
        curve.closeSubpath();
        EmfWriter w;
        w.setFrame(QRectF(0, 0, 100, 100));
        w.fillPath(curve, Qt::black);
        const QByteArray bytes = w.toBytes();
        const GlyphImage img = GlyphImage::fromBytes(bytes);
        ASSERT_TRUE(img.isLoaded()) << far;
        const QPainterPath back = img.displayList()->shapes.at(0).path;
        ASSERT_EQ(back.elementCount(), curve.elementCount()) << far;
        for (int i = 0; i < curve.elementCount(); ++i) {
            EXPECT_EQ(back.elementAt(i).type, curve.elementAt(i).type) << far << " " << i;
            EXPECT_DOUBLE_EQ(back.elementAt(i).x, curve.elementAt(i).x) << far << " " << i;
            EXPECT_DOUBLE_EQ(back.elementAt(i).y, curve.elementAt(i).y) << far << " " << i;
        }
        // This path has the same elements as curve but only small coordinates, so its size is what
        // a file of half-size records takes.
        QPainterPath near;
        near.moveTo(0, 0);
        near.cubicTo(100, 5, 100, 60, 10, 90);
        near.lineTo(-20, 50);
        near.closeSubpath();
        EmfWriter small;
        small.setFrame(QRectF(0, 0, 100, 100));
        small.fillPath(near, Qt::black);
        // An equal size shows that the far curve was also written in half-size records, and a
        // larger size shows that it needed full-size ones.
        if (std::abs(far) <= 2047)
            EXPECT_EQ(bytes.size(), small.toBytes().size()) << far;
        else
            EXPECT_GT(bytes.size(), small.toBytes().size()) << far;
    }
}

TEST(EmfRoundTrip, DrawingFillsATargetOfAnotherAspect)
{
    // Frame 200 x 100; the left half is filled. Drawn into a 100 x 200 target at
    // (50, 20), the filled part must be x 50..100 and y 20..220.
    QPainterPath half;
    half.addRect(0, 0, 100, 100);
    EmfWriter w2;
    w2.setFrame(QRectF(0, 0, 200, 100));
    w2.fillPath(half, Qt::black);
    const GlyphImage img = GlyphImage::fromBytes(w2.toBytes());
    ASSERT_TRUE(img.isLoaded());
    // The 300 x 300 image leaves room around the target, so pixels just outside it can be checked
    // for staying empty.
    const QImage out = render(img, QSize(300, 300), QRectF(50, 20, 100, 200));
    // Each probe sits two or three pixels inside or outside an edge, so anti-aliased edge pixels
    // never decide the result.
    EXPECT_EQ(alphaAt(out, 52, 22), 255);
    EXPECT_EQ(alphaAt(out, 97, 217), 255);
    EXPECT_EQ(alphaAt(out, 75, 120), 255);
    EXPECT_EQ(alphaAt(out, 103, 120), 0); // right half of the frame: empty
    EXPECT_EQ(alphaAt(out, 48, 120), 0);  // left of the target
    EXPECT_EQ(alphaAt(out, 75, 18), 0);   // above the target
    EXPECT_EQ(alphaAt(out, 75, 222), 0);  // below the target
}

TEST(EmfRoundTrip, FillRulesAreKept)
{
    // A square inside a square, both clockwise: even-odd leaves a hole, winding fills it.
    for (const Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill}) {
        // Both squares run the same way, so the inner square has a winding number of 2. Even-odd
        // counts two crossings and leaves a hole, while winding treats any nonzero number as
        // filled.
        QPainterPath nested = square(0, 0, 90);
        nested.addPath(square(30, 30, 30));
        nested.setFillRule(rule);
        EmfWriter w;
        w.setFrame(QRectF(0, 0, 90, 90));
        w.fillPath(nested, Qt::black);
        const GlyphImage img = GlyphImage::fromBytes(w.toBytes());
        ASSERT_TRUE(img.isLoaded());
        // The rule must survive in the parsed path itself, not only in how the render looks.
        EXPECT_EQ(img.displayList()->shapes.at(0).path.fillRule(), rule);
        const QImage out = render(img, QSize(90, 90), QRectF(0, 0, 90, 90));
        EXPECT_EQ(alphaAt(out, 10, 10), 255);
        EXPECT_EQ(alphaAt(out, 45, 45), rule == Qt::OddEvenFill ? 0 : 255) << int(rule);
    }
}

TEST(EmfRoundTrip, PensKeepWidthColourAndEnds)
{
    QPainterPath line;
    line.moveTo(10, 50);
    line.lineTo(90, 50);
    EmfWriter w;
    w.setFrame(QRectF(0, 0, 100, 100));
    QPen pen(QColor(0, 0, 255), 10, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    w.strokePath(line, pen);
    // In Qt, a pen of width 0 is cosmetic, so this checks that a one-pixel cosmetic pen stays
    // distinct from a scaled pen.
    w.strokePath(line.translated(0, 30), QPen(Qt::green, 0)); // cosmetic
    const GlyphImage img = GlyphImage::fromBytes(w.toBytes());
    ASSERT_TRUE(img.isLoaded());
    const auto &shapes = img.displayList()->shapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].brush.style(), Qt::NoBrush);
    EXPECT_DOUBLE_EQ(shapes[0].pen.widthF(), 10.0);
    EXPECT_EQ(shapes[0].pen.color(), QColor(0, 0, 255));
    EXPECT_EQ(shapes[0].pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(shapes[0].pen.joinStyle(), Qt::MiterJoin);
    EXPECT_FALSE(shapes[0].pen.isCosmetic());
    EXPECT_TRUE(shapes[1].pen.isCosmetic());
    EXPECT_EQ(shapes[1].pen.color(), QColor(Qt::green));
    // Header bounds include half the pen width on each side across the line.
    EXPECT_EQ(img.displayList()->bounds.top(), 45);
    const QImage out = render(img, QSize(100, 100), QRectF(0, 0, 100, 100));
    // The width-10 stroke along y 50 spans y 45..55, so y 47 is inside it and y 42 lies three
    // pixels above it.
    EXPECT_EQ(alphaAt(out, 50, 47), 255);
    EXPECT_EQ(alphaAt(out, 50, 42), 0);
    EXPECT_EQ(alphaAt(out, 7, 50), 0); // flat cap: nothing before the start
}

TEST(EmfRoundTrip, DisplayListsArePlacedWithATransform)
{
    // A glyph drawing (frame 0..100) placed at negative coordinates and scaled,
    // as an export places whole glyphs.
    EmfWriter glyph;
    glyph.setFrame(QRectF(0, 0, 100, 100));
    glyph.fillPath(square(0, 0, 50), Qt::black);
    const GlyphImage source = GlyphImage::fromBytes(glyph.toBytes());
    ASSERT_TRUE(source.isLoaded());

    EmfWriter page;
    page.setDescription("Dolvarin3");
    page.setTransform(QTransform::fromTranslate(-500, -300));
    // The glyph's 0..100 frame maps onto the 200 x 400 target, scaling x by 2 and y by 4, so the
    // square becomes x 100..200 and y 100..300. The page transform then moves it to x -400..-300
    // and y -200..0.
    page.drawDisplayList(*source.displayList(), QRectF(100, 100, 200, 400));
    const GlyphImage back = GlyphImage::fromBytes(page.toBytes());
    ASSERT_TRUE(back.isLoaded());
    const QRectF box = back.displayList()->shapes.at(0).path.boundingRect();
    EXPECT_NEAR(box.left(), -400, 1e-6);
    EXPECT_NEAR(box.top(), -200, 1e-6);
    EXPECT_NEAR(box.width(), 100, 1e-6);
    EXPECT_NEAR(box.height(), 200, 1e-6);
    // No frame was set on the page, so the frame is the placed square's own box.
    EXPECT_EQ(back.frame(), QRectF(-400, -200, 100, 200));
    EXPECT_EQ(back.displayList()->description, QString("Dolvarin3"));
}

TEST(EmfRoundTrip, EmptyWriterGivesAValidFileThatDrawsNothing)
{
    // A default writer with nothing drawn still produces bytes that load.
    const GlyphImage img = GlyphImage::fromBytes(EmfWriter().toBytes());
    ASSERT_TRUE(img.isLoaded());
    EXPECT_TRUE(img.displayList()->shapes.empty());
    const QImage out = render(img, QSize(20, 20), QRectF(0, 0, 20, 20));
    EXPECT_EQ(alphaAt(out, 10, 10), 0);
}

TEST(EmfRoundTrip, SaveWritesTheFileAndFailsClearly)
{
    QTemporaryDir dir;
    EmfWriter w;
    w.fillPath(square(0, 0, 10), Qt::black);
    const QString path = dir.filePath("a.emf");
    w.save(path);
    EXPECT_TRUE(GlyphImage::fromFile(path).isLoaded());
    // Saving into a folder that does not exist throws FileError; the folder is not created.
    EXPECT_THROW(w.save(dir.filePath("missing/folder/a.emf")), FileError);
}

TEST(EmfRoundTrip, DrawsOnAPdfPainterAsVectors)
{
    EmfWriter w;
    w.setFrame(QRectF(0, 0, 100, 100));
    w.fillPath(square(10, 10, 80), Qt::black);
    const GlyphImage img = GlyphImage::fromBytes(w.toBytes());
    ASSERT_TRUE(img.isLoaded());
    // One PDF is left blank and one is drawn, so the drawn one's extra size can only come from the
    // square.
    QBuffer empty, drawn;
    for (QBuffer *buffer : {&empty, &drawn}) {
        buffer->open(QIODevice::WriteOnly);
        QPdfWriter pdf(buffer);
        QPainter painter(&pdf);
        if (buffer == &drawn)
            img.draw(painter, QRectF(100, 100, 2000, 2000));
        painter.end();
    }
    EXPECT_TRUE(drawn.data().startsWith("%PDF"));
    // The square adds a page content of its own to an otherwise empty page.
    EXPECT_GT(drawn.data().size(), empty.data().size());
}
