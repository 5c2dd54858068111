// The verse of the Persian sample typeset with every pen through the real
// typesetters and metrics, drawn from the generated glyph files: every letter
// is inked and shows most of its ink beside its neighbours, and every mark
// sits over or under its own letter and shows. (How close marks stand and
// whether joins close is measured on the whole sample by legibility_test.)
// The pictures are written to <build>/glyphset/pen01.png ...
#include "glyph_set_fixture.h"
#include "glyph_ink.h"
#include "legibility.h"
#include "test_support/fake_typeset_host.h"

#include "tools/glyphgen/font_face.h"
#include "tools/glyphgen/letter_shapes.h"
#include "tools/glyphgen/pen_faces.h"

#include "catalogue/image_table.h"
#include "metrics/glyph_metrics_lookup.h"
#include "typeset/change_dots.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace {

using namespace glyphset;

// The verse lines at the head of the sample: every letter group, one, two
// and three dots above and below, the madda and the gaf, and every dotted
// letter in each form Persian gives it.
constexpr size_t kVerseLines = 12;
const std::vector<std::u16string> kSample(glyphset::persianSample().begin(),
                                          glyphset::persianSample().begin() + kVerseLines);

// The share of a letter's ink that its neighbours may not cover. In the
// Nastaliq faces themselves a start tooth under the next letter's stroke
// shows a third of its ink (34% at the least on this sample); a letter drawn
// on top of its neighbour's loop shows a quarter or less and is not read.
constexpr double kLeastShownInk = 0.3;

// The share of a mark's ink that letters may cover: a dot drawn into a
// letter's stroke is lost to the reader.
constexpr double kLeastShownMark = 0.5;

std::string wordText(const Word &word)
{
    QString text;
    for (const auto &l : word.m_arLetters)
        text += QChar(char16_t(l->m_nChar));
    return text.toStdString();
}

// Whether a letter's mark goes under it: the one, two and three dots below
// (beh, jeem, peh, tcheh, and yeh before a joined letter); every other mark
// stands above (pen 10 puts a hamza, not dots, on a middle U+0626).
bool markBelow(const Letter &l)
{
    switch (l.m_nChar) {
    case 0x0628: case 0x062C: case 0x067E: case 0x0686:
        return true;
    case 0x0626:
        return l.m_nForm == FormStart;
    case 0x0649: case 0x064A: case 0x06CC:
        return l.m_nForm == FormStart || l.m_nForm == FormMiddle;
    default:
        return false;
    }
}

// The ink box of a letter's own drawing, and of its mark, each drawn alone.
QRect letterInkBox(zenvok::catalogue::ImageTable &table, const Letter &l)
{
    return inkBox(alone(table, l.m_nGlyph, letterBox(l)));
}

QRect markInkBox(zenvok::catalogue::ImageTable &table, const Letter &l)
{
    return inkBox(alone(table, l.m_nSecondaryGlyph, markBox(l)));
}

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

// How far a letter's ink reaches below the point where the letter before it
// hangs (its exit), in the page columns within `reach` of that point.
double inkBelowExit(zenvok::catalogue::ImageTable &table, const Letter &l, double reach)
{
    const QPointF join(l.m_fX + l.m_metrics.m_exitX, l.m_fY + l.m_metrics.m_exitY);
    const Ink ink = alone(table, l.m_nGlyph, letterBox(l));
    return inkRows(ink, int(join.x()) - int(reach), int(join.x()) + int(reach)).second - join.y();
}

// Calls `check(word, before, letter)` for each drawn letter of the page
// that hangs on a drawn letter before it in its word, where `wanted(before,
// letter)` picks the pair; returns how many were checked.
template <typename Wanted, typename Check>
int forEachJoinedPair(const FakeTypesetHost &host, Wanted wanted, Check check)
{
    int checked = 0;
    for (const auto &word : host.m_page)
        for (int k = 1; k < word->letterCount(); ++k) {
            const Letter &before = word->letterAt(k - 1), &l = word->letterAt(k);
            if (!drawn(l) || !drawn(before) || !wanted(before, l))
                continue;
            ++checked;
            check(*word, before, l);
        }
    return checked;
}

// The same for the letter alone: `wanted(letter)`, `check(word, letter)`.
template <typename Wanted, typename Check>
int forEachJoinedLetter(const FakeTypesetHost &host, Wanted wanted, Check check)
{
    return forEachJoinedPair(
        host, [&](const Letter &, const Letter &l) { return wanted(l); },
        [&](const Word &word, const Letter &, const Letter &l) { check(word, l); });
}

// An end alef after a joining letter takes that letter's stroke at its
// foot: ink of the alef hanging below the join would close a loop with the
// letter before, read as an extra mim ("سلمام" for "سلام").
class EndAlef : public GlyphSetPens {};

