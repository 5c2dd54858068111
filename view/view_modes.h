#pragma once
// The view's tools, modes and the state of the mouse gesture under way: which
// tool the next click uses, what a right click does, and what a drag is doing.
#include <array>

struct ViewModes {
    // ---- tools and modes ----
    std::array<bool, 19> bSymbolTool{}; // at most one symbol tool is on
    bool bGuideTool = false;
    bool bEditWordMode = false;
    bool bChangeLettersMode = false;
    bool bShowChangeables = false;
    bool bTypeOnRightClick = true;
    bool bExportBusy = false; // an export runs: the cursor shows the view busy

    // ---- the gesture under way ----
    bool bPanning = false;
    bool bDragging = false;
    bool bMovingSel = false;
    bool bShowSelRect = false;
    bool bRubberBand = false;
    bool bResizeBox = false;
    bool bResizing = false;
    bool bGuideDrag = false;
    bool bDotDrag = false;
    bool bDotSelected = false;
};
