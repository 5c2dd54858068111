// The verse of the Persian sample typeset with every pen through the real
// typesetters and metrics, drawn from the generated glyph files: every letter
// is inked and shows most of its ink beside its neighbours, and every mark
// sits over or under its own letter and shows. (How close marks stand and
// whether joins close is measured on the whole sample by legibility_test.)
// The pictures are written to <build>/glyphset/pen01.png ...
#include "glyph_set_fixture.h"
#include "glyph_ink.h"
#include "legibility.h"
#include "sample_words.h"
#include "test_support/fake_typeset_host.h"

#include "catalogue/image_table.h"
#include "metrics/glyph_metrics_lookup.h"
#include "typeset/typeset_text.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

using namespace glyphset;

// The verse lines at the head of the sample: every letter group, one, two
// and three dots above and below, the madda and the gaf, and every dotted
// letter in each form Persian gives it.
constexpr size_t kVerseLines = 12;
// (A shorter text named by ZENVOK_LEGIBILITY_SAMPLE gives all its lines.)
const std::vector<std::u16string> kSample(glyphset::persianSample().begin(),
                                          glyphset::persianSample().begin()
                                              + long(std::min(kVerseLines, glyphset::persianSample().size())));

// The share of a letter's ink that its neighbours may not cover. In the
// Nastaliq faces themselves a start tooth under the next letter's stroke
// shows a third of its ink (34% at the least on this sample); a letter drawn
// on top of its neighbour's loop shows a quarter or less and is not read.
constexpr double kLeastShownInk = 0.3;

// The share of a mark's ink that letters may cover: a dot drawn into a
// letter's stroke is lost to the reader.
constexpr double kLeastShownMark = 0.5;

class PersianSample : public GlyphSetPens {
protected:
    // Every test reads the sample as the pen under test sets it.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
        typesetLines(host, pen, kSample);
    }
    FakeTypesetHost host;
};

TEST_P(PersianSample, IsInkedAndMarkedInEveryPen)
{
    const QImage page =
        drawPage(host.m_page, *s_table, int(kSampleFirstBaseline + float(kSample.size()) * kSampleLineHeight), 1.0);
    const QString png = QStringLiteral(ZENVOK_BINARY_DIR "/glyphset/pen%1.png").arg(pen + 1, 2, 10, QChar('0'));
    EXPECT_TRUE(page.save(png)) << png.toStdString();

    int letters = 0, marks = 0;
    for (const auto &word : host.m_page) {
        const int n = word->letterCount();
        for (int k = 0; k < n; ++k) {
            const Letter &l = word->letterAt(k);
            if (!drawn(l))
                continue;
            ++letters;
            const Ink own = alone(*s_table, l.m_nGlyph, letterBox(l));
            const QRect ink = inkBox(own);
            EXPECT_FALSE(ink.isEmpty()) << "pen " << pen + 1 << ": glyph " << l.m_nGlyph << " draws no ink";

            if (l.m_nSecondaryGlyph != -1 && l.m_fSecondaryDeleted == 0.0f) {
                ++marks;
                const Ink mark = alone(*s_table, l.m_nSecondaryGlyph, markBox(l));
                const QRect markInk = inkBox(mark);
                ASSERT_FALSE(markInk.isEmpty()) << "pen " << pen + 1 << ": mark " << l.m_nSecondaryGlyph;
                // Over or under its own letter: the two overlap left to right.
                const QRectF own = letterBox(l);
                const double slack = 0.5 * markInk.width();
                EXPECT_TRUE(markInk.right() + slack >= own.left() && markInk.left() - slack <= own.right())
                    << "pen " << pen + 1 << ": mark " << l.m_nSecondaryGlyph << " of glyph " << l.m_nGlyph
                    << " is beside its letter";
            }
        }
    }
    EXPECT_GT(letters, 150);
    EXPECT_GT(marks, 30);
}