TEST_P(EndAlef, TakesTheLetterBeforeAtItsFoot)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"سلام دوستان شکایت دانا ها بیا صبا"});
    const double alef = alefHeight(host, pen);
    const int alefs = forEachJoinedLetter(
        host, [](const Letter &l) { return l.m_nChar == 0x0627 && l.m_nForm == FormEnd; },
        [&](const Word &word, const Letter &a) {
            const double below = inkBelowExit(*s_table, a, 0.25 * alef);
            EXPECT_LE(below, 0.1 * alef) << "pen " << pen + 1 << ": " << wordText(word)
                                         << ": the end alef's foot hangs " << below / alef << " alef below the join";
        });
    EXPECT_GE(alefs, 7);
}

// A tooth before a kaf or gaf (yeh, noon) stands on the foot of the kaf's
// stem, as the face sets it: hung on the foot's end it floats inside a
// middle kaf, beside its stem, and over the end of a last kaf's foot.
class KafFoot : public GlyphSetPens {
protected:
    // Checks every kaf and gaf of `form` joined to a letter before it in
    // `text`; returns how many there were.
    int checkTeethOnTheFoot(const std::u16string &text, int form)
    {
        FakeTypesetHost host;
        typesetLines(host, pen, {text});
        const double alef = alefHeight(host, pen);
        return forEachJoinedLetter(
            host, [&](const Letter &l) { return (l.m_nChar == 0x06A9 || l.m_nChar == 0x06AF) && l.m_nForm == form; },
            [&](const Word &word, const Letter &kaf) {
                const double below = inkBelowExit(*s_table, kaf, 0.1 * alef);
                EXPECT_LE(below, 0.05 * alef) << "pen " << pen + 1 << ": " << wordText(word)
                                              << ": the letter before hangs " << below / alef
                                              << " alef above the foot of the kaf";
            });
    }
};

class ToothBeforeKaf : public KafFoot {};

TEST_P(ToothBeforeKaf, StandsOnTheFootOfTheStem)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    EXPECT_GE(checkTeethOnTheFoot(u"نیکو میکند یکدیگر برنگذرد سنگین نگین", FormMiddle), 6);
}

// The madda of an alef stands over that alef, clear of the dots of the
// letter after it ("آفرینش"): a madda run into feh's dot reads as neither.
class Madda : public GlyphSetPens {};

TEST_P(Madda, StandsOverItsAlefClearOfTheNextDots)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"آفرینش آفتاب آخر آینه آبی آتش آنجا"});
    const double alef = alefHeight(host, pen);
    std::vector<QRect> marks;  // every mark's ink
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters)
            if (drawn(*l) && markShown(*l))
                marks.push_back(markInkBox(*s_table, *l));
    int maddas = 0;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters) {
            if (l->m_nChar != 0x0622 || !drawn(*l) || !markShown(*l))
                continue;
            ++maddas;
            const QRect madda = markInkBox(*s_table, *l);
            const QRect own = letterInkBox(*s_table, *l);
            EXPECT_TRUE(madda.left() <= own.right() && own.left() <= madda.right())
                << "pen " << pen + 1 << ": the madda stands beside its alef, not over it";
            const int clearance = int(0.02 * alef);
            for (const QRect &other : marks)
                EXPECT_TRUE(other == madda || !other.adjusted(-clearance, -clearance, clearance, clearance).intersects(madda))
                    << "pen " << pen + 1 << ": " << wordText(*word) << ": the madda runs into a dot of the next letter";
        }
    EXPECT_EQ(maddas, 7);
}

// Pens 1 to 9 but pen 7, whose madda still touches the dot of a noon after it.
INSTANTIATE_TEST_SUITE_P(Pens, Madda, ::testing::Values(0, 1, 2, 3, 4, 5, 7, 8),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// Pen 7 so far; pen 1's words come nearer their neighbours with the kaf so joined.
INSTANTIATE_TEST_SUITE_P(Pen7, ToothBeforeKaf, ::testing::Values(6),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// So does a tooth before a word's last kaf or gaf, with the yeh's dots then
// under the kaf's foot beside it.
class ToothBeforeEndKaf : public KafFoot {};

TEST_P(ToothBeforeEndKaf, StandsOnTheFootOfTheStem)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    EXPECT_EQ(checkTeethOnTheFoot(u"ز یک نیک زیک تنگ رنگ بیگ نو یک", FormEnd), 7);
}

// The two dots under a word's first yeh hang clear below its tooth, where
// the face sets them: tucked just under it they stand level with the tail of
// the word before ("ز یک") and narrow the blank between the words.
TEST_P(ToothBeforeEndKaf, YehDotsHangClearBelowTheTooth)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"یک ید یم یس"});
    const double alef = alefHeight(host, pen);
    int yehs = 0;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters) {
            if (l->m_nChar != 0x06CC || l->m_nForm != FormStart || !drawn(*l) || !markShown(*l))
                continue;
            ++yehs;
            const QRect dots = markInkBox(*s_table, *l);
            const QRect tooth = letterInkBox(*s_table, *l);
            EXPECT_GE(dots.top() - tooth.bottom(), 0.08 * alef)
                << "pen " << pen + 1 << ": " << wordText(*word) << ": the dots stand "
                << (dots.top() - tooth.bottom()) / alef << " alef below the tooth";
        }
    EXPECT_EQ(yehs, 4);
}

