// The render targets: a recorded metafile reads back through our EMF reader
// with its description, set-up offset and glyphs; bitmaps hold the glyphs in
// pixels on a transparent ground; sizes that cannot be made are refused.
#include "export/export_render.h"

#include "platform/emf_reader.h"
#include "test_support/view_fixture.h"

#include <gtest/gtest.h>

using namespace zenvok::exporting;

namespace {

viewtest::SolidGlyphs redAndBlue()
{
    viewtest::SolidGlyphs g;
    g.colours[1] = QColor(255, 0, 0);
    g.colours[2] = QColor(0, 0, 255);
    return g;
}

const std::vector<GlyphDraw> kPlan = {{1, QRectF(0, 0, 40, 20)}, {2, QRectF(60, 10, 20, 30)}, {7, QRectF(0, 0, 5, 5)}};

} // namespace

TEST(ExportRender, MetafileReadsBackWithItsGlyphsAndDescription)
{
    const auto images = redAndBlue();
    const QByteArray anisotropic = recordMetafile(kPlan, &images, MetafileSetup::Anisotropic, "Zenvok");
    const zenvok::EmfDisplayList back = zenvok::parseEmf(anisotropic);
    EXPECT_EQ(back.description, QString("Zenvok"));
    ASSERT_EQ(back.shapes.size(), 2u); // glyph 7 has no image: a gap, no error
    EXPECT_EQ(back.shapes[0].brush.color(), QColor(255, 0, 0));
    EXPECT_EQ(back.shapes[0].path.boundingRect(), QRectF(0, 0, 40, 20));
    EXPECT_EQ(back.shapes[1].path.boundingRect(), QRectF(60, 10, 20, 30));
    EXPECT_EQ(back.frame, QRectF(0, 0, 80, 40));

    // Text mode records the same picture 500 units up and left.
    const zenvok::EmfDisplayList text = zenvok::parseEmf(recordMetafile(kPlan, &images, MetafileSetup::TextMode, "Pelmo3"));
    EXPECT_EQ(text.description, QString("Pelmo3"));
    EXPECT_EQ(text.frame, QRectF(-500, -500, 80, 40));
}

// A small picture keeps its glyphs' places to a sixteenth of a unit, so it
// is not faceted when a reader enlarges it.
TEST(ExportRender, MetafileKeepsPlacesBetweenWholeUnits)
{
    const auto images = redAndBlue();
    const std::vector<GlyphDraw> plan = {{1, QRectF(0.25, 0.5, 3.125, 2.0625)}};
    const zenvok::EmfDisplayList back = zenvok::parseEmf(recordMetafile(plan, &images, MetafileSetup::Anisotropic, "Zenvok"));
    ASSERT_EQ(back.shapes.size(), 1u);
    EXPECT_EQ(back.shapes[0].path.boundingRect(), plan[0].rect);
}

TEST(ExportRender, EmptyPlanGivesAValidEmptyMetafile)
{
    const QByteArray emf = recordMetafile({}, nullptr, MetafileSetup::TextMode, "Zenvok3");
    const zenvok::EmfDisplayList back = zenvok::parseEmf(emf);
    EXPECT_TRUE(back.shapes.empty());
    EXPECT_TRUE(rasteriseMetafile(emf).isNull());
}

TEST(ExportRender, BitmapHoldsGlyphsOnTransparentGround)
{
    const auto images = redAndBlue();
    const QImage image = renderBitmap(kPlan, &images, 100, 50);
    ASSERT_EQ(image.size(), QSize(100, 50));
    EXPECT_EQ(image.pixelColor(20, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(70, 30), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(90, 5).alpha(), 0);
    EXPECT_EQ(image.pixelColor(50, 45).alpha(), 0);
}

TEST(ExportRender, MetafileTurnsIntoPixelsAtOneUnitAPixel)
{
    const auto images = redAndBlue();
    const QImage image = rasteriseMetafile(recordMetafile(kPlan, &images, MetafileSetup::TextMode, "Pelmo3"));
    ASSERT_EQ(image.size(), QSize(80, 40));
    EXPECT_EQ(image.pixelColor(20, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(70, 30), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(70, 2).alpha(), 0);
    EXPECT_TRUE(rasteriseMetafile("not a metafile").isNull());
}

TEST(ExportRender, SizesThatCannotBeMadeAreRefused)
{
    EXPECT_TRUE(renderBitmap(kPlan, nullptr, 0, 10).isNull());
    EXPECT_TRUE(renderBitmap(kPlan, nullptr, 10, -1).isNull());
    EXPECT_TRUE(renderBitmap(kPlan, nullptr, 20000, 20000).isNull()); // 400 M pixels
    EXPECT_FALSE(bitmapSizeProblem(0, 5).isEmpty());
    EXPECT_FALSE(bitmapSizeProblem(1 << 20, 1 << 20).isEmpty());
    EXPECT_TRUE(bitmapSizeProblem(15000, 15000).isEmpty());
    EXPECT_TRUE(bitmapSizeProblem(1, 1).isEmpty());
}
