#pragma once
// Dialog templates are laid out in dialog units, which scale with the dialog's
// font: one horizontal unit is a quarter of the font's average character width,
// one vertical unit an eighth of its height.
#include <QFont>
#include <QRect>

namespace zenvok::app {

class DialogUnits {
public:
    explicit DialogUnits(const QFont &font);

    int x(int units) const;
    int y(int units) const;
    QRect rect(int left, int top, int width, int height) const;

private:
    double m_baseX;
    double m_baseY;
};

} // namespace zenvok::app
