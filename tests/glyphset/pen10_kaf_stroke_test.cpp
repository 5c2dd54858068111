// Pen 10 draws the top stroke of kaf and gaf as a mark of its own, which the
// typesetter hangs from the letter's box: set in a word, the stroke rises
// from the letter's body where the face draws it, so that body and stroke
// read as one letter, in every form the glyph choice sets.
#include "glyph_ink.h"
#include "glyph_set_fixture.h"
#include "legibility.h"
#include "test_support/fake_typeset_host.h"

#include "tools/glyphgen/font_face.h"
#include "tools/glyphgen/pen10_letters.h"
#include "tools/glyphgen/pen_faces.h"
#include "typeset/typeset_pen10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using namespace glyphset;
namespace gg = zenvok::glyphgen;

// The stroke's root stands at most this many alef heights from where the
// face has it, measured from the body's ink.
constexpr double kMostOff = 0.2;

// Page pixels are coarse at the sample's word size: the letters are drawn
// this much larger to measure them.
constexpr double kZoom = 4;

constexpr int kPen10 = 9;

// Where a stroke rises (its lowest ink), from the top of its body's ink
// (where the face's stroke goes on), in alef heights (x right, y up).
struct Root {
    double x = 0, y = 0;
};

// The middle of an outline's ink along a row.
double middleAt(const gg::Outline &outline, double y)
{
    double left = 1e18, right = -1e18;
    for (const gg::Contour &c : outline)
        for (size_t i = 0; i < c.size(); ++i) {
            const gg::Point &a = c[i], &b = c[(i + 1) % c.size()];
            if ((a.y - y) * (b.y - y) > 0 || a.y == b.y)
                continue;
            const double x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    return (left + right) / 2;
}

// The face's: the letter's ink (its marks left out) cut where the generator
// cuts it, a row of ink on either side of the cut.
Root faceRoot(const std::u32string &word, unsigned letter)
{
    static const gg::FontFace face(gg::penFace(kPen10).file);
    gg::Outline ink;
    for (const gg::ShapedGlyph &g : face.shape(word)) {
        if (g.mark || g.cluster != letter)
            continue;
        gg::Outline o = face.outline(g.gid);
        gg::translate(o, g.x, g.y);
        gg::append(ink, o);
    }
    const gg::Box whole = gg::boxOf(ink);
    const double cut = whole.bottom + gg::kPen10KafCut * whole.height();
    const double row = 0.01 * whole.height();
    const double body = middleAt(gg::clipHorizontal(ink, cut, false), cut - row);
    const double stroke = middleAt(gg::clipHorizontal(ink, cut, true), cut + row);
    const double alef = faceAlefHeight(kPen10);
    return Root{(stroke - body) / alef, 2 * row / alef};
}

// The middle of a glyph's ink in its top or bottom rows (a hundredth of an
// alef), and the row.
std::pair<double, int> inkEnd(const Ink &ink, bool top, double alef)
{
    const std::vector<QPoint> pixels = inkedPixels(ink);
    int end = top ? INT_MAX : INT_MIN;
    for (const QPoint &p : pixels)
        end = top ? std::min(end, p.y()) : std::max(end, p.y());
    const int rows = std::max(1, int(0.01 * alef));
    double sum = 0;
    int n = 0;
    for (const QPoint &p : pixels)
        if (std::abs(p.y() - end) < rows) {
            sum += p.x();
            ++n;
        }
    return {sum / std::max(n, 1), end};
}

// The program's: the stroke mark's lowest ink from the body's highest.
Root programRoot(const Ink &body, const Ink &stroke, double alef)
{
    const auto [bodyX, bodyY] = inkEnd(body, true, alef);
    const auto [strokeX, strokeY] = inkEnd(stroke, false, alef);
    return Root{(strokeX - bodyX) / alef, (bodyY - strokeY) / alef};
}

QRectF zoomed(const QRectF &r) { return QRectF(r.topLeft() * kZoom, r.size() * kZoom); }

class Pen10KafStroke : public GlyphSetPens {};

TEST_P(Pen10KafStroke, StrokeRisesFromTheBodyWhereTheFaceDrawsIt)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    // Start kaf and gaf (before alef and lam too), middle ones, end ones
    // and alone ones (after a letter that does not join on).
    const std::u16string words[] = {u"کتاب", u"کار", u"کلاه", u"گل", u"کم", u"بکر", u"نگار", u"شکایت",
                                    u"نمک", u"سنگ", u"خاک", u"برگ"};
    for (const std::u16string &word : words) {
        FakeTypesetHost host;
        typesetLines(host, pen, {word});
        const double alef = alefHeight(host, pen) * kZoom;
        bool seen = false;
        for (const auto &piece : host.m_page)
            for (int k = 0; k < piece->letterCount(); ++k) {
                const Letter &l = piece->letterAt(k);
                if (l.m_nChar != 0x06A9 && l.m_nChar != 0x06AF)
                    continue;
                // Each word has one kaf or gaf.
                const auto at = unsigned(word.find(char16_t(l.m_nChar)));
                const std::string what = QString::fromStdU16String(word).toStdString() + " glyph " + std::to_string(l.m_nGlyph);
                ASSERT_TRUE(drawn(l) && markShown(l)) << what;
                seen = true;
                const Ink body = alone(*s_table, l.m_nGlyph, zoomed(letterBox(l)), int(2 * alef));
                const Ink stroke = alone(*s_table, l.m_nSecondaryGlyph, zoomed(markBox(l)), int(alef));
                const Root got = programRoot(body, stroke, alef);
                const Root want = faceRoot(std::u32string(word.begin(), word.end()), at);
                EXPECT_LE(std::hypot(got.x - want.x, got.y - want.y), kMostOff)
                    << what << ": the stroke rises at (" << got.x << ", " << got.y
                    << ") alef from the top of the body, the face's at (" << want.x << ", " << want.y << ")";
            }
        EXPECT_TRUE(seen) << QString::fromStdU16String(word).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10KafStroke, ::testing::Values(kPen10));

} // namespace
