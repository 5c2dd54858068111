// Glyph choice of pen 10: drawings and flags for whole words, chosen from the
// last letter to the first as the engine's glyph pass does.
#include "test_support/pen10_test_support.h"
#include "platform/errors.h"
#include "typeset/select_glyph_pen10.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zenvok::typeset::SelectGlyphPen10;

namespace {

enum : int {
    kHamza = 0x0621, kAlefMadda = 0x0622, kAlefHamzaAbove = 0x0623, kAlefHamzaBelow = 0x0625, kYehHamza = 0x0626,
    kAlef = 0x0627, kBeh = 0x0628, kTehMarbuta = 0x0629, kReh = 0x0631, kSeen = 0x0633, kTatweel = 0x0640,
    kKaf = 0x0643, kLam = 0x0644, kMeem = 0x0645, kNoon = 0x0646, kHeh = 0x0647, kKeheh = 0x06A9, kGaf = 0x06AF,
    kFarsiYeh = 0x06CC,
};

// The flags default to false, so a row written as {-1} expects no drawing and no flags.
struct Expected {
    GlyphId glyph;
    bool alternates = false;
    bool pair = false;
    bool inert = false;
};

struct Case {
    std::string name;
    std::vector<int> codes;
    std::vector<Expected> letters;
};

// The Word is returned through a unique_ptr, so references from letterAt stay valid for the
// caller.
std::unique_ptr<Word> chooseAll(const std::vector<int> &codes)
{
    auto owner = std::make_unique<Word>();
    Word &word = *owner;
    const int n = static_cast<int>(codes.size());
    for (int k = 0; k < n; ++k) {
        auto letter = std::make_unique<Letter>();
        letter->m_nChar = codes[k];
        // Forms come from the position alone, as LetterFormAt gives them.
        letter->m_nForm = zenvok::typeset::LetterFormAt(k, n);
        word.m_arLetters.push_back(std::move(letter));
    }
    // Going from last to first means every later letter already has its drawing when letter k is
    // chosen.
    for (int k = n - 1; k >= 0; --k)
        SelectGlyphPen10(word, k);
    return owner;
}

// All three are true. They exist only so the table reads by column meaning; no stands for false in
// any column.
constexpr bool A = true;  // alternatives
constexpr bool K = true;  // kashida pair
constexpr bool I = true;  // inert secondary
constexpr bool no = false;

// Some rows to note. Lam-lam-heh and lam-lam-teh marbuta get the three Allah drawings, but four
// letters do not. Beh before an alef with hamza leaves both letters without a drawing. A tatweel
// gets none, yet the beh after it gets 3200.
const std::vector<Case> kCases = {
    // The table, not the example of beh, seen, meem, decides: sbe_sin_01 before a middle seen has no pair flag.
    {"beh seen meem", {kBeh, kSeen, kMeem}, {{3836, no, no}, {3710, A, K}, {3257, A, no}}},
    {"allah with heh", {kLam, kLam, kHeh}, {{4018, no, no}, {3594, no, no}, {3226, A, no}}},
    {"allah with teh marbuta", {kLam, kLam, kTehMarbuta}, {{4018, no, no}, {3594, no, no}, {3226, A, no}}},
    {"lam lam heh meem is no allah", {kLam, kLam, kHeh, kMeem},
     {{4024, A, no}, {3611, A, no}, {3494, A, K}, {3257, A, no}}},
    {"lam alef", {kLam, kAlef}, {{4017, no, no}, {3199, no, no}}},
    {"lam alef with madda", {kLam, kAlefMadda}, {{4017, no, no}, {3199, no, no}}},
    {"keheh heh", {kKeheh, kHeh}, {{3971, A, no}, {3231, A, no}}},
    {"arabic kaf heh", {kKaf, kHeh}, {{3971, A, no}, {3231, A, no}}},
    {"gaf teh marbuta", {kGaf, kTehMarbuta}, {{3971, A, no}, {3231, A, no}}},
    {"beh keheh heh", {kBeh, kKeheh, kHeh}, {{3821, A, no}, {3549, A, no}, {3226, A, no}}},
    {"beh before alef with hamza above", {kBeh, kAlefHamzaAbove}, {{-1}, {-1}}},
    {"beh before alef with hamza below", {kBeh, kAlefHamzaBelow}, {{-1}, {-1}}},
    {"beh beh alef with hamza above", {kBeh, kBeh, kAlefHamzaAbove}, {{3825, A, no}, {-1}, {-1}}},
    {"yeh with hamza before alef", {kYehHamza, kAlef}, {{3821, A, no}, {3191, A, no}}},
    {"noon before alef", {kNoon, kAlef}, {{3821, A, no}, {3191, A, no}}},
    {"farsi yeh before alef", {kFarsiYeh, kAlef}, {{3821, A, no}, {3191, A, no}}},
    {"noon at the end", {kBeh, kNoon}, {{3821, A, no}, {3270, A, no}}},
    {"middle heh before reh", {kBeh, kHeh, kReh}, {{3844, A, no}, {3496, A, K}, {3289, A, no}}},
    {"middle heh before farsi yeh", {kBeh, kHeh, kFarsiYeh}, {{3844, A, no}, {3505, A, no}, {3330, A, no}}},
    {"start heh is inert", {kHeh, kAlef}, {{3882, A, K, I}, {3191, A, no}}},
    {"middle yeh with hamza", {kBeh, kYehHamza, kAlef}, {{3825, A, no}, {3386, A, K}, {3191, A, no}}},
    // An alef with madda that is not alone takes the end drawing of alef.
    {"alef with madda at the end", {kBeh, kAlefMadda}, {{3821, A, no}, {3191, A, no}}},
    {"tatweel inside a word", {kBeh, kTatweel, kBeh}, {{-1}, {-1}, {3200, A, no}}},
    {"tatweel first", {kTatweel, kBeh}, {{-1}, {3200, A, no}}},
    {"heh after kaf not first", {kBeh, kKeheh, kTehMarbuta}, {{3821, A, no}, {3549, A, no}, {3226, A, no}}},
    {"alone alef", {kAlef}, {{3009, A, no}}},
    {"alone alef with madda", {kAlefMadda}, {{3009, A, no}}},
    {"alone noon", {kNoon}, {{3102, A, no}}},
    {"alone yeh with hamza", {kYehHamza}, {{3165, A, no}}},
    {"alone hamza", {kHamza}, {{4271, no, no}}},
    {"line break", {0x000D}, {{4329, no, no}}},
    {"full stop", {0x002E}, {{4304, no, no}}},
    {"opening parenthesis", {0x0028}, {{4278, no, no}}},
    {"closing parenthesis", {0x0029}, {{4277, no, no}}},
    {"comma", {0x002C}, {{4303, no, no}}},
    {"arabic comma", {0x060C}, {{4303, no, no}}},
    {"question mark", {0x061F}, {{4279, no, no}}},
    {"alone alef with hamza above", {kAlefHamzaAbove}, {{-1}}},
    {"alone alef with hamza below", {kAlefHamzaBelow}, {{-1}}},
    {"latin capital", {0x0041}, {{-1}}},
    {"alone tatweel", {kTatweel}, {{-1}}},
    {"code beyond the tables", {0xFB50}, {{-1}}},
    {"negative code from a file", {-5}, {{-1}}},
};

} // namespace