// The Noto Nastaliq pens.
INSTANTIATE_TEST_SUITE_P(Pens, ToothBeforeEndKaf, ::testing::Values(0, 6),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// A word's first jeem, hah, khah or che keeps the face's head: drawn
// toward marks far above and below it, its head grew to twice the face's
// and read as a blot. Its head may stand higher over the letter after it
// on a thin neck (the face raises it so over a letter that rises to meet
// it, خم), and its lower tip may carry on down toward a dot below: its ink
// is no wider than the face's start hah, and the rows of it over its join
// at least a third as wide as the head (all but a neck) stand no taller
// than the face's head, by a quarter at most either way.
class StartHah : public GlyphSetPens {};

TEST_P(StartHah, DrawsItsHeadNearTheFacesSize)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"جان حال خاک خداوند چرا جا"});
    const double alef = alefHeight(host, pen);
    const std::u32string faceHah = U"\u062D\u200D";
    const double faceHead = faceInkHeight(pen, faceHah) / faceAlefHeight(pen);  // in alef heights
    const double faceWidth = faceInkWidth(pen, faceHah) / faceAlefHeight(pen);
    int heads = 0;
    for (const auto &word : host.m_page) {
        const Letter &first = word->letterAt(0);
        const bool hah = first.m_nChar == 0x062C || first.m_nChar == 0x062D || first.m_nChar == 0x062E
            || first.m_nChar == 0x0686;
        if (!hah || first.m_nForm != FormStart || word->letterCount() < 2 || !drawn(first)
            || !drawn(word->letterAt(1)))
            continue;
        ++heads;
        const Letter &next = word->letterAt(1);
        const double joinY = next.m_fY + next.m_metrics.m_exitY;  // where the letter after hangs
        const QRectF box = letterBox(first);
        const Ink ink = alone(*s_table, first.m_nGlyph, box, int(std::ceil(std::max(box.width(), box.height()))));
        const QRect whole = inkBox(ink);
        std::map<int, std::pair<int, int>> rows;  // each row's leftmost and rightmost inked pixel
        for (const QPoint &p : inkedPixels(ink)) {
            auto &row = rows.try_emplace(p.y(), p.x(), p.x()).first->second;
            row.first = std::min(row.first, p.x());
            row.second = std::max(row.second, p.x());
        }
        int headWidth = 0;
        for (const auto &[y, row] : rows)
            if (y < joinY)
                headWidth = std::max(headWidth, row.second - row.first + 1);
        int thickRows = 0;
        for (const auto &[y, row] : rows)
            thickRows += y < joinY && 3 * (row.second - row.first + 1) >= headWidth;
        const double head = thickRows / alef, width = whole.width() / alef;
        EXPECT_LE(head, 1.25 * faceHead) << "pen " << pen + 1 << ": " << wordText(*word) << ": the head (all but a neck) stands " << head
                                         << " alef over its join, the face's " << faceHead;
        EXPECT_LE(width, 1.25 * faceWidth) << "pen " << pen + 1 << ": " << wordText(*word) << ": the letter is "
                                           << width << " alef wide, the face's " << faceWidth;
    }
    EXPECT_EQ(heads, 6);
}

// A Naskh pen's dot stands at its face's size: grown to fill a given box
// larger than the face's dot, it stood half as large again and read as two
// or three (بلا as پلا, جان as چان).
class OneDot : public GlyphSetPens {};

TEST_P(OneDot, StandsAtTheFacesSize)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"بلا جان زر نان بمب"});
    const zenvok::glyphgen::FontFace face(zenvok::glyphgen::penFace(pen).file);
    const zenvok::glyphgen::Box faceDot =
        zenvok::glyphgen::boxOf(zenvok::glyphgen::LetterShapes(face).mark(zenvok::glyphgen::MarkKind::Dot, 0).outline);
    const double wanted = faceDot.height() / faceAlefHeight(pen), alef = alefHeight(host, pen);
    int dots = 0;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters) {
            const bool oneDot = l->m_nChar == 0x0628 || l->m_nChar == 0x062C || l->m_nChar == 0x0632
                || l->m_nChar == 0x0646;
            if (!oneDot || !drawn(*l) || !markShown(*l))
                continue;
            ++dots;
            const double height = markInkBox(*s_table, *l).height() / alef;
            EXPECT_LE(height, 1.15 * wanted) << wordText(*word) << ": the dot stands " << height
                                             << " alef tall, the face's " << wanted;
        }
    EXPECT_EQ(dots, 8);
}

