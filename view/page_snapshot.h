#pragma once
// One snapshot of the undo history: a deep copy of the page that it owns.
#include "model/word.h"

class PageSnapshot {
public:
    Page m_arWords;
};
