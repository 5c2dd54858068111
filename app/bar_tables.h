#pragma once
// The menus, accelerators, toolbar buttons and command strings of the
// application, as data. The frame builds its bars from them. The tables live in
// app/data/bar_tables.tsv; tools/bartablegen.py turns them into bar_tables_data.cpp.
#include <QString>

#include <span>
#include <vector>

namespace zenvok::app {

constexpr int kSeparator = 0;

struct MenuItem {
    int command;      // kSeparator for a separator
    const char *text; // with '&' mnemonics and "\t" shortcut text
    bool grayed = false;
};

struct MenuPopup {
    const char *title;
    std::vector<MenuItem> items;
};

using MenuTable = std::vector<MenuPopup>;

// Menu 128 (no document open), 130 (a document open) and 119 (the view's context menu).
const MenuTable &frameMenu();
const MenuTable &documentMenu();
const MenuTable &contextMenu();

struct Accelerator {
    const char *keys; // QKeySequence portable text
    int command;
};

// Accelerator table 130, active while a document is open.
std::span<const Accelerator> documentAccelerators();

// Toolbar 129 (main) and 128 (symbols), buttons and separators in order.
std::span<const int> mainToolbarItems();
std::span<const int> symbolToolbarItems();

// The string-table text of a command, or an empty string when it has none.
QString commandString(int command);
// The strings of the toolbars' commands as the bars' description gives them
// (generated with the tables above into bar_tables_data.cpp).
QString toolbarCommandString(int command);

// A button's tooltip: the part of the command's string after its line break,
// with the shortcut in parentheses where one exists; empty when the string has
// no line break.
QString toolTipFor(int command, const QString &shortcut);

// The menu text of a command in the given menu without '&' and the shortcut
// part, or its string when no menu item names it; used for customization lists.
QString commandLabel(int command);

} // namespace zenvok::app