// Nastaliq letters overlap where a stroke runs under or over its neighbour,
// but a reader must still see each letter: most of a letter's ink lies
// outside the ink of the other letters of its word.
TEST_P(PersianSample, EveryLetterShowsMostOfItsInk)
{
    int letters = 0;
    std::ostringstream hidden;
    for (const auto &word : host.m_page) {
        std::vector<const Letter *> placed;
        std::vector<Ink> inks;
        for (const auto &l : word->m_arLetters)
            if (drawn(*l)) {
                placed.push_back(l.get());
                inks.push_back(alone(*s_table, l->m_nGlyph, letterBox(*l)));
            }
        for (size_t i = 0; i < placed.size(); ++i) {
            const std::vector<QPoint> pixels = inkedPixels(inks[i]);
            if (pixels.empty())
                continue; // reported by the inking test
            ++letters;
            size_t covered = 0;
            for (const QPoint &p : pixels)
                for (size_t j = 0; j < placed.size(); ++j)
                    if (j != i && inked(inks[j], p.x(), p.y())) {
                        ++covered;
                        break;
                    }
            const double shown = 1.0 - double(covered) / double(pixels.size());
            if (shown < kLeastShownInk)
                hidden << "\n  " << wordText(*word) << ": glyph " << placed[i]->m_nGlyph << " shows "
                       << int(shown * 100) << "% of its ink";
        }
    }
    EXPECT_GT(letters, 150);
    EXPECT_TRUE(hidden.str().empty()) << "pen " << pen + 1 << ": letters hidden under their neighbours:"
                                      << hidden.str();
}

// A mark belongs to the letter it is read with: a mark above stands over the
// ink of its letter, a mark below under it.
TEST_P(PersianSample, EveryMarkSitsOnItsSideOfItsLetter)
{
    int marks = 0;
    std::ostringstream astray;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters) {
            if (!drawn(*l) || l->m_nSecondaryGlyph == -1 || l->m_fSecondaryDeleted != 0.0f)
                continue;
            ++marks;
            const Ink own = alone(*s_table, l->m_nGlyph, letterBox(*l));
            const QRect letterInk = inkBox(own);
            const QRect markInk = markInkBox(*s_table, *l);
            ASSERT_FALSE(letterInk.isEmpty() || markInk.isEmpty()) << "pen " << pen + 1 << ": glyph " << l->m_nGlyph;
            // The letter's ink in the columns the mark stands over.
            const auto [top, bottom] = inkRows(own, markInk.left(), markInk.right());
            const bool wrongSide = markBelow(*l) ? markInk.top() < top : markInk.bottom() > bottom;
            if (wrongSide)
                astray << "\n  " << wordText(*word) << ": mark " << l->m_nSecondaryGlyph << " of glyph "
                       << l->m_nGlyph << " on the wrong side of its letter";
        }
    EXPECT_GT(marks, 30);
    EXPECT_TRUE(astray.str().empty()) << "pen " << pen + 1 << ": marks away from their letters:" << astray.str();
}

// A mark is read only where it shows: most of its ink stays clear of the ink
// of every letter on the page, its own included.
TEST_P(PersianSample, EveryMarkShowsMostOfItsInk)
{
    std::vector<const Letter *> letters;
    std::vector<Ink> inks;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters)
            if (drawn(*l)) {
                letters.push_back(l.get());
                inks.push_back(alone(*s_table, l->m_nGlyph, letterBox(*l)));
            }
    int marks = 0;
    std::ostringstream hidden;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters) {
            if (!drawn(*l) || l->m_nSecondaryGlyph == -1 || l->m_fSecondaryDeleted != 0.0f)
                continue;
            ++marks;
            const Ink mark = alone(*s_table, l->m_nSecondaryGlyph, markBox(*l));
            const std::vector<QPoint> pixels = inkedPixels(mark);
            ASSERT_FALSE(pixels.empty()) << "pen " << pen + 1 << ": mark " << l->m_nSecondaryGlyph << " draws no ink";
            const QRect area = inkBox(mark);
            size_t covered = 0;
            for (const QPoint &p : pixels)
                for (size_t j = 0; j < letters.size(); ++j)
                    if (QRect(inks[j].origin, inks[j].image.size()).intersects(area) && inked(inks[j], p.x(), p.y())) {
                        ++covered;
                        break;
                    }
            const double shown = 1.0 - double(covered) / double(pixels.size());
            if (shown < kLeastShownMark)
                hidden << "\n  " << wordText(*word) << ": mark " << l->m_nSecondaryGlyph << " of glyph " << l->m_nGlyph
                       << " shows " << int(shown * 100) << "% of its ink";
        }
    EXPECT_GT(marks, 30);
    EXPECT_TRUE(hidden.str().empty()) << "pen " << pen + 1 << ": marks hidden in letters:" << hidden.str();
}

INSTANTIATE_TEST_SUITE_P(Pens, PersianSample, ::testing::Range(0, 10), penName);

} // namespace
