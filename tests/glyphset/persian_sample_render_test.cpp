// A fixed Persian sample typeset with every pen through the real typesetters
// and metrics, drawn from the generated glyph files: every letter is inked and
// shows most of its ink beside its neighbours, joined letters touch at their
// join, and every mark sits over or under its own letter, close to its ink.
// The pictures are written to <build>/glyphset/pen01.png ...
#include "generated_glyphs.h"
#include "test_support/fake_typeset_host.h"

#include "catalogue/image_table.h"
#include "metrics/glyph_metrics_lookup.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <QFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

namespace {

using zenvok::catalogue::ImageTable;
using zenvok::metrics::GetGlyphMetrics;

// Verse of Saadi, Hafez and Ferdowsi: every letter group, one, two and three
// dots above and below, the madda and the gaf. The word lists after them put
// every dotted letter in each form Persian gives it: alone, end, middle, start.
const std::u16string kSample[] = {
    u"بنی آدم اعضای یکدیگرند که در آفرینش ز یک گوهرند",
    u"چو عضوی به درد آورد روزگار دگر عضوها را نماند قرار",
    u"تو کز محنت دیگران بی غمی نشاید که نامت نهند آدمی",
    u"صبا به لطف بگو آن غزال رعنا را پیام ژاله",
    u"که عشق آسان نمود اول ولی افتاد مشکلها",
    u"بنام خداوند جان و خرد کزین برتر اندیشه برنگذرد",
    u"ثابت ضعیف ظریف غذا فقط نقش تخت حج",
    u"آب توپ صوت میراث برج کوچ کاخ نفوذ آذر روز دژ هوش",
    u"حوض محفوظ باغ حرف فراق خاک برگ جان روی",
    u"سپید ستاره مثل نجات پیچید مژه عضو نظر مغز سفر",
    u"یکدیگر نگار بند دیده مسئله رئیس",
    u"تب چپ بحث هیچ شیخ بزم مریض حفظ تیغ عشق سنگ نی",
};
constexpr int kLines = int(std::size(kSample));

constexpr int kPageWidth = 4200;
constexpr int kLineHeight = 300;
constexpr float kRight = 4150;
constexpr float kFirstBaseline = 280;

// The share of a letter's ink that its neighbours may not cover. In the
// Nastaliq faces themselves a start tooth under the next letter's stroke
// shows a third of its ink (34% at the least on this sample); a letter drawn
// on top of its neighbour's loop shows a quarter or less and is not read.
constexpr double kLeastShownInk = 0.3;

// How far a mark may stand from the ink of its letter, in alef heights.
constexpr double kMarkReach = 0.35;

// The share of a mark's ink that letters may cover: a dot drawn into a
// letter's stroke is lost to the reader.
constexpr double kLeastShownMark = 0.5;

QRectF letterBox(const Letter &l)
{
    return QRectF(l.m_fX, l.m_fY, l.m_metrics.m_width, l.m_metrics.m_height);
}

QRectF markBox(const Letter &l)
{
    const GlyphMetrics m = GetGlyphMetrics(l.m_nSecondaryGlyph, l.m_fSecondaryScale);
    return QRectF(l.m_fSecondaryX, l.m_fSecondaryY, m.m_width, m.m_height);
}

// Glyphs whose rows are given exactly: their drawings are fitted into the
// given boxes, so their joins are only as close as the fit allows.
const std::set<GlyphId> &givenRows()
{
    static const std::set<GlyphId> glyphs = [] {
        std::set<GlyphId> set;
        QFile f(QStringLiteral(ZENVOK_SOURCE_DIR "/tools/glyphgen/fixed_rows.tsv"));
        if (f.open(QIODevice::ReadOnly))
            while (!f.atEnd()) {
                const QByteArray line = f.readLine();
                if (!line.startsWith('#'))
                    set.insert(line.split('\t').front().toInt());
            }
        return set;
    }();
    return glyphs;
}

// Whether a letter's ink reaches across its box from side to side or from
// top to bottom, as a drawing fitted to its box in proportion does.
bool fillsAcross(const QRect &ink, const QRectF &box)
{
    return ink.width() >= 0.95 * box.width() || ink.height() >= 0.95 * box.height();
}

bool drawn(const Letter &l) { return l.m_nGlyph != -1 && !l.m_bDeleted && l.m_metrics.m_width > 0; }

// One glyph drawn alone onto a transparent picture of its own neighbourhood.
struct Ink {
    QImage image;
    QPoint origin;  // page position of the picture's top-left pixel
};

Ink alone(ImageTable &table, GlyphId glyph, const QRectF &box)
{
    Ink ink;
    const QRect area = box.toAlignedRect().adjusted(-20, -20, 20, 20);
    ink.origin = area.topLeft();
    ink.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    ink.image.fill(Qt::transparent);
    QPainter painter(&ink.image);
    painter.translate(-ink.origin);
    table.draw(glyph, painter, box);
    return ink;
}

bool inked(const Ink &ink, int x, int y)
{
    const int ix = x - ink.origin.x(), iy = y - ink.origin.y();
    return ink.image.valid(ix, iy) && qAlpha(ink.image.pixel(ix, iy)) > 64;
}

bool inkNear(const Ink &ink, QPointF p, double radius)
{
    for (int y = int(p.y() - radius); y <= int(p.y() + radius); ++y)
        for (int x = int(p.x() - radius); x <= int(p.x() + radius); ++x)
            if (inked(ink, x, y) && std::hypot(x - p.x(), y - p.y()) <= radius)
                return true;
    return false;
}

QRect inkBox(const Ink &ink)
{
    QRect box;
    for (int y = 0; y < ink.image.height(); ++y)
        for (int x = 0; x < ink.image.width(); ++x)
            if (qAlpha(ink.image.pixel(x, y)) > 64)
                box |= QRect(x + ink.origin.x(), y + ink.origin.y(), 1, 1);
    return box;
}

// The page pixels a glyph inks.
std::vector<QPoint> inkedPixels(const Ink &ink)
{
    std::vector<QPoint> pixels;
    for (int y = 0; y < ink.image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(ink.image.constScanLine(y));
        for (int x = 0; x < ink.image.width(); ++x)
            if (qAlpha(line[x]) > 64)
                pixels.emplace_back(x + ink.origin.x(), y + ink.origin.y());
    }
    return pixels;
}

// The top and bottom of a glyph's ink between two page columns; the whole
// ink box when nothing is inked there.
std::pair<int, int> inkRows(const Ink &ink, int left, int right)
{
    int top = INT_MAX, bottom = INT_MIN;
    for (const QPoint &p : inkedPixels(ink))
        if (p.x() >= left && p.x() <= right) {
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    if (top > bottom) {
        const QRect box = inkBox(ink);
        return {box.top(), box.bottom()};
    }
    return {top, bottom};
}

// The sample typeset with one pen (index 0 to 9), a verse line per baseline.
void typesetSample(FakeTypesetHost &host, int pen)
{
    host.m_selectorIndex = 2; // word size 0.03: a line of verse fits the page
    for (size_t line = 0; line < std::size(kSample); ++line) {
        host.m_insertX = kRight;
        host.m_insertY = kFirstBaseline + float(line) * kLineHeight;
        if (pen == 9)
            zenvok::typeset::TypesetTextPen10(host, kSample[line]);
        else
            zenvok::typeset::TypesetText(host, kSample[line], pen);
    }
}

// The height of an alone alef at the host's word size: the measure of
// distances on the page.
double alefHeight(const FakeTypesetHost &host, int pen)
{
    return (pen == 9 ? 4100.0 : 3833.0) * host.m_scale;
}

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

class PersianSample : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        const glyphset::Generated &g = glyphset::generated();
        if (!g.ok)
            return;
        s_table = new ImageTable;
        s_table->loadSymbols(g.drawings);
        s_table->loadCatalogue(g.drawings);
    }
    // Every test reads the sample as the pen under test sets it.
    void SetUp() override
    {
        const glyphset::Generated &g = glyphset::generated();
        ASSERT_TRUE(g.ok) << g.message.toStdString();
        ASSERT_NE(s_table, nullptr);
        typesetSample(host, pen);
    }
    static void TearDownTestSuite()
    {
        delete s_table;
        s_table = nullptr;
    }
    static ImageTable *s_table;
    const int pen = GetParam();
    FakeTypesetHost host;
};

