#pragma once
// The resize box without any window: which handle a press grabs, how a
// handle drag reshapes the box in client pixels, and how the release scales
// the selected letters about the box's right edge.
#include "view/selection_bounds.h"
#include "view/zoom_math.h"

#include <QPoint>

namespace zenvok::view {

enum ResizeHandle { NoResizeHandle = -1, TopResizeHandle = 1, BottomResizeHandle = 2 };

// The handle under a client point: within 10 pixels (strictly) of the middle
// of the top or bottom edge; when both are that near, the bottom one.
int resizeHandleAt(const ClientBounds &box, QPoint point);

// One mouse move of a handle drag: the left edge follows the mouse x less half
// the box's width before the move, and the edge of the handle moves so that
// the box keeps the proportions it had at the press. `anchor` holds the left
// edge and the dragged edge at the press. A box that had no width at the press
// keeps its height.
void reshapeResizeBox(ClientBounds &box, QPoint anchor, int handle, int mouseX);

struct ResizeRequest {
    ClientBounds box;      // the box as the drag left it, client pixels
    ZoomAxis x;            // the conversion, with the scroll offset at the release
    ZoomAxis y;
    LogicalBounds before;  // the selection bounds at the press
    int handle = NoResizeHandle;
    float referenceScale = 0.0f;
};

struct ResizeResult {
    bool refused = false;
    float referenceScale = 0.0f; // the new reference scale
    float largestScale = 0.0f;   // the largest new letter scale, at least 0.01
};

// Scales every selected visible unlocked letter (and its secondary glyph
// unless inert) by the change of the box's width, refetching its metrics.
// Refused, changing nothing, when the new reference scale would fall below
// 0.001 or cannot be computed (a box without width).
ResizeResult resizeSelection(Page &page, MetricsLookup metrics, const ResizeRequest &request);

} // namespace zenvok::view
