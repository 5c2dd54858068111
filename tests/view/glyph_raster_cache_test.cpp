// The view's kept glyph pictures: a repaint from them gives the pixels of the
// vector drawing (a grey level of rounding at most), at any zoom and place
// within a pixel; memory stays within its limit; a zoom, a reload or another
// source empties them; painters they cannot serve get the vectors.
#include "catalogue/image_table.h"
#include "platform/emf_paint_device.h"
#include "platform/emf_writer.h"
#include "view/glyph_raster_cache.h"
#include "view/image_table_glyphs.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using zenvok::EmfWriter;
using zenvok::GlyphImage;
using zenvok::catalogue::ImageTable;
using zenvok::view::GlyphRasterCache;

namespace {

// A curved stroke with a round dot, an outlined tail and ink reaching past the frame.
QByteArray glyphDrawing(int kind)
{
    EmfWriter writer;
    writer.setFrame(QRectF(0, 0, 1000, 800));
    QPainterPath body;
    body.moveTo(1050, 500);
    body.cubicTo(800, 780 - kind * 40, 200, 780, -60, 420 + kind * 30);
    body.cubicTo(220, 640, 760, 650, 880, 380);
    body.closeSubpath();
    writer.fillPath(body, QColor(20, 20, 20));
    QPainterPath dot;
    dot.addEllipse(QPointF(400 + kind * 60, 150), 70, 70);
    writer.fillPath(dot, QColor(150, 0, 0));
    QPainterPath tail;
    tail.moveTo(100, 100);
    tail.lineTo(300, -40);
    writer.strokePath(tail, QPen(Qt::black, 30));
    return writer.toBytes();
}

struct Glyphs {
    ImageTable table;
    ImageTableGlyphs source{table};
    Glyphs()
    {
        for (int k = 0; k < 3; ++k)
            table[k + 1] = std::make_unique<GlyphImage>(GlyphImage::fromBytes(glyphDrawing(k)));
    }
};

// Letters at places and sizes that fall anywhere within a pixel.
std::vector<std::pair<GlyphId, QRectF>> letters(int count)
{
    std::vector<std::pair<GlyphId, QRectF>> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(1 + i % 3, QRectF(7.31 + (i % 9) * 31.77, 5.13 + (i / 9) * 27.41, 25.5 + (i % 4) * 3.13,
                                           20.2 + (i % 5) * 2.71));
    return out;
}

QImage paint(const GlyphImageSource &source, const QTransform &view, int count, QSize size = QSize(400, 300))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setTransform(view);
    source.beginGlyphRun(painter);
    for (const auto &[glyph, target] : letters(count))
        source.drawGlyph(painter, glyph, target);
    source.endGlyphRun();
    return image;
}

// One paint through the cache, as the view makes it: one glyph run.
QImage paint(GlyphRasterCache &cache, const QTransform &view, int count, QSize size = QSize(400, 300))
{
    cache.beginPaint(cache.source());
    return paint(static_cast<const GlyphImageSource &>(cache), view, count, size);
}

struct Difference {
    int worst = 0;      // the largest difference of any channel of any pixel
    int overOne = 0;    // pixels where some channel differs by more than one level
    int inked = 0;      // pixels of `a` that are not white
};

Difference compare(const QImage &a, const QImage &b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int worst = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
            d.worst = std::max(d.worst, worst);
            d.overOne += worst > 1;
            d.inked += p != qRgb(255, 255, 255);
        }
    return d;
}

// The same pixels but for rounding: one grey level on edge pixels; a few
// levels on a handful of pixels where the rasteriser's 1/64-pixel grid rounds
// a corner the other way or overlapping shapes are blended in another order.
void expectSamePixels(const QImage &vectors, const QImage &pictures, const char *what)
{
    const Difference d = compare(vectors, pictures);
    EXPECT_LE(d.worst, 4) << what;
    EXPECT_LE(d.overOne, std::max(2, d.inked / 200)) << what << ": of " << d.inked << " inked pixels";
}

TEST(GlyphRasterCache, RepaintsGiveTheVectorPixels)
{
    Glyphs glyphs;
    const QTransform views[] = {
        QTransform(),
        QTransform::fromTranslate(-3, -7),
        QTransform(2.5, 0, 0, 2.5, -131, -77),
        QTransform(4, 0, 0, 4, -401, -250),
        QTransform(0.37, 0, 0, 0.37, 0.25, 0.5),
        QTransform(1.7, 0, 0, 1.3, 0.33, -0.71),
    };
    for (const QTransform &view : views) {
        GlyphRasterCache cache;
        cache.beginPaint(&glyphs.source);
        const QImage vectors = paint(glyphs.source, view, 90);
        const QImage first = paint(cache, view, 90);
        const std::size_t kept = cache.pictureCount();
        const QImage again = paint(cache, view, 90);
        EXPECT_EQ(cache.pictureCount(), kept) << "the repaint finds every picture";
        EXPECT_GT(kept, 0u);
        expectSamePixels(vectors, first, "first paint");
        expectSamePixels(vectors, again, "repaint");
        EXPECT_GT(compare(vectors, again).inked, 500);
    }
}

// Scrolling by whole pixels keeps every picture.
TEST(GlyphRasterCache, ScrollingKeepsThePictures)
{
    Glyphs glyphs;
    GlyphRasterCache cache;
    cache.beginPaint(&glyphs.source);
    paint(cache, QTransform(2, 0, 0, 2, -10, -20), 40);
    const std::size_t kept = cache.pictureCount();
    const QImage scrolled = paint(cache, QTransform(2, 0, 0, 2, -57, -3), 40);
    EXPECT_EQ(cache.pictureCount(), kept);
    expectSamePixels(paint(glyphs.source, QTransform(2, 0, 0, 2, -57, -3), 40), scrolled, "scrolled");
}

