/*
 * Turns a stored look id into a Look: a widget style key, a palette built by makePalette from five
 * base colours, a smart-docking flag and the Office 2007 colour style to keep. Ids 215 to 218 and
 * every unknown id route through office2007, which picks among four colour schemes; the other
 * looks pass the current Office 2007 style through untouched.
 */
#include "app/app_look.h"

#include <QColor>

namespace zenvok::app {

namespace {

// A palette from a window colour, a base colour, text and a highlight.
QPalette makePalette(QColor window, QColor base, QColor text, QColor highlight, QColor button)
{
    // Besides the four colours the comment names, the button colour supplies every bevel shade
    // from Light to Dark, and highlighted text is white in every look.
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window.lighter(105));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Light, button.lighter(130));
    p.setColor(QPalette::Midlight, button.lighter(115));
    p.setColor(QPalette::Mid, button.darker(130));
    p.setColor(QPalette::Dark, button.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::PlaceholderText, text.lighter(160));
    // Disabled text contrasts with the window: a dark window (lightness below 128) gets a lighter
    // shade, a light one a darker shade. The black style's 0x3A3D42 has lightness 62, so it is
    // lightened; the blue style's 0xBFDBFF has 223, so it is darkened.
    const QColor disabled = (window.lightness() < 128) ? window.lighter(200) : window.darker(160);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    return p;
}

Look office2007(int style)
{
    // Any style outside 1 to 3, including 0, falls to blue; each branch returns its own number as
    // the style in force, so an out-of-range value comes back as 0.
    switch (style) {
    case 1: // black
        return {LookFamily::Office2007, QStringLiteral("Fusion"),
                makePalette(QColor(0x3A, 0x3D, 0x42), QColor(0x55, 0x59, 0x5F), QColor(0xF0, 0xF0, 0xF0),
                            QColor(0xE3, 0x9B, 0x2B), QColor(0x4A, 0x4E, 0x55)),
                true, 1};
    case 2: // aqua
        return {LookFamily::Office2007, QStringLiteral("Fusion"),
                makePalette(QColor(0xC9, 0xE6, 0xEC), Qt::white, QColor(0x10, 0x30, 0x40),
                            QColor(0x2A, 0x9D, 0xB5), QColor(0xB5, 0xDC, 0xE4)),
                true, 2};
    case 3: // silver
        return {LookFamily::Office2007, QStringLiteral("Fusion"),
                makePalette(QColor(0xDD, 0xE0, 0xE6), Qt::white, QColor(0x20, 0x20, 0x28),
                            QColor(0x8A, 0x93, 0xA6), QColor(0xCF, 0xD3, 0xDB)),
                true, 3};
    default: // blue
        return {LookFamily::Office2007, QStringLiteral("Fusion"),
                makePalette(QColor(0xBF, 0xDB, 0xFF), Qt::white, QColor(0x15, 0x42, 0x8B),
                            QColor(0xF5, 0xB0, 0x45), QColor(0xC4, 0xDD, 0xFF)),
                true, 0};
    }
}

} // namespace

Look lookForId(unsigned id, int current)
{
    // Ids 205 to 210 and 219 keep current as the Office 2007 style, so that colour choice is
    // carried across them; smart docking is off for 205, 206 and 207 only.
    switch (id) {
    case 205: // the plain look: classic grey
        return {LookFamily::Plain, QStringLiteral("Windows"),
                makePalette(QColor(0xD4, 0xD0, 0xC8), Qt::white, Qt::black, QColor(0x0A, 0x24, 0x6A),
                            QColor(0xD4, 0xD0, 0xC8)),
                false, current};
    case 206: // Office XP: light bars, violet-blue highlight
        return {LookFamily::OfficeXP, QStringLiteral("Windows"),
                makePalette(QColor(0xF7, 0xF6, 0xF3), Qt::white, Qt::black, QColor(0xB6, 0xBD, 0xD2),
                            QColor(0xEE, 0xED, 0xE5)),
                false, current};
    case 207: // the desktop's own theme
        return {LookFamily::Windows, QStringLiteral("Fusion"),
                makePalette(QColor(0xEC, 0xE9, 0xD8), Qt::white, Qt::black, QColor(0x31, 0x6A, 0xC5),
                            QColor(0xF4, 0xF3, 0xEE)),
                false, current};
    case 208: // Office 2003: blue bars
        return {LookFamily::Office2003, QStringLiteral("Fusion"),
                makePalette(QColor(0x9E, 0xBE, 0xF5), QColor(0xF6, 0xF9, 0xFF), Qt::black, QColor(0xFF, 0xC0, 0x6F),
                            QColor(0xC3, 0xDA, 0xF9)),
                true, current};
    case 209: // Visual Studio 2005: warm beige
        return {LookFamily::VS2005, QStringLiteral("Fusion"),
                makePalette(QColor(0xE5, 0xE2, 0xD6), Qt::white, Qt::black, QColor(0xC1, 0xD2, 0xEE),
                            QColor(0xF0, 0xEE, 0xE3)),
                true, current};
    case 210: // Visual Studio 2008: cool blue-grey, the default look
        return {LookFamily::VS2008, QStringLiteral("Fusion"),
                makePalette(QColor(0xD6, 0xDB, 0xE9), Qt::white, Qt::black, QColor(0x33, 0x99, 0xFF),
                            QColor(0xE9, 0xEC, 0xF4)),
                true, current};
    // 217 maps to silver (3) and 218 to aqua (2), not in numeric order.
    case 215: return office2007(0);
    case 216: return office2007(1);
    case 217: return office2007(3);
    case 218: return office2007(2);
    case 219: // Windows 7: white with light blue
        return {LookFamily::Windows7, QStringLiteral("Fusion"),
                makePalette(QColor(0xF5, 0xF8, 0xFC), Qt::white, Qt::black, QColor(0x3C, 0x7F, 0xB1),
                            QColor(0xFB, 0xFC, 0xFE)),
                true, current};
    default: // 211 to 214 and any stored value out of range
        // current is checked again inside office2007, so a bad stored style here still ends up
        // blue.
        return office2007(current);
    }
}

} // namespace zenvok::app
