// The page drawing probed by pixels through the real window: glyph and
// secondary images in their rectangles at zoom 1 and 2 with scrolling, the
// markers in their colours per state, the selection rectangle, the resize box
// and its handles, guide lines, the first draws' page size and the
// exclusive-or feedback.
#include "view/page_painter.h"
#include "test_support/view_fixture.h"

#include <QScrollBar>
#include <gtest/gtest.h>
#include <limits>

using namespace viewtest;
using zenvok::view::colourFromColorRef;
namespace colours = zenvok::view::colours;

namespace {

const QColor kGlyph(40, 40, 40);
const QColor kDots(0, 0, 120);
const QColor kWhite(255, 255, 255);

// A shown view holding one word of one letter, whose box runs from (200, 100) for 100 x 50, with
// secondary glyph 9 at (400, 100); at scale 0.05 the fake metrics make that secondary 50 x 25, so
// it covers x 400..449 and y 100..124.
struct DrawnPage : ShownView {
    explicit DrawnPage(QSize window = QSize(800, 600), QSize remembered = QSize(1200, 900))
        : ShownView(window, remembered)
    {
        // Colours 5 and 9 are the ones the letter's image and its secondary glyph 9 show in the
        // pixel checks, so each can be told from the other and from the white page.
        frame.images.colours[5] = kGlyph;
        frame.images.colours[9] = kDots;
        std::vector<std::unique_ptr<Letter>> letters;
        letters.push_back(letter(200, 100, 100, 50));
        auto &l = *letters.back();
        l.m_bHasSecondary = true;
        l.m_nSecondaryGlyph = 9;
        l.m_fSecondaryX = 400;
        l.m_fSecondaryY = 100;
        l.m_fSecondaryScale = 0.05f; // fake metrics: 50 x 25
        view->page().push_back(word(std::move(letters)));
    }
    // The page's only letter, whose flags each check sets before it grabs the window.
    Letter &the() { return *view->page().edit(0).m_arLetters[0]; }
    // How many pixels of a row span have the colour.
    int count(const QImage &image, int y, int x0, int x1, const QColor &colour)
    {
        // The span is inclusive at both ends, so x0 200 and x1 299 test exactly the 100 columns of
        // the letter's box.
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            n += QColor(image.pixel(x, y)) == colour;
        return n;
    }
};

} // namespace

// At zoom 1, unscrolled, logical and client coordinates agree; the box is half-open, so 299 and
// 149 are inside while 300 and 150 are not.
TEST(PageDrawing, GlyphAndSecondaryFillTheirRectanglesAtZoomOne)
{
    DrawnPage p;
    const QImage image = p.grab();
    EXPECT_EQ(QColor(image.pixel(250, 125)), kGlyph);
    EXPECT_EQ(QColor(image.pixel(200, 101)), kGlyph);
    EXPECT_EQ(QColor(image.pixel(299, 149)), kGlyph);
    EXPECT_NE(QColor(image.pixel(300, 125)), kGlyph);
    EXPECT_NE(QColor(image.pixel(250, 150)), kGlyph);
    EXPECT_EQ(QColor(image.pixel(425, 112)), kDots);
    EXPECT_NE(QColor(image.pixel(451, 112)), kDots);
    EXPECT_EQ(p.count(image, 125, 0, 199, kGlyph), 0);
}

TEST(PageDrawing, GlyphsFollowZoomTwoAndScrolling)
{
    DrawnPage p;
    const QPoint origin(0, 0);
    // Zooming about the origin doubles every coordinate; the scroll values are then taken off, so
    // client x is 2 * 200 - 100 = 300 and client y is 2 * 100 - 50 = 150.
    ASSERT_TRUE(p.view->ZoomInAt(&origin, 2.0f));
    p.view->horizontalScrollBar()->setValue(100);
    p.view->verticalScrollBar()->setValue(50);
    // Selecting the letter draws a red marker along the box's top row, at client y 150.
    p.the().m_bSelected = true;
    const QImage image = p.grab();
    // (200, 100, 100 x 50) becomes (300, 150) to (500, 250).
    EXPECT_EQ(QColor(image.pixel(400, 200)), kGlyph);
    EXPECT_EQ(QColor(image.pixel(301, 151)), kGlyph);
    EXPECT_NE(QColor(image.pixel(298, 200)), kGlyph);
    EXPECT_NE(QColor(image.pixel(400, 251)), kGlyph);
    EXPECT_GT(p.count(image, 150, 300, 499, colourFromColorRef(colours::kSelected)), 20);
    // No red appears left of the box, so the marker does not reach past its left edge.
    EXPECT_EQ(p.count(image, 150, 0, 299, colourFromColorRef(colours::kSelected)), 0);
    EXPECT_EQ(QColor(image.pixel(750, 175)), kDots); // (400, 100), 50 x 25 -> (700, 150) to (800, 200)
    EXPECT_NE(QColor(image.pixel(750, 201)), kDots);
}

