// A fixed Persian sample typeset with every pen through the real typesetters
// and metrics, drawn from the generated glyph files: every letter is inked,
// joined letters touch at their join, and every mark sits over or under its
// own letter. The pictures are written to <build>/glyphset/pen01.png ...
#include "generated_glyphs.h"
#include "typeset/fake_typeset_host.h"

#include "catalogue/image_table.h"
#include "metrics/glyph_metrics_lookup.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <QFile>

#include <cmath>
#include <set>
#include <sstream>

namespace {

using zenvok::catalogue::ImageTable;
using zenvok::metrics::GetGlyphMetrics;

// Verse of Saadi and Hafez: every letter group, one, two and three dots above
// and below, the madda and the gaf.
const std::u16string kSample[] = {
    u"بنی آدم اعضای یکدیگرند که در آفرینش ز یک گوهرند",
    u"چو عضوی به درد آورد روزگار دگر عضوها را نماند قرار",
    u"تو کز محنت دیگران بی غمی نشاید که نامت نهند آدمی",
    u"صبا به لطف بگو آن غزال رعنا را پیام ژاله",
    u"که عشق آسان نمود اول ولی افتاد مشکلها",
};

constexpr int kPageWidth = 4200;
constexpr int kLineHeight = 300;
constexpr float kRight = 4150;
constexpr float kFirstBaseline = 280;

struct Placed {
    const Letters *letter;
    QRectF box;
};

QRectF letterBox(const Letters &l)
{
    return QRectF(l.m_fX, l.m_fY, l.m_metrics.m_width, l.m_metrics.m_height);
}

QRectF markBox(const Letters &l)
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

bool drawn(const Letters &l) { return l.m_nGlyph != -1 && !l.m_bDeleted && l.m_metrics.m_width > 0; }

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
    static void TearDownTestSuite()
    {
        delete s_table;
        s_table = nullptr;
    }
    static ImageTable *s_table;
};

ImageTable *PersianSample::s_table = nullptr;

TEST_P(PersianSample, IsInkedJoinedAndMarkedInEveryPen)
{
    const glyphset::Generated &g = glyphset::generated();
    ASSERT_TRUE(g.ok) << g.message.toStdString();
    ASSERT_NE(s_table, nullptr);
    const int pen = GetParam();

    FakeTypesetHost host;
    host.m_selectorIndex = 2; // word size 0.03: a line of verse fits the page
    for (size_t line = 0; line < std::size(kSample); ++line) {
        host.m_insertX = kRight;
        host.m_insertY = kFirstBaseline + float(line) * kLineHeight;
        if (pen == 9)
            zenvok::typeset::TypesetTextPen10(host, kSample[line]);
        else
            zenvok::typeset::TypesetText(host, kSample[line], pen);
    }

    QImage page(kPageWidth, int(kFirstBaseline) + 5 * kLineHeight, QImage::Format_ARGB32_Premultiplied);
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
            const Letters &l = word->letterAt(k);
            if (!drawn(l))
                continue;
            ++letters;
            const Ink own = alone(*s_table, l.m_nGlyph, letterBox(l));
            const QRect ink = inkBox(own);
            EXPECT_FALSE(ink.isEmpty()) << "pen " << pen + 1 << ": glyph " << l.m_nGlyph << " draws no ink";

            // The letter after this one in the word (to its left) hangs on its exit point.
            if (k + 1 < n && (l.m_nForm == 1 || l.m_nForm == 2)) {
                const Letters &next = word->letterAt(k + 1);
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

INSTANTIATE_TEST_SUITE_P(Pens, PersianSample, ::testing::Range(0, 10),
                         [](const ::testing::TestParamInfo<int> &info) { return "Pen" + std::to_string(info.param + 1); });

} // namespace
