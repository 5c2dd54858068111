#include "app/bar_tables.h"

#include "app/resource_ids.h"

#include <array>

namespace zenvok::app {

namespace {

constexpr int S = kSeparator;

} // namespace

const MenuTable &frameMenu()
{
    static const MenuTable kMenu = {
        {"&File",
         {{ID_FILE_NEW, "&New\tCtrl+N"},
          {ID_FILE_OPEN, "&Open...\tCtrl+O"},
          {ID_FILE_CLOSE, "&Close"},
          {S, ""},
          {ID_FILE_MRU_FILE1, "Recent File", true},
          {S, ""},
          {ID_APP_EXIT, "E&xit"}}},
        {"&Help", {{ID_APP_ABOUT, "&About Zenvok..."}}},
    };
    return kMenu;
}

const MenuTable &documentMenu()
{
    static const MenuTable kMenu = {
        {"&File",
         {{ID_FILE_NEW, "&New\tCtrl+N"},
          {ID_FILE_OPEN, "&Open...\tCtrl+O"},
          {ID_FILE_CLOSE, "&Close"},
          {ID_FILE_SAVE, "&Save\tCtrl+S"},
          {ID_FILE_SAVE_AS, "Save &As..."},
          {S, ""},
          {ID_EXPORT_PNG, "Export PNG"},
          {ID_EXPORT_EMF, "Export EMF"},
          {S, ""},
          {ID_FILE_MRU_FILE1, "Recent File", true},
          {S, ""},
          {ID_APP_EXIT, "E&xit"}}},
        {"&Edit",
         {{ID_TYPE_MODE, "Type"},
          {ID_EDIT_UNDO_LAST, "&Undo\tCtrl+Z"},
          {ID_EDIT_REDO_LAST, "&Redo\tCtrl+Shift+Z"},
          {ID_EDIT_CUT, "Cu&t\tCtrl+X"},
          {ID_EDIT_COPY, "&Copy\tCtrl+C"},
          {ID_EDIT_PASTE, "&Paste\tCtrl+V"},
          {ID_EDIT_WORD_MODE, "Edit Word"},
          {ID_CHANGE_LETTERS_MODE, "Change Letters"},
          {ID_SHOW_CHANGEABLES, "Show Changeables"},
          {ID_SELECT_ALL, "Select All"},
          {ID_DESELECT_ALL, "DeSelectAll"},
          {S, ""},
          {ID_LOCK_LETTERS, "Lock Letters"},
          {ID_UNLOCK_LETTERS, "UnLock Letters"},
          {S, ""},
          {ID_DELETE_LETTERS, "Delete Letters"},
          {S, ""},
          {ID_EXPORT_QUALITY, "Export Quality"}}},
        {"&Help", {{ID_HELP_PDF, "Help"}, {ID_APP_ABOUT, "&About Zenvok..."}}},
    };
    return kMenu;
}

const MenuTable &contextMenu()
{
    static const MenuTable kMenu = {
        {"Edit", {{ID_EDIT_CUT, "Cu&t\tCtrl+X"}, {ID_EDIT_COPY, "&Copy\tCtrl+C"}, {ID_EDIT_PASTE, "&Paste\tCtrl+V"}}},
    };
    return kMenu;
}

std::span<const Accelerator> documentAccelerators()
{
    static constexpr Accelerator kTable[] = {
        {"Ctrl+N", ID_FILE_NEW},
        {"Ctrl+O", ID_FILE_OPEN},
        {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+X", ID_EDIT_CUT},
        {"Shift+Del", ID_EDIT_CUT},
        {"Ctrl+C", ID_EDIT_COPY},
        {"Ctrl+Ins", ID_EDIT_COPY},
        {"Ctrl+V", ID_EDIT_PASTE},
        {"Shift+Ins", ID_EDIT_PASTE},
        {"Ctrl+Z", ID_EDIT_UNDO_LAST},
        {"Ctrl+Shift+Z", ID_EDIT_REDO_LAST},
        {"Ctrl+A", ID_SELECT_ALL},
        {"Ctrl+D", ID_DESELECT_ALL},
        {"Ctrl+T", ID_RESIZE_SELECTED},
        {"Alt+A", ID_TYPE_MODE},
        {"Alt+Z", ID_EDIT_WORD_MODE},
        {"Alt+C", ID_CHANGE_LETTERS_MODE},
        {"Alt+X", ID_SHOW_CHANGEABLES},
        {"Alt+V", ID_LOCK_LETTERS},
        {"Alt+B", ID_UNLOCK_LETTERS},
        {"F6", ID_NEXT_PANE},
        {"Shift+F6", ID_PREV_PANE},
    };
    return kTable;
}

std::span<const int> mainToolbarItems()
{
    static constexpr int kItems[] = {
        ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, S,
        ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, S,
        ID_WORD_SIZE, S,
        ID_TYPE_MODE, S,
        ID_ZOOM_IN, ID_ZOOM_OUT, ID_SHOW_FULL_PAGE, S,
        ID_EDIT_UNDO_LAST, ID_EDIT_REDO_LAST, S,
        ID_GUIDE_TOOL, ID_EDIT_WORD_MODE, ID_SHOW_CHANGEABLES, ID_CHANGE_LETTERS_MODE, ID_CHANGE_DOTS,
        ID_RESIZE_SELECTED, S,
        ID_EXPORT_EMF_FOLDER, ID_EXPORT_PNG_FOLDER, ID_EXPORT_QUALITY, ID_LOCK_LETTERS, ID_UNLOCK_LETTERS, S,
        ID_DELETE_LETTERS, S,
        ID_APP_ABOUT,
    };
    return kItems;
}

std::span<const int> symbolToolbarItems()
{
    static constexpr int kItems[] = {
        32787, 32788, 32789, 32790, 32791, S, 32792, 32793, 32794, 32795, 32796,
        32797, 32798, 32799, 32800, 32801, 32802,
    };
    return kItems;
}

QString commandString(int command)
{
    switch (command) {
    case ID_FILE_NEW: return QStringLiteral("Create a new document\nNew");
    case ID_FILE_OPEN: return QStringLiteral("Open an existing document\nOpen");
    case ID_FILE_SAVE: return QStringLiteral("Save the active document\nSave");
    case ID_EDIT_CUT: return QStringLiteral("Cut the selection and put it on the Clipboard\nCut");
    case ID_EDIT_COPY: return QStringLiteral("Copy the selection and put it on the Clipboard\nCopy");
    case ID_EDIT_PASTE: return QStringLiteral("Insert Clipboard contents\nPaste");
    case ID_TYPE_MODE: return QStringLiteral("Type (Right Click)");
    case ID_ZOOM_IN: return QStringLiteral("Zoom In(Ctrl+Middle Mouse Button)");
    case ID_ZOOM_OUT: return QStringLiteral("Zoom Out(Ctrl+Middle Mouse Button)");
    case ID_SHOW_FULL_PAGE: return QStringLiteral("Show Full Page");
    case ID_EDIT_UNDO_LAST: return QStringLiteral("Undo Last Action");
    case ID_EDIT_REDO_LAST: return QStringLiteral("Redo Last Undo Action");
    case ID_EDIT_WORD_MODE: return QStringLiteral("Edit Word By Right Click");
    case ID_SHOW_CHANGEABLES: return QStringLiteral("Display Changeable Letters");
    case ID_CHANGE_LETTERS_MODE: return QStringLiteral("Change Letter Shape(Right Click)");
    case ID_RESIZE_SELECTED: return QStringLiteral("ReSize Selected Words");
    case ID_EXPORT_EMF_FOLDER: return QStringLiteral("export as emf file");
    case ID_EXPORT_PNG_FOLDER: return QStringLiteral("export as png file");
    case ID_EXPORT_QUALITY: return QStringLiteral("Set Export Quality Value");
    case ID_LOCK_LETTERS: return QStringLiteral("Lock Selected Letters");
    case ID_UNLOCK_LETTERS: return QStringLiteral("Unlock All Letters");
    case ID_DELETE_LETTERS: return QStringLiteral("Delete Selected Letters");
    case ID_APP_ABOUT: return QStringLiteral("Display program information, version number and copyright");
    case 32787: return QStringLiteral("Symbol1");
    case 32788: return QStringLiteral("Symbol 2");
    case ID_VIEW_CUSTOMIZE: return QStringLiteral("Customize...");
    case ID_WINDOW_MANAGER: return QStringLiteral("&Windows...");
    default: return {};
    }
}

QString toolTipFor(int command, const QString &shortcut)
{
    const QString text = commandString(command);
    const qsizetype breakAt = text.indexOf(QLatin1Char('\n'));
    if (breakAt < 0)
        return {};
    QString tip = text.mid(breakAt + 1);
    if (!shortcut.isEmpty())
        tip += QStringLiteral(" (%1)").arg(shortcut);
    return tip;
}

QString commandLabel(int command)
{
    for (const MenuTable *table : {&documentMenu(), &frameMenu()}) {
        for (const MenuPopup &popup : *table) {
            for (const MenuItem &item : popup.items) {
                if (item.command != command)
                    continue;
                QString text = QString::fromUtf8(item.text);
                text = text.section(QLatin1Char('\t'), 0, 0);
                text.remove(QLatin1Char('&'));
                return text;
            }
        }
    }
    if (command == ID_WORD_SIZE)
        return QStringLiteral("Word size");
    if (command >= ID_SYMBOL_TOOL_FIRST && command < ID_SYMBOL_TOOL_FIRST + 19)
        return QStringLiteral("Symbol %1").arg(command - ID_SYMBOL_TOOL_FIRST + 1);
    const QString text = commandString(command);
    const QString first = text.section(QLatin1Char('\n'), -1);
    if (!first.isEmpty())
        return first;
    return QStringLiteral("Command %1").arg(command);
}

} // namespace zenvok::app