// A repaint of part of the page, or in another order, finds its pictures
// whatever the paint before it drew.
TEST(GlyphRasterCache, PartialAndReorderedRepaintsFindTheirPictures)
{
    Glyphs glyphs;
    GlyphRasterCache cache;
    cache.beginPaint(&glyphs.source);
    const QTransform view(1.5, 0, 0, 1.5, -20, -10);
    paint(cache, view, 60);
    const std::size_t kept = cache.pictureCount();
    auto all = letters(60);
    for (const int order : {0, 1}) {
        std::vector<std::pair<GlyphId, QRectF>> some;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (i % 3 != 1)
                some.push_back(all[order ? all.size() - 1 - i : i]);
        QImage vectors(400, 300, QImage::Format_ARGB32_Premultiplied), pictures = vectors;
        vectors.fill(Qt::white);
        pictures.fill(Qt::white);
        cache.beginPaint(&glyphs.source);
        QPainter a(&vectors), b(&pictures);
        a.setTransform(view);
        b.setTransform(view);
        for (const auto &[glyph, target] : some) {
            glyphs.source.drawGlyph(a, glyph, target);
            cache.drawGlyph(b, glyph, target);
        }
        a.end();
        b.end();
        EXPECT_EQ(cache.pictureCount(), kept) << order;
        expectSamePixels(vectors, pictures, order ? "reversed" : "partial");
    }
}

// Within a glyph run, paint put on the painter after flushGlyphs lies over
// the glyphs before it and under those after it, and glyphs the pictures
// cannot serve keep their place in the order.
TEST(GlyphRasterCache, AGlyphRunKeepsThePaintOrder)
{
    Glyphs glyphs;
    const QTransform view(2, 0, 0, 2, -5, -5);
    const QRectF first(20, 20, 60, 50), second(40, 30, 60, 50), huge(0, 0, 5000, 4000);
    const QRectF cover(30, 25, 30, 30);
    const auto draw = [&](const GlyphImageSource &source, bool run) {
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(view);
        if (run)
            source.beginGlyphRun(painter);
        source.drawGlyph(painter, 1, first);
        source.flushGlyphs();
        painter.fillRect(cover, QColor(0, 200, 0, 160));
        source.drawGlyph(painter, 2, second);
        source.drawGlyph(painter, 3, huge); // too large to keep: drawn from the vectors
        source.drawGlyph(painter, 1, first.translated(100, 60));
        if (run)
            source.endGlyphRun();
        return image;
    };
    GlyphRasterCache cache;
    cache.beginPaint(&glyphs.source);
    const QImage vectors = draw(glyphs.source, false);
    expectSamePixels(vectors, draw(cache, true), "first run");
    expectSamePixels(vectors, draw(cache, true), "second run");
    EXPECT_EQ(cache.pictureCount(), 3u);
}

TEST(GlyphRasterCache, MemoryStaysWithinItsLimit)
{
    Glyphs glyphs;
    GlyphRasterCache cache(2 * 1024 * 1024);
    cache.beginPaint(&glyphs.source);
    const QTransform view(3, 0, 0, 3, 0, 0);
    const QImage kept = paint(cache, view, 300, QSize(1000, 1000));
    EXPECT_LE(cache.bytes(), cache.byteLimit());
    EXPECT_GT(cache.pictureCount(), 10u);
    expectSamePixels(paint(glyphs.source, view, 300, QSize(1000, 1000)), kept, "with eviction");
}

TEST(GlyphRasterCache, ZoomReloadAndSourceEmptyIt)
{
    Glyphs glyphs;
    GlyphRasterCache cache;
    cache.beginPaint(&glyphs.source);
    paint(cache, QTransform(), 30);
    const std::size_t atOne = cache.pictureCount();
    ASSERT_GT(atOne, 0u);
    paint(cache, QTransform(2, 0, 0, 2, 0, 0), 3); // a zoom: only the new scale's pictures
    EXPECT_EQ(cache.pictureCount(), 3u);

    glyphs.table.clear(); // a reload: the drawings changed
    glyphs.table[1] = std::make_unique<GlyphImage>(GlyphImage::fromBytes(glyphDrawing(2)));
    const QImage reloaded = paint(cache, QTransform(2, 0, 0, 2, 0, 0), 1);
    EXPECT_EQ(cache.pictureCount(), 1u);
    expectSamePixels(paint(glyphs.source, QTransform(2, 0, 0, 2, 0, 0), 1), reloaded, "reloaded");

    Glyphs other;
    cache.beginPaint(&other.source);
    EXPECT_EQ(cache.pictureCount(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

// Rotated painters and other paint devices (the exports' EMF and PDF) get the
// vectors and leave nothing behind.
TEST(GlyphRasterCache, OtherPaintersGetTheVectors)
{
    Glyphs glyphs;
    GlyphRasterCache cache;
    cache.beginPaint(&glyphs.source);
    QTransform turned;
    turned.rotate(17);
    EXPECT_EQ(compare(paint(glyphs.source, turned, 20), paint(cache, turned, 20)).worst, 0);
    EXPECT_EQ(cache.pictureCount(), 0u);

    zenvok::EmfPaintDevice device;
    {
        QPainter painter(&device);
        cache.drawGlyph(painter, 1, QRectF(10, 10, 50, 40));
    }
    EXPECT_EQ(cache.pictureCount(), 0u);
    EXPECT_FALSE(device.writer().drawnBox().isEmpty());
}

} // namespace
