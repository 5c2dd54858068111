// The letter record and the word record: initial values, the 124-byte layout,
// and bit-exact round trips.
#include "model/letter.h"
#include "model/word.h"
#include "platform/archive.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Floats are compared by their bits so that NaN payloads, negative zero and subnormals must match
// exactly. Plain float equality would fail on NaN and treat -0 and +0 as equal.
uint32_t bitsOf(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

float floatFromBits(uint32_t b)
{
    float f;
    std::memcpy(&f, &b, 4);
    return f;
}

// Reads four bytes little-endian by walking from the highest byte down and shifting each in. For
// example, bytes A9 06 00 00 give 0x06A9. The cast to unsigned char stops bytes of 0x80 and above
// from sign-extending.
int32_t int32At(const QByteArray &bytes, int offset)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(offset + i));
    return static_cast<int32_t>(v);
}

// Gives the raw bits of a stored float, to be compared against bitsOf.
uint32_t floatBitsAt(const QByteArray &bytes, int offset)
{
    return static_cast<uint32_t>(int32At(bytes, offset));
}

// A letter whose every saved member holds a distinct, recognisable value.
Letter distinctLetter()
{
    Letter l;
    // Each value below differs from the others and from its default, so a field written at the
    // wrong offset or skipped shows up. Subnormal, NaN, negative-zero, infinity and int32 limit
    // values catch any lossy conversion.
    l.m_nChar = 0x06A9;
    l.m_nGlyph = 4321;
    l.m_nReserved1 = -7;
    l.m_nForm = FormMiddle;
    l.m_nIndexInWord = 3;
    l.m_nWordIndex = 12;
    l.m_fX = -12.5f;
    l.m_fY = 1.0e-40f; // subnormal
    l.m_fAdvance = 77.25f;
    l.m_fReserved2 = floatFromBits(0x7fc12345); // NaN with a payload
    l.m_fPairAlternative = 1.0f;
    l.m_fSecondaryDeleted = -0.0f;
    l.m_fReserved3 = std::numeric_limits<float>::infinity();
    l.m_bSecondaryInert = true;
    l.m_nSecondaryKind = 5;
    l.m_bReserved4 = true;
    l.m_bReserved5 = false;
    l.m_bReserved6 = true;
    l.m_nPen = 9;
    l.m_bHasSecondary = true;
    l.m_nSecondaryGlyph = 4317;
    l.m_fSecondaryX = 100000.0f;
    l.m_fSecondaryY = -3.75f;
    l.m_fSecondaryScale = 0.04f;
    l.m_bSecondarySelected = true;
    l.m_fScale = 0.09f;
    l.m_bSelected = true;
    l.m_nReserved7 = std::numeric_limits<int32_t>::min();
    l.m_bReserved8 = true;
    l.m_nReserved9 = std::numeric_limits<int32_t>::max();
    l.m_bPairToggled = true;
    l.m_bHasAlternates = true;
    l.m_bDeleted = true;
    l.m_bLocked = true;
    // Field i holds 1.5 * (i + 1): 1.5, 3.0, 4.5 and so on. Only the first six reach the record,
    // at offsets 100 to 120.
    for (int i = 0; i < GlyphMetrics::kFieldCount; ++i)
        l.m_metrics.field(i) = 1.5f * float(i + 1);
    // Members the record does not carry.
    l.m_bHasAlternatesCopy = true;
    l.m_nSpaceBefore = 42;
    return l;
}

// Takes a non-const letter because Serialize both stores and loads through the same member.
QByteArray store(Letter &l)
{
    auto ar = zenvok::Archive::forStoring();
    l.Serialize(ar);
    return ar.bytes();
}

// The remaining count must be zero, proving a load consumes exactly one record and no more.
Letter load(const QByteArray &bytes)
{
    auto ar = zenvok::Archive::forLoading(bytes);
    Letter l;
    l.Serialize(ar);
    EXPECT_EQ(ar.remaining(), 0);
    return l;
}

} // namespace

