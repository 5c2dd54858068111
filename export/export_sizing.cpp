/*
 * Derives export sizes from the view's extent and the export quality. Quality picks a band, the
 * band picks a factor from one of three ladders, and the scaled result is then divided down while
 * it is above a limit. The ladders differ in factors, multiplier, threshold and limit.
 * boundsExtent supplies the logical width and height that these functions scale.
 */
#include "export/export_sizing.h"

#include <array>
#include <cmath>

namespace zenvok::exporting {

namespace {

// The factor k of each ladder by quality band; the last band has none.
constexpr std::array<float, 9> kLadderA = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 6.5f, 7.0f, 8.0f};
constexpr std::array<float, 9> kLadderB = {1.0f, 3.0f, 6.0f, 7.0f, 9.0f, 11.0f, 13.0f, 15.0f, 17.0f};
constexpr std::array<float, 9> kLadderDE = {4.0f, 6.0f, 8.0f, 10.0f, 14.0f, 18.0f, 22.0f, 25.0f, 30.0f};
constexpr int kNoFactorBand = 9;

constexpr float kDivideA = 1.8f; // bits 0x3FE66666
constexpr float kDivideD = 1.6f; // bits 0x3FCCCCCD

// (extent * k) * multiplier in that order; above 1100 the extent as it is.
float scaled(const std::array<float, 9> &ladder, int quality, float extent, float multiplier)
{
    const int band = qualityBand(quality);
    if (band == kNoFactorBand)
        return extent;
    // Example: quality 150 is band 1, so ladder A turns an extent of 500 into 500 * 2 * 3 = 3000.
    // Above 1100, neither the factor nor the multiplier is applied.
    const float product = extent * ladder[static_cast<size_t>(band)];
    return product * multiplier;
}

float reduceWidth(float t, float m, float minExtent, float limit)
{
    // A width whose extent is not above the threshold, or is NaN, is never reduced.
    if (!(m > minExtent))
        return t;
    // Each pass divides only while the width is still above the limit, at most five times. For
    // example, band 8 of ladder A with m = 1000 gives 24000, then 13333.3, then 7407.4, where it
    // stops.
    for (int i = 0; i < 5; ++i)
        if (t > limit)
            t = t / kDivideA;
    return t;
}

TargetSize ladderSize(int quality, float m, float n, float multiplier, float limit)
{
    TargetSize size{scaled(kLadderDE, quality, std::fabs(m), multiplier),
                    scaled(kLadderDE, quality, std::fabs(n), multiplier)};
    // Both sides are divided together while either one exceeds the limit, so they keep their
    // scaled proportions, for at most ten divisions.
    for (int i = 0; i < 10; ++i)
        if (size.width > limit || size.height > limit) {
            size.width = size.width / kDivideD;
            size.height = size.height / kDivideD;
        }
    return size;
}

} // namespace

int qualityBand(int quality)
{
    // Qualities of zero or below also land in band 0.
    if (quality <= 100)
        return 0;
    if (quality <= 800)
        return (quality - 1) / 100; // 101..200 -> 1, ... 701..800 -> 7
    if (quality <= 1100)
        return 8;
    return kNoFactorBand;
}

Extent boundsExtent(const view::ClientBounds &client, const view::ZoomAxis &x, const view::ZoomAxis &y)
{
    const auto toLogical = [](float c, const view::ZoomAxis &axis) {
        // Example: scroll 10, base 100 and zoomed 200 map client x = 400 to 205 and x = 0 to 5, an
        // extent of 200.
        const float product = (static_cast<float>(axis.scroll) + c) * static_cast<float>(axis.base);
        return product / static_cast<float>(axis.zoomed);
    };
    return {toLogical(client.right, x) - toLogical(client.left, x),
            toLogical(client.bottom, y) - toLogical(client.top, y)};
}

float ladderA(int quality, float m)
{
    return reduceWidth(scaled(kLadderA, quality, m, 3.0f), m, 333.33334f, 8000.0f);
}

float ladderB(int quality, float m)
{
    return reduceWidth(scaled(kLadderB, quality, m, 3.0f), m, 375.0f, 9000.0f);
}

float factor3(float m)
{
    return m * 3.0f;
}

TargetSize ladderD(int quality, float m, float n)
{
    return ladderSize(quality, m, n, 3.0f, 15000.0f);
}

TargetSize ladderE(int quality, float m, float n)
{
    return ladderSize(quality, m, n, 5.0f, 40000.0f);
}

std::optional<int> pdfDensity(int quality)
{
    const int band = qualityBand(quality);
    if (band == 0)
        return std::nullopt;
    // Bands 8 and 9 both give 500; band 3 gives 100 + 150 = 250.
    if (band >= 8)
        return 500;
    return 100 + 50 * band;
}

int truncatePixels(float value)
{
    return view::truncateToInt(value);
}

} // namespace zenvok::exporting
