/*
 * Chooses pen 10's glyph for one letter of a word. The two lams of the word "allah" get fixed
 * drawings and alone letters take their alone row. End letters take their end row unless a
 * lam-alef or kaf-heh pair applies. Start and middle letters read a cell chosen by their own group
 * and the next letter's class. That choice reads the next letter's form, which RunGlyphPass has
 * already set because it walks each word from its last letter.
 */
#include "typeset/select_glyph_pen10.h"

#include "typeset/pen10_table_index.h"

namespace zenvok::typeset {

namespace {

using namespace pen10;

constexpr int32_t kLam = 0x0644;
constexpr int32_t kAlef = 0x0627;
constexpr int32_t kAlefMadda = 0x0622;
constexpr int32_t kHeh = 0x0647;
constexpr int32_t kTehMarbuta = 0x0629;

bool isHehLike(int32_t code) { return code == kHeh || code == kTehMarbuta; }
bool isKafLike(int32_t code) { return code == 0x0643 || code == 0x06A9 || code == 0x06AF; }

// Gives the letter a drawing and sets the flags its cell asks for; flags are never cleared.
void give(Letter &letter, GlyphId glyph, bool alternates, uint8_t cellFlags = 0)
{
    letter.m_nGlyph = glyph;
    // A missing drawing stores -1 and sets no flag.
    if (glyph == kNoGlyph)
        return;
    if (alternates)
        letter.m_bHasAlternates = true;
    if (cellFlags & CellPair)
        letter.m_fPairAlternative = 1.0f;
    if (cellFlags & CellInert)
        letter.m_bSecondaryInert = true;
}

void giveRow(Letter &letter, const CodeDrawing *row)
{
    if (row)
        give(letter, row->glyph, row->alternates);
    else
        letter.m_nGlyph = kNoGlyph;
}

// lam, lam, heh (or teh marbuta): the word "allah", written with drawings of its own.
bool isAllahWord(const Word &word)
{
    // Only three-letter words qualify, so a longer word that starts with lam, lam keeps its table
    // drawings.
    return word.letterCount() == 3 && word.letterAt(0).m_nChar == kLam && word.letterAt(1).m_nChar == kLam
           && isHehLike(word.letterAt(2).m_nChar);
}

void selectEnd(const Word &word, int k, Letter &letter)
{
    const int32_t code = letter.m_nChar;
    const int32_t previous = k > 0 ? word.letterAt(k - 1).m_nChar : -1;
    // Alef or alef with madda after lam takes the lam-alef end drawing, without alternates.
    if ((code == kAlef || code == kAlefMadda) && previous == kLam) {
        give(letter, kAlefAfterLam, false);
        return;
    }
    // k == 1 means the kaf is the word's first letter.
    if (isHehLike(code) && k == 1 && isKafLike(previous)) {
        give(letter, kHehAfterKaf, true);
        return;
    }
    giveRow(letter, endDrawing(code));
}

void selectJoining(const Word &word, int k, Letter &letter)
{
    const int group = groupOf(letter.m_nChar);
    int cls = kNoClass;
    // The last letter has no next letter, so cls stays kNoClass and a start or middle letter there
    // gets -1.
    if (k + 1 < word.letterCount()) {
        const Letter &next = word.letterAt(k + 1);
        cls = classOf(next.m_nChar, next.m_nForm);
    }
    if (group == kNoGroup || cls == kNoClass) {
        letter.m_nGlyph = kNoGlyph;
        return;
    }
    // Both tables are indexed as [next letter's class][own group]. The start table serves form 1
    // and the middle table serves the other form that reaches here.
    const ContextCell &cell = letter.m_nForm == FormStart ? kStartCells[cls][group] : kMiddleCells[cls][group];
    // A cell offers alternates unless its CellNoAlternates flag is set.
    give(letter, cell.glyph, (cell.flags & CellNoAlternates) == 0, cell.flags);
}

} // namespace

void SelectGlyphPen10(Word &word, int k)
{
    Letter &letter = word.letterAt(k);
    // The word rule replaces the table lookup for the two lams, so their flags stay unset.
    if (k < 2 && isAllahWord(word)) {
        give(letter, k == 0 ? kAllahFirstLam : kAllahSecondLam, false);
        return;
    }
    switch (letter.m_nForm) {
    case FormAlone:
        giveRow(letter, aloneDrawing(letter.m_nChar));
        return;
    case FormEnd:
        selectEnd(word, k, letter);
        return;
    case FormStart:
    case FormMiddle:
        selectJoining(word, k, letter);
        return;
    // Forms outside 1 to 4 get -1.
    default:
        letter.m_nGlyph = kNoGlyph;
        return;
    }
}

} // namespace zenvok::typeset
