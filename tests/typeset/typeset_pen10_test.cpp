// The pen 10 typesetter end to end on a stand-in view: spacing, the glyph
// and layout passes with chosen metrics, line breaks, letters without a
// drawing, and the undo snapshot.
#include "test_support/pen10_test_support.h"
#include "typeset/typeset_pen10.h"

#include <gtest/gtest.h>

using namespace zenvok::typeset;
using pen10_test::FakeHost;
using pen10_test::FakeMetrics;
using pen10_test::metricsOf;

namespace {

const float kSw = 0.04f * 100.0f / 3.0f; // space width at the default word size

const Letter &letterOf(FakeHost &host, int word, int k)
{
    return wordAt(host.page(), word).letterAt(k);
}

// beh, seen, meem with the joins of the worked example; beh and its dot with the sizes of the mark example.
FakeMetrics besmMetrics()
{
    FakeMetrics metrics;
    metrics[3257] = metricsOf(40.0f, 30.0f, -7.5f, -30.0f, 31.6736f, -10.0f);        // emim_01
    metrics[3710] = metricsOf(95.0f, 20.0f, 0.0f, -5.0f, 93.80416f, -20.0f);          // msin_mim_1
    metrics[3836] = metricsOf(22.97952f, 45.95904f, 0.0f, -2.0f, 22.75552f, -15.0f); // sbe_sin_01
    metrics[4263] = metricsOf(22.72f, 22.72f, 0.0f, 0.0f, 0.0f, 0.0f);               // z_dot_1
    return metrics;
}

// Alone and joined beh and alef, and the line break.
FakeMetrics lineMetrics()
{
    FakeMetrics metrics;
    metrics[3020] = metricsOf(30.0f, 40.0f, -30.0f, -35.0f, 2.0f, 0.0f);  // abe_02
    metrics[3821] = metricsOf(25.0f, 30.0f, 0.0f, -12.0f, 20.5f, -4.0f);  // sbe_alef_01
    metrics[3191] = metricsOf(12.0f, 50.0f, -1.0f, -48.0f, 10.25f, 6.0f); // ealef_01
    metrics[4329] = metricsOf(10.0f, 60.0f, 0.0f, 0.0f, 0.0f, 0.0f);      // enter
    return metrics;
}

} // namespace

TEST(TypesetTextPen10, SpaceWidthIsAThirtiethOfTheWordSizeInHundreds)
{
    struct Case {
        int selectorIndex;
        float scale;
        float width;
    };
    for (const Case c : {Case{0, 0.01f, 0.33333334f}, Case{3, 0.04f, 1.3333334f}, Case{8, 0.09f, 3.0f}}) {
        FakeHost host;
        host.m_selectorIndex = c.selectorIndex;
        TypesetTextPen10(host, u"", FakeMetrics().source());
        EXPECT_EQ(host.spaceWidth(), c.width) << c.scale;
        EXPECT_EQ(host.scale(), c.scale);
        EXPECT_EQ(SpaceWidthPen10(c.scale), c.width);
    }
}

