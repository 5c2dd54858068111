// Every pen sets the Persian sample, and ordinary prose, legibly: marks by
// their letters, joins closed on screen and in the export picture, drawings
// filling their boxes, words as far apart as the pen's own face sets them,
// lengthened drawings visibly longer. One table over the ten pens, the same measures for each.
// Each pen's lines and the font size that matches its alef are written to
// <build>/glyphset/side-by-side/ for scripts/side-by-side.sh (the sample
// only).
#include "glyph_set_fixture.h"
#include "legibility.h"

#include "tools/glyphgen/font_face.h"
#include "tools/glyphgen/pen_faces.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <iostream>

namespace {


// The faults each pen may still show: a ceiling that is only ever lowered,
// until every pen stands at zero.
struct Ceiling {
    int floatingMarks, brokenJoins, underFilled, narrowGaps, shortLengthened, outsideMarks;
};
constexpr Ceiling kCeilings[10] = {
    {13, 0, 0, 0, 0, 0},    // pen 1
    {0, 0, 0, 4, 0, 0},     // pen 2
    {0, 0, 0, 5, 0, 0},     // pen 3
    {0, 0, 0, 0, 0, 0},     // pen 4
    {0, 0, 0, 16, 0, 0},    // pen 5
    {0, 0, 0, 0, 0, 0},     // pen 6
    {0, 0, 0, 0, 0, 0},     // pen 7
    {0, 0, 0, 0, 0, 0},     // pen 8
    {0, 0, 0, 0, 0, 0},     // pen 9
    {0, 0, 0, 9, 0, 0},     // pen 10
};

// The most the gaps between the pieces of a word (split by alef, dal, reh
// or waw) stand wider than the face's own, at the median, in alefs: the
// typesetter leaves a blank between them where the face leaves none, and no
// more may come to it, so that a word's pieces still read as one word.
// Raised only where first and middle letters drawn at the face's dotted
// length kept their dots apart (pens 6 and 9, "پیدا"); otherwise only ever
// lowered.
constexpr double kMostPieceGapExcess[10] = {0.05, 0.13, 0.16, 0.11, 0.13, 0.11, 0.06, 0.13, 0.14, 0.13};

// The same on ordinary prose (persian_prose.txt: everyday sentences, news,
// well-known couplets), so that a rule that helps the sample and hurts other
// text shows.
constexpr Ceiling kProseCeilings[10] = {
    {29, 0, 0, 0, 0, 0},    // pen 1
    {0, 0, 0, 3, 0, 0},     // pen 2
    {0, 0, 0, 7, 0, 0},     // pen 3
    {0, 0, 0, 0, 0, 0},     // pen 4
    {0, 0, 0, 18, 0, 0},    // pen 5
    {0, 0, 0, 0, 0, 0},     // pen 6
    {0, 0, 0, 0, 0, 0},     // pen 7
    {0, 0, 0, 0, 0, 0},     // pen 8
    {0, 0, 0, 0, 0, 0},     // pen 9
    {0, 0, 0, 11, 0, 0},    // pen 10
};
constexpr double kProseMostPieceGapExcess[10] = {0.05, 0.14, 0.16, 0.13, 0.14, 0.12, 0.09, 0.13, 0.14, 0.13};

class Legibility : public glyphset::GlyphSetPens {};

// The page and the hb-view size of the same face, for the side-by-side pictures.
void writeSideBySideInputs(const QImage &page, int pen, double alef)
{
    const QString dir = QStringLiteral(ZENVOK_BINARY_DIR "/glyphset/side-by-side");
    QDir().mkpath(dir);
    const QString stem = dir + QStringLiteral("/pen%1").arg(pen + 1, 2, 10, QChar('0'));
    // One picture per line: the viewers' picture size limits stay far away.
    const int lines = int(glyphset::persianSample().size());
    for (int line = 0; line < lines; ++line) {
        const int top = int(glyphset::kSampleFirstBaseline + float(line) * glyphset::kSampleLineHeight) - 300;
        const QString file = stem + QStringLiteral("-program-%1.png").arg(line + 1, 3, 10, QChar('0'));
        EXPECT_TRUE(page.copy(0, top, page.width(), int(glyphset::kSampleLineHeight)).save(file)) << file.toStdString();
    }
    const zenvok::glyphgen::FontFace face(zenvok::glyphgen::penFace(pen).file);
    QFile info(stem + ".env");
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    const double size = alef * face.unitsPerEm() / glyphset::faceAlefHeight(pen);
    info.write(QStringLiteral("font=%1\nsize=%2\nlines=%3\n")
                   .arg(QString::fromUtf8(zenvok::glyphgen::penFace(pen).file))
                   .arg(size, 0, 'f', 1)
                   .arg(lines)
                   .toUtf8());
}

// Sets the text with the pen, prints the figures and holds them to the
// ceilings; with `pictures`, also writes the side-by-side inputs.
void expectLegible(const std::vector<std::u16string> &lines, int pen, const Ceiling &c, double mostPieceExcess,
                   zenvok::catalogue::ImageTable &table, bool pictures)
{
    FakeTypesetHost host;
    const std::vector<size_t> starts = glyphset::typesetLines(host, pen, lines);
    if (pictures) {
        const int height = int(glyphset::kSampleFirstBaseline + float(lines.size()) * glyphset::kSampleLineHeight);
        writeSideBySideInputs(glyphset::drawPage(host.m_page, table, height, 1.0), pen, glyphset::alefHeight(host, pen));
    }

    const glyphset::Legibility r = glyphset::measureLegibility(host, pen, lines, starts, table);
    char summary[400];
    std::snprintf(summary, sizeof summary,
                  "pen %d: floating marks %d/%d, marks beside their word %d, broken joins %d/%d, under-filled drawings %d/%d, "
                  "gap ratio median %.2f least %.2f (%d/%d below %.1f), piece gaps wider than the face's by "
                  "median %.3f most %.2f alef (%d), short lengthened drawings %d/%d",
                  pen + 1, r.floatingMarks, r.marks, r.outsideMarks, r.brokenJoins, r.joins, r.underFilled, r.drawings,
                  r.medianGapRatio, r.leastGapRatio, r.narrowGaps, r.gaps, glyphset::kLeastGapRatio,
                  r.medianPieceExcess, r.mostPieceExcess, r.pieceGaps,
                  r.shortLengthened, r.lengthened);
    std::cout << summary << std::endl;
    ::testing::Test::RecordProperty("legibility", summary);
    const bool within = r.floatingMarks <= c.floatingMarks && r.outsideMarks <= c.outsideMarks && r.brokenJoins <= c.brokenJoins
        && r.underFilled <= c.underFilled && r.narrowGaps <= c.narrowGaps && r.shortLengthened <= c.shortLengthened;
    if (!within || qEnvironmentVariableIsSet("ZENVOK_LEGIBILITY_DETAILS"))
        std::cout << r.misses;

    EXPECT_GT(r.marks, 150);
    EXPECT_GT(r.joins, 600);
    EXPECT_GT(r.gaps, 300);
    EXPECT_GT(r.pieceGaps, 300);
    EXPECT_LE(r.floatingMarks, c.floatingMarks);
    EXPECT_LE(r.outsideMarks, c.outsideMarks);
    EXPECT_LE(r.brokenJoins, c.brokenJoins);
    EXPECT_LE(r.underFilled, c.underFilled);
    EXPECT_LE(r.narrowGaps, c.narrowGaps);
    EXPECT_LE(r.medianPieceExcess, mostPieceExcess);
    EXPECT_LE(r.shortLengthened, c.shortLengthened);
}

TEST_P(Legibility, EveryPenSetsTheSampleLegibly)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    const auto &lines = glyphset::persianSample();
    ASSERT_GT(lines.size(), 40u);
    const int pen = GetParam();
    expectLegible(lines, pen, kCeilings[pen], kMostPieceGapExcess[pen], *s_table, true);
}

