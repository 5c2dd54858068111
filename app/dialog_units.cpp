/*
 * Converts dialog units to pixels for one font. The base width is the alphabet's advance divided
 * by its 52 letters, and the base height is the font's line height. Both are held at least 1.
 */
#include "app/dialog_units.h"

#include <QFontMetricsF>
#include <cmath>

namespace zenvok::app {

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetricsF metrics(font);
    // The average width of the Latin alphabet, as the dialog manager measures it.
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_baseX = std::max(1.0, metrics.horizontalAdvance(kAlphabet) / 52.0);
    m_baseY = std::max(1.0, metrics.height());
}

int DialogUnits::x(int units) const
{
    // Example: with a base width of 7, 481 units give 481 × 7 / 4 = 841.75, which rounds to 842
    // pixels.
    return static_cast<int>(std::lround(units * m_baseX / 4.0));
}

int DialogUnits::y(int units) const
{
    return static_cast<int>(std::lround(units * m_baseY / 8.0));
}

QRect DialogUnits::rect(int left, int top, int width, int height) const
{
    return QRect(x(left), y(top), x(width), y(height));
}

} // namespace zenvok::app
