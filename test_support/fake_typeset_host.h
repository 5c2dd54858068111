#pragma once
// A stand-in for the editing view: its page and view state as plain members,
// the toolbar's word size as a selector index, and counters for the undo
// snapshots and repaints that the typesetter asks for.
#include "typeset/typeset_host.h"
#include "typeset/word_size.h"

class FakeTypesetHost : public TypesetHost {
public:
    Page &page() override { return m_page; }
    float &scale() override { return m_scale; }
    float &spaceWidth() override { return m_spaceWidth; }
    float &insertX() override { return m_insertX; }
    float &insertY() override { return m_insertY; }

    void updateScaleFromToolbar() override { m_scale = zenvok::typeset::WordSizeFromSelectorIndex(m_selectorIndex); }
    void pushUndoSnapshot() override
    {
        ++m_snapshots;
        m_snapshotWordCounts.push_back(m_page.size());
    }
    void invalidateView() override { ++m_repaints; }

    // The view's state after its initial update.
    Page m_page;
    float m_scale = 0.04f;
    float m_spaceWidth = 10.0f;
    float m_insertX = 500.0f;
    float m_insertY = 200.0f;
    int m_selectorIndex = 3; // "0.04" on the toolbar

    int m_snapshots = 0;
    int m_repaints = 0;
    std::vector<size_t> m_snapshotWordCounts; // page size at each snapshot
};