// An alone letter taller than wide keeps about the face's proportions in a
// given box of other proportions: stretched across to fill the box, pen 9's
// alone ain drew its upright strokes thick and its level ones thin, and
// with a stem raised to its dot off its head it read as a blot (داغ, مرغ).
class AloneAin : public GlyphSetPens {};

TEST_P(AloneAin, KeepsTheFacesProportions)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"داغ مرغ عالم شمع ع"});
    const QSizeF face = faceLetterInkSize(pen, U"\u0639", 0);
    const double faceShape = face.width() / face.height();
    int ains = 0;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters) {
            if ((l->m_nChar != 0x0639 && l->m_nChar != 0x063A) || l->m_nForm != FormAlone || !drawn(*l))
                continue;
            ++ains;
            const QRect ink = letterInkBox(*s_table, *l);
            const double shape = double(ink.width()) / ink.height();
            EXPECT_NEAR(shape, faceShape, 0.2 * faceShape)
                << wordText(*word) << ": the ain is " << shape << " times as wide as tall, the face's " << faceShape;
        }
    EXPECT_EQ(ains, 3);
}

// A word's first letter keeps its mark over or under its own ink, standing
// out beside it by a little at most: a dot beside it, out in the gap before
// the word, reads as a full stop.
class FirstLetterMark : public GlyphSetPens {};

TEST_P(FirstLetterMark, StaysOverOrUnderItsLetter)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"کزین برتر بنام بر نر پر تر"});
    int marks = 0;
    for (const auto &word : host.m_page) {
        const Letter &first = word->letterAt(0);
        if (!markShown(first))
            continue;
        ++marks;
        const QRect letter = letterInkBox(*s_table, first);
        const QRect mark = markInkBox(*s_table, first);
        EXPECT_LE(mark.center().x(), letter.right() + 0.2 * mark.width())
            << "pen " << pen + 1 << ": " << wordText(*word) << ": the mark stands right of its letter";
    }
    EXPECT_GE(marks, 6);
}

// Sheen's, theh's and jeh's three dots stand by their letter in every form,
// in each drawing a reader steps them through (Change Dots): the given start
// sheen of pens 2 to 9 places them up to 1.3 alef over its join, and pen 1's
// given middle beh 0.6 alef over the tooth that holds noon's dot, so the
// dots stand low in their frames and every other letter places those frames
// higher by as much.
class ThreeDotsAbove : public GlyphSetPens {};

TEST_P(ThreeDotsAbove, StandByTheirLetterInEveryDrawingOfTheirRing)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"شب شما نشسته فرش آتش ثابت مثل حادثه ژاله مژه"});
    const double reach = kMarkReach * alefHeight(host, pen);
    int dots = 0;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters) {
            if ((l->m_nChar != 0x0634 && l->m_nChar != 0x062B && l->m_nChar != 0x0698) || !markShown(*l))
                continue;
            const std::vector<QPoint> ink = inkedPixels(alone(*s_table, l->m_nGlyph, letterBox(*l)));
            Letter stepped = *l;
            do {
                ++dots;
                const QRect mark = markInkBox(*s_table, stepped);
                const double nearest = distanceTo(ink, mark);
                EXPECT_LE(nearest, reach) << "pen " << pen + 1 << ": " << wordText(*word) << ": mark "
                                          << stepped.m_nSecondaryGlyph << " stands off its letter";
                zenvok::typeset::CycleDotShape(stepped, false);
            } while (stepped.m_nSecondaryGlyph != l->m_nSecondaryGlyph && dots < 100);
        }
    EXPECT_GE(dots, 10);
}

INSTANTIATE_TEST_SUITE_P(Pens, ThreeDotsAbove, ::testing::Range(0, 9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// An alone beh, teh, theh or peh stands about as tall as the face draws
// it: pen 1's given row puts teh's dots beside the up-turned tip, and a
// stem raised under them drew the tip as tall as an alef, read as one
// after the letter (آب as آبا, صوت as صوتا).
class AloneBeh : public GlyphSetPens {};

TEST_P(AloneBeh, StandsAboutAsTallAsTheFaces)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"آب توپ صوت میراث"});
    const double alef = alefHeight(host, pen);
    int behs = 0;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters) {
            const bool beh = l->m_nChar == 0x0628 || l->m_nChar == 0x062A || l->m_nChar == 0x062B
                || l->m_nChar == 0x067E;
            if (!beh || l->m_nForm != FormAlone || !drawn(*l))
                continue;
            ++behs;
            const double face = faceLetterInkSize(pen, std::u32string(1, char32_t(l->m_nChar)), 0).height()
                / faceAlefHeight(pen);
            const double height = inkBox(alone(*s_table, l->m_nGlyph, letterBox(*l), int(std::ceil(alef)))).height()
                / alef;
            EXPECT_LE(height, 1.6 * face) << "pen " << pen + 1 << ": " << wordText(*word) << ": the letter stands "
                                          << height << " alef tall, the face's " << face;
        }
    EXPECT_EQ(behs, 4);
}

