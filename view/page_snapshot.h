#pragma once
// One snapshot of the undo history: the page as it stood, sharing with the
// page and the other snapshots the words that have not changed since.
#include "model/word.h"

class PageSnapshot {
public:
    Page m_arWords;
};