ImageTable *PersianSample::s_table = nullptr;

TEST_P(PersianSample, IsInkedJoinedAndMarkedInEveryPen)
{
    QImage page(kPageWidth, int(kFirstBaseline) + kLines * kLineHeight, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        for (const auto &word : host.m_page)
            for (const auto &l : word->m_arLetters) {
                if (!drawn(*l))
                    continue;
                s_table->draw(l->m_nGlyph, painter, letterBox(*l));
                if (l->m_nSecondaryGlyph != -1)
                    s_table->draw(l->m_nSecondaryGlyph, painter, markBox(*l));
            }
    }
    const QString png = QStringLiteral(ZENVOK_BINARY_DIR "/glyphset/pen%1.png").arg(pen + 1, 2, 10, QChar('0'));
    EXPECT_TRUE(page.save(png)) << png.toStdString();

    // Join tolerance: a few hundredths of the height of an alef at this size.
    const double radius = 0.04 * 3833 * host.m_scale + 2;
    int letters = 0, joins = 0, marks = 0, openJoins = 0;
    std::ostringstream misses;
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

            // The letter after this one in the word (to its left) hangs on its exit point.
            if (k + 1 < n && (l.m_nForm == 1 || l.m_nForm == 2)) {
                const Letter &next = word->letterAt(k + 1);
                if (drawn(next) && (next.m_nForm == 2 || next.m_nForm == 3) && !givenRows().count(next.m_nGlyph)
                    && !givenRows().count(l.m_nGlyph)) {
                    ++joins;
                    const QPointF join(next.m_fX + next.m_metrics.m_exitX, next.m_fY + next.m_metrics.m_exitY);
                    const Ink other = alone(*s_table, next.m_nGlyph, letterBox(next));
                    if (!(inkNear(own, join, radius) && inkNear(other, join, radius))) {
                        ++openJoins;
                        misses << " " << next.m_nGlyph << "/" << l.m_nGlyph;
                    }
                }
            }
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
    EXPECT_GT(joins, 40);
    EXPECT_EQ(openJoins, 0) << "pen " << pen + 1 << ": " << openJoins << " of " << joins
                            << " joins do not touch:" << misses.str();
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
// ink of its letter and not further above its top than a fraction of an alef,
// a mark below likewise under it. Measured on the sample in the faces the
// pens come from, their own marks stand within a quarter of an alef.
TEST_P(PersianSample, EveryMarkSitsCloseAboveOrBelowItsLetter)
{
    const double reach = kMarkReach * alefHeight(host, pen);

    int marks = 0;
    std::ostringstream astray;
    for (const auto &word : host.m_page)
        for (const auto &l : word->m_arLetters) {
            if (!drawn(*l) || l->m_nSecondaryGlyph == -1 || l->m_fSecondaryDeleted != 0.0f)
                continue;
            ++marks;
            const Ink own = alone(*s_table, l->m_nGlyph, letterBox(*l));
            const QRect letterInk = inkBox(own);
            const QRect markInk = inkBox(alone(*s_table, l->m_nSecondaryGlyph, markBox(*l)));
            ASSERT_FALSE(letterInk.isEmpty() || markInk.isEmpty()) << "pen " << pen + 1 << ": glyph " << l->m_nGlyph;
            // The letter's ink in the columns the mark stands over.
            const auto [top, bottom] = inkRows(own, markInk.left(), markInk.right());
            double gap = 0;
            bool wrongSide = false;
            if (markBelow(*l)) {
                gap = markInk.top() - letterInk.bottom();
                wrongSide = markInk.top() < top;
            } else {
                gap = letterInk.top() - markInk.bottom();
                wrongSide = markInk.bottom() > bottom;
            }
            // Where the mark's place is given (a row given exactly, or pen 10's
            // placement by formula) the drawing can only bring its ink out to
            // its box: the reach counts from the box.
            double allowed = reach;
            const QRectF box = letterBox(*l);
            const bool given = givenRows().count(l->m_nGlyph) > 0;
            if (pen == 9 || given)
                allowed += std::max(0.0, markBelow(*l) ? markInk.top() - box.bottom() : box.top() - markInk.bottom());
            // A given box may be taller than the face's letter: kept in
            // proportion, on its join and filling the box from side to side,
            // the letter leaves room over (or under) it, and that counts too.
            if (given && fillsAcross(letterInk, box))
                allowed += std::max(0.0, markBelow(*l) ? box.bottom() - letterInk.bottom() : letterInk.top() - box.top());
            if (wrongSide || gap > allowed)
                astray << "\n  " << wordText(*word) << ": mark " << l->m_nSecondaryGlyph << " of glyph "
                       << l->m_nGlyph << (wrongSide ? " on the wrong side of its letter" : " too far from its letter")
                       << " (" << int(gap) << " px from the ink, " << int(allowed) << " allowed)";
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

INSTANTIATE_TEST_SUITE_P(Pens, PersianSample, ::testing::Range(0, 10),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

} // namespace
