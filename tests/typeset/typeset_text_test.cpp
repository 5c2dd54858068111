// The typesetter of pens 1 to 9 driven through a stand-in view: what it
// appends, which glyphs and flags the letters get, what it does to the view.
#include "test_support/fake_typeset_host.h"
#include "metrics/glyph_metrics_lookup.h"
#include "typeset/typeset_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zenvok::typeset::TypesetText;

namespace {

std::vector<GlyphId> glyphsOf(const Word &word)
{
    std::vector<GlyphId> out;
    for (const auto &l : word.m_arLetters)
        out.push_back(l->m_nGlyph);
    return out;
}

std::vector<int> formsOf(const Word &word)
{
    std::vector<int> out;
    for (const auto &l : word.m_arLetters)
        out.push_back(l->m_nForm);
    return out;
}

// One call that appends two words takes exactly one snapshot and one repaint. m_snapshotWordCounts
// records the page size at each snapshot, so a value of 2 shows the snapshot comes after both
// words are on the page.
TEST(TypesetText, OneSnapshotAndRepaintAfterTheWordsAreIn)
{
    FakeTypesetHost host;
    TypesetText(host, u"\u062C\u0628\u0627 \u0628", 0);
    EXPECT_EQ(host.m_page.size(), 2u);
    EXPECT_EQ(host.m_snapshots, 1);
    EXPECT_EQ(host.m_repaints, 1);
    EXPECT_EQ(host.m_snapshotWordCounts, std::vector<size_t>{2u});

    TypesetText(host, u"\u0628", 0);
    EXPECT_EQ(host.m_snapshots, 2);
    // The second call records 3. The page keeps the earlier words and grows across calls, and each
    // call adds one snapshot.
    EXPECT_EQ(host.m_snapshotWordCounts, (std::vector<size_t>{2u, 3u}));
}

TEST(TypesetText, EmptyTextStillSnapshotsAndKeepsInsertionPoint)
{
    FakeTypesetHost host;
    // Lower-case Latin letters, spaces and the zero-width non-joiner put no word on the page. The
    // snapshot and repaint still happen.
    TypesetText(host, u"abc  \u200C", 0);
    EXPECT_TRUE(host.m_page.empty());
    EXPECT_EQ(host.m_insertX, 500.0f);
    EXPECT_EQ(host.m_insertY, 200.0f);
    EXPECT_EQ(host.m_snapshots, 1);
    EXPECT_EQ(host.m_repaints, 1);
    // The space width is set even when nothing is appended. 17.333334 is 0.04 * 1300 / 3, the size
    // the host's default selector gives.
    EXPECT_EQ(host.m_spaceWidth, 17.333334f);
}

TEST(TypesetText, WordSizeComesFromTheToolbar)
{
    struct Size {
        int index;
        float scale;
        float spaceWidth;
    };
    // Space width = scale * 1300 / 3 in single precision, in that order.
    const Size sizes[] = {{0, 0.01f, 0.01f * 1300.0f / 3.0f}, {3, 0.04f, 17.333334f}, {5, 0.06f, 26.0f},
                          {8, 0.09f, 0.09f * 1300.0f / 3.0f}, {-1, 0.01f, 0.01f * 1300.0f / 3.0f},
                          {9, 0.01f, 0.01f * 1300.0f / 3.0f}};
    // Each size gets a fresh host, so no word or scale carries over from the previous case.
    for (const Size &s : sizes) {
        FakeTypesetHost host;
        // Indices -1 and 9 lie outside 0..8 and fall back to scale 0.01, the same as index 0. For
        // example, index 5 gives 0.06, and 0.06 * 1300 / 3 = 26.
        host.m_selectorIndex = s.index;
        TypesetText(host, u"\u0628\u0645 \u062F\r\n\u0628", 2);
        EXPECT_EQ(host.m_scale, s.scale) << s.index;
        EXPECT_EQ(host.m_spaceWidth, s.spaceWidth) << s.index;
        for (const auto &word : host.m_page)
            for (const auto &l : word->m_arLetters) {
                // Letters with glyph -1 keep scale 0, but their metrics must still equal
                // GetGlyphMetrics(-1, scale) at the word scale.
                const bool placed = l->m_nGlyph != -1;
                EXPECT_EQ(l->m_fScale, placed ? s.scale : 0.0f);
                EXPECT_EQ(l->m_fSecondaryScale, placed ? s.scale : 0.0f);
                EXPECT_EQ(l->m_metrics, zenvok::metrics::GetGlyphMetrics(l->m_nGlyph, s.scale));
            }
    }
}

TEST(TypesetText, FormsAndGlyphsOfEachWord)
{
    FakeTypesetHost host;
    // jeem beh alef | beh reh | beh | full stop
    TypesetText(host, u"\u062C\u0628\u0627 \u0628\u0631\u0628.", 0);
    // The text gives four words. Reh ends the second word, so the beh after it stands alone with
    // form 4, and the full stop becomes a word of its own.
    ASSERT_EQ(host.m_page.size(), 4u);
    EXPECT_EQ(formsOf(*host.m_page[0]), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(glyphsOf(*host.m_page[0]), (std::vector<GlyphId>{10, 5, 2}));
    EXPECT_EQ(formsOf(*host.m_page[1]), (std::vector<int>{1, 3}));
    EXPECT_EQ(glyphsOf(*host.m_page[1]), (std::vector<GlyphId>{6, 54}));
    EXPECT_EQ(formsOf(*host.m_page[2]), (std::vector<int>{4}));
    EXPECT_EQ(glyphsOf(*host.m_page[2]), (std::vector<GlyphId>{3}));
    EXPECT_EQ(glyphsOf(*host.m_page[3]), (std::vector<GlyphId>{-1})); // no pen 1 drawing for the full stop
}

// Pen index 6 is pen 7. Here a letter's glyph and alternates flag depend on the letters around it,
// not only on its own form.
TEST(TypesetText, Pen7SeesTheNeighbours)
{
    struct Pen7Word {
        std::u16string text;
        std::vector<GlyphId> glyphs;
        std::vector<bool> flags;
    };
    // A noon before meem takes the same glyphs as a beh before meem, but its first letter has no
    // alternates. The table therefore checks the flags separately from the glyphs.
    const Pen7Word words[] = {
        {u"\u0628\u0645", {1671, 1586}, {true, true}},           // beh before meem
        {u"\u0646\u0645", {1671, 1586}, {false, true}},          // noon before meem
        {u"\u0647\u0627", {1685, 1560}, {true, false}},          // heh alef, two letters
        {u"\u0628\u0647\u0627", {1671, 1627, 1558}, {true, true, true}}, // middle heh, then alef
        {u"\u0644\u0627", {1698, 1563}, {true, false}},          // lam alef
        {u"\u0628\u0647", {1669, 1577}, {true, true}},           // beh before an end heh
        {u"\u0628\u0628\u06CC", {1669, 1617, 1605}, {true, true, true}}, // beh before an end farsi yeh
        {u"\u0628\u06CC\u0645", {1669, 1617, 1586}, {true, false, true}}, // yeh before meem
    };
    for (const Pen7Word &w : words) {
        FakeTypesetHost host;
        TypesetText(host, w.text, 6);
        ASSERT_EQ(host.m_page.size(), 1u);
        EXPECT_EQ(glyphsOf(*host.m_page[0]), w.glyphs);
        for (size_t k = 0; k < w.flags.size(); ++k) {
            EXPECT_EQ(host.m_page[0]->m_arLetters[k]->m_bHasAlternates, w.flags[k]) << k;
            // The copy flag must always match m_bHasAlternates.
            EXPECT_EQ(host.m_page[0]->m_arLetters[k]->m_bHasAlternatesCopy, w.flags[k]) << k;
        }
    }
}

TEST(TypesetText, Pen7DigitsAreOneLetterWords)
{
    FakeTypesetHost host;
    // A Latin 1, an extended Arabic-Indic 2 and an Arabic-Indic 3 each become a one-letter word
    // with its own glyph and no alternates.
    TypesetText(host, u"1\u06F2\u0663", 6);
    ASSERT_EQ(host.m_page.size(), 3u);
    EXPECT_EQ(host.m_page[0]->m_arLetters[0]->m_nGlyph, 1753);
    EXPECT_EQ(host.m_page[1]->m_arLetters[0]->m_nGlyph, 1754);
    EXPECT_EQ(host.m_page[2]->m_arLetters[0]->m_nGlyph, 1755);
    for (const auto &word : host.m_page)
        EXPECT_FALSE(word->m_arLetters[0]->m_bHasAlternates);
}

TEST(TypesetText, LettersWithoutDrawingStayUnplaced)
{
    FakeTypesetHost host;
    // A line break and a Latin capital: CR has a word of its own, "A" joins nothing.
    TypesetText(host, u"\u0628\r\nA\u0628", 0);
    // The words are the beh, the CR, and "A" followed by the beh it shares a word with. The LF
    // adds no word.
    ASSERT_EQ(host.m_page.size(), 3u);
    const Letter &cr = *host.m_page[1]->m_arLetters[0];
    EXPECT_EQ(cr.m_nChar, u'\r');
    // Letters with no drawing keep zero position and scale, no secondary glyph and default
    // metrics.
    const Letter *unplaced[] = {&cr, host.m_page[2]->m_arLetters[0].get()};
    for (const Letter *l : unplaced) {
        EXPECT_EQ(l->m_nGlyph, -1);
        EXPECT_EQ(l->m_fX, 0.0f);
        EXPECT_EQ(l->m_fY, 0.0f);
        EXPECT_EQ(l->m_fScale, 0.0f);
        EXPECT_FALSE(l->m_bHasSecondary);
        EXPECT_EQ(l->m_metrics, GlyphMetrics{});
    }
    EXPECT_EQ(host.m_insertY, 200.0f); // a line break does not start a new line
}

TEST(TypesetText, PenOutsideRangeAppendsUnplacedWords)
{
    // Pens -1, 10 and 1000 fall outside 0..8. Words still split as usual and keep the pen value as
    // given, but no letter gets a glyph.
    for (int pen : {-1, 10, 1000}) {
        FakeTypesetHost host;
        TypesetText(host, u"\u0628\u0645 \u0628", pen);
        ASSERT_EQ(host.m_page.size(), 2u);
        for (const auto &word : host.m_page)
            for (const auto &l : word->m_arLetters) {
                EXPECT_EQ(l->m_nGlyph, -1);
                EXPECT_FALSE(l->m_bHasAlternates);
                EXPECT_FALSE(l->m_bHasSecondary);
                EXPECT_EQ(l->m_nPen, pen);
            }
        // With nothing placed, the insertion point stays where it was, and one snapshot is still
        // taken.
        EXPECT_EQ(host.m_insertX, 500.0f);
        EXPECT_EQ(host.m_snapshots, 1);
    }
}

// Two calls with different pens must leave every letter's word index equal to its word's position
// on the page. Each letter's index in its word must equal its position in that word, including the
// words added by the second call.
TEST(TypesetText, KeepsThePageInvariantWhenAppending)
{
    FakeTypesetHost host;
    TypesetText(host, u"\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627", 3);
    TypesetText(host, u"\u0628\u0631\u0627\u06CC", 4);
    for (size_t w = 0; w < host.m_page.size(); ++w)
        for (size_t k = 0; k < host.m_page[w]->m_arLetters.size(); ++k) {
            EXPECT_EQ(host.m_page[w]->m_arLetters[k]->m_nWordIndex, static_cast<int>(w));
            EXPECT_EQ(host.m_page[w]->m_arLetters[k]->m_nIndexInWord, static_cast<int>(k));
        }
}

} // namespace

namespace {

TEST(TypesetText, LeavesExistingWordsAlone)
{
    FakeTypesetHost host;
    TypesetText(host, u"\u0633\u0644\u0627\u0645", 0);
    // edit(0) gives write access to the first word. Selecting one letter shows that a later append
    // keeps selection state as well as geometry.
    host.m_page.edit(0).m_arLetters[1]->m_bSelected = true;
    const Page before = clonePage(host.m_page);
    TypesetText(host, u"\u0628\u0645 \u0628", 2);
    // Words are only ever appended: the old word stays at index 0 and the new words follow it.
    ASSERT_EQ(host.m_page.size(), before.size() + 2);
    for (size_t k = 0; k < before[0]->m_arLetters.size(); ++k) {
        const Letter &a = *before[0]->m_arLetters[k];
        const Letter &b = *host.m_page[0]->m_arLetters[k];
        EXPECT_EQ(a.m_nGlyph, b.m_nGlyph);
        EXPECT_EQ(a.m_fX, b.m_fX);
        EXPECT_EQ(a.m_fY, b.m_fY);
        EXPECT_EQ(a.m_bSelected, b.m_bSelected);
        EXPECT_EQ(a.m_nPen, b.m_nPen);
        EXPECT_EQ(a.m_metrics, b.m_metrics);
    }
}

} // namespace
