/*
 * Implements the sample-reading helpers. Each ink helper draws one glyph alone in its box and
 * reads back its ink. markBelow picks a mark's side from the character code alone, or, for the yeh
 * and hamza letters, from the code and the joining form.
 */
#include "sample_words.h"

#include <QPointF>
#include <QString>

namespace glyphset {

std::string wordText(const Word &word)
{
    QString text;
    for (const auto &l : word.m_arLetters)
        text += QChar(char16_t(l->m_nChar));
    return text.toStdString();
}

bool markBelow(const Letter &l)
{
    switch (l.m_nChar) {
    case 0x0628: case 0x062C: case 0x067E: case 0x0686:
        return true;
    case 0x0626:
        return l.m_nForm == FormStart;
    case 0x0649: case 0x064A: case 0x06CC:
        return l.m_nForm == FormStart || l.m_nForm == FormMiddle;
    default:
        return false;
    }
}

QRect letterInkBox(zenvok::catalogue::ImageTable &table, const Letter &l)
{
    return inkBox(alone(table, l.m_nGlyph, letterBox(l)));
}

QRect markInkBox(zenvok::catalogue::ImageTable &table, const Letter &l)
{
    return inkBox(alone(table, l.m_nSecondaryGlyph, markBox(l)));
}

double inkBelowExit(zenvok::catalogue::ImageTable &table, const Letter &l, double reach)
{
    const QPointF join(l.m_fX + l.m_metrics.m_exitX, l.m_fY + l.m_metrics.m_exitY);
    const Ink ink = alone(table, l.m_nGlyph, letterBox(l));
    // The second value from inkRows is taken as the lowest inked row in the columns within reach
    // of the exit, and the exit's y is subtracted from it. The int casts truncate: with an exit x
    // of 40.7 and a reach of 3.0, columns 37 to 43 are read.
    return inkRows(ink, int(join.x()) - int(reach), int(join.x()) + int(reach)).second - join.y();
}

} // namespace glyphset
