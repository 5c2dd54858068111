// Word editing steps of the right-click text entry, on plain pages.
#include "view/text_entry.h"

#include "platform/errors.h"
#include "test_support/fake_typeset_host.h"
#include "typeset/typeset_pen10.h"
#include "typeset/typeset_text.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zenvok::view;

namespace {

// Builds a letter with fixed metrics: 10 wide, 20 high, with its entry offset at (-3, -5) from its
// origin; the form defaults to 2.
std::unique_ptr<Letter> letter(int code, int wordIndex, int indexInWord, float x, float y, int form = 2)
{
    auto l = std::make_unique<Letter>();
    l->m_nChar = code;
    l->m_nWordIndex = wordIndex;
    l->m_nIndexInWord = indexInWord;
    l->m_fX = x;
    l->m_fY = y;
    l->m_nForm = form;
    l->m_metrics.m_width = 10.0f;
    l->m_metrics.m_height = 20.0f;
    l->m_metrics.m_entryX = -3.0f;
    l->m_metrics.m_entryY = -5.0f;
    return l;
}

} // namespace

TEST(LetterToText, TableAndYehs)
{
    // Codes in the table map to their own Persian letter.
    EXPECT_EQ(LetterToText(0x0628), QStringLiteral("ب"));
    EXPECT_EQ(LetterToText(0x063A), QString(QChar(0x063A)));
    EXPECT_EQ(LetterToText(0x06AF), QStringLiteral("گ"));
    // Every yeh variant, including Arabic yeh and alef maksura, becomes the Persian yeh.
    for (int yeh : {0x0626, 0x0649, 0x064A, 0x06CC})
        EXPECT_EQ(LetterToText(yeh), QStringLiteral("ی")) << yeh;
    // Hamza forms, teh marbuta, Arabic kaf, tatweel, space, ZWNJ and digits all give an empty
    // string.
    for (int none : {0x0621, 0x0623, 0x0624, 0x0625, 0x0629, 0x0643, 0x0640, 32, 111, 0x200C, int('1'), 0x06F1})
        EXPECT_TRUE(LetterToText(none).isEmpty()) << none;
}

TEST(PenIndexFromName, LastMatchWinsAndTenIsTenth)
{
    EXPECT_EQ(penIndexFromName(QStringLiteral("01 - a")), 0);
    EXPECT_EQ(penIndexFromName(QStringLiteral("03 - a")), 2);
    EXPECT_EQ(penIndexFromName(QStringLiteral("09 - a")), 8);
    EXPECT_EQ(penIndexFromName(QStringLiteral("10 - a")), 9);
    EXPECT_EQ(penIndexFromName(QStringLiteral("17")), 6); // digits 1 and 7: the later digit wins
    // An empty name, or one with no digit, gives no index at all rather than pen 1.
    EXPECT_FALSE(penIndexFromName(QString()).has_value());
    EXPECT_FALSE(penIndexFromName(QStringLiteral("قلم")).has_value());
}