// A fresh letter's indices and glyphs are -1, its numbers and flags zero, and the metrics sentinel
// -1.
TEST(LetterRecord, NewLetterHasItsInitialValues)
{
    Letter l;
    EXPECT_EQ(l.m_nGlyph, -1);
    EXPECT_EQ(l.m_nSecondaryGlyph, -1);
    EXPECT_EQ(l.m_nIndexInWord, -1);
    EXPECT_EQ(l.m_nWordIndex, -1);
    EXPECT_EQ(l.m_nForm, 0);
    EXPECT_EQ(l.m_nPen, 0);
    EXPECT_EQ(l.m_nChar, 0);
    for (float f : {l.m_fX, l.m_fY, l.m_fAdvance, l.m_fScale, l.m_fSecondaryScale, l.m_fSecondaryX,
                    l.m_fSecondaryY, l.m_fPairAlternative, l.m_fSecondaryDeleted})
        EXPECT_EQ(bitsOf(f), 0u);
    for (bool b : {l.m_bSelected, l.m_bLocked, l.m_bDeleted, l.m_bHasSecondary, l.m_bSecondarySelected,
                   l.m_bSecondaryInert, l.m_bPairToggled, l.m_bHasAlternates})
        EXPECT_FALSE(b);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(l.m_metrics.field(i), 0.0f) << i;
    EXPECT_EQ(l.m_metrics.m_sentinel, -1.0f);
}

// The record is packed with one-byte flags, so integers and floats fall at unaligned offsets such
// as 53 and 69. FormMiddle is stored as 2 at offset 12. The metrics fill the last 24 bytes, six
// floats from offset 100.
TEST(LetterRecord, StoresEveryFieldAtItsOffset)
{
    Letter l = distinctLetter();
    const QByteArray b = store(l);
    ASSERT_EQ(b.size(), Letter::kRecordSize);

    struct IntAt { int offset; int32_t value; };
    for (const IntAt c : {IntAt{0, 0x06A9}, {4, 4321}, {8, -7}, {12, 2}, {16, 3}, {20, 12}, {53, 5}, {60, 9},
                          {65, 4317}, {87, std::numeric_limits<int32_t>::min()},
                          {92, std::numeric_limits<int32_t>::max()}})
        EXPECT_EQ(int32At(b, c.offset), c.value) << "offset " << c.offset;

    struct FloatAt { int offset; float value; };
    for (const FloatAt c : {FloatAt{24, l.m_fX}, {28, l.m_fY}, {32, l.m_fAdvance}, {36, l.m_fReserved2},
                            {40, l.m_fPairAlternative}, {44, l.m_fSecondaryDeleted}, {48, l.m_fReserved3},
                            {69, l.m_fSecondaryX}, {73, l.m_fSecondaryY}, {77, l.m_fSecondaryScale},
                            {82, l.m_fScale}, {100, 1.5f}, {104, 3.0f}, {108, 4.5f}, {112, 6.0f},
                            {116, 7.5f}, {120, 9.0f}})
        EXPECT_EQ(floatBitsAt(b, c.offset), bitsOf(c.value)) << "offset " << c.offset;

    struct BoolAt { int offset; bool value; };
    for (const BoolAt c : {BoolAt{52, true}, {57, true}, {58, false}, {59, true}, {64, true}, {81, true},
                           {86, true}, {91, true}, {96, true}, {97, true}, {98, true}, {99, true}})
        EXPECT_EQ(static_cast<int>(b.at(c.offset)), c.value ? 1 : 0) << "offset " << c.offset;
}