TEST_P(Legibility, EveryPenSetsOrdinaryProseLegibly)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    const auto &lines = glyphset::persianProse();
    ASSERT_GT(lines.size(), 100u);
    const int pen = GetParam();
    expectLegible(lines, pen, kProseCeilings[pen], kProseMostPieceGapExcess[pen], *s_table, false);
}

// A dot over a word's first tooth belongs to the tooth however the pixels
// fall at its edge; a dot level with the word's letters out in the blank
// beside it is measured from them. The word: a tall stroke far to the left
// (kaf's), and a body ending on the right in the tooth, up to column 50.
TEST(LegibilityMeasure, AMarkStandsBesideItsWordOnlyOutInTheBlank)
{
    glyphset::WordInk word;
    for (int y = 20; y < 100; ++y)
        word.rows[y] = {0, 10};
    for (int y = 100; y <= 140; ++y)
        word.rows[y] = {0, 50};
    struct Case {
        const char *what;
        QRect mark;
        std::optional<double> beside;
    };
    const Case cases[] = {
        {"over the tooth, its centre a pixel past the tooth's edge", QRect(QPoint(35, 60), QPoint(70, 89)), {}},
        {"over the tooth, its centre on the tooth's edge", QRect(QPoint(33, 60), QPoint(68, 89)), {}},
        {"level with the tooth out in the blank after it", QRect(QPoint(60, 110), QPoint(80, 130)), 19.5},
        {"half level with the tooth, against its edge", QRect(QPoint(52, 85), QPoint(87, 110)), 19.0},
        {"level with the body out in the blank before it", QRect(QPoint(-30, 110), QPoint(-10, 130)), 19.5},
        {"above the whole word", QRect(QPoint(60, 0), QPoint(80, 15)), {}},
    };
    for (const Case &c : cases) {
        const std::optional<double> beside = glyphset::besideItsWord(word, c.mark);
        ASSERT_EQ(beside.has_value(), c.beside.has_value()) << c.what;
        if (beside) {
            EXPECT_DOUBLE_EQ(*beside, *c.beside) << c.what;
        }
    }
}