TEST(SelectGlyphPen10, WordsGetTheirDrawingsAndFlags)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const auto owner = chooseAll(c.codes);
        const Word &word = *owner;
        // Asserted so that a row with the wrong letter count stops before letterAt reads past its
        // letters.
        ASSERT_EQ(word.letterCount(), static_cast<int>(c.letters.size()));
        for (int k = 0; k < word.letterCount(); ++k) {
            SCOPED_TRACE("letter " + std::to_string(k));
            const Letter &letter = word.letterAt(k);
            const Expected &e = c.letters[k];
            EXPECT_EQ(letter.m_nGlyph, e.glyph);
            EXPECT_EQ(letter.m_bHasAlternates, e.alternates);
            // The pair flag is a float and must be exactly 1.0 or 0.0.
            EXPECT_EQ(letter.m_fPairAlternative, e.pair ? 1.0f : 0.0f);
            EXPECT_EQ(letter.m_bSecondaryInert, e.inert);
        }
    }
}

TEST(SelectGlyphPen10, DigitsOfTheThreeScriptsShareOneDrawing)
{
    // Indexed by digit value. Zero gets 4304, the same number the full stop row expects.
    const GlyphId expected[10] = {4304, 4276, 4302, 4301, 4270, 4269, 4300, 4299, 4266, 4275};
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(d);
        // The bases are ASCII '0', Arabic-Indic zero and extended Arabic-Indic zero. Each digit of
        // the three scripts must give the same drawing and no alternatives flag.
        for (int base : {0x0030, 0x0660, 0x06F0}) {
            const auto word = chooseAll({base + d});
            EXPECT_EQ(word->letterAt(0).m_nGlyph, expected[d]);
            EXPECT_FALSE(word->letterAt(0).m_bHasAlternates);
        }
    }
}

