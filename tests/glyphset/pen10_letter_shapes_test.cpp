// Pen 10's letters set in words through its own typesetter and drawn from
// the generated glyph files, in the contexts where a drawing fitted into a
// shared or given row read as another letter: each joins and stands as the
// face draws it in that context.
#include "glyph_set_fixture.h"
#include "glyph_ink.h"
#include "legibility.h"
#include "sample_words.h"
#include "test_support/fake_typeset_host.h"

#include "catalogue/image_table.h"
#include "metrics/glyph_metrics_lookup.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"
#include "tools/glyphgen/pen10_letters.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace glyphset;

// Pen 10's typesetter sets one start feh (and qaf) before reh and before an
// end yeh. Drawn as the face draws it before yeh, its head alone, the reh
// hung from it ran on from the head as a waw's tail ("آفو ینش" for
// "آفرینش"); drawn as the face draws it before reh, the head stands on a
// neck that comes down to the reh, and an end yeh still joins that neck.
// Its row is the row of the form before mim: drawn as that form, filling the
// box, the head sat on the join without its neck and read as qaf and mim
// with the reh ("قمرار" for "قرار", "قمزل" for "قزل"); it keeps its own
// drawing, neck and all.
class Pen10BeforeReh : public GlyphSetPens {};

TEST_P(Pen10BeforeReh, DrawsTheNeckAndJoinsRehAndYeh)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"فر قر آفرینش فراق فی قی قزل"});
    const double alef = alefHeight(host, pen);
    // The face's feh before reh, head and neck: its width over its height.
    const QSizeF face = faceLetterInkSize(pen, U"\u0641\u0631", 0);
    const double faceShape = face.width() / face.height();
    const int pairs = forEachJoinedPair(
        host,
        [](const Letter &feh, const Letter &) {
            return (feh.m_nChar == 0x0641 || feh.m_nChar == 0x0642) && feh.m_nForm == FormStart;
        },
        [&](const Word &word, const Letter &feh, const Letter &next) {
            const Ink head = alone(*s_table, feh.m_nGlyph, letterBox(feh));
            const Ink after = alone(*s_table, next.m_nGlyph, letterBox(next));
            const QRect ink = inkBox(head);
            const double shape = double(ink.width()) / ink.height();
            EXPECT_GE(shape, 0.9 * faceShape) << wordText(word) << ": the feh is " << shape
                                              << " times as wide as high, the face's before reh " << faceShape;
            // The neck runs on down past the join into the stroke of the
            // letter after it; the form before mim ends in its bowl there.
            const QPointF join(next.m_fX + next.m_metrics.m_exitX, next.m_fY + next.m_metrics.m_exitY);
            const double below = (ink.bottom() - join.y()) / alef;
            EXPECT_GE(below, 0.12) << wordText(word) << ": the feh's ink ends " << below
                                   << " alef below its join, its neck cut off";
            // The two inks meet at the join: a pixel of one touches the other.
            const double radius = 0.12 * alef;
            bool meet = false;
            for (int y = int(join.y() - radius); y <= int(join.y() + radius) && !meet; ++y)
                for (int x = int(join.x() - radius); x <= int(join.x() + radius) && !meet; ++x)
                    meet = inked(head, x, y) && (inked(after, x, y) || inked(after, x + 1, y) || inked(after, x, y + 1));
            EXPECT_TRUE(meet) << wordText(word) << ": the letter after the feh does not reach it";
        });
    EXPECT_EQ(pairs, 7);
}

// Pen 10's typesetter sets one start or middle letter before end dal and
// before sad, ta and ain. Drawn as the face draws it
// before sad, its long flat stroke met the dal at the top of its head, and
// the dal hung below it as a reh ("عیر" for "عید", "سفیر", "کرام" for
// "کدام"); drawn as the face draws it before dal, the stroke comes down
// along the dal's head. So are middle kaf and gaf ("یکریگر" for "یکدیگر").
class Pen10BeforeDal : public GlyphSetPens {};

TEST_P(Pen10BeforeDal, TakesTheDalBelowTheTopOfItsHead)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"عید سفید رسید سد پیدا بند کدام گدا مدت صدا عدد همدم مصدر مهدی یکدیگر"});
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
    EXPECT_EQ(dals, 15);
}