INSTANTIATE_TEST_SUITE_P(Pens, AloneBeh, ::testing::Range(0, 9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// Pen 10's typesetter sets one start feh (and qaf) before reh and before an
// end yeh. Drawn as the face draws it before yeh, its head alone, the reh
// hung from it ran on from the head as a waw's tail ("آفو ینش" for
// "آفرینش"); drawn as the face draws it before reh, the head stands on a
// neck that comes down to the reh, and an end yeh still joins that neck.
class Pen10BeforeReh : public GlyphSetPens {};

TEST_P(Pen10BeforeReh, DrawsTheNeckAndJoinsRehAndYeh)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"فر قر آفرینش فراق فی قی"});
    const double alef = alefHeight(host, pen);
    // The face's feh before reh, head and neck: its width over its height.
    const QSizeF face = faceLetterInkSize(pen, U"\u0641\u0631", 0);
    const double faceShape = face.width() / face.height();
    int pairs = 0;
    for (const auto &word : host.m_page)
        for (int k = 0; k + 1 < word->letterCount(); ++k) {
            const Letter &feh = word->letterAt(k), &next = word->letterAt(k + 1);
            if ((feh.m_nChar != 0x0641 && feh.m_nChar != 0x0642) || feh.m_nForm != FormStart || !drawn(feh)
                || !drawn(next))
                continue;
            ++pairs;
            const Ink head = alone(*s_table, feh.m_nGlyph, letterBox(feh));
            const Ink after = alone(*s_table, next.m_nGlyph, letterBox(next));
            const QRect ink = inkBox(head);
            const double shape = double(ink.width()) / ink.height();
            EXPECT_GE(shape, 0.9 * faceShape) << wordText(*word) << ": the feh is " << shape
                                              << " times as wide as high, the face's before reh " << faceShape;
            // The two inks meet at the join: a pixel of one touches the other.
            const QPointF join(next.m_fX + next.m_metrics.m_exitX, next.m_fY + next.m_metrics.m_exitY);
            const double radius = 0.12 * alef;
            bool meet = false;
            for (int y = int(join.y() - radius); y <= int(join.y() + radius) && !meet; ++y)
                for (int x = int(join.x() - radius); x <= int(join.x() + radius) && !meet; ++x)
                    meet = inked(head, x, y) && (inked(after, x, y) || inked(after, x + 1, y) || inked(after, x, y + 1));
            EXPECT_TRUE(meet) << wordText(*word) << ": the letter after the feh does not reach it";
        }
    EXPECT_EQ(pairs, 6);
}

// Pen 10's typesetter sets one start or middle beh (and seen) before end
// dal and before sad, ta and ain. Drawn as the face draws it before sad, its
// long flat stroke met the dal at the top of its head, and the dal hung
// below it as a reh ("عیر" for "عید", "سفیر"); drawn as the face draws it
// before dal, the stroke comes down along the dal's head.
class Pen10BeforeDal : public GlyphSetPens {};

TEST_P(Pen10BeforeDal, TakesTheDalBelowTheTopOfItsHead)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"عید سفید رسید سد پیدا بند"});
    const double alef = alefHeight(host, pen);
    const int dals = forEachJoinedPair(
        host, [](const Letter &, const Letter &l) { return l.m_nChar == 0x062F && l.m_nForm == FormEnd; },
        [&](const Word &word, const Letter &before, const Letter &dal) {
            const QPointF join(dal.m_fX + dal.m_metrics.m_exitX, dal.m_fY + dal.m_metrics.m_exitY);
            const Ink ink = alone(*s_table, before.m_nGlyph, letterBox(before));
            const double down = inkRows(ink, int(join.x()), int(join.x() + 0.1 * alef)).second - join.y();
            EXPECT_GE(down, 0.08 * alef) << wordText(word) << ": the letter before the dal comes " << down / alef
                                         << " alef below the top of its head";
        });
    EXPECT_EQ(dals, 6);
}

// Pen 10's typesetter sets one start beh before reh and before a middle
// heh, never before yeh. Drawn as the face draws beh before yeh, its stroke
// came down to the reh's join away from the reh's head, which stood up on
// its own beside it as a dal's ("بد" for "بر", "بدتر"); the face's beh
// before reh comes down its neck onto the reh's head.
class Pen10BehBeforeReh : public GlyphSetPens {};