TEST(TypesetTextPen10, ThreeLetterWordAdvanceAndPlaces)
{
    FakeHost host;
    FakeMetrics metrics = besmMetrics();
    TypesetTextPen10(host, u"\u0628\u0633\u0645", metrics.source());

    ASSERT_EQ(host.page().size(), 1u);
    const Letter &beh = letterOf(host, 0, 0), &seen = letterOf(host, 0, 1), &meem = letterOf(host, 0, 2);
    EXPECT_EQ(beh.m_nGlyph, 3836);
    EXPECT_EQ(seen.m_nGlyph, 3710);
    EXPECT_EQ(meem.m_nGlyph, 3257);

    // Running advance 31, then 124; the first letter keeps the untruncated width.
    EXPECT_FLOAT_EQ(beh.m_fAdvance, 146.75552f);
    EXPECT_EQ(seen.m_fAdvance, 0.0f);
    EXPECT_EQ(meem.m_fAdvance, 0.0f);

    EXPECT_FLOAT_EQ(meem.m_fX, 346.57782f);
    EXPECT_EQ(meem.m_fX, (500.0f - 5.0f * kSw) - 146.75552f);
    EXPECT_EQ(seen.m_fX, meem.m_fX + 31.6736f);
    EXPECT_EQ(beh.m_fX, seen.m_fX + 93.80416f);
    EXPECT_NEAR(beh.m_fX, 472.056f, 0.001f); // where the mark example places this beh
    EXPECT_EQ(host.insertX(), ((22.75552f - kSw) + beh.m_fX) - 146.75552f);

    // The baseline climbs from left to right along the joins.
    EXPECT_EQ(meem.m_fY, 170.0f);
    EXPECT_EQ(seen.m_fY, 155.0f);
    EXPECT_EQ(beh.m_fY, 133.0f);
    EXPECT_EQ(host.insertY(), 200.0f);

    // The dot below the beh, measured from the beh as placed.
    EXPECT_EQ(beh.m_nSecondaryGlyph, 4263);
    EXPECT_EQ(beh.m_nSecondaryKind, 2);
    EXPECT_EQ(beh.m_fSecondaryX, (22.97952f * 0.5f + beh.m_fX) - 22.72f * 0.5f);
    EXPECT_EQ(beh.m_fSecondaryY, (45.95904f + beh.m_fY) + 22.72f * 2.0f);
    EXPECT_FALSE(seen.m_bHasSecondary);
    EXPECT_FALSE(meem.m_bHasSecondary);

    for (const Letter *letter : {&beh, &seen, &meem}) {
        EXPECT_EQ(letter->m_nPen, 9);
        EXPECT_EQ(letter->m_fScale, 0.04f);
        EXPECT_EQ(letter->m_fSecondaryScale, 0.04f);
        EXPECT_EQ(letter->m_bHasAlternatesCopy, letter->m_bHasAlternates);
        EXPECT_EQ(letter->m_metrics, metrics[letter->m_nGlyph]);
    }
    EXPECT_FALSE(beh.m_bHasAlternatesCopy); // sbe_sin_01 offers no alternatives
    EXPECT_TRUE(seen.m_bHasAlternatesCopy);

    // One lookup per letter in the glyph pass, one for the mark, all at the word size.
    ASSERT_EQ(metrics.lookups().size(), 4u);
    for (const auto &[glyph, scale] : metrics.lookups())
        EXPECT_EQ(scale, 0.04f) << glyph;
    EXPECT_EQ(host.m_snapshots, 1);
    EXPECT_EQ(host.m_repaints, 1);
}

TEST(TypesetTextPen10, AloneLetterStandsOneGapLeftOfThePen)
{
    FakeHost host;
    FakeMetrics metrics;
    const GlyphMetrics alef = metricsOf(12.0f, 50.0f, -12.0f, -46.0f, 1.5f, 0.0f);
    metrics[3009] = alef;
    TypesetTextPen10(host, u"\u0627", metrics.source());
    const Letter &letter = letterOf(host, 0, 0);
    EXPECT_EQ(letter.m_nGlyph, 3009);
    EXPECT_EQ(letter.m_nSpaceBefore, 5);
    EXPECT_EQ(letter.m_fX, (500.0f - 5.0f * kSw) + alef.m_entryX);
    EXPECT_EQ(letter.m_fY, 200.0f + alef.m_entryY);
    EXPECT_EQ(host.insertX(), (alef.m_exitX - kSw) + letter.m_fX);
    EXPECT_EQ(letter.m_fAdvance, 0.0f);
}

TEST(TypesetTextPen10, BlanksWidenTheGapInWholeUnits)
{
    struct Case {
        int selectorIndex;
        float scale;
        const char16_t *text;
        int gap;
    };
    const Case cases[] = {
        {3, 0.04f, u"\u0627", 5}, {3, 0.04f, u" \u0627", 6}, {3, 0.04f, u"  \u0627", 7},
        {0, 0.01f, u"  \u0627", 5}, {1, 0.02f, u"   \u0627", 5}, {5, 0.06f, u" \u0627", 7}, {5, 0.06f, u"  \u0627", 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scale);
        FakeHost host;
        host.m_selectorIndex = c.selectorIndex;
        FakeMetrics metrics;
        metrics[3009] = metricsOf(12.0f, 50.0f, -12.0f, -46.0f, 1.5f, 0.0f);
        TypesetTextPen10(host, c.text, metrics.source());
        const Letter &letter = letterOf(host, 0, 0);
        EXPECT_EQ(letter.m_nSpaceBefore, c.gap);
        const float sw = c.scale * 100.0f / 3.0f;
        EXPECT_EQ(letter.m_fX, (500.0f - static_cast<float>(c.gap) * sw) - 12.0f);
    }
}