TEST(LetterRecord, RoundTripIsBitExactAndDropsUnsavedState)
{
    Letter original = distinctLetter();
    const QByteArray bytes = store(original);
    const Letter back = load(bytes);

    // Storing the loaded letter must reproduce the original bytes exactly. The const_cast is
    // needed only because store takes a non-const letter.
    EXPECT_EQ(store(const_cast<Letter &>(back)), bytes);
    EXPECT_EQ(bitsOf(back.m_fReserved2), 0x7fc12345u);
    EXPECT_EQ(bitsOf(back.m_fSecondaryDeleted), bitsOf(-0.0f));
    EXPECT_EQ(back.m_nReserved7, std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(back.m_bDeleted);
    EXPECT_TRUE(back.m_bLocked);
    EXPECT_TRUE(back.m_bSelected);
    // Metric fields beyond the sixth, and members outside the record, come back at their initial
    // values.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(back.m_metrics.field(i), original.m_metrics.field(i)) << i;
    for (int i = 6; i < 24; ++i)
        EXPECT_EQ(bitsOf(back.m_metrics.field(i)), 0u) << i;
    EXPECT_EQ(back.m_metrics.m_sentinel, -1.0f);
    EXPECT_EQ(back.m_nSpaceBefore, 0);
    EXPECT_FALSE(back.m_bHasAlternatesCopy);
}

TEST(LetterRecord, AnyNonzeroFlagByteLoadsAsTrueAndIsWrittenBackAsOne)
{
    Letter l;
    QByteArray bytes = store(l);
    for (int offset : {52, 57, 58, 59, 64, 81, 86, 91, 96, 97, 98, 99})
        bytes[offset] = char(0x80 | offset);
    Letter back = load(bytes);
    EXPECT_TRUE(back.m_bSecondaryInert && back.m_bReserved4 && back.m_bReserved5 && back.m_bReserved6 &&
                back.m_bHasSecondary && back.m_bSecondarySelected && back.m_bSelected && back.m_bReserved8 &&
                back.m_bPairToggled && back.m_bHasAlternates && back.m_bDeleted && back.m_bLocked);
    const QByteArray rewritten = store(back);
    for (int offset : {52, 57, 58, 59, 64, 81, 86, 91, 96, 97, 98, 99})
        EXPECT_EQ(rewritten.at(offset), 1) << offset;
}

TEST(LetterRecord, ShortRecordRaisesEndOfFile)
{
    Letter l;
    const QByteArray bytes = store(l);
    // 0 and 1 end before the first field, 52 ends just before a flag byte, and 123 is one byte
    // short of a full record. Each must raise EndOfFile, not some other error.
    for (int size : {0, 1, 52, 123}) {
        auto ar = zenvok::Archive::forLoading(bytes.left(size));
        Letter back;
        try {
            back.Serialize(ar);
            FAIL() << "size " << size;
        } catch (const zenvok::ArchiveError &e) {
            EXPECT_EQ(e.cause(), zenvok::ArchiveError::Cause::EndOfFile);
        }
    }
}

// A word is its letter count followed by that many records. An empty word is therefore just four
// zero bytes, and two letters make 4 + 248 bytes.
TEST(WordRecord, EmptyWordIsOneZeroCountAndLettersFollowTheirCount)
{
    Word empty;
    auto ar = zenvok::Archive::forStoring();
    empty.Serialize(ar);
    EXPECT_EQ(ar.bytes(), QByteArray(4, '\0'));

    Word two;
    two.m_arLetters.push_back(std::make_unique<Letter>(distinctLetter()));
    two.m_arLetters.push_back(std::make_unique<Letter>());
    auto ar2 = zenvok::Archive::forStoring();
    two.Serialize(ar2);
    ASSERT_EQ(ar2.bytes().size(), 4 + 2 * 124);
    EXPECT_EQ(int32At(ar2.bytes(), 0), 2);

    auto in = zenvok::Archive::forLoading(ar2.bytes());
    Word back;
    back.Serialize(in);
    ASSERT_EQ(back.letterCount(), 2);
    EXPECT_EQ(back.letterAt(0).m_nGlyph, 4321);
    EXPECT_EQ(back.letterAt(1).m_nGlyph, -1);
}

TEST(WordRecord, ZeroCountLoadsNothingAndNegativeOrOversizedCountIsRefusedBeforeAllocating)
{
    auto zero = zenvok::Archive::forStoring();
    zero.writeInt32(0);
    auto zeroIn = zenvok::Archive::forLoading(zero.bytes());
    Word empty;
    empty.Serialize(zeroIn);
    EXPECT_EQ(empty.letterCount(), 0);
    // Each count is followed by room for only one record. Negative and INT32_MAX counts must both
    // throw before anything is added, leaving the word empty.
    for (int32_t count : {-1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        auto out = zenvok::Archive::forStoring();
        out.writeInt32(count);
        auto in = zenvok::Archive::forLoading(out.bytes() + QByteArray(124, '\0'));
        Word w;
        EXPECT_THROW(w.Serialize(in), zenvok::ArchiveError) << count;
        EXPECT_EQ(w.letterCount(), 0) << count;
    }
}

// wordAt and letterAt accept only indices inside the page or word; -1 and one past the end throw
// InvalidArgumentError.
TEST(WordRecord, CheckedAccessRefusesIndicesOutsideTheWordAndPage)
{
    Page page;
    page.push_back(std::make_unique<Word>());
    page.edit(0).m_arLetters.push_back(std::make_unique<Letter>());
    EXPECT_NO_THROW(wordAt(page, 0).letterAt(0));
    EXPECT_THROW(wordAt(page, 1), zenvok::InvalidArgumentError);
    EXPECT_THROW(wordAt(page, -1), zenvok::InvalidArgumentError);
    EXPECT_THROW(wordAt(page, 0).letterAt(1), zenvok::InvalidArgumentError);
    EXPECT_THROW(wordAt(page, 0).letterAt(-1), zenvok::InvalidArgumentError);
}