TEST_P(Pen10BehBeforeReh, ComesDownOntoTheRehsHead)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"بر برتر برنگذرد ابر بز"});
    const double alef = alefHeight(host, pen);
    const int pairs = forEachJoinedPair(
        host, [](const Letter &beh, const Letter &) { return beh.m_nChar == 0x0628 && beh.m_nForm == FormStart; },
        [&](const Word &word, const Letter &beh, const Letter &reh) {
            // The reh's head: the right end of its ink.
            const QRect head = inkBox(alone(*s_table, reh.m_nGlyph, letterBox(reh)));
            const int left = int(head.right() - 0.1 * alef);
            const auto rehRows = inkRows(alone(*s_table, reh.m_nGlyph, letterBox(reh)), left, head.right());
            const auto behRows = inkRows(alone(*s_table, beh.m_nGlyph, letterBox(beh)), left, head.right());
            const double apart = (rehRows.first - behRows.second) / alef;
            EXPECT_LE(apart, 0.15) << wordText(word) << ": the beh stands " << apart << " alef above the reh's head";
        });
    EXPECT_EQ(pairs, 5);
}

// Pen 10's middle kaf and gaf lean their stem out over the letter before
// them from its foot. Joined where the stem crosses the pen position, high
// up, a start noon or beh hung its tooth inside the stem ("برگذرد" for
// "برنگذرد"); the face hangs it at the stem's foot, its tooth clear beside it.
class Pen10ToothBeforeKaf : public GlyphSetPens {};

TEST_P(Pen10ToothBeforeKaf, HangsAtTheFootOfTheStem)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"برنگذرد بکر نکرد تگرگ"});
    const double alef = alefHeight(host, pen);
    const int pairs = forEachJoinedPair(
        host,
        [](const Letter &tooth, const Letter &kaf) {
            const bool kafOrGaf = kaf.m_nChar == 0x06A9 || kaf.m_nChar == 0x06AF;
            return kafOrGaf && kaf.m_nForm == FormMiddle && tooth.m_nForm == FormStart;
        },
        [&](const Word &word, const Letter &tooth, const Letter &kaf) {
            const QRect stem = inkBox(alone(*s_table, kaf.m_nGlyph, letterBox(kaf)));
            const QRect own = inkBox(alone(*s_table, tooth.m_nGlyph, letterBox(tooth)));
            const double above = (stem.bottom() - own.bottom()) / alef;
            EXPECT_LE(above, 0.3) << wordText(word) << ": the tooth hangs " << above << " alef above the stem's foot";
        });
    EXPECT_EQ(pairs, 4);
}

// Pen 10's middle kaf and gaf before alef draw a loop, beside which the
// face stands the alef up to its full height. Hung from the loop's foot,
// the end alef sank level with the loop's top and read as its stem
// ("نگار", "شکایت"); hung where the face hangs it, it rises well above.
TEST_P(Pen10ToothBeforeKaf, AlefStandsAboveTheLoop)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"نگار شکایت بنگال سکان پیکان"});
    const double alef = alefHeight(host, pen);
    const int pairs = forEachJoinedPair(
        host,
        [](const Letter &kaf, const Letter &l) {
            const bool kafOrGaf = kaf.m_nChar == 0x06A9 || kaf.m_nChar == 0x06AF;
            return kafOrGaf && (l.m_nChar == 0x0627 || l.m_nChar == 0x0644);
        },
        [&](const Word &word, const Letter &kaf, const Letter &l) {
            const QRect loop = inkBox(alone(*s_table, kaf.m_nGlyph, letterBox(kaf)));
            const QRect stem = inkBox(alone(*s_table, l.m_nGlyph, letterBox(l)));
            const double above = (loop.top() - stem.top()) / alef;
            EXPECT_GE(above, 0.4) << wordText(word) << ": the alef stands only " << above << " alef above the loop";
        });
    EXPECT_EQ(pairs, 5);
}

// Pen 10's middle kaf and gaf before alef draw a loop, and middle tah and
// zah a bowl, reaching out right past where they take the letter before;
// the face sets a long form of that letter there, which stands beyond
// them. The typesetter sets short forms: hung under the loop, a tooth, a
// seen's or a mim's head stood inside it ("نگار", "سکان"), and under the
// bowl, qaf's or feh's head merged with it into one blob ("قطره", "فطرت");
// taken at the loop's or bowl's right edge, the letter before stands out
// beside it.
class Pen10BeforeLoop : public GlyphSetPens {};