TEST(PageDrawing, MarkerColoursFollowTheLetterState)
{
    const QColor red = colourFromColorRef(colours::kSelected);
    const QColor green = colourFromColorRef(colours::kAlternatives);
    const QColor magenta = colourFromColorRef(colours::kPair);
    const QColor orange = colourFromColorRef(colours::kPairAndAlternatives);
    ASSERT_EQ(red, QColor(255, 0, 0));
    ASSERT_EQ(orange, QColor(255, 140, 0));
    struct Case {
        const char *name;
        bool selected, alternates, pair, locked, show, moving;
        QColor solidEdge; // the colour all along the top edge, or invalid
        bool someRed;
    } cases[] = {
        {"plain", false, false, false, false, true, false, QColor(), false},
        {"selected", true, false, false, false, false, false, QColor(), true},
        {"selected locked", true, true, true, true, true, false, QColor(), false},
        {"alternatives", false, true, false, false, true, false, green, false},
        {"alternatives hidden", false, true, false, false, false, false, QColor(), false},
        {"pair", false, false, true, false, true, false, magenta, false},
        {"pair selected", true, false, true, false, true, false, magenta, false},
        {"pair and alternatives", false, true, true, false, true, false, orange, false},
        {"selected while moving", true, true, true, false, true, true, QColor(), false},
    };
    // Each case builds a new page, so the flags and modes of one case never carry into the next.
    for (const Case &c : cases) {
        DrawnPage p;
        Letter &l = p.the();
        l.m_bSelected = c.selected;
        l.m_bHasAlternates = c.alternates;
        // The pair state is a float here; 1.0 turns it on and 0.0 turns it off.
        l.m_fPairAlternative = c.pair ? 1.0f : 0.0f;
        l.m_bLocked = c.locked;
        p.view->SetMode(&ViewModes::bShowChangeables, c.show);
        p.view->SetMode(&ViewModes::bMovingSel, c.moving);
        const QImage image = p.grab();
        // Row 100 is the top edge; the expected solid colour must cover exactly the box's 100
        // columns, and the other two solid colours must not appear at all.
        for (const QColor &solid : {green, magenta, orange})
            EXPECT_EQ(p.count(image, 100, 190, 310, solid), solid == c.solidEdge ? 100 : 0) << c.name;
        // A solid marker also follows the left edge (x 200), the right edge (x 299) and the bottom
        // row (y 149), and stops before y 150.
        if (c.solidEdge.isValid()) {
            EXPECT_EQ(QColor(image.pixel(200, 125)), c.solidEdge) << c.name;
            EXPECT_EQ(QColor(image.pixel(299, 125)), c.solidEdge) << c.name;
            EXPECT_EQ(QColor(image.pixel(250, 149)), c.solidEdge) << c.name;
            EXPECT_NE(QColor(image.pixel(250, 150)), c.solidEdge) << c.name;
        }
        // Red shows on the top row only in the "selected" case; pair, locked and moving states
        // each keep it away.
        EXPECT_EQ(p.count(image, 100, 200, 299, red) > 0, c.someRed) << c.name;
        EXPECT_EQ(QColor(image.pixel(250, 125)), kGlyph) << c.name; // the image is always drawn
    }
}

// A deleted letter hides its image, its secondary glyph and its selection marker, even while it is
// still selected.
TEST(PageDrawing, HiddenLettersAndDeletedSecondariesDrawNothing)
{
    {
        DrawnPage p;
        p.the().m_bDeleted = true;
        p.the().m_bSelected = true;
        const QImage image = p.grab();
        EXPECT_NE(QColor(image.pixel(250, 125)), kGlyph);
        EXPECT_NE(QColor(image.pixel(425, 112)), kDots);
        EXPECT_EQ(p.count(image, 100, 190, 310, colourFromColorRef(colours::kSelected)), 0);
    }
    {
        DrawnPage p;
        p.the().m_fSecondaryDeleted = 1.0f;
        EXPECT_NE(p.pixel(425, 112), kDots);
    }
    {
        DrawnPage p;
        p.the().m_bHasSecondary = false;
        EXPECT_NE(p.pixel(425, 112), kDots);
    }
    {
        DrawnPage p;
        // A selected secondary glyph gets a red marker on its own top row, 400..449; bDotDrag mode
        // turns that marker off.
        p.the().m_bSecondarySelected = true;
        EXPECT_GT(p.count(p.grab(), 100, 400, 449, colourFromColorRef(colours::kSelected)), 5);
        p.view->SetMode(&ViewModes::bDotDrag, true);
        EXPECT_EQ(p.count(p.grab(), 100, 400, 449, colourFromColorRef(colours::kSelected)), 0);
    }
}