// Those letters drawn before dal are drawn out to the length of their form
// before sad. Drawn out whole, what the face hangs past the join beside the
// dal's stem (ghain's head, kaf's body, mim's head, a tooth's foot) grew
// over the stem, and only the dal's foot showed: it read as reh or zain
// ("غزا" for "غذا", "عیر" for "عید"). The dal's stem and head stand clear
// of the letter before.
TEST_P(Pen10BeforeDal, LeavesTheDalsStemInSight)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"غذا میکند کدام عید خدا بند سفید مدت یکدیگر برنگذرد"});
    const int dals = forEachJoinedPair(
        host,
        [](const Letter &, const Letter &l) {
            return (l.m_nChar == 0x062F || l.m_nChar == 0x0630) && l.m_nForm == FormEnd;
        },
        [&](const Word &word, const Letter &before, const Letter &dal) {
            const double joinY = dal.m_fY + dal.m_metrics.m_exitY;
            const Ink own = alone(*s_table, dal.m_nGlyph, letterBox(dal));
            const Ink other = alone(*s_table, before.m_nGlyph, letterBox(before));
            int above = 0, seen = 0;
            for (const QPoint &p : inkedPixels(own))
                if (p.y() < joinY) {
                    ++above;
                    seen += inked(other, p.x(), p.y()) ? 0 : 1;
                }
            const double share = above > 0 ? double(seen) / above : 0.0;
            EXPECT_GE(share, 0.25) << wordText(word) << ": " << share
                                   << " of the dal's ink above its join shows beside the letter before";
        });
    EXPECT_EQ(dals, 10);
}

// Drawn out whole to that length, a head lay flat: mim read as sad ("صد"
// for "مد", "صغز" for "مغز") and ghain's head as a long bowl. The head keeps
// the face's shape, its right end as high as the face's; the stroke beside
// the join takes the length.
TEST_P(Pen10BeforeDal, KeepsTheHeadsShape)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"مدت غذا عدد مصدر"});
    const double alef = alefHeight(host, pen);
    // The head's height over its right end, this share of an alef wide.
    const double end = 0.15;
    const int heads = forEachJoinedPair(
        host,
        [](const Letter &head, const Letter &l) {
            return (head.m_nChar == 0x0645 || head.m_nChar == 0x063A || head.m_nChar == 0x0639)
                && head.m_nForm == FormStart && (l.m_nChar == 0x062F || l.m_nChar == 0x0630);
        },
        [&](const Word &word, const Letter &head, const Letter &) {
            const Ink ink = alone(*s_table, head.m_nGlyph, letterBox(head));
            const QRect box = inkBox(ink);
            const auto [top, bottom] = inkRows(ink, int(box.right() - end * alef), box.right());
            const double ours = (bottom - top) / alef;
            const std::u32string pair{char32_t(head.m_nChar), U'\u062F'};
            const double faceAlef = faceAlefHeight(pen);
            const double share = end * faceAlef / faceLetterInkSize(pen, pair, 0).width();
            const double face = faceHeadInkHeight(pen, pair, share) / faceAlef;
            EXPECT_GE(ours, 0.8 * face) << wordText(word) << ": the head's right end stands " << ours
                                        << " alef high, the face's " << face;
        });
    EXPECT_EQ(heads, 3);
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

// Calls `check(word, body, stem, letter)` for each kaf or gaf joined to an
// alef or lam (`letter`) after it in `host`'s page, with the ink boxes of the
// kaf's body and of the alef's or lam's stem; returns how many were checked.
template <typename Check>
int forEachStemBesideKaf(const FakeTypesetHost &host, zenvok::catalogue::ImageTable &table, Check check)
{
    return forEachJoinedPair(
        host,
        [](const Letter &kaf, const Letter &l) {
            const bool kafOrGaf = kaf.m_nChar == 0x06A9 || kaf.m_nChar == 0x06AF;
            return kafOrGaf && (l.m_nChar == 0x0627 || l.m_nChar == 0x0644);
        },
        [&](const Word &word, const Letter &kaf, const Letter &l) {
            check(word, inkBox(alone(table, kaf.m_nGlyph, letterBox(kaf))),
                  inkBox(alone(table, l.m_nGlyph, letterBox(l))), l);
        });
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
    const int pairs =
        forEachStemBesideKaf(host, *s_table, [&](const Word &word, QRect loop, QRect stem, const Letter &) {
            const double above = (loop.top() - stem.top()) / alef;
            EXPECT_GE(above, 0.4) << wordText(word) << ": the alef stands only " << above << " alef above the loop";
        });
    EXPECT_EQ(pairs, 5);
}

// Pen 10's start kaf and gaf before alef (and lam) draw a body beside which
// the face stands the alef up from the body's foot to its full height. Hung
// from the body's foot, the alef sank below the line and closed the body
// into a loop, read as mim ("کار", "کلاه"); hung where the face hangs it, the
// body dipped below the line into the tail of a reh ending the word before
// ("کار گاه"): the alef (or lam) rises well above the body, the alef's foot
// level with the body's.
class Pen10StartKafBeforeAlef : public GlyphSetPens {};

