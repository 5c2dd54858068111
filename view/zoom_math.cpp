/*
 * Carries out the per-axis zoom arithmetic: conversions between logical page units and client
 * pixels, given an axis's zoomed extent, base extent and scroll offset, and the zoomed sizes and
 * fit zooms that follow from them. Intermediate products are taken in 64 bits or in double, and
 * results saturate into the int range instead of wrapping. Every division by an extent goes
 * through divisor, so a zero or negative extent never divides.
 */
#include "view/zoom_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zenvok::view {

namespace {

// Saturates a 64-bit value at the int limits instead of wrapping.
int clampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Extents of an axis that can divide: an empty page or zoomed size counts as one unit.
int divisor(int extent)
{
    // Zero or negative extents become 1, so the conversions never divide by zero.
    return extent > 0 ? extent : 1;
}

} // namespace

int scrollOffset(int scrollPosition, int zoomed, int client, bool centre)
{
    // The offset is centred only while the page is narrower than the client. For example, client
    // 800 and zoomed 500 give -150, so logicalToDevice places the page 150 pixels in from the left
    // edge.
    if (centre && zoomed < client)
        return -((client - zoomed) / 2);
    return scrollPosition;
}

float logicalToClient(float logical, const ZoomAxis &axis)
{
    // The product comes first and the division second, in float; regrouping them would change how
    // the result rounds.
    const float product = static_cast<float>(axis.zoomed) * logical;
    const float scaled = product / static_cast<float>(divisor(axis.base));
    return scaled - static_cast<float>(axis.scroll);
}

int clientToLogical(int client, const ZoomAxis &axis)
{
    // The sum and product are taken in 64 bits, because a coordinate near 2^22 times a base near
    // 2^22 overflows 32 bits. Division truncates toward zero: client -1 with S 0, B 100 and Z 200
    // gives -100 / 200 = 0, not -1.
    const int64_t numerator = (static_cast<int64_t>(client) + axis.scroll) * axis.base;
    return clampToInt(numerator / divisor(axis.zoomed));
}

int logicalToDevice(int logical, const ZoomAxis &axis)
{
    // Rounded to the nearest pixel before the scroll is taken off. For example, logical 10 with Z
    // 300 and B 200 gives 15.0, and a scroll of 5 leaves 10.
    const double device = static_cast<double>(logical) * axis.zoomed / divisor(axis.base);
    return clampToInt(static_cast<int64_t>(std::llround(device)) - axis.scroll);
}

int deviceToLogical(int device, const ZoomAxis &axis)
{
    // The inverse of logicalToDevice: the scroll is added back before scaling. Device 10 with S 5,
    // B 200 and Z 300 gives 15 x 200 / 300 = 10.
    const double logical = (static_cast<double>(device) + axis.scroll) * axis.base / divisor(axis.zoomed);
    return clampToInt(static_cast<int64_t>(std::llround(logical)));
}

int zoomedExtent(int base, float zoom)
{
    const float extent = static_cast<float>(base) * zoom;
    // Twice the cap still fits in int. Anything at or beyond it, including NaN and infinity,
    // becomes the int maximum, which zoomedSizeFits rejects.
    if (!(extent < static_cast<float>(kMaxZoomedExtent) * 2.0f)) // also catches NaN and infinity
        return std::numeric_limits<int>::max();
    return static_cast<int>(extent);
}

bool zoomedSizeFits(QSize zoomed)
{
    return zoomed.width() >= 1 && zoomed.height() >= 1 && zoomed.width() <= kMaxZoomedExtent &&
           zoomed.height() <= kMaxZoomedExtent;
}

float zoomToFillBox(int clientRight, int clientBottom, int boxWidth, int boxHeight, float currentZoom)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Each quotient is (clientRight + 1) / box extent. A zero extent gives infinity, so that axis
    // never wins the minimum. For example, 800 and a 400-wide box give 801 / 400 = 2.0025.
    const float zx = boxWidth != 0 ? static_cast<float>(clientRight + 1) / static_cast<float>(boxWidth) : inf;
    const float zy = boxHeight != 0 ? static_cast<float>(clientBottom + 1) / static_cast<float>(boxHeight) : inf;
    const float z = zx < zy ? zx : zy;
    // When both extents are zero, z is infinite and the current zoom is kept.
    return std::isinf(z) ? currentZoom : z;
}

std::optional<FitToWindow> fitPageToWindow(QSize page, QSize base, QSize window)
{
    // Checked before any division by the page height, the window height or the base width.
    if (window.width() <= 0 || window.height() <= 0 || page.width() <= 0 || page.height() <= 0 ||
        base.width() <= 0)
        return std::nullopt;
    FitToWindow fit;
    fit.zoomed = window;
    const float a = static_cast<float>(page.width()) / static_cast<float>(page.height());
    const float b = static_cast<float>(window.width()) / static_cast<float>(window.height());
    // The relatively wider side keeps the window's full extent and the other side shrinks to keep
    // the aspect. A page of 200x100 (a = 2) in a 400x400 window (b = 1) gives 400x200. Equal
    // aspects use the whole window.
    if (a > b)
        fit.zoomed.setHeight(static_cast<int>(static_cast<float>(window.width()) / a));
    else if (a < b)
        fit.zoomed.setWidth(static_cast<int>(static_cast<float>(window.height()) * a));
    if (!zoomedSizeFits(fit.zoomed))
        return std::nullopt;
    // The zoom is the fitted width over the page width at zoom 1.
    fit.zoom = static_cast<float>(fit.zoomed.width()) / static_cast<float>(base.width());
    return fit;
}

} // namespace zenvok::view

namespace zenvok::view {

int truncateToInt(float value)
{
    // NaN is the only value that compares unequal to itself.
    if (!(value == value))
        return 0;
    // From here up the value may be 2^31 or more, which int cannot hold, so the result saturates.
    if (value >= 2147483520.0f) // the largest float below 2^31
        return std::numeric_limits<int>::max();
    // -2^31 is exact in float and is int's minimum, so it and anything lower saturate there.
    if (value <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace zenvok::view