TEST(PageDrawing, SelectionRectangleAndResizeBox)
{
    DrawnPage p;
    CMyView &v = *p.view;
    // The fields are named in the order right, left, top, bottom, giving a box from (600, 300) to
    // (700, 400).
    v.SetSelectionBounds({.right = 700, .left = 600, .top = 300, .bottom = 400});
    v.SetMode(&ViewModes::bShowSelRect, true);
    QImage image = p.grab();
    EXPECT_GT(p.count(image, 300, 600, 699, colourFromColorRef(colours::kSelected)), 20);
    // At zoom 1, unscrolled, the client bounds of the selection equal its logical bounds.
    EXPECT_EQ(v.SelectionClient().left, 600.0f);
    EXPECT_EQ(v.SelectionClient().bottom, 400.0f);

    v.SetMode(&ViewModes::bShowSelRect, false);
    v.SetMode(&ViewModes::bResizeBox, true);
    image = p.grab();
    const QColor blue = colourFromColorRef(colours::kResizeBox);
    const QColor black = colourFromColorRef(colours::kResizeHandle);
    // Row 399 is the last row inside a bottom of 400, and the blue box runs along it.
    EXPECT_GT(p.count(image, 399, 600, 699, blue), 20);
    EXPECT_EQ(p.count(image, 295, 640, 659, black), 20); // top handle: 20 x 10 on the top edge's middle
    EXPECT_EQ(p.count(image, 404, 640, 659, black), 20); // bottom handle
    // The handle's corner pixel at (640, 300) is black, while (639, 296), just outside its left
    // side, is not.
    EXPECT_EQ(QColor(image.pixel(640, 300)), black);
    EXPECT_NE(QColor(image.pixel(639, 296)), black);

    // While a resize is under way the handles are not drawn, but the blue box stays.
    v.SetMode(&ViewModes::bResizing, true);
    image = p.grab();
    EXPECT_EQ(p.count(image, 295, 640, 659, black), 0);
    EXPECT_GT(p.count(image, 399, 600, 699, blue), 20);
}

TEST(PageDrawing, GuideLinesSpanTheVisiblePage)
{
    const QColor blue = colourFromColorRef(colours::kGuide);
    {
        DrawnPage p(QSize(1000, 900), QSize(1200, 900));
        // A guide at logical y 400, drawn across the page.
        p.view->AppendGuide(QPoint(0, 400));
        const QPoint origin(0, 0);
        ASSERT_TRUE(p.view->ZoomInAt(&origin, 2.0f));
        // Zooming about the origin leaves the scroll position at (0, 0), so client y is just 2 *
        // 400 = 800.
        ASSERT_EQ(p.view->GetScrollPosition(), QPoint(0, 0));
        QImage image = p.grab();
        const int right = p.view->ClientSize().width() - 1;
        EXPECT_EQ(p.count(image, 800, 0, right, blue), right + 1); // y 400 at zoom 2: client 800
        // After a horizontal scroll the guide still covers every client column, so it spans what
        // is visible and not a fixed logical length.
        p.view->horizontalScrollBar()->setValue(300);
        image = p.grab();
        EXPECT_EQ(p.count(image, 800, 0, right, blue), right + 1);
    }
    {
        DrawnPage p(QSize(800, 700), QSize(700, 600)); // centred: the page spans client 50 to 749
        p.view->AppendGuide(QPoint(0, 100));
        const QImage image = p.grab();
        // The guide covers only the 700 columns the page occupies, 50..749, and leaves the margins
        // on either side bare.
        EXPECT_EQ(p.count(image, 150, 0, 799, blue), 700);
        EXPECT_EQ(QColor(image.pixel(50, 150)), blue);
        EXPECT_NE(QColor(image.pixel(49, 150)), blue);
        EXPECT_EQ(QColor(image.pixel(749, 150)), blue);
    }
}