TEST_P(Pen10StartKafBeforeAlef, AlefRisesFromTheBodysFoot)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"کار کلاه گاه کاغذ کلید گلاب"});
    const double alef = alefHeight(host, pen);
    const int pairs =
        forEachStemBesideKaf(host, *s_table, [&](const Word &word, QRect body, QRect stem, const Letter &l) {
            const double above = (body.top() - stem.top()) / alef;
            const double footBelow = (stem.bottom() - body.bottom()) / alef;
            EXPECT_GE(above, 0.4) << wordText(word) << ": the alef stands only " << above << " alef above the body";
            if (l.m_nChar == 0x0627) { // lam runs on below to the letter after it
                EXPECT_LE(std::abs(footBelow), 0.05)
                    << wordText(word) << ": the alef's foot stands " << footBelow << " alef below the body's";
            }
        });
    EXPECT_EQ(pairs, 6);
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

// The dot (or dots) under pen 10's middle jeem and che before an end alef
// stand under the jeem's head, clear of the alef's foot: set against the
// foot they read as part of it ("نحات" for "نجات", "ححاب" for "حجاب").
class Pen10JeemBeforeAlef : public GlyphSetPens {};

TEST_P(Pen10JeemBeforeAlef, DotStandsClearOfTheAlef)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"نجات حجاب پنجاه هیچاه"});
    const double alef = alefHeight(host, pen);
    const int pairs = forEachJoinedPair(
        host,
        [](const Letter &jeem, const Letter &next) {
            return (jeem.m_nChar == 0x062C || jeem.m_nChar == 0x0686) && jeem.m_nForm == FormMiddle
                && next.m_nChar == 0x0627 && markShown(jeem);
        },
        [&](const Word &word, const Letter &jeem, const Letter &next) {
            const QRect dot = inkBox(alone(*s_table, jeem.m_nSecondaryGlyph, markBox(jeem)));
            const double own = distanceTo(inkedPixels(alone(*s_table, jeem.m_nGlyph, letterBox(jeem))), dot) / alef;
            const double alefs = distanceTo(inkedPixels(alone(*s_table, next.m_nGlyph, letterBox(next))), dot) / alef;
            EXPECT_GT(alefs, 0.02) << wordText(word) << ": the dot stands " << alefs << " alef from the alef";
            EXPECT_LT(own, alefs) << wordText(word) << ": the dot stands " << own << " alef from its jeem and "
                                  << alefs << " alef from the alef";
        });
    EXPECT_EQ(pairs, 4);
}

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10JeemBeforeAlef, ::testing::Values(9), penName);

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10NoonBeforeDal, ::testing::Values(9), penName);

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10BeforeLoop, ::testing::Values(9), penName);

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10ToothBeforeKaf, ::testing::Values(9), penName);
INSTANTIATE_TEST_SUITE_P(Pen10, Pen10StartKafBeforeAlef, ::testing::Values(9), penName);

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10BehBeforeReh, ::testing::Values(9), penName);

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10BeforeDal, ::testing::Values(9), penName);

// The typesetter hangs the dots of a middle beh, noon, yeh or teh from the
// middle of its box. Drawn before dal to the length of the form before sad,
// the tooth stands far from the left join, and a box from that join to the
// tooth hung noon's dot over the stroke beside the dal's head, where it read
// as thal's ("بنذ" for "بند"); the box grows over the letter before to
// hang the dots over the tooth.
TEST_P(Pen10BeforeDal, HangsTheToothsDotsOverTheTooth)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"بند سند تند عید سفید"});
    const double alef = alefHeight(host, pen);
    const int teeth = forEachJoinedPair(
        host,
        [](const Letter &tooth, const Letter &dal) {
            return tooth.m_nForm == FormMiddle && markShown(tooth) && dal.m_nChar == 0x062F;
        },
        [&](const Word &word, const Letter &tooth, const Letter &dal) {
            const QRect dot = inkBox(alone(*s_table, tooth.m_nSecondaryGlyph, markBox(tooth)));
            const QRect head = inkBox(alone(*s_table, dal.m_nGlyph, letterBox(dal)));
            const double clear = (dot.center().x() - head.right()) / alef;
            EXPECT_GE(clear, 0.15) << wordText(word) << ": the dots' middle stands " << clear
                                   << " alef right of the dal";
        });
    EXPECT_EQ(teeth, 5);
}

// Pen 10's typesetter hangs an alone khah's dot four dot widths left of the
// middle of its box. A box holding the face's bearing on the left put the
// dot up beside the head's left tip, off the letter, where it read as a
// stray dot (کاخ, شاخ); the box gives that room to the exit instead, and the
// dot stands over the head.
class Pen10AloneKhah : public GlyphSetPens {};