// The right click's dispatch: pen index 9 goes to the pen 10 typesetter, any
// other index to that of pens 1 to 9; an unnamed pen is pen 1. Each gives the
// same page as its typesetter called directly.
TEST(TypedEntry, EachPenIndexReachesItsOwnTypesetter)
{
    const QString text = QStringLiteral("بسم\r\nسلام");
    // QString already stores UTF-16, so its code units are copied straight into the string the
    // typesetters take.
    const std::u16string utf16(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size()));
    const auto glyphsOf = [](const FakeTypesetHost &host) {
        std::vector<GlyphId> glyphs;
        for (size_t w = 0; w < host.m_page.size(); ++w)
            for (const auto &l : host.m_page[w]->m_arLetters)
                glyphs.push_back(l->m_nGlyph);
        return glyphs;
    };
    // Indices 0, 6 and 8 share one typesetter; 9 is the only index routed elsewhere.
    for (const int pen : {0, 6, 8, 9}) {
        FakeTypesetHost entered, direct;
        typesetEntry(entered, text, pen);
        if (pen == 9)
            zenvok::typeset::TypesetTextPen10(direct, utf16);
        else
            zenvok::typeset::TypesetText(direct, utf16, pen);
        const std::vector<GlyphId> glyphs = glyphsOf(entered);
        ASSERT_FALSE(glyphs.empty()) << pen;
        EXPECT_EQ(glyphs, glyphsOf(direct)) << pen;
        if (pen == 9) { // the pens 1 to 9 typesetter would give pen index 9 no glyph at all
            EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), kNoGlyph), 0);
        }
    }
    // A pen name starting with 10 picks index 9, and a name with no digit falls back to index 0.
    EXPECT_EQ(entryPen(QStringLiteral("10 - قلم دهم")), 9);
    EXPECT_EQ(entryPen(QStringLiteral("قلم")), 0);
    // The dialog hands lines back with CR LF, whatever the edit box held.
    EXPECT_EQ(toCrLf(QStringLiteral("a\nb\r\nc")), QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(fromCrLf(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
}

TEST(EditWord, HitTestIsStrictAndSkipsLockedAndDeleted)
{
    Page page;
    page.push_back(std::make_unique<Word>());
    page.edit(0).m_arLetters.push_back(letter(0x0628, 0, 0, 100, 100));
    page.push_back(std::make_unique<Word>());
    page.edit(1).m_arLetters.push_back(letter(0x0627, 1, 0, 200, 100));

    // The letter at (100, 100) covers 100 < x < 110 and 100 < y < 120, so (105, 110) is inside
    // word 0.
    EXPECT_EQ(wordIndexAt(page, QPoint(105, 110)), 0);
    EXPECT_EQ(wordIndexAt(page, QPoint(100, 110)), -1); // on the edge is outside
    EXPECT_EQ(wordIndexAt(page, QPoint(205, 119)), 1);
    // A y of 120 is 100 plus the height of 20, which is the bottom edge, so the point misses.
    EXPECT_EQ(wordIndexAt(page, QPoint(205, 120)), -1);
    page.edit(1).m_arLetters[0]->m_bLocked = true;
    // A locked letter makes its word unreachable even when the point is inside it.
    EXPECT_EQ(wordIndexAt(page, QPoint(205, 110)), -1);
    page.edit(0).m_arLetters[0]->m_bDeleted = true;
    EXPECT_EQ(wordIndexAt(page, QPoint(105, 110)), -1);
    EXPECT_EQ(wordIndexAt(Page{}, QPoint(1, 1)), -1);
}

TEST(EditWord, TextLeavesOutLockedLetters)
{
    Word word;
    word.m_arLetters.push_back(letter(0x0628, 0, 0, 0, 0, 1));
    word.m_arLetters.push_back(letter(0x064A, 0, 1, 0, 0, 2));
    word.m_arLetters.push_back(letter(0x0633, 0, 2, 0, 0, 3));
    word.m_arLetters.push_back(letter('7', 0, 3, 0, 0, 4));
    // The digit '7' maps to no text, so four letters give three characters, with 0x064A shown as
    // the Persian yeh.
    EXPECT_EQ(wordText(word), QStringLiteral("بیس"));
    word.m_arLetters[2]->m_bLocked = true;
    EXPECT_EQ(wordText(word), QStringLiteral("بی"));
}

TEST(EditWord, HidesEveryLetterAndStartsAtTheRightEnd)
{
    Page page;
    auto &w = page.push_back(std::make_unique<Word>());
    w.m_arLetters.push_back(letter(0x0628, 0, 0, 300, 100, 1));
    w.m_arLetters[0]->m_fAdvance = 42.5f;
    w.m_arLetters[0]->m_nPen = 3;
    w.m_arLetters.push_back(letter(0x0633, 0, 1, 280, 110, 3));
    w.m_arLetters[1]->m_nPen = 5;
    w.m_arLetters[1]->m_bLocked = true;

    const HiddenWord hidden = hideWordForEdit(page, 0);
    // The pen is taken from the last letter, even though that letter is locked.
    EXPECT_EQ(hidden.pen, 5); // the last letter's pen
    EXPECT_TRUE(hidden.insertSet);
    // The start point is 42.5, the first letter's advance, plus 280, the last letter's x; y is 110
    // minus the entry offset of -5, giving 115.
    EXPECT_EQ(hidden.insertX, 42.5f + 280.0f);
    EXPECT_EQ(hidden.insertY, 110.0f - -5.0f);
    // Every letter, locked ones too, is marked deleted and moved, together with its secondary
    // point, to 100000.
    for (const auto &l : w.m_arLetters) {
        EXPECT_TRUE(l->m_bDeleted);
        EXPECT_EQ(l->m_fX, 100000.0f);
        EXPECT_EQ(l->m_fY, 100000.0f);
        EXPECT_EQ(l->m_fSecondaryX, 100000.0f);
        EXPECT_EQ(l->m_fSecondaryY, 100000.0f);
    }
    // Index 1 is past the single word and -1 is negative; both throw rather than return an empty
    // result.
    EXPECT_THROW(hideWordForEdit(page, 1), zenvok::InvalidArgumentError);
    EXPECT_THROW(hideWordForEdit(page, -1), zenvok::InvalidArgumentError);
}

TEST(EditWord, AloneLetterStartsAtItsJoinPoint)
{
    Page page;
    page.push_back(std::make_unique<Word>());
    page.edit(0).m_arLetters.push_back(letter(0x0627, 0, 0, 50, 60, 4));
    const HiddenWord hidden = hideWordForEdit(page, 0);
    // A lone letter starts at its own point minus the entry offset: 50 + 3 = 53 and 60 + 5 = 65.
    EXPECT_EQ(hidden.insertX, 50.0f - -3.0f);
    EXPECT_EQ(hidden.insertY, 60.0f - -5.0f);
}