TEST(TypesetTextPen10, LineBreakStartsANewLine)
{
    FakeHost host;
    FakeMetrics metrics = lineMetrics();
    TypesetTextPen10(host, u"\u0628\r\n\u0628\u0627", metrics.source());

    ASSERT_EQ(host.page().size(), 3u);
    const Letter &first = letterOf(host, 0, 0);
    const Letter &lineBreak = letterOf(host, 1, 0);
    const Letter &beh = letterOf(host, 2, 0), &alef = letterOf(host, 2, 1);

    EXPECT_EQ(first.m_fX, (500.0f - 5.0f * kSw) - 30.0f);
    EXPECT_EQ(first.m_fY, 200.0f - 35.0f);

    EXPECT_EQ(lineBreak.m_nChar, 0x000D);
    EXPECT_EQ(lineBreak.m_nGlyph, 4329);
    EXPECT_EQ(lineBreak.m_nForm, FormAlone);
    EXPECT_TRUE(lineBreak.m_bDeleted);
    EXPECT_EQ(lineBreak.m_fX, 100000.0f);
    EXPECT_EQ(lineBreak.m_fY, 100000.0f);
    EXPECT_EQ(lineBreak.m_fScale, 0.04f);
    EXPECT_FALSE(lineBreak.m_bHasSecondary);

    // The second line: the LF counts towards the gap, the baseline is one line-break height lower.
    EXPECT_EQ(host.insertY(), 260.0f);
    EXPECT_EQ(beh.m_nSpaceBefore, 6);
    EXPECT_EQ(beh.m_nGlyph, 3821);
    EXPECT_EQ(alef.m_nGlyph, 3191);
    EXPECT_EQ(beh.m_fAdvance, (20.5f - 0.0f) + 10.0f); // alef's exit 10.25 truncated to 10
    EXPECT_EQ(alef.m_fX, (500.0f - 6.0f * kSw) - beh.m_fAdvance);
    EXPECT_EQ(alef.m_fY, 260.0f - 48.0f);
    EXPECT_EQ(beh.m_fX, (10.25f + alef.m_fX) + 0.0f);
    EXPECT_EQ(beh.m_fY, (260.0f - 48.0f + 6.0f) - 12.0f);
    EXPECT_EQ(host.insertX(), ((20.5f - kSw) + beh.m_fX) - beh.m_fAdvance);
    EXPECT_FALSE(alef.m_bDeleted);

    // One snapshot of the finished page, one repaint.
    EXPECT_EQ(host.m_snapshots, 1);
    EXPECT_EQ(host.m_snapshotWordCounts, std::vector<size_t>{3u});
    EXPECT_EQ(host.m_repaints, 1);
}

TEST(TypesetTextPen10, SecondTextContinuesOnTheLineReached)
{
    FakeHost host;
    FakeMetrics metrics = lineMetrics();
    TypesetTextPen10(host, u"\u0628\r\n", metrics.source());
    const float xAfterFirst = host.insertX();
    EXPECT_EQ(xAfterFirst, 500.0f); // the line break brought the pen back
    EXPECT_EQ(host.insertY(), 260.0f);

    TypesetTextPen10(host, u"\u0628", metrics.source());
    ASSERT_EQ(host.page().size(), 3u);
    const Letter &second = letterOf(host, 2, 0);
    EXPECT_EQ(second.m_nWordIndex, 2);
    EXPECT_EQ(second.m_fX, (xAfterFirst - 5.0f * kSw) - 30.0f);
    EXPECT_EQ(second.m_fY, 260.0f - 35.0f);
    EXPECT_EQ(host.m_snapshots, 2);

    TypesetTextPen10(host, u"\u0628", metrics.source());
    const Letter &third = letterOf(host, 3, 0);
    EXPECT_EQ(third.m_fX, ((2.0f - kSw) + second.m_fX - 5.0f * kSw) - 30.0f);
    EXPECT_EQ(third.m_fY, second.m_fY);
}

