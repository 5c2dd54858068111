#pragma once
// The application looks, chosen by a look id from 205 to 219: each id gives a
// widget style and a palette; unknown ids fall back to the Office 2007 look in
// its current colour style.
#include <QPalette>
#include <QString>

namespace zenvok::app {

enum class LookFamily { Plain, OfficeXP, Windows, Office2003, VS2005, VS2008, Office2007, Windows7 };

struct Look {
    LookFamily family;
    QString styleName;   // a QStyleFactory key
    QPalette palette;
    bool smartDocking;
    int office2007Style; // colour style in force after the look was applied (0 blue, 1 black, 2 aqua, 3 silver)
};

// The look that an id gives, given the Office 2007 colour style in force.
Look lookForId(unsigned id, int currentOffice2007Style);

} // namespace zenvok::app