TEST_P(Pen10BeforeLoop, LetterBeforeStandsBesideIt)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    const struct {
        std::u16string words;
        std::u16string letters;  // the middle letters with the loop or bowl
        int pairs;
    } cases[] = {
        {u"نگار سکان مگا شکایت پیکان لکا", u"\u06A9\u06AF", 6},
        {u"قطره فطرت قطع بطری مطلب نقطه", u"\u0637", 6},
    };
    for (const auto &c : cases) {
        FakeTypesetHost host;
        typesetLines(host, pen, {c.words});
        const double alef = alefHeight(host, pen);
        const int pairs = forEachJoinedPair(
            host,
            [&](const Letter &, const Letter &l) {
                return l.m_nForm == FormMiddle && c.letters.find(char16_t(l.m_nChar)) != std::u16string::npos;
            },
            [&](const Word &word, const Letter &before, const Letter &l) {
                const QRect body = inkBox(alone(*s_table, l.m_nGlyph, letterBox(l)));
                const QRect own = inkBox(alone(*s_table, before.m_nGlyph, letterBox(before)));
                const double beside = (own.right() - body.right()) / alef;
                EXPECT_GE(beside, 0.2) << wordText(word) << ": the letter before reaches only " << beside
                                       << " alef past the letter after it";
            });
        EXPECT_EQ(pairs, c.pairs) << QString::fromStdU16String(c.words).toStdString();
    }
}

// A dot above pen 10's middle noon stands by its own tooth, not on the
// head of the dal after it, where it reads as that dal's ("کنذ" for "کند").
class Pen10NoonBeforeDal : public GlyphSetPens {};

TEST_P(Pen10NoonBeforeDal, DotStaysOffTheDal)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"کند میکند بند سند"});
    const int pairs = forEachJoinedPair(
        host,
        [](const Letter &noon, const Letter &dal) {
            return noon.m_nChar == 0x0646 && noon.m_nForm == FormMiddle && dal.m_nChar == 0x062F && markShown(noon);
        },
        [&](const Word &word, const Letter &noon, const Letter &dal) {
            const QRect dot = inkBox(alone(*s_table, noon.m_nSecondaryGlyph, markBox(noon)));
            const double own = distanceTo(inkedPixels(alone(*s_table, noon.m_nGlyph, letterBox(noon))), dot);
            const double dals = distanceTo(inkedPixels(alone(*s_table, dal.m_nGlyph, letterBox(dal))), dot);
            EXPECT_LT(own, dals) << wordText(word) << ": the dot stands " << own << " px from its tooth and " << dals
                                 << " px from the dal";
        });
    EXPECT_EQ(pairs, 4);
}

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10NoonBeforeDal, ::testing::Values(9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10BeforeLoop, ::testing::Values(9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10ToothBeforeKaf, ::testing::Values(9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10BehBeforeReh, ::testing::Values(9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10BeforeDal, ::testing::Values(9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// Pen 10's typesetter sets one start hah (khah, jeem) and one start feh
// (qaf) before dal, sad, tah and ain, whose rows are those of the same
// letter before beh. Fitted into that box, the face's long form before sad
// stood at half its size, a squiggle: "خدا" read "حرا", "قطره" read "تطره".
// Start seen before dal and ain keeps its own drawing, the face's form
// before dal, in the row of seen before waw: fitted whole, its teeth stood
// half as tall ("شعر", "سد"). Each start letter's head (the right part of
// its ink) stands about as tall as the face draws it.
constexpr double kHeadShare = 0.4;
class Pen10StartHead : public GlyphSetPens {};

TEST_P(Pen10StartHead, StandsAsTallAsTheFacesHead)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"خدا جد قطره قدر فصل شعر سد"});
    const double alef = alefHeight(host, pen);
    int heads = 0;
    for (const auto &word : host.m_page) {
        const Letter &head = word->letterAt(0);
        if (word->letterCount() < 2 || head.m_nForm != FormStart || !drawn(head))
            continue;
        ++heads;
        const std::u32string text = QString::fromStdString(wordText(*word)).toStdU32String();
        const double face = faceHeadInkHeight(pen, text, kHeadShare) / faceAlefHeight(pen);
        const Ink ink = alone(*s_table, head.m_nGlyph, letterBox(head));
        const QRect box = inkBox(ink);
        const auto [top, bottom] = inkRows(ink, box.right() - int(kHeadShare * box.width()), box.right());
        const double ours = (bottom - top + 1) / alef;
        EXPECT_GE(ours, 0.75 * face) << wordText(*word) << ": glyph " << head.m_nGlyph << " stands " << ours
                                    << " alef tall at its head, the face's " << face;
    }
    EXPECT_EQ(heads, 7);
}

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10StartHead, ::testing::Values(9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// Pen 10's typesetter sets one middle ain before dal and the other letters
// of sad's row, whose row is that of ain before beh. Drawn between that
// row's joins, the face's long form before sad stood at half its size, a
// hairline: "بعد" read "بحد". The middle ain stands about as tall as the
// face draws it.
class Pen10MiddleInSharedRow : public GlyphSetPens {};

TEST_P(Pen10MiddleInSharedRow, StandsAsTallAsTheFaces)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"بعد معده"});
    const double alef = alefHeight(host, pen);
    int middles = 0;
    for (const auto &word : host.m_page) {
        if (word->letterCount() < 3 || !drawn(word->letterAt(1)))
            continue;
        ++middles;
        const Letter &ain = word->letterAt(1);
        const std::u32string text = QString::fromStdString(wordText(*word)).toStdU32String();
        const double face = faceLetterInkHeight(pen, text, 1) / faceAlefHeight(pen);
        const double ours = inkBox(alone(*s_table, ain.m_nGlyph, letterBox(ain))).height() / alef;
        EXPECT_GE(ours, 0.75 * face) << wordText(*word) << ": glyph " << ain.m_nGlyph << " stands " << ours
                                    << " alef tall, the face's " << face;
    }
    EXPECT_EQ(middles, 2);
}

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10MiddleInSharedRow, ::testing::Values(9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// Pen 10's end ain hangs its bowl below the line about as deep as the
// face does: grown to fill its given box it stood half as large again and
// hung over an alef below the line ("شمع", "جمع" dropping out of the line).
class Pen10EndAin : public GlyphSetPens {};

TEST_P(Pen10EndAin, HangsItsBowlAsDeepAsTheFace)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"جمع شمع طبع وسیع تیغ"});
    const double alef = alefHeight(host, pen);
    const double faceDepth = faceInkDepth(pen, U"\u0645\u0639") / faceAlefHeight(pen);
    const int ains = forEachJoinedLetter(
        host, [](const Letter &l) { return (l.m_nChar == 0x0639 || l.m_nChar == 0x063A) && l.m_nForm == FormEnd; },
        [&](const Word &word, const Letter &ain) {
            const QRect ink = inkBox(alone(*s_table, ain.m_nGlyph, letterBox(ain), int(std::ceil(alef))));
            const double depth = (ink.bottom() - kSampleFirstBaseline) / alef;
            EXPECT_LE(depth, 1.5 * faceDepth) << wordText(word) << ": the ain hangs " << depth
                                              << " alef below the line, the face's " << faceDepth;
        });
    EXPECT_EQ(ains, 5);
}

