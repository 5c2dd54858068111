// The export sizes: quality bands with their inclusive bounds, the four
// ladders with their reductions, the PDF density and the bounds extent.
#include "export/export_sizing.h"

#include <gtest/gtest.h>

#include <climits>

using namespace zenvok::exporting;

TEST(ExportQuality, BandsHaveInclusiveUpperBounds)
{
    const struct {
        int quality;
        int band;
    } cases[] = {{INT_MIN, 0}, {-5, 0}, {0, 0},   {100, 0},  {101, 1},  {200, 1},  {201, 2},    {400, 3},
                 {401, 4},     {700, 6}, {800, 7}, {801, 8},  {1000, 8}, {1100, 8}, {1101, 9},   {INT_MAX, 9}};
    for (const auto &c : cases)
        EXPECT_EQ(qualityBand(c.quality), c.band) << c.quality;
}

TEST(ExportSizing, DefaultQualityMultipliers)
{
    EXPECT_FLOAT_EQ(ladderA(400, 100.0f), 1200.0f); // 12 m
    EXPECT_FLOAT_EQ(ladderB(400, 100.0f), 2100.0f); // 21 m
    EXPECT_FLOAT_EQ(factor3(100.0f), 300.0f);
    EXPECT_FLOAT_EQ(ladderD(400, 100.0f, 50.0f).width, 3000.0f); // 30 m
    EXPECT_FLOAT_EQ(ladderD(400, 100.0f, 50.0f).height, 1500.0f);
    EXPECT_FLOAT_EQ(ladderE(400, 100.0f, 50.0f).width, 5000.0f); // 50 m
}

TEST(ExportSizing, LadderBandEdges)
{
    // Ladder B by band, its factors times 3.
    const struct {
        int quality;
        float times;
    } b[] = {{100, 3}, {101, 9}, {400, 21}, {800, 45}, {801, 51}, {1100, 51}, {1101, 1}, {-1, 3}};
    for (const auto &c : b)
        EXPECT_FLOAT_EQ(ladderB(c.quality, 10.0f), 10.0f * c.times) << c.quality;
    EXPECT_FLOAT_EQ(ladderA(650, 10.0f), 195.0f); // k = 6.5
    EXPECT_FLOAT_EQ(ladderA(1101, 10.0f), 10.0f);
    EXPECT_FLOAT_EQ(ladderD(1101, -10.0f, -20.0f).width, 10.0f); // absolute values, no factor
    EXPECT_FLOAT_EQ(ladderD(1101, -10.0f, -20.0f).height, 20.0f);
}

TEST(ExportSizing, LadderAReducesOnlyWideBounds)
{
    EXPECT_FLOAT_EQ(ladderA(1000, 300.0f), 7200.0f);
    EXPECT_FLOAT_EQ(ladderA(1000, 340.0f), 8160.0f / 1.8f);
    // m of exactly 333.33334 (the float nearest 1000/3) is not above the limit.
    EXPECT_FLOAT_EQ(ladderA(1100, 333.33334f), 333.33334f * 8.0f * 3.0f);
    // Above 1100 with a huge extent: divided five times and then left as it is.
    const float huge = 1.0e6f;
    float expected = huge;
    for (int i = 0; i < 5; ++i)
        expected = expected / 1.8f;
    EXPECT_FLOAT_EQ(ladderA(2000, huge), expected);
}

TEST(ExportSizing, LadderBReductionNeedsMAbove375)
{
    EXPECT_FLOAT_EQ(ladderB(1000, 300.0f), 15300.0f); // stays: m not above 375
    EXPECT_FLOAT_EQ(ladderB(1000, 375.0f), 19125.0f);
    const float once = 20400.0f / 1.8f;
    EXPECT_FLOAT_EQ(ladderB(1000, 400.0f), once / 1.8f); // 11333.33 then 6296.30
    EXPECT_NEAR(ladderB(1000, 400.0f), 6296.30f, 0.01f);
    // A width of exactly 9000 is not reduced (m = 9000 / 21 > 375 at quality 400 would give 9000).
    EXPECT_FLOAT_EQ(ladderB(1101, 9000.0f), 9000.0f);
}

TEST(ExportSizing, LadderDReducesBothSidesTogether)
{
    const TargetSize s = ladderD(1000, 1400.0f, 10.0f);
    float l = 126000.0f, h = 900.0f;
    for (int i = 0; i < 5; ++i) {
        l = l / 1.6f;
        h = h / 1.6f;
    }
    EXPECT_FLOAT_EQ(s.width, l);
    EXPECT_NEAR(s.width, 12016.3f, 0.1f);
    EXPECT_FLOAT_EQ(s.height, h);
    // A page box of 1000 by 400 at quality 400: PNG 11718 x 4687, EMF target 31250 x 12500.
    const TargetSize png = ladderD(400, 1000.0f, 400.0f);
    EXPECT_EQ(truncatePixels(png.width), 11718);
    EXPECT_EQ(truncatePixels(png.height), 4687);
    const TargetSize emf = ladderE(400, 1000.0f, 400.0f);
    EXPECT_FLOAT_EQ(emf.width, 31250.0f);
    EXPECT_FLOAT_EQ(emf.height, 12500.0f);
    const TargetSize small = ladderD(400, 200.0f, 100.0f);
    EXPECT_EQ(truncatePixels(small.width), 6000);
    EXPECT_EQ(truncatePixels(small.height), 3000);
    // A limit value itself is not reduced.
    EXPECT_FLOAT_EQ(ladderD(1101, 15000.0f, 1.0f).width, 15000.0f);
}

TEST(ExportSizing, PdfDensityByBand)
{
    EXPECT_FALSE(pdfDensity(100).has_value());
    EXPECT_FALSE(pdfDensity(-7).has_value());
    const struct {
        int quality;
        int density;
    } cases[] = {{101, 150}, {300, 200}, {400, 250}, {500, 300}, {600, 350},
                 {700, 400}, {800, 450}, {801, 500}, {1000, 500}, {5000, 500}};
    for (const auto &c : cases)
        EXPECT_EQ(pdfDensity(c.quality), c.density) << c.quality;
}

TEST(ExportSizing, BoundsExtentGoesBackThroughTheZoom)
{
    using zenvok::view::ClientBounds;
    using zenvok::view::ZoomAxis;
    // Zoom 2: page 1000 wide at 1.0, 2000 zoomed; scrolled by 300. Client 100..500 is 200 logical units.
    const Extent e = boundsExtent(ClientBounds{100.0f, 50.0f, 500.0f, 250.0f}, ZoomAxis{2000, 1000, 300},
                                  ZoomAxis{1600, 800, -40});
    EXPECT_FLOAT_EQ(e.m, 200.0f);
    EXPECT_FLOAT_EQ(e.n, 100.0f);
    // Reversed client bounds give a negative extent, kept as it comes.
    const Extent r = boundsExtent(ClientBounds{500.0f, 0.0f, 100.0f, 0.0f}, ZoomAxis{1000, 1000, 0},
                                  ZoomAxis{1000, 1000, 0});
    EXPECT_FLOAT_EQ(r.m, -400.0f);
    EXPECT_FLOAT_EQ(r.n, 0.0f);
}
