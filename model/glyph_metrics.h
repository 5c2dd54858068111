#pragma once
// Size, joins and mark anchors of one glyph at one scale: 25 floats in a fixed
// order, logical page units, x to the right and y downwards.

struct GlyphMetrics {
    float m_width = 0.0f;
    float m_height = 0.0f;
    float m_entryX = 0.0f;
    float m_entryY = 0.0f;
    float m_exitX = 0.0f;
    float m_exitY = 0.0f;
    float m_maddaX = 0.0f;
    float m_maddaY = 0.0f;
    float m_dotAboveX = 0.0f;
    float m_dotAboveY = 0.0f;
    float m_dotBelowX = 0.0f;
    float m_dotBelowY = 0.0f;
    float m_twoDotsAboveX = 0.0f;
    float m_twoDotsAboveY = 0.0f;
    float m_twoDotsBelowX = 0.0f;
    float m_twoDotsBelowY = 0.0f;
    float m_threeDotsAboveX = 0.0f;
    float m_threeDotsAboveY = 0.0f;
    float m_threeDotsBelowX = 0.0f;
    float m_threeDotsBelowY = 0.0f;
    float m_gafStrokeX = 0.0f;
    float m_gafStrokeY = 0.0f;
    float m_spareX = 0.0f;
    float m_spareY = 0.0f;
    float m_sentinel = -1.0f;

    static constexpr int kFieldCount = 25;

    // Field i (0..24) in the record's order.
    float &field(int i);
    float field(int i) const;

    bool operator==(const GlyphMetrics &) const = default;
};

static_assert(sizeof(GlyphMetrics) == 25 * sizeof(float), "GlyphMetrics is 25 packed floats");