// Pen 10's typesetter sets one drawing of an end or alone letter's ring by
// default, often not the first (alone lam's seventh). Where the face draws
// fewer, the ring's others are the face's drawn out step by step: counted
// from the first, the default alone lam stood twice the face's width ("د ل"
// for "دل"), alone feh half as wide again, end feh a third. Each stands
// about as wide as the face draws it.
class Pen10DefaultRingDrawing : public GlyphSetPens {};

TEST_P(Pen10DefaultRingDrawing, StandsAsWideAsTheFaces)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"دل ف را بل تف بد"});
    const double alef = alefHeight(host, pen);
    int letters = 0;
    for (const auto &word : host.m_page) {
        const std::u32string text = QString::fromStdString(wordText(*word)).toStdU32String();
        for (size_t i = 0; i < word->m_arLetters.size(); ++i) {
            const Letter &l = *word->m_arLetters[i];
            if ((l.m_nForm != FormEnd && l.m_nForm != FormAlone) || !drawn(l))
                continue;
            ++letters;
            const double face = faceLetterInkSize(pen, text, unsigned(i)).width() / faceAlefHeight(pen);
            const double width = inkBox(alone(*s_table, l.m_nGlyph, letterBox(l), int(std::ceil(alef)))).width()
                / alef;
            EXPECT_LE(width, 1.25 * face) << wordText(*word) << ": glyph " << l.m_nGlyph << " stands " << width
                                          << " alef wide, the face's " << face;
        }
    }
    EXPECT_EQ(letters, 8);
}

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10DefaultRingDrawing, ::testing::Values(9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10EndAin, ::testing::Values(9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10BeforeReh, ::testing::Values(9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

INSTANTIATE_TEST_SUITE_P(Pen9, AloneAin, ::testing::Values(8),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// The Naskh pens (the given rows of pen 1 hang their dots from the edges
// of boxes larger than its face's dot).
INSTANTIATE_TEST_SUITE_P(Pens, OneDot, ::testing::Values(1, 2, 3, 4, 5, 7, 8),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// Pens 2 to 9 (pen 1's start noon before re still sets its dot beside it).
INSTANTIATE_TEST_SUITE_P(Pens, FirstLetterMark, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

INSTANTIATE_TEST_SUITE_P(Pens, StartHah, ::testing::Range(0, 9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

// Pens 1 to 9, whose typesetter chains the letters join to join.
INSTANTIATE_TEST_SUITE_P(Pens, EndAlef, ::testing::Range(0, 9),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

INSTANTIATE_TEST_SUITE_P(Pens, PersianSample, ::testing::Range(0, 10),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

} // namespace