TEST(TypesetTextPen10, LastLetterWithoutDrawingStillStepsThePenForItsWord)
{
    // beh, beh, alef with hamza above: the hamza alef and the beh before it
    // have no drawing. The word still stands the gap before it and its
    // advance left of the pen, as its drawn last letter would put it: left
    // on the pen point, it stood over the word before ("منشأ" over "است").
    FakeHost host;
    FakeMetrics metrics;
    metrics[3825] = metricsOf(20.0f, 30.0f, 1.5f, -10.0f, 18.0f, -5.0f); // sbe_be_01
    TypesetTextPen10(host, u"\u0628\u0628\u0623", metrics.source());
    ASSERT_EQ(host.page().size(), 1u);
    const Letter &first = letterOf(host, 0, 0);
    EXPECT_EQ(first.m_nGlyph, 3825);
    EXPECT_EQ(first.m_fX, ((500.0f - 5.0f * kSw) - (18.0f - 1.5f)) + 1.5f);
    EXPECT_EQ(first.m_fY, 200.0f - 10.0f);
    EXPECT_EQ(first.m_fAdvance, 18.0f - 1.5f);
    EXPECT_EQ(host.insertX(), ((18.0f - kSw) + first.m_fX) - first.m_fAdvance);
    for (int k : {1, 2}) {
        const Letter &none = letterOf(host, 0, k);
        EXPECT_EQ(none.m_nGlyph, kNoGlyph);
        EXPECT_EQ(none.m_metrics, GlyphMetrics{});
        EXPECT_EQ(none.m_fX, 0.0f);
        EXPECT_EQ(none.m_fY, 0.0f);
        EXPECT_EQ(none.m_fScale, 0.0f);
        EXPECT_EQ(none.m_fSecondaryScale, 0.0f);
        EXPECT_FALSE(none.m_bHasSecondary);
        EXPECT_EQ(none.m_nPen, 9);
    }
}

TEST(TypesetTextPen10, FirstLetterWithoutDrawingStillStepsThePenPastItsWord)
{
    // tatweel, beh: the tatweel has no drawing; the pen still steps past the
    // word's left edge and one space width on, as after a drawn first letter.
    FakeHost host;
    FakeMetrics metrics;
    metrics[3200] = metricsOf(28.0f, 20.0f, -2.0f, -20.0f, 25.5f, -3.0f); // ebe_01
    TypesetTextPen10(host, u"\u0640\u0628", metrics.source());
    const Letter &tatweel = letterOf(host, 0, 0), &beh = letterOf(host, 0, 1);
    EXPECT_EQ(tatweel.m_nGlyph, kNoGlyph);
    EXPECT_EQ(beh.m_nGlyph, 3200);
    EXPECT_EQ(tatweel.m_fAdvance, 25.0f);
    EXPECT_EQ(beh.m_fX, (500.0f - 5.0f * kSw) - 25.0f);
    EXPECT_EQ(beh.m_fY, 200.0f - 20.0f);
    EXPECT_EQ(host.insertX(), ((0.0f - kSw) + (25.5f + beh.m_fX)) - 25.0f);
    EXPECT_EQ(tatweel.m_fScale, 0.0f);
}

TEST(TypesetTextPen10, TextWithoutLettersStillSnapshots)
{
    for (const char16_t *text : {u"", u"abc  \u200c", u"\n \n"}) {
        FakeHost host;
        TypesetTextPen10(host, text, FakeMetrics().source());
        EXPECT_TRUE(host.page().empty());
        EXPECT_EQ(host.insertX(), 500.0f);
        EXPECT_EQ(host.insertY(), 200.0f);
        EXPECT_EQ(host.m_snapshots, 1);
        EXPECT_EQ(host.m_repaints, 1);
    }
}

TEST(TypesetTextPen10, FormsGlyphsAndMarksAcrossWords)
{
    // alef, lam, lam, heh: two words, the second drawn as "allah"; U+0626 in start and middle form.
    FakeHost host;
    FakeMetrics metrics;
    TypesetTextPen10(host, u"\u0627\u0644\u0644\u0647 \u0626\u0626\u0627", metrics.source());
    ASSERT_EQ(host.page().size(), 3u);
    EXPECT_EQ(letterOf(host, 0, 0).m_nGlyph, 3009);
    EXPECT_EQ(letterOf(host, 1, 0).m_nGlyph, 4018);
    EXPECT_EQ(letterOf(host, 1, 1).m_nGlyph, 3594);
    EXPECT_EQ(letterOf(host, 1, 2).m_nGlyph, 3226);
    const int forms[] = {FormStart, FormMiddle, FormEnd};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(letterOf(host, 1, k).m_nForm, forms[k]);
        EXPECT_EQ(letterOf(host, 1, k).m_nIndexInWord, k);
        EXPECT_EQ(letterOf(host, 1, k).m_nWordIndex, 1);
    }
    EXPECT_EQ(letterOf(host, 2, 0).m_nSecondaryGlyph, 4242); // two dots below
    EXPECT_EQ(letterOf(host, 2, 1).m_nSecondaryGlyph, 4271); // hamza above
    EXPECT_FALSE(letterOf(host, 2, 2).m_bHasSecondary);
}