TEST(PageDrawing, FirstDrawsSizeThePage)
{
    struct Case {
        QSize remembered;
        bool usesRemembered;
    } cases[] = {{QSize(1, 1), false}, {QSize(800, 400), false}, {QSize(1200, 900), true}};
    for (const Case &c : cases) {
        ShownView s(QSize(700, 500), c.remembered);
        // Showing the view runs its first draws until the countdown reaches zero.
        EXPECT_EQ(s.view->FirstDrawCountdown(), 0);
        const QSize client = s.view->ClientSize();
        if (c.usesRemembered) {
            EXPECT_EQ(s.view->m_totalLog, c.remembered);
            // When the remembered size is kept, the first-launch settings are never written and
            // read back as the default 1.
            EXPECT_EQ(zenvok::Settings::GetProfileInt("fnt", "first_launch_width", 1), 1);
        } else {
            // Otherwise the client size becomes the page size and is written both to the frame and
            // to the first-launch settings.
            EXPECT_EQ(s.view->m_totalLog, client) << c.remembered.width();
            EXPECT_EQ(s.frame.remembered, client);
            EXPECT_EQ(zenvok::Settings::GetProfileInt("fnt", "first_launch_width", 1), client.width());
            EXPECT_EQ(zenvok::Settings::GetProfileInt("fnt", "first_launch_height", 1), client.height());
        }
        // Resizing and drawing again after the countdown has ended must leave m_totalLog as it
        // was.
        s.view->resize(900, 650); // later draws leave the page size alone
        (void)s.grab();
        EXPECT_EQ(s.view->m_totalLog, c.usesRemembered ? c.remembered : client);
    }
}

TEST(PageDrawing, ExclusiveOrFrameErasesWhenDrawnAgain)
{
    DrawnPage p;
    const QImage before = p.grab();
    const LogicalRect box{100, 100, 400, 300};
    // The frame is drawn by exclusive-or straight onto the window, so what is under it can be
    // restored.
    p.view->DrawDragFrame(box);
    const QImage shown = p.grab();
    EXPECT_NE(shown, before);
    EXPECT_GT(p.count(shown, 100, 101, 199, QColor(130, 130, 130)), 10); // not-xor grey over white
    // Only the frame's lines are inverted; the glyph inside the box keeps its colour.
    EXPECT_EQ(QColor(shown.pixel(250, 125)), kGlyph);                     // inside the frame untouched
    p.view->DrawDragFrame(box);
    // Drawing the same frame a second time inverts the same pixels back, so the grab equals the
    // first one pixel for pixel.
    EXPECT_EQ(p.grab(), before);
}

TEST(PageDrawing, LettersFarOffOrNotANumberAreDrawnSafely)
{
    DrawnPage p;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float far = 1e30f;
    struct Place {
        float x, y, w, h;
    } places[] = {{far, far, 10, 10}, {-far, 5, far, 10}, {nan, 5, 10, 10}, {5, 5, nan, 10}, {100000, 100000, 50, 50}};
    std::vector<std::unique_ptr<Letter>> letters;
    for (const Place &at : places) {
        letters.push_back(letter(at.x, at.y, at.w, at.h));
        letters.back()->m_bSelected = true;
        letters.back()->m_bHasSecondary = true;
        letters.back()->m_nSecondaryGlyph = 9;
        letters.back()->m_fSecondaryX = at.x;
        letters.back()->m_fSecondaryY = at.y;
        letters.back()->m_fSecondaryScale = 0.05f;
    }
    p.view->page().push_back(word(std::move(letters)));
    // A guide at the largest int, which overflows once it is zoomed.
    p.view->AppendGuide(QPoint(0, std::numeric_limits<int>::max()));
    p.view->SetMode(&ViewModes::bShowSelRect, true);
    // The selection rectangle is drawn from bounds that are infinite-scale or NaN.
    p.view->SetSelectionBounds({.right = far, .left = -far, .top = nan, .bottom = far});
    const QPoint origin(0, 0);
    // Zoom 1000 magnifies every one of these values before the first grab.
    ASSERT_TRUE(p.view->ZoomInAt(&origin, 1000.0f));
    (void)p.grab();
    p.view->ZoomToWindow();
    const QImage image = p.grab();
    // Only the fact that drawing completes is checked, together with a grab whose size matches the
    // client area after ZoomToWindow.
    EXPECT_EQ(image.size(), p.view->ClientSize());
}
