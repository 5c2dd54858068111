#pragma once
// The ten pens. A letter keeps its pen as a 0-based index (m_nPen: pen 1 is
// index 0, pen 10 index 9), as do the text entry's pen list and the glyph
// catalogue; the user, the drawing folders font001 .. font010 and the
// letter-shape rings count pens from 1. Convert explicitly between the two.

enum class Pen : int { Pen1, Pen2, Pen3, Pen4, Pen5, Pen6, Pen7, Pen8, Pen9, Pen10 };

inline constexpr int kPenCount = 10;

// The 0-based index a letter keeps in m_nPen.
constexpr int penIndex(Pen pen) { return static_cast<int>(pen); }

// The 1-based number the user sees and the per-number tables use.
constexpr int penNumber(Pen pen) { return penIndex(pen) + 1; }

// Whether a stored index names one of the ten pens.
constexpr bool isPenIndex(int index) { return index >= 0 && index < kPenCount; }
