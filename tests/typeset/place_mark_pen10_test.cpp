// Marks of pen 10: which letters get which secondary glyph, and where it stands.
#include "test_support/pen10_test_support.h"
#include "typeset/place_mark_pen10.h"

#include <gtest/gtest.h>

#include <string>

using zenvok::typeset::PlaceMarkPen10;
using pen10_test::FakeMetrics;

namespace {

// Tests PlaceMarkPen10, which takes a placed letter (code, form, drawing, corner and size) and a
// scale, then picks a secondary glyph and kind and computes the mark's corner from the letter's
// box and the mark's measured size. Each test builds letters with placedLetter and measures marks
// through a FakeMetrics whose source records every lookup as a glyph and scale pair. The tests
// check which mark is chosen, the exact position formulas, that unmarked letters are left alone
// without any lookup, and that positions scale linearly with the text.
constexpr float kScale = 0.04f;

// Fills only the fields these tests feed to the placement; the letter's scale and its secondary
// scale are both kScale, the value every recorded lookup is expected to carry.
Letter placedLetter(int code, int form, GlyphId glyph, float x, float y, float w, float h)
{
    Letter letter;
    letter.m_nChar = code;
    letter.m_nForm = form;
    letter.m_nGlyph = glyph;
    letter.m_fX = x;
    letter.m_fY = y;
    letter.m_metrics.m_width = w;
    letter.m_metrics.m_height = h;
    letter.m_fScale = kScale;
    letter.m_fSecondaryScale = kScale;
    return letter;
}

// Every mark drawing with a size of its own, so that the formulas show which one was measured.
FakeMetrics markMetrics()
{
    FakeMetrics metrics;
    // Twelve marks, each one unit wider than the one before, starting from 10: 4242 is 10 by 10.5,
    // 4263 is 13 by 13.5 and 4293 is 21 by 21.5. Because height is always width plus 0.5, a
    // formula that measured the wrong mark or swapped width and height gives a different number.
    const GlyphId marks[] = {4242, 4248, 4254, 4263, 4271, 4272, 4280, 4281, 4284, 4289, 4290, 4293};
    float size = 10.0f;
    for (GlyphId mark : marks) {
        metrics[mark] = pen10_test::metricsOf(size, size + 0.5f, 0, 0, 0, 0);
        size += 1.0f;
    }
    return metrics;
}

} // namespace

TEST(PlaceMarkPen10, DotBelowTheStartBeh)
{
    FakeMetrics metrics;
    // The expected values equal x + w/2 - mw/2 = 472.056 + 11.48976 - 11.36 for X, and y + h +
    // 2*mh = 53.119 + 45.95904 + 45.44 for Y.
    metrics[4263] = pen10_test::metricsOf(22.72f, 22.72f, 0, 0, 0, 0);
    Letter beh = placedLetter(0x0628, FormStart, 3836, 472.056f, 53.119f, 22.97952f, 45.95904f);
    PlaceMarkPen10(beh, kScale, metrics.source());
    EXPECT_TRUE(beh.m_bHasSecondary);
    EXPECT_EQ(beh.m_nSecondaryGlyph, 4263);
    EXPECT_EQ(beh.m_nSecondaryKind, 2);
    EXPECT_FLOAT_EQ(beh.m_fSecondaryX, 472.18576f);
    EXPECT_FLOAT_EQ(beh.m_fSecondaryY, 144.51804f);
    // The placement must measure exactly one drawing, the chosen mark, at the scale it was given.
    ASSERT_EQ(metrics.lookups().size(), 1u);
    EXPECT_EQ(metrics.lookups()[0], std::make_pair(GlyphId{4263}, kScale));
}