TEST_P(Pen10AloneKhah, StandsTheDotOverTheHead)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"کاخ شاخ سرخ"});
    const double alef = alefHeight(host, pen);
    const int khahs = forEachDrawnLetter(
        host, [](const Letter &l) { return l.m_nChar == 0x062E && l.m_nForm == FormAlone && markShown(l); },
        [&](const Word &word, const Letter &khah) {
            const QRect ink = inkBox(alone(*s_table, khah.m_nGlyph, letterBox(khah)));
            const QRect dot = inkBox(alone(*s_table, khah.m_nSecondaryGlyph, markBox(khah)));
            const double in = (dot.center().x() - ink.left()) / alef;
            EXPECT_GE(in, 0.1) << wordText(word) << ": the dot's middle stands " << in
                               << " alef in from the khah's left end";
        });
    EXPECT_EQ(khahs, 3);
}

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10AloneKhah, ::testing::Values(9), penName);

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

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10StartHead, ::testing::Values(9), penName);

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

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10MiddleInSharedRow, ::testing::Values(9), penName);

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
// for "دل"), alone feh half as wide again, end feh a third, end kaf two
// fifths ("ترافیک", "کوچک"). Each stands about as wide as the face draws it.
class Pen10DefaultRingDrawing : public GlyphSetPens {};

TEST_P(Pen10DefaultRingDrawing, StandsAsWideAsTheFaces)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"دل ف را بل تف بد نیک کوچک"});
    const double alef = alefHeight(host, pen);
    int letters = 0;
    for (const auto &word : host.m_page) {
        const std::u32string text = QString::fromStdString(wordText(*word)).toStdU32String();
        for (size_t i = 0; i < word->m_arLetters.size(); ++i) {
            const Letter &l = *word->m_arLetters[i];
            if ((l.m_nForm != FormEnd && l.m_nForm != FormAlone) || !drawn(l))
                continue;
            ++letters;
            double face = faceLetterInkSize(pen, text, unsigned(i)).width() / faceAlefHeight(pen);
            if (l.m_nChar == 0x06A9 || l.m_nChar == 0x06AF) {
                // Kaf's stroke is a mark of its own: the body against the face's.
                const zenvok::glyphgen::Outline whole = faceLetterOutline(pen, text, i);
                const zenvok::glyphgen::Box box = zenvok::glyphgen::boxOf(whole);
                const double cut = box.bottom + zenvok::glyphgen::kPen10KafCut * box.height();
                face = zenvok::glyphgen::boxOf(zenvok::glyphgen::clipHorizontal(whole, cut, false)).width()
                    / faceAlefHeight(pen);
            }
            const double width = inkBox(alone(*s_table, l.m_nGlyph, letterBox(l), int(std::ceil(alef)))).width()
                / alef;
            EXPECT_LE(width, 1.25 * face) << wordText(*word) << ": glyph " << l.m_nGlyph << " stands " << width
                                          << " alef wide, the face's " << face;
        }
    }
    EXPECT_EQ(letters, 11);
}

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10DefaultRingDrawing, ::testing::Values(9), penName);

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10EndAin, ::testing::Values(9), penName);

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10BeforeReh, ::testing::Values(9), penName);

// Pen 10's typesetter sets the middle ain and ghain after a start form drawn
// for sad, whose stroke ends higher and further left than the form the face
// sets before ain. Hung where the face hangs it, the head stood on that
// stroke's end and merged with it into one blob ("مغز", "مغرب"); taken at
// its head's right edge, the head stands beside the stroke and is seen.
class Pen10MiddleAin : public GlyphSetPens {};

TEST_P(Pen10MiddleAin, HeadStandsClearOfTheLetterBefore)
{
    ASSERT_NO_FATAL_FAILURE(requireGlyphSet());
    FakeTypesetHost host;
    typesetLines(host, pen, {u"مغز مغرب شعر نعمت بعد بغداد"});
    const int pairs = forEachJoinedPair(
        host,
        [](const Letter &, const Letter &l) {
            return l.m_nForm == FormMiddle && (l.m_nChar == 0x0639 || l.m_nChar == 0x063A);
        },
        [&](const Word &word, const Letter &before, const Letter &l) {
            const Ink own = alone(*s_table, l.m_nGlyph, letterBox(l));
            const Ink other = alone(*s_table, before.m_nGlyph, letterBox(before));
            const QRect box = inkBox(own);
            // The head: the right half of the letter's ink.
            int head = 0, clear = 0;
            for (const QPoint p : inkedPixels(own)) {
                if (p.x() < box.center().x())
                    continue;
                ++head;
                clear += inked(other, p.x(), p.y()) ? 0 : 1;
            }
            const double share = double(clear) / std::max(head, 1);
            EXPECT_GE(share, 0.85) << wordText(word) << ": only " << share
                                   << " of the head's ink stands clear of the letter before";
        });
    EXPECT_EQ(pairs, 6);
}

INSTANTIATE_TEST_SUITE_P(Pen10, Pen10MiddleAin, ::testing::Values(9), penName);

} // namespace
