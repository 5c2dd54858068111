#pragma once
// One placed glyph of a word: what was typed, which drawing shows it, where it
// stands, its secondary glyph (dots, madda or gaf stroke) and its editing state.
#include "model/glyph_metrics.h"

#include <cstdint>

namespace zenvok {
class Archive;
}

using GlyphId = int32_t;
constexpr GlyphId kNoGlyph = -1;

// 1 start, 2 middle, 3 end, 4 alone; 0 for a stamped symbol.
enum LetterForm : int32_t { FormNone = 0, FormStart = 1, FormMiddle = 2, FormEnd = 3, FormAlone = 4 };

// Where a deleted letter and its secondary glyph are parked.
constexpr float kParkedCoordinate = 100000.0f;

class Letter {
public:
    // Stores or loads the 124-byte letter record of the document file.
    void Serialize(zenvok::Archive &ar);
    // Stores the record as Serialize does, changing nothing in the letter.
    void Store(zenvok::Archive &ar) const;

    // Member by member; floats compare as numbers (a NaN never equals anything).
    bool operator==(const Letter &) const = default;

    static constexpr int kRecordSize = 124;

    int32_t m_nChar = 0;
    GlyphId m_nGlyph = kNoGlyph;
    int32_t m_nReserved1 = 0;
    bool m_bHasAlternatesCopy = false;
    int32_t m_nForm = FormNone;
    int32_t m_nPen = 0;
    bool m_bReserved5 = false;
    bool m_bReserved6 = false;
    int32_t m_nIndexInWord = -1;
    int32_t m_nWordIndex = -1;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fAdvance = 0.0f;
    float m_fReserved2 = 0.0f;
    int32_t m_nSpaceBefore = 0;
    float m_fPairAlternative = 0.0f;
    float m_fSecondaryDeleted = 0.0f;
    float m_fReserved3 = 0.0f;
    float m_fRefCenterX = 0.0f;
    float m_fRefCenterY = 0.0f;
    bool m_bSecondaryInert = false;
    int32_t m_nSecondaryKind = 0;
    bool m_bHasSecondary = false;
    GlyphId m_nSecondaryGlyph = kNoGlyph;
    float m_fSecondaryX = 0.0f;
    float m_fSecondaryY = 0.0f;
    float m_fSecondaryScale = 0.0f;
    bool m_bSecondarySelected = false;
    float m_fScale = 0.0f;
    bool m_bSelected = false;
    int32_t m_nReserved7 = 0;
    bool m_bReserved8 = false;
    int32_t m_nReserved9 = 0;
    bool m_bPairToggled = false;
    bool m_bHasAlternates = false;
    bool m_bReserved4 = false;
    bool m_bDeleted = false;
    bool m_bLocked = false;
    GlyphMetrics m_metrics;
    float m_fSavedMetrics[6] = {};
};
