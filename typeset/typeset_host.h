#pragma once
// What the typesetting engines use of the editing view: its page, its word
// size, the width of a typed blank, the insertion point, the toolbar's word
// size, the undo snapshot and the repaint. The view implements it; tests use
// a plain object.
#include "model/word.h"

class TypesetHost {
public:
    virtual ~TypesetHost() = default;

    virtual Page &page() = 0;           // the view's m_arWords
    virtual float &scale() = 0;         // m_fScale, the word size
    virtual float &spaceWidth() = 0;    // m_fSpaceWidth
    virtual float &insertX() = 0;       // m_fInsertX
    virtual float &insertY() = 0;       // m_fInsertY

    // Sets scale() from the toolbar's word-size selector.
    virtual void updateScaleFromToolbar() = 0;
    virtual void pushUndoSnapshot() = 0;
    // The repaint of the whole view.
    virtual void invalidateView() = 0;
};