// The gap between two words is the white a reader sees: a word ending in a
// stroke that leans over the next word's low head (the face's lam-alef
// before hah) is as near to it as its lean brings it, not as far as the
// rows they share; a tail passing under the next word is as near as it
// passes; two words side by side stand their columns apart. Rows run down,
// columns right; the first word stands on the right.
TEST(LegibilityMeasure, AWordGapIsTheLeastWhiteBetweenTheTwoWordsInk)
{
    auto block = [](glyphset::WordInk &word, int top, int bottom, int left, int right) {
        for (int y = top; y <= bottom; ++y)
            word.rows[y] = {left, right};
    };
    glyphset::WordInk upright, leaning, tailed, lowHead, level, high;
    block(upright, 0, 100, 100, 150);
    block(leaning, 0, 49, 70, 150);  // the top leans left, out over the next word
    block(leaning, 50, 100, 100, 150);
    block(tailed, 0, 50, 100, 150);
    block(tailed, 60, 70, 40, 150);  // a tail reaching left under the next word
    block(lowHead, 60, 100, 0, 50);
    block(level, 0, 50, 0, 60);
    block(high, -30, -20, 0, 10);  // wholly above the first word
    struct Case {
        const char *what;
        const glyphset::WordInk &right, &left;
        double gap;
    };
    const Case cases[] = {
        {"side by side, sharing rows", upright, level, 39},
        {"a lean over the next word's low head", leaning, lowHead, std::hypot(19.0, 10.0)},
        {"the same word upright", upright, lowHead, 49},
        {"a tail passing under the next word", tailed, level, 9},
        {"sharing no row: from corner to corner", upright, high, std::hypot(89.0, 19.0)},
    };
    for (const Case &c : cases) {
        const std::optional<double> gap = glyphset::gapBetween(c.right, c.left);
        ASSERT_TRUE(gap.has_value()) << c.what;
        EXPECT_NEAR(*gap, c.gap, 1e-9) << c.what;
    }
    EXPECT_EQ(glyphset::gapBetween(upright, glyphset::WordInk()), std::nullopt);

    // A word set half as far from the next as the face sets it still counts
    // as narrow. An upright word as near to a low head as the face's leaning
    // one comes does not, though the face's stands twice as far off in the
    // rows they share.
    glyphset::WordInk runInto, nearUpright;
    block(runInto, 0, 100, 80, 130);
    block(nearUpright, 0, 100, 76, 130);
    EXPECT_LT(*glyphset::gapBetween(runInto, level) / *glyphset::gapBetween(upright, level), glyphset::kLeastGapRatio);
    EXPECT_GE(*glyphset::gapBetween(nearUpright, lowHead) / *glyphset::gapBetween(leaning, lowHead),
              glyphset::kLeastGapRatio);
}

INSTANTIATE_TEST_SUITE_P(Pens, Legibility, ::testing::Range(0, 10), glyphset::penName);

} // namespace
