// The pieces of the glyph generator: reading drawing names, cutting outlines,
// finding a letter's dots and joins in a real font, and framing a word's last letter.
#include "tools/glyphgen/drawing_path.h"
#include "tools/glyphgen/given_letters.h"
#include "tools/glyphgen/letter_frame.h"
#include "tools/glyphgen/letter_shapes.h"
#include "tools/glyphgen/level_tooth.h"
#include "tools/glyphgen/outline.h"
#include "tools/glyphgen/pen_faces.h"
#include "tools/glyphgen/recipe.h"
#include "tools/glyphgen/rows_file.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zenvok::glyphgen;

struct NameCase {
    int pen;
    const char *file;
    Kind kind;
    const char *group;
    int form;
    int variant;
    const char *neighbour;
    int kashida;
};

TEST(GlyphgenRecipes, ReadEveryKindOfDrawingName)
{
    const NameCase cases[] = {
        {0, "f1_a_alef.emf", Kind::Letter, "alef", kAlone, 0, "", 0},
        {0, "f1_s_be13.emf", Kind::Letter, "be", kStart, 13, "", 0},
        {6, "f7_m_lam-ya-long.emf", Kind::Letter, "lam", kMiddle, 0, "ya", 2},
        {6, "f7_s_gaf-alef1.emf", Kind::Letter, "gaf", kStart, 1, "alef", 0},
        {6, "f7_e_alef-ksh.emf", Kind::Letter, "alef", kEnd, 0, "", 1},
        {6, "f7_e_alef-h.emf", Kind::Letter, "alef", kEnd, 0, "h", 0},
        {9, "aain_01.emf", Kind::Letter, "ain", kAlone, 0, "", 0},
        {9, "sbe_alef_04.emf", Kind::Letter, "be", kStart, 3, "alef", 0},
        {9, "main_alef_1.emf", Kind::Letter, "ain", kMiddle, 0, "alef", 0},
        {9, "mainksh_alef.emf", Kind::Letter, "ain", kMiddle, 0, "alef", 2},
        {9, "mh1_ksh_2.emf", Kind::Letter, "h1", kMiddle, 1, "", 1},
        {9, "mbe_sinksh_3.emf", Kind::Letter, "be", kMiddle, 2, "sin", 1},
        {9, "msinksh4.emf", Kind::Letter, "sin", kMiddle, 3, "", 1},
        {9, "ehe_07.emf", Kind::Letter, "he", kEnd, 6, "", 0},
        {9, "eh_keh_01.emf", Kind::Letter, "h", kEnd, 0, "kaf", 0},
        {9, "slam_allah.emf", Kind::Letter, "lam", kStart, 0, "allah", 0},
        {9, "mkaf_yaback_2.emf", Kind::Letter, "kaf", kMiddle, 1, "ya", 0},
    };
    for (const NameCase &c : cases) {
        const Recipe r = recipeFor(c.pen, c.file);
        EXPECT_EQ(r.kind, c.kind) << c.file;
        EXPECT_EQ(r.group, c.group) << c.file;
        EXPECT_EQ(r.form, c.form) << c.file;
        EXPECT_EQ(r.variant, c.variant) << c.file;
        EXPECT_EQ(r.neighbour, c.neighbour) << c.file;
        EXPECT_EQ(r.kashida, c.kashida) << c.file;
    }
    EXPECT_TRUE(recipeFor(9, "eya_back_03.emf").yaBack);
    EXPECT_TRUE(recipeFor(9, "enoon_long_02.emf").lengthened);

    const Recipe threeBelow = recipeFor(9, "z_3dotdowm_6.emf");
    EXPECT_EQ(threeBelow.kind, Kind::Mark);
    EXPECT_EQ(threeBelow.mark, MarkKind::ThreeDotsBelow);
    EXPECT_EQ(threeBelow.variant, 5);
    EXPECT_EQ(recipeFor(6, "f7_threedotup3.emf").mark, MarkKind::ThreeDotsAbove);
    EXPECT_EQ(recipeFor(0, "f1_sarkesh_ge2.emf").mark, MarkKind::GafStroke);
    EXPECT_EQ(recipeFor(0, "f1_sarkesh_ge2.emf").variant, 2);
    EXPECT_EQ(recipeFor(9, "z_sarkesh_kaf_9.emf").mark, MarkKind::KafStroke);
    EXPECT_EQ(recipeFor(6, "f7_zero.emf").character, U'\u06F0');
    EXPECT_EQ(recipeFor(9, "z_nine.emf").character, U'\u06F9');
    EXPECT_EQ(recipeFor(9, "z_virgul.emf").character, U'\u060C');
    EXPECT_EQ(recipeFor(9, "enter.emf").kind, Kind::LineBreak);
    // Ornaments: the 32 stamps first, then pen 10's thirteen.
    EXPECT_EQ(recipeFor(-1, "Symb_1.emf").ornament, 0);
    EXPECT_EQ(recipeFor(-1, "Symb_31.emf").ornament, 16);
    EXPECT_EQ(recipeFor(9, "symbol_10.emf").ornament, 41);
    EXPECT_THROW(recipeFor(0, "f1_x_be.emf"), std::invalid_argument);
    EXPECT_THROW(recipeFor(9, "z_unknown.emf"), std::invalid_argument);
}

