// The zoom arithmetic without a window: the conversions that decide where a
// click lands, the zoomed sizes and their limits.
#include "view/zoom_math.h"

#include <gtest/gtest.h>
#include <limits>

using namespace zenvok::view;

TEST(ZoomMath, ScrollOffsetCentresANarrowPage)
{
    EXPECT_EQ(scrollOffset(0, 700, 800, true), -50);
    EXPECT_EQ(scrollOffset(0, 701, 800, true), -49); // (99 / 2) truncated
    EXPECT_EQ(scrollOffset(40, 900, 800, true), 40);
    EXPECT_EQ(scrollOffset(0, 700, 800, false), 0);
}

TEST(ZoomMath, ClientToLogicalCases)
{
    struct Case {
        int client;
        ZoomAxis axis;
        int logical;
    } cases[] = {
        {100, {700, 700, -50}, 50},     // centred page starting at client 50, zoom 1
        {101, {2400, 1200, 300}, 200},  // zoom 2 scrolled by 300: 401 x 1200 / 2400
        {0, {2400, 1200, 300}, 150},
        {-5, {1400, 1400, 0}, -5},      // left of the page
        {3, {2800, 1400, 0}, 1},        // truncation toward zero
        {-3, {2800, 1400, 0}, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clientToLogical(c.client, c.axis), c.logical) << c.client;
}

TEST(ZoomMath, ConversionsNeverDivideByZeroOrOverflow)
{
    EXPECT_EQ(clientToLogical(10, {0, 1400, 0}), 14000); // an empty zoomed size counts as one pixel
    EXPECT_EQ(clientToLogical(2'000'000'000, {1, 1 << 22, 0}), std::numeric_limits<int>::max());
    EXPECT_EQ(clientToLogical(-2'000'000'000, {1, 1 << 22, 0}), std::numeric_limits<int>::min());
    EXPECT_FLOAT_EQ(logicalToClient(100.0f, {200, 0, 0}), 20000.0f);
    EXPECT_EQ(truncateToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(truncateToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(truncateToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(truncateToInt(-2.9f), -2);
}

TEST(ZoomMath, LogicalToClientIsSinglePrecisionInOrder)
{
    // Z x l first, then / B, then - S.
    const ZoomAxis axis{1680, 1400, 37};
    const float expected = (static_cast<float>(1680) * 333.3f) / static_cast<float>(1400) - 37.0f;
    EXPECT_EQ(logicalToClient(333.3f, axis), expected);
    EXPECT_EQ(logicalToDevice(100, {2800, 1400, 300}), -100);
    EXPECT_EQ(deviceToLogical(-100, {2800, 1400, 300}), 100);
    EXPECT_EQ(deviceToLogical(1, {2800, 1400, 0}), 1); // half a unit rounds to the nearest
}

TEST(ZoomMath, ZoomedSizesAndTheirLimits)
{
    EXPECT_EQ(zoomedExtent(1400, 1.04f), 1456);
    EXPECT_EQ(zoomedExtent(800, 1.2f), 960);
    EXPECT_TRUE(zoomedSizeFits(QSize(1, 1)));
    EXPECT_FALSE(zoomedSizeFits(QSize(0, 10)));
    EXPECT_FALSE(zoomedSizeFits(QSize(zoomedExtent(1400, 1e9f), 10)));
    EXPECT_FALSE(zoomedSizeFits(QSize(zoomedExtent(1400, std::numeric_limits<float>::infinity()), 10)));
    EXPECT_FALSE(zoomedSizeFits(QSize(kMaxZoomedExtent + 1, 10)));
}

TEST(ZoomMath, FillBoxTakesTheSmallerRatio)
{
    EXPECT_FLOAT_EQ(zoomToFillBox(799, 599, 400, 100, 1.0f), 2.0f);          // (799 + 1) / 400 < 600 / 100
    EXPECT_FLOAT_EQ(zoomToFillBox(799, 599, 0, 300, 1.0f), 2.0f);            // zero width: height decides
    EXPECT_FLOAT_EQ(zoomToFillBox(799, 599, 1600, 1200, 1.0f), 0.5f);        // larger than the window
}

TEST(ZoomMath, FitPageToWindow)
{
    const auto wide = fitPageToWindow(QSize(1400, 800), QSize(1400, 800), QSize(700, 700));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->zoomed, QSize(700, 400));
    EXPECT_FLOAT_EQ(wide->zoom, 0.5f);
    const auto tall = fitPageToWindow(QSize(1400, 800), QSize(1400, 800), QSize(2000, 400));
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->zoomed, QSize(700, 400));
    EXPECT_FALSE(fitPageToWindow(QSize(1400, 800), QSize(1400, 800), QSize(0, 400)));
    EXPECT_FALSE(fitPageToWindow(QSize(1400, 800), QSize(1400, 800), QSize(400, 0)));
}
