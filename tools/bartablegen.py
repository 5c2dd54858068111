#!/usr/bin/env python3
"""Turns the bar table file into C++: the application's menus, the document's
accelerators, the two toolbars' buttons and the toolbar commands' strings.

Usage: tools/bartablegen.py app/data/bar_tables.tsv app/bar_tables_data.cpp

The output depends on the table file alone; a test runs this again and
compares it with the committed source.
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tabledata  # noqa: E402

DATA = 'app/data/bar_tables.tsv'
BANNER = tabledata.banner(f'python3 tools/bartablegen.py {DATA} app/bar_tables_data.cpp', [DATA])


def c_string(text):
    # The table file keeps line breaks and tabs written as \n and \t.
    return '"' + text.replace('"', '\\"') + '"'


def popups(items):
    """A menu's rows (popup, command, text, grayed) as its popups, each (title, items) in order."""
    result = []
    for title, command, text, grayed in items:
        if not result or result[-1][0] != title:
            result.append((title, []))
        result[-1][1].append((command, text, grayed))
    return result


def emit_menu(name, popups):
    out = [f'const MenuTable &{name}()', '{', '    static const MenuTable kMenu = {']
    for title, items in popups:
        out.append(f'        {{{c_string(title)},')
        out.append('         {')
        for command, text, grayed in items:
            out.append(f'             {{{command}, {c_string(text)}, {"true" if grayed else "false"}}},')
        out.append('         }},')
    out += ['    };', '    return kMenu;', '}', '']
    return out


def main():
    t, target = tabledata.converter_arguments(__doc__)
    menus = {menu: popups(items) for menu, items in t['menus'].items()}
    accelerators = t['document_accelerators']
    toolbar = [(command, string or None) for command, string in t['main_toolbar']]
    separators_after = t['main_toolbar_separators_after']
    symbols = t['symbol_toolbar']
    symbol_strings = t['symbol_toolbar_strings']
    assert len(toolbar) == 26 and len(separators_after) == 9, (len(toolbar), separators_after)
    assert len(symbols) == 17 and set(menus) == {119, 128, 130}, (symbols, menus.keys())

    out = [*BANNER,
           '#include "app/bar_tables.h"', '', 'namespace zenvok::app {', '']
    out += emit_menu('frameMenu', menus[128])
    out += emit_menu('documentMenu', menus[130])
    out += emit_menu('contextMenu', menus[119])

    out += ['std::span<const Accelerator> documentAccelerators()', '{',
            '    static constexpr Accelerator kTable[] = {']
    out += [f'        {{{c_string(keys)}, {command}}},' for keys, command in accelerators]
    out += ['    };', '    return kTable;', '}', '']

    items = []
    for index, (command, _) in enumerate(toolbar, start=1):
        items.append(command)
        if index in separators_after:
            items.append(0)
    out += ['std::span<const int> mainToolbarItems()', '{', '    static constexpr int kItems[] = {']
    out += ['        ' + ', '.join(str(i) for i in items) + ',']
    out += ['    };', '    return kItems;', '}', '']
    out += ['std::span<const int> symbolToolbarItems()', '{', '    static constexpr int kItems[] = {']
    out += ['        ' + ', '.join(str(i) for i in symbols) + ',']
    out += ['    };', '    return kItems;', '}', '']

    out += ['QString toolbarCommandString(int command)', '{', '    switch (command) {']
    for command, string in toolbar + symbol_strings:
        if string is not None:
            out.append(f'    case {command}: return QStringLiteral({c_string(string)});')
    out += ['    default: return {};', '    }', '}', '', '} // namespace zenvok::app', '']
    with open(target, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out))


if __name__ == '__main__':
    main()