TEST(SelectGlyphPen10, FlagsAreOnlyEverSet)
{
    // Letters that arrive with their flags set keep them, also where the rule
    // gives a drawing without flags or no drawing at all.
    for (const std::vector<int> &codes : {std::vector<int>{kLam, kAlef}, std::vector<int>{kLam, kLam, kHeh},
                                          std::vector<int>{kBeh, kAlefHamzaAbove}}) {
        Word word;
        const int n = static_cast<int>(codes.size());
        for (int k = 0; k < n; ++k) {
            auto letter = std::make_unique<Letter>();
            letter->m_nChar = codes[k];
            letter->m_nForm = zenvok::typeset::LetterFormAt(k, n);
            letter->m_bHasAlternates = true;
            letter->m_fPairAlternative = 1.0f;
            letter->m_bSecondaryInert = true;
            word.m_arLetters.push_back(std::move(letter));
        }
        // Each letter is checked right after its own call, while it is at the front of the reverse
        // pass.
        for (int k = n - 1; k >= 0; --k) {
            SelectGlyphPen10(word, k);
            EXPECT_TRUE(word.letterAt(k).m_bHasAlternates);
            EXPECT_EQ(word.letterAt(k).m_fPairAlternative, 1.0f);
            EXPECT_TRUE(word.letterAt(k).m_bSecondaryInert);
        }
    }
}

// The Allah rule needs exactly three letters, and the middle one must be a lam.
TEST(SelectGlyphPen10, AllahRuleNeedsExactlyThreeLetters)
{
    const auto twoWord = chooseAll({kLam, kLam});
    const Word &two = *twoWord;
    EXPECT_EQ(two.letterAt(0).m_nGlyph, 4024); // slam_fe_1 before a lam end
    EXPECT_EQ(two.letterAt(1).m_nGlyph, 3248); // elam_02
    const auto otherWord = chooseAll({kLam, kBeh, kHeh});
    const Word &other = *otherWord;
    // Lam-beh-heh has three letters, but its first two letters still must not get the Allah
    // drawings.
    EXPECT_NE(other.letterAt(0).m_nGlyph, 4018);
    EXPECT_NE(other.letterAt(1).m_nGlyph, 3594);
}

TEST(SelectGlyphPen10, IndexOutsideTheWordIsRefused)
{
    auto owner = chooseAll({kBeh, kAlef});
    Word &word = *owner;
    // Valid indices run from 0 to one less than the letter count. Index 2 here equals the count.
    EXPECT_THROW(SelectGlyphPen10(word, 2), zenvok::InvalidArgumentError);
    EXPECT_THROW(SelectGlyphPen10(word, -1), zenvok::InvalidArgumentError);
}
