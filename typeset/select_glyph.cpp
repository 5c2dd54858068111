/*
 * Picks a glyph number for pens 1 to 9. A letter's code maps to a group, the group must allow the
 * requested form, and the base table gives the drawing for each group, form and pen. Pen 7 first
 * checks for digits and the full stop. In the start and middle forms it looks at the next letter
 * to choose among three context drawings, and its end alef depends on the previous letter and the
 * word length.
 */
#include "typeset/select_glyph.h"

#include "model/pen.h"
#include "typeset/data/glyph_tables_pens1to9.h"

#include <array>

namespace zenvok::typeset {
namespace {

using namespace data;

constexpr int kPen7 = penIndex(Pen::Pen7);
constexpr int kNoGroup = -1;

// Group index of every UTF-16 code unit, kNoGroup for letters no pen draws.
int groupOf(int ch)
{
    // The 65536-entry table is filled on first use, and a later member with the same code
    // overwrites an earlier one.
    static const std::array<int8_t, 0x10000> table = [] {
        std::array<int8_t, 0x10000> t;
        t.fill(kNoGroup);
        for (const GroupMember &m : kGroupMembers)
            t[m.code] = static_cast<int8_t>(m.group);
        return t;
    }();
    // Rejects -1 and anything above 0xFFFF, so the table index stays in bounds.
    if (ch < 0 || ch > 0xFFFF)
        return kNoGroup;
    return table[static_cast<std::size_t>(ch)];
}

int formBit(int form)
{
    // Any other form gives 0, which matches no group's mask, so SelectGlyph returns -1.
    return form >= FormStart && form <= FormAlone ? 1 << (form - 1) : 0;
}

// Pen 7's digit drawing for a digit or the full stop, else -1.
GlyphId pen7Digit(int ch)
{
    if (ch == u'.')
        return kPen7FullStop;
    for (const DigitRange &r : kPen7DigitRanges)
        if (ch >= r.zero && ch <= r.nine)
            return kPen7DigitBase + (ch - r.zero);
    return kNoGlyph;
}

bool beforeAlef(int nextCh)
{
    for (char16_t c : kPen7BeforeAlef)
        if (nextCh == c)
            return true;
    return false;
}

bool beforeYa(int nextCh, int nextForm)
{
    for (const NeighbourCode &n : kPen7BeforeYa)
        if (nextCh == n.code && (n.forms & formBit(nextForm)))
            return true;
    return false;
}

GlyphChoice pen7EndAlef(int prevCh, int wordLen)
{
    for (const AlefAfter &rule : kPen7AlefAfter)
        if (prevCh == rule.previous && (rule.wordLength == 0 || rule.wordLength == wordLen))
            return {rule.glyph, rule.hasAlternates};
    return kPen7AlefDefault;
}

GlyphChoice pen7Choice(int group, int form, int nextCh, int prevCh, int wordLen, int nextForm)
{
    if (form == FormStart || form == FormMiddle) {
        // Column 0 is the plain drawing, column 1 is used before ya-like letters and column 2
        // before alef-like letters. Alef is tested first, so it wins when both apply.
        const ContextDrawing(&row)[3] = kPen7Context[group][form - 1];
        const ContextDrawing *pick = &row[0];
        if (row[2].glyph != kNoGlyph && beforeAlef(nextCh))
            pick = &row[2];
        else if (row[1].glyph != kNoGlyph && beforeYa(nextCh, nextForm))
            pick = &row[1];
        // A context cell without a drawing falls back to the base table's entry.
        if (pick->glyph != kNoGlyph)
            return {pick->glyph, pick->hasAlternates};
    } else if (form == FormEnd && group == static_cast<int>(LetterGroup::Alef)) {
        return pen7EndAlef(prevCh, wordLen);
    }
    // form is 1 to 4 here, because SelectGlyph already rejected any form whose bit is not in the
    // group's mask.
    return kBaseGlyphs[group][form - 1][kPen7];
}

} // namespace

GlyphId SelectGlyph(int ch, int form, bool &hasAlternates, int nextCh, int prevCh, int wordLen, int nextForm,
                    int pen)
{
    if (pen < 0 || pen >= kPens1to9)
        return kNoGlyph;
    // Pen 7's digits are checked before the group lookup, so they need no group, and hasAlternates
    // is left alone.
    if (pen == kPen7) {
        const GlyphId digit = pen7Digit(ch);
        if (digit != kNoGlyph)
            return digit;
    }
    const int group = groupOf(ch);
    if (group == kNoGroup || !(kGroupForms[group] & formBit(form)))
        return kNoGlyph;

    const GlyphChoice choice = pen == kPen7 ? pen7Choice(group, form, nextCh, prevCh, wordLen, nextForm)
                                            : kBaseGlyphs[group][form - 1][pen];
    if (choice.glyph == kNoGlyph)
        return kNoGlyph;
    // hasAlternates is written only when a glyph is returned, so otherwise the caller keeps its
    // earlier value.
    hasAlternates = choice.hasAlternates;
    return choice.glyph;
}

} // namespace zenvok::typeset