TEST(PlaceMarkPen10, MarksByLetterFormAndDrawing)
{
    struct Case {
        const char *name;
        int code;
        int form;
        GlyphId glyph;
        GlyphId mark;
        int kind;
    };
    // The same letter code can take a different mark and kind depending on form and drawing. For
    // example, keheh and kaf at start take 4290 with drawing 3970 but 4289 with another drawing,
    // so the drawing is part of the lookup key and not only the code.
    const Case cases[] = {
        {"gaf start before alef", 0x06AF, FormStart, 3970, 4281, 15},
        {"gaf start elsewhere", 0x06AF, FormStart, 3971, 4280, 11},
        {"keheh start before alef", 0x06A9, FormStart, 3970, 4290, 14},
        {"keheh start elsewhere", 0x06A9, FormStart, 3988, 4289, 12},
        {"kaf start before alef", 0x0643, FormStart, 3970, 4290, 14},
        {"kaf start elsewhere", 0x0643, FormStart, 3971, 4289, 12},
        {"keheh middle before alef", 0x06A9, FormMiddle, 3548, 4290, 14},
        {"keheh middle elsewhere", 0x06A9, FormMiddle, 3549, 4289, 12},
        {"gaf middle before alef", 0x06AF, FormMiddle, 3548, 4281, 15},
        {"gaf middle elsewhere", 0x06AF, FormMiddle, 3549, 4280, 14},
        {"keheh end", 0x06A9, FormEnd, 3244, 4293, 14},
        {"gaf end", 0x06AF, FormEnd, 3244, 4284, 15},
        {"keheh alone", 0x06A9, FormAlone, 3072, 4290, 16},
        {"gaf alone", 0x06AF, FormAlone, 3072, 4281, 17},
        {"yeh with hamza start", 0x0626, FormStart, 3821, 4242, 5},
        {"farsi yeh start", 0x06CC, FormStart, 3821, 4242, 5},
        {"yeh with hamza middle", 0x0626, FormMiddle, 3386, 4271, 5},
        {"farsi yeh middle", 0x06CC, FormMiddle, 3386, 4242, 5},
        {"alef with madda alone", 0x0622, FormAlone, 3009, 4272, 1510},
        {"peh end", 0x067E, FormEnd, 3200, 4248, 7},
        {"sheen alone", 0x0634, FormAlone, 3140, 4254, 6},
        {"jeh end", 0x0698, FormEnd, 3289, 4254, 6},
        {"zain end", 0x0632, FormEnd, 3289, 4263, 1},
    };
    // One metrics object serves every case; its lookup log grows across cases and is not checked
    // here.
    FakeMetrics metrics = markMetrics();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Letter letter = placedLetter(c.code, c.form, c.glyph, 100.0f, 50.0f, 30.0f, 40.0f);
        PlaceMarkPen10(letter, kScale, metrics.source());
        EXPECT_TRUE(letter.m_bHasSecondary);
        EXPECT_EQ(letter.m_nSecondaryGlyph, c.mark);
        EXPECT_EQ(letter.m_nSecondaryKind, c.kind);
    }
}

// EXPECT_EQ compares floats exactly, so each lambda keeps the same operand grouping as the formula
// it mirrors; regrouping could change the last bit. For a mark of 13 by 13.5, teh start's X would
// be (30 / 1.5 + 100) - 13 / 2.5 = 114.8.
TEST(PlaceMarkPen10, PositionsFollowEachFormula)
{
    // A sample of formulas of different shapes, written out independently.
    const float x = 100.0f, y = 50.0f, w = 30.0f, h = 40.0f;
    struct Case {
        const char *name;
        int code;
        int form;
        GlyphId glyph;
        float (*expectedX)(float x, float y, float w, float h, float mw, float mh);
        float (*expectedY)(float x, float y, float w, float h, float mw, float mh);
    };
    const Case cases[] = {
        {"teh start", 0x062A, FormStart, 3821,
         [](float x, float, float w, float, float mw, float) { return (w / 1.5f + x) - mw / 2.5f; },
         [](float, float y, float, float, float, float mh) { return y - mh * 3.0f; }},
        {"jeem start", 0x062C, FormStart, 3931,
         [](float x, float, float w, float, float mw, float) { return (w * 0.5f + x) - mw * 0.5f; },
         [](float, float y, float, float, float, float mh) { return mh * 5.9f + y; }},
        {"khah start", 0x062E, FormStart, 3931,
         [](float x, float, float w, float, float, float) { return w * 0.4f + x; },
         [](float, float y, float, float, float, float mh) { return y - mh * 3.1f; }},
        {"keheh start before alef", 0x06A9, FormStart, 3970,
         [](float x, float, float w, float, float, float) { return w / 1.7f + x; },
         [](float, float y, float w, float, float, float mh) { return (y - mh) - w / 1.5f; }},
        {"beh end", 0x0628, FormEnd, 3200,
         [](float x, float, float w, float, float mw, float) { return (w * 0.5f + x) - mw * 0.5f; },
         [](float, float y, float, float h, float, float mh) { return (h * 1.5f + y) + mh; }},
        {"keheh end", 0x06A9, FormEnd, 3244,
         [](float x, float, float w, float, float, float) { return w * 0.84f + x; },
         [](float, float y, float w, float, float, float mh) { return (y - mh) - w * 0.0625f; }},
        {"peh middle", 0x067E, FormMiddle, 3390,
         [](float x, float, float w, float, float mw, float) { return (w * 0.5f + x) - mw * 0.5f; },
         [](float, float y, float, float h, float, float mh) { return (h + y) + mh / 1.5f; }},
        {"alef with madda alone", 0x0622, FormAlone, 3009,
         [](float x, float, float, float, float, float mh) { return x - mh * 0.34f; },
         [](float, float y, float, float, float, float mh) { return y - mh * 1.5f; }},
        {"gaf alone", 0x06AF, FormAlone, 3072,
         [](float x, float, float w, float, float, float) { return (w + x) - w / 10.0f; },
         [](float, float y, float, float, float, float mh) { return y - mh * 1.3f; }},
        {"tcheh alone", 0x0686, FormAlone, 3061,
         [](float x, float, float w, float, float mw, float) { return (w * 0.5f + x) - mw / 1.5f; },
         [](float, float y, float, float, float, float mh) { return mh + y; }},
        {"ghain end", 0x063A, FormEnd, 3184,
         [](float x, float, float w, float, float mw, float) { return (w / 4.0f + x) - mw; },
         [](float, float y, float, float, float, float mh) { return y - mh / 2.0f; }},
    };
    FakeMetrics metrics = markMetrics();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Letter letter = placedLetter(c.code, c.form, c.glyph, x, y, w, h);
        PlaceMarkPen10(letter, kScale, metrics.source());
        // The mark's size is read back for whichever glyph was chosen, so this test checks
        // positions only, not the choice of mark.
        const GlyphMetrics mark = metrics[letter.m_nSecondaryGlyph];
        EXPECT_EQ(letter.m_fSecondaryX, c.expectedX(x, y, w, h, mark.m_width, mark.m_height));
        EXPECT_EQ(letter.m_fSecondaryY, c.expectedY(x, y, w, h, mark.m_width, mark.m_height));
    }
}