TEST(GlyphgenOutlines, ClippingKeepsTheFilledAreaOnOneSide)
{
    const Outline square{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    const Outline top = clipHorizontal(square, 4, true);
    const Outline bottom = clipHorizontal(square, 4, false);
    ASSERT_EQ(top.size(), 1u);
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_DOUBLE_EQ(std::abs(signedArea(top[0])), 60);
    EXPECT_DOUBLE_EQ(std::abs(signedArea(bottom[0])), 40);
    EXPECT_TRUE(clipHorizontal(square, 20, true).empty());
}

TEST(GlyphgenOutlines, ContoursNotInFindTheAddedDots)
{
    const Contour body{{0, 0}, {100, 0}, {100, 20}, {0, 20}};
    const Contour dot{{40, -30}, {50, -30}, {50, -20}, {40, -20}};
    Contour shifted = body;
    for (Point &p : shifted)
        p.x += 1;  // within tolerance: still the same contour
    const Outline dots = contoursNotIn(Outline{shifted, dot}, Outline{body}, 2);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_DOUBLE_EQ(boxOf(dots).left, 40);
}

// The inner points of a cubic cut into kCurveSteps pieces give back its
// control points; a sample moved off the curve gives nothing.
TEST(GlyphgenOutlines, CubicThroughItsSamples)
{
    const Point p0{0, 0}, c1{30, 90}, c2{120, -40}, p3{100, 10};
    std::vector<Point> samples;
    for (int i = 1; i < kCurveSteps; ++i) {
        const double t = double(i) / kCurveSteps, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        samples.push_back(Point{a * p0.x + b * c1.x + c * c2.x + d * p3.x, a * p0.y + b * c1.y + c * c2.y + d * p3.y});
    }
    const auto control = cubicThrough(p0, samples.data(), p3);
    ASSERT_TRUE(control);
    EXPECT_NEAR((*control)[0].x, c1.x, 1e-9);
    EXPECT_NEAR((*control)[0].y, c1.y, 1e-9);
    EXPECT_NEAR((*control)[1].x, c2.x, 1e-9);
    EXPECT_NEAR((*control)[1].y, c2.y, 1e-9);
    samples[3].y += 0.5;
    EXPECT_FALSE(cubicThrough(p0, samples.data(), p3));
}

// A real glyph's drawing keeps its curves through the linear maps a drawing
// goes through, falls back to straight pieces where a cut breaks a curve, and
// covers the same ground as the measured polygon.
TEST(GlyphgenOutlines, DrawingsKeepTheFontsCurves)
{
    FontFace face(penFace(6).file);
    const std::vector<ShapedGlyph> glyphs = face.shape(U"\u0633");
    ASSERT_FALSE(glyphs.empty());
    Outline outline = face.outline(glyphs[0].gid);
    mapLinear(outline, 0.5, 10, -0.5, 400);
    shear(outline, 0.2, 100);
    size_t points = 0;
    for (const Contour &c : outline)
        points += c.size();
    const auto curves = [](const QPainterPath &path) {
        int n = 0;
        for (int i = 0; i < path.elementCount(); ++i)
            n += path.elementAt(i).type == QPainterPath::CurveToElement;
        return n;
    };
    const QPainterPath path = drawingPath(outline);
    EXPECT_GT(curves(path), 10);
    EXPECT_LT(path.elementCount(), int(points) / 2);

    QPainterPath polygon;
    polygon.setFillRule(Qt::WindingFill);
    for (const Contour &c : outline) {
        polygon.moveTo(c[0].x, c[0].y);
        for (const Point &p : c)
            polygon.lineTo(p.x, p.y);
        polygon.closeSubpath();
    }
    const QRectF a = path.boundingRect(), b = polygon.boundingRect();
    for (const double d : {a.left() - b.left(), a.top() - b.top(), a.right() - b.right(), a.bottom() - b.bottom()})
        EXPECT_LT(std::abs(d), 1.0);

    const Box box = boxOf(outline);
    const Outline cut = clipHorizontal(outline, (box.bottom + box.top) / 2, true);
    const QPainterPath cutPath = drawingPath(cut);
    EXPECT_LT(curves(cutPath), curves(path));
    const QRectF c = cutPath.boundingRect();
    EXPECT_GE(c.top(), (box.bottom + box.top) / 2 - 1.0);
    EXPECT_LE(c.bottom(), box.top + 1.0);
}

// A drawing's ink in one column: its top and bottom (y grows downwards).
std::pair<double, double> columnInk(const Outline &outline, double x)
{
    double top = INFINITY, bottom = -INFINITY;
    for (const auto &[low, high] : inkIntervalsAt(outline, x)) {
        top = std::min(top, low);
        bottom = std::max(bottom, high);
    }
    return {top, bottom};
}

TEST(GlyphgenLevelTooth, TheConnectingStrokeIsMeasuredAcrossItsSlope)
{
    // A stroke falling one unit per unit across, 100 thick (141 down a column).
    const double drop = 100 * std::sqrt(2.0);
    const Outline stroke{{{0, 0}, {1000, 1000}, {1000, 1000 + drop}, {0, drop}}};
    const auto thickness = connectingStroke(stroke, 0, 1000);
    ASSERT_TRUE(thickness.has_value());
    EXPECT_NEAR(*thickness, 100, 1);
    // A gap between the joins: no stroke joins them.
    const Outline apart{{{0, 0}, {300, 0}, {300, 100}, {0, 100}}, {{700, 0}, {1000, 0}, {1000, 100}, {700, 100}}};
    EXPECT_FALSE(connectingStroke(apart, 0, 1000).has_value());
}

TEST(GlyphgenLevelTooth, OneToothStandsOnALevelStrokeBetweenTheJoins)
{
    LevelTooth t;
    t.width = 3000;
    t.entry = Point{5, 1500};
    t.exit = Point{2995, 1500};
    t.thickness = 400;
    t.toothX = 1200;
    t.toothTop = 0;
    t.sagX = 500;
    t.sag = 300;
    const Outline o = toothOnLevelStroke(t);
    for (const Point join : {t.entry, t.exit}) {
        const auto [top, bottom] = columnInk(o, join.x);
        EXPECT_LT(top, join.y);
        EXPECT_GT(bottom, join.y);
    }
    EXPECT_NEAR(columnInk(o, t.toothX).first, t.toothTop, 1);
    EXPECT_NEAR(columnInk(o, t.sagX).second, 1700 + t.sag, 1);
    // The sag stands nearer the box's edge than its reach: it comes back up
    // to the stroke there, where the next letter joins; cut at the edge it
    // hung as an upright bar.
    EXPECT_NEAR(columnInk(o, 5).second, 1700, 2);
    // Above the stroke's top edge the ink stands in one run of columns
    // around the tooth: no hump elsewhere.
    int runs = 0;
    bool inRun = false;
    for (double x = 10; x < t.width; x += 10) {
        const bool above = columnInk(o, x).first < 1300 - 1;
        runs += above && !inRun;
        inRun = above;
        if (above) {
            EXPECT_LE(std::abs(x - t.toothX), 2.3 * t.thickness) << x;
        }
    }
    EXPECT_EQ(runs, 1);
    // Halfway up the tooth stands over two strokes thick: one stroke
    // thick, a tooth that tall reads as lam.
    double halfway = 0;
    for (double x = 10; x < t.width; x += 10)
        halfway += columnInk(o, x).first <= 650 ? 10 : 0;
    EXPECT_GE(halfway, 2 * t.thickness);
    // Away from the tooth and the sag the stroke keeps its thickness.
    EXPECT_NEAR(columnInk(o, 2400).first, 1300, 1);
    EXPECT_NEAR(columnInk(o, 2400).second, 1700, 1);
}

TEST(GlyphgenGivenLetters, AnEndFormsStemMovesTowardItsBoxStartOnALongerFoot)
{
    // An end alef in a box 2000 wide, y growing downwards: a stem 400 wide
    // standing 600 in from the box's left edge, and a foot from it along
    // the bottom to the join on the right edge.
    Drawing d;
    d.width = 2000;
    d.height = 4000;
    d.outline = {{{600, 0}, {1000, 0}, {1000, 3600}, {2000, 3600}, {2000, 4000}, {600, 4000}}};
    const Point join{2000, 3800};
    reachBoxStart(d, join);
    const Box ink = boxOf(d.outline);
    // Most of the way out: all the way, the word would stand as near the
    // next word as its pieces stand to each other.
    EXPECT_NEAR(ink.left, 90, 1);
    EXPECT_NEAR(ink.right, 2000, 1);
    // The stem keeps its width and height; the join stays on the foot.
    const auto stem = columnInk(d.outline, 300);
    EXPECT_NEAR(stem.first, 0, 1);
    EXPECT_NEAR(columnInk(d.outline, 750).first, 3600, 1);
    EXPECT_NEAR(columnInk(d.outline, join.x - 1).second, 4000, 1);
    // A stem already on its box's edge stays where it is.
    Drawing onEdge = d;
    mapLinear(onEdge.outline, 1, -ink.left, 1, 0);
    const Outline placed = onEdge.outline;
    reachBoxStart(onEdge, join);
    EXPECT_EQ(boxOf(onEdge.outline).left, boxOf(placed).left);
}

TEST(GlyphgenRows, CellsEvaluateTheirExpressions)
{
    EXPECT_DOUBLE_EQ(cellNumber("f:-(684-250)"), -434);
    EXPECT_NEAR(cellNumber("d:390.8-0.7f"), 390.1, 1e-6);
    EXPECT_DOUBLE_EQ(cellNumber(wholeCell(-5)), -5);
    EXPECT_THROW(cellNumber("x"), std::invalid_argument);
    EXPECT_THROW(cellNumber("f:1+"), std::invalid_argument);
}

// In a real face: beh's dot lies below its dotless body, noon's above, and a
// start form joins on its left side.
TEST(GlyphgenLetterShapes, FindDotsAndJoinsInARealFace)
{
    FontFace face(penFace(6).file);
    LetterShapes shapes(face);
    Recipe start;
    start.group = "be";
    start.form = kStart;
    const Shape be = shapes.letter(start, {Anchor::DotBelow, Anchor::DotAbove});
    const Box body = boxOf(be.outline);
    ASSERT_FALSE(body.empty);
    ASSERT_TRUE(be.hasLeftJoin);
    EXPECT_FALSE(be.hasRightJoin);
    EXPECT_NEAR(be.leftJoin.x, body.left, 0.1 * face.unitsPerEm());
    const Box below = be.marks.at(Anchor::DotBelow);
    const Box above = be.marks.at(Anchor::DotAbove);
    ASSERT_FALSE(below.empty);
    ASSERT_FALSE(above.empty);
    EXPECT_LT(below.top, above.bottom);
    EXPECT_LT(below.width(), 0.5 * face.unitsPerEm());

    // Numbered alternatives are distinct drawings.
    Recipe other = start;
    other.variant = 1;
    const Shape alternative = shapes.letter(other, {});
    const Box b = boxOf(alternative.outline);
    EXPECT_FALSE(b.left == body.left && b.right == body.right && b.top == body.top && b.bottom == body.bottom);
}

// Pen 2's face keeps a toothless middle beh for the pair beh-beh; the plain
// middle beh of a Naskh face is the one it draws between tatweels.
TEST(GlyphgenLetterShapes, ANaskhFaceDrawsAPlainLetterInItsOwnForm)
{
    FontFace face(penFace(1).file);
    ASSERT_FALSE(penFace(1).nastaliq);
    Recipe middle;
    middle.group = "be";
    middle.form = kMiddle;
    auto inkOf = [&](unsigned gid) { return boxOf(face.outline(gid)); };
    unsigned own = 0;
    for (const ShapedGlyph &g : face.shape(U"\u0640\u066E\u0640"))
        if (g.cluster == 1)
            own = g.gid;
    ASSERT_NE(own, 0u);
    const Box plain = boxOf(LetterShapes(face, true).letter(middle, {}).outline);
    EXPECT_NEAR(plain.width(), inkOf(own).width(), 1);
    EXPECT_NEAR(plain.height(), inkOf(own).height(), 1);
    // In the order of its contexts the face would give its pair form first.
    const Box first = boxOf(LetterShapes(face).letter(middle, {}).outline);
    EXPECT_GT(std::abs(first.width() - plain.width()), 20);
}

// A word's last letter stands where the face ends it, with what it carries
// of the word space on its left. Where the typed blank is narrower than the
// face's space, its box holds the tail the face hangs past its advance, as
// far as the space the blank leaves out would hold it; where the blank is
// the wider (the Nastaliq faces), the tail hangs out of the box as in the
// face, and a bearing gives back the excess only where it holds all of it.
TEST(GlyphgenLetterFrame, AnEndFormStandsWhereTheFaceEndsIt)
{
    struct Case {
        const char *what;
        double inkLeft, advanceLeft, faceSpace, wordSpace;
        double left;  // the frame's left edge
    };
    const Case cases[] = {
        {"tail, blank narrower", 0, 50, 300, 15, 0},
        {"tail longer than the space the blank leaves out", 0, 150, 300, 15, 50},
        {"bearing, blank narrower", 100, 0, 300, 15, -15},
        {"tail, blank wider", 0, 50, 150, -50, 50},
        {"bearing holding the excess, blank wider", 100, 0, 150, -50, 50},
        {"bearing narrower than the excess, blank wider", 30, 0, 150, -50, 0},
    };
    PenContext p;
    p.face = std::make_unique<FontFace>(penFace(5).file);
    p.typedBlank = 200;
    for (const Case &c : cases) {
        Shape end;
        end.outline = {{{c.inkLeft, -200}, {400, -200}, {400, 300}, {c.inkLeft, 300}}};
        end.hasRightJoin = true;
        end.rightJoin = {400, 250};
        end.advanceLeft = c.advanceLeft;
        end.advanceRight = 400;
        p.faceSpace = c.faceSpace;
        const LetterFrame f = measureLetter(end, kEnd, 5, p, true, c.wordSpace);
        EXPECT_NEAR(f.left, c.left, 1e-9) << c.what;
        EXPECT_EQ(f.right, 400) << c.what;
    }
}

// A word's first letter whose ink reaches out to the right past the face's
// advance (the bar of kaf, also where the typesetter draws it as a mark of
// its own) lets it hang out of its box as the face does, less the part of
// the face's space that the typed blank leaves out; a bearing stays in the
// box. An alone letter that joins both ways begins a word only where the
// word is that one letter: otherwise it follows a piece of its own word (ن
// in آن), and gives back out of its right bearing the blank the typesetter
// leaves between pieces, so it stands as near the piece before as the face
// sets it; where the typed blank is wider than the face's space, the piece
// before already gives back the excess, and this letter only what is left
// of the blank.
TEST(GlyphgenLetterFrame, AFirstLetterStandsOnItsRightWhereTheFaceSetsIt)
{
    struct Case {
        const char *what;
        double advanceRight, faceSpace;
        double strokeRight;  // the right end of a kaf stroke drawn as a mark, 0 for none
        bool afterPieceOnly;
        double right;        // the frame's right edge
    };
    const Case cases[] = {
        {"reach longer than the missing space", 300, 250, 0, false, 350},
        {"reach within the missing space", 360, 300, 0, false, 400},
        {"reach, blank wider", 300, 150, 0, false, 300},
        {"bearing", 450, 250, 0, false, 450},
        {"stroke drawn as a mark, blank wider", 450, 150, 500, false, 450},
        {"stroke drawn as a mark within the missing space", 450, 300, 500, false, 500},
        {"after a piece, bearing wider than the blank", 600, 250, 0, true, 500},
        {"after a piece, bearing narrower than the blank: the ink hangs out", 450, 250, 0, true, 350},
        {"after a piece, blank wider than the face's space", 450, 150, 0, true, 400},
        {"after a piece, the excess as wide as the piece blank", 450, 50, 0, true, 450},
    };
    PenContext p;
    p.face = std::make_unique<FontFace>(penFace(5).file);
    p.typedBlank = 200;
    for (const Case &c : cases) {
        Shape alone;
        alone.outline = {{{0, 0}, {400, 0}, {400, 300}, {0, 300}}};
        alone.advanceLeft = 0;
        alone.advanceRight = c.advanceRight;
        if (c.strokeRight > 0)
            alone.marks[Anchor::GafStroke] = Box{300, 350, c.strokeRight, 400, false};
        p.faceSpace = c.faceSpace;
        const LetterFrame f = measureLetter(alone, kAlone, 5, p, true, 0, c.afterPieceOnly);
        EXPECT_NEAR(f.right, c.right, 1e-9) << c.what;
        EXPECT_EQ(f.left, 0) << c.what;
    }
}

} // namespace
