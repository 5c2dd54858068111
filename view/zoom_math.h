#pragma once
// The arithmetic of the zoomable page, free of any window: how a logical page
// coordinate maps to a client pixel and back on one axis, and the sizes that a
// zoom gives. Every figure that decides where a click lands or where a marker
// is drawn comes from here.
#include <QSize>
#include <optional>

namespace zenvok::view {

// One axis of the mapping: the zoomed page extent Z (client pixels), the page
// extent B at zoom 1.0 and the scroll offset S (negative while a page narrower
// than the client area is centred).
struct ZoomAxis {
    int zoomed = 1;
    int base = 1;
    int scroll = 0;
};

// The largest zoomed page extent we accept on either axis: far beyond any
// useful zoom, and small enough that no page size, scroll range or pixel
// coordinate leaves the 32-bit range.
constexpr int kMaxZoomedExtent = 1 << 22;

// S: the scroll position, or -((client - zoomed) / 2) while a narrower page is centred.
int scrollOffset(int scrollPosition, int zoomed, int client, bool centre);

// Z x l / B - S in single precision, in exactly that order.
float logicalToClient(float logical, const ZoomAxis &axis);

// ((c + S) x B) / Z, truncating toward zero; a whole number of logical units.
// Products too large for 32 bits are taken exactly and the result held in range.
int clientToLogical(int client, const ZoomAxis &axis);

// The conversions of a display context in the zoomed mapping: to the nearest pixel
// or logical unit.
int logicalToDevice(int logical, const ZoomAxis &axis);
int deviceToLogical(int device, const ZoomAxis &axis);

// (int)((float)base x zoom), truncated toward zero.
int zoomedExtent(int base, float zoom);

// Whether a zoomed size stays between one pixel and kMaxZoomedExtent on both axes.
bool zoomedSizeFits(QSize zoomed);

// The zoom that makes a logical box fill the client area: the smaller of
// (client width + 1) / box width and (client height + 1) / box height; a box of
// zero width or height leaves the other axis to decide.
float zoomToFillBox(int clientRight, int clientBottom, int boxWidth, int boxHeight, float currentZoom);

struct FitToWindow {
    QSize zoomed;
    float zoom = 1.0f;
};

// The whole page fitted into a client area of `window` pixels, aspect kept.
// Nothing when the window or the page is empty or the result does not fit.
std::optional<FitToWindow> fitPageToWindow(QSize page, QSize base, QSize window);

} // namespace zenvok::view

namespace zenvok::view {

// A float pixel coordinate truncated toward zero, held in the int range (NaN gives 0).
int truncateToInt(float value);

} // namespace zenvok::view