TEST(PlaceMarkPen10, NeverMarkedLettersKeepNoSecondary)
{
    // This list mixes letters with no mark, hamza, a line break, a full stop and digits. Each is
    // tried in all four forms with an arbitrary drawing, 3000.
    const int never[] = {0x0624, 0x0627, 0x0629, 0x062D, 0x062F, 0x0631, 0x0633, 0x0635, 0x0637,
                         0x0639, 0x0644, 0x0645, 0x0647, 0x0648, 0x0621, 0x000D, 0x002E, 0x06F1, 0x0031};
    FakeMetrics metrics = markMetrics();
    for (int code : never) {
        for (int form : {FormStart, FormMiddle, FormEnd, FormAlone}) {
            SCOPED_TRACE(std::to_string(code) + " form " + std::to_string(form));
            Letter letter = placedLetter(code, form, 3000, 100.0f, 50.0f, 30.0f, 40.0f);
            PlaceMarkPen10(letter, kScale, metrics.source());
            EXPECT_FALSE(letter.m_bHasSecondary);
            EXPECT_EQ(letter.m_nSecondaryGlyph, kNoGlyph);
            EXPECT_EQ(letter.m_nSecondaryKind, 0);
            // A position of zero shows that no position field was written, not just that the flag
            // stayed off.
            EXPECT_EQ(letter.m_fSecondaryX, 0.0f);
        }
    }
    // The yeh letters and the alef with madda are marked only in some forms.
    for (int code : {0x0626, 0x0649, 0x064A, 0x06CC}) {
        for (int form : {FormEnd, FormAlone}) {
            Letter letter = placedLetter(code, form, 3330, 100.0f, 50.0f, 30.0f, 40.0f);
            PlaceMarkPen10(letter, kScale, metrics.source());
            EXPECT_FALSE(letter.m_bHasSecondary) << code << " form " << form;
        }
    }
    // The alef with madda is marked when alone, with kind 1510 in the case table, but not in end
    // form.
    Letter alefEnd = placedLetter(0x0622, FormEnd, 3191, 100.0f, 50.0f, 30.0f, 40.0f);
    PlaceMarkPen10(alefEnd, kScale, metrics.source());
    EXPECT_FALSE(alefEnd.m_bHasSecondary);
    // Across every unmarked call above, the placement never measured a mark.
    EXPECT_TRUE(metrics.lookups().empty());
}

TEST(PlaceMarkPen10, MarksScaleWithTheText)
{
    // Letter and mark twice as large give every offset twice as large.
    FakeMetrics small, large;
    small[4263] = pen10_test::metricsOf(10.0f, 12.0f, 0, 0, 0, 0);
    large[4263] = pen10_test::metricsOf(20.0f, 24.0f, 0, 0, 0, 0);
    // Both letters sit at the origin, so their mark positions are pure offsets from the corner.
    // Doubling the box, the mark size and the scale must therefore double each coordinate for any
    // formula that is linear in these inputs.
    Letter a = placedLetter(0x0646, FormAlone, 3102, 0.0f, 0.0f, 30.0f, 40.0f);
    Letter b = placedLetter(0x0646, FormAlone, 3102, 0.0f, 0.0f, 60.0f, 80.0f);
    PlaceMarkPen10(a, 0.04f, small.source());
    PlaceMarkPen10(b, 0.08f, large.source());
    // Checks that the scale passed in reaches the metrics lookup unchanged.
    EXPECT_EQ(large.lookups().at(0).second, 0.08f);
    // The comparison is within a few units in the last place rather than exact, because doubling
    // every input need not give an exactly doubled float result.
    EXPECT_FLOAT_EQ(b.m_fSecondaryX, 2.0f * a.m_fSecondaryX);
    EXPECT_FLOAT_EQ(b.m_fSecondaryY, 2.0f * a.m_fSecondaryY);
}
