#pragma once
// The program's pictures: the application icon and one icon per toolbar
// command. Commands with a standard desktop action take the desktop theme's
// icon; the others are drawn here, each with a shape of its own.
#include <QIcon>

namespace zenvok {
class GlyphImage;
}

namespace zenvok::app {

QIcon applicationIcon();

// The icon of a toolbar command (main or symbol toolbar); a null icon for an
// id that has no button.
QIcon commandIcon(int commandId);

// The numbered picture of symbol tool k (0..15), shown until its symbol's drawing is there.
QIcon symbolToolIcon(int tool);
// The drawing a symbol tool stamps, kept in proportion and centred on the button.
QIcon symbolDrawingIcon(const GlyphImage &drawing);

} // namespace zenvok::app
