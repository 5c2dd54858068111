/*
 * Places pen 10's mark on a letter. It finds the rule for the letter's code, form and glyph and
 * measures the mark through the given metrics source. The rule's x and y functions then compute
 * the position from the letter's corner and size and the mark's size.
 */
#include "typeset/place_mark_pen10.h"

#include "typeset/pen10_table_index.h"

namespace zenvok::typeset {

void PlaceMarkPen10(Letter &letter, float scale, const pen10::MetricsSource &metrics)
{
    const pen10::MarkRule *rule = pen10::markRuleFor(letter.m_nChar, letter.m_nForm, letter.m_nGlyph);
    // Returning before any write leaves a letter without a rule exactly as it was, including any
    // earlier secondary members.
    if (!rule)
        return;
    const GlyphMetrics mark = metrics(rule->mark, scale);
    const pen10::MarkInputs in{letter.m_fX, letter.m_fY, letter.m_metrics.m_width, letter.m_metrics.m_height,
                               mark.m_width, mark.m_height};
    letter.m_bHasSecondary = true;
    letter.m_nSecondaryGlyph = rule->mark;
    letter.m_nSecondaryKind = rule->kind;
    letter.m_fSecondaryX = rule->x(in);
    letter.m_fSecondaryY = rule->y(in);
}

} // namespace zenvok::typeset
