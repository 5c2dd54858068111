// The converter's picture: pixels from the physical size and the density,
// the converter's caps, and the PostScript page's fit rule.
#include "export/converter_picture.h"

#include "export/converter_policy.h"

#include <gtest/gtest.h>

using namespace zenvok::exporting;

TEST(ConverterPicture, PixelsAreInchesTimesDensity)
{
    // Factor 3: 288 metafile units to the inch. 2880 x 576 units are 10 x 2 inches.
    EXPECT_DOUBLE_EQ(metafileUnitsPerInch(3.0f * 960.0f, 960.0f), 288.0);
    const ConverterPicture p = pictureAtDensity({2880, 576}, 288, 250);
    EXPECT_EQ(p.pixels, QSize(2500, 500));
    EXPECT_EQ(p.drawing, QRectF(0, 0, 2500, 500));
    EXPECT_EQ(p.density, 250);
    // A part of a pixel is a whole pixel, so no edge of the drawing is cut off.
    EXPECT_EQ(pictureAtDensity({2881, 577}, 288, 72).pixels, QSize(721, 145));
}

TEST(ConverterPicture, DensityIsLoweredToTheConvertersCaps)
{
    const struct {
        const char *name;
        QSizeF frame;
    } cases[] = {
        {"too wide", {100000, 1000}},     // 347 x 3.5 inches
        {"too tall", {500, 20000}},
        {"too many pixels", {15000, 15000}},
    };
    for (const auto &c : cases) {
        const ConverterPicture p = pictureAtDensity(c.frame, 288, 500);
        EXPECT_LE(p.pixels.width(), kConverterMaxSide) << c.name;
        EXPECT_LE(p.pixels.height(), kConverterMaxSide) << c.name;
        EXPECT_LE(qint64(p.pixels.width()) * p.pixels.height(), kConverterMaxPixels) << c.name;
        EXPECT_LT(p.density, 500) << c.name;
        // The physical size stays: the stated density covers the same inches.
        EXPECT_NEAR(p.drawing.width() / p.density, c.frame.width() / 288, 1e-9) << c.name;
    }
    EXPECT_EQ(pictureAtDensity({100000, 1000}, 288, 500).pixels.width(), kConverterMaxSide);
}

TEST(ConverterPicture, NothingToDrawGivesNoPicture)
{
    EXPECT_TRUE(pictureAtDensity({0, 10}, 288, 72).pixels.isEmpty());
    EXPECT_TRUE(pictureAtDensity({10, 10}, 0, 72).pixels.isEmpty());
    EXPECT_TRUE(pictureOnPaper({10, qInf()}, 288).pixels.isEmpty());
    EXPECT_EQ(metafileUnitsPerInch(600, 0), 0.0);
    EXPECT_EQ(metafileUnitsPerInch(-600, 200), 0.0);
}

TEST(ConverterPicture, PostScriptPageKeepsASmallDrawingAndShrinksALargeOne)
{
    // 595 x 792 pt at 300 per inch; the room within the margins is 523 x 720 pt (2179 x 3000 pixels).
    const ConverterPicture small = pictureOnPaper({576, 288}, 288); // 2 x 1 inches
    EXPECT_EQ(small.pixels, QSize(2479, 3300));
    EXPECT_EQ(small.density, 300);
    EXPECT_DOUBLE_EQ(small.drawing.width(), 600);
    EXPECT_DOUBLE_EQ(small.drawing.height(), 300);
    EXPECT_DOUBLE_EQ(small.drawing.center().x(), 2479 / 2.0);
    EXPECT_DOUBLE_EQ(small.drawing.top(), 150);

    const ConverterPicture wide = pictureOnPaper({4032, 288}, 288); // 14 x 1 inches
    EXPECT_NEAR(wide.drawing.width(), 523.0 / 72 * 300, 1e-9);
    EXPECT_NEAR(wide.drawing.width() / wide.drawing.height(), 14.0, 1e-9);
    const ConverterPicture tall = pictureOnPaper({288, 5760}, 288); // 1 x 20 inches
    EXPECT_NEAR(tall.drawing.height(), 720.0 / 72 * 300, 1e-9);
    EXPECT_NEAR(tall.drawing.height() / tall.drawing.width(), 20.0, 1e-9);
}
