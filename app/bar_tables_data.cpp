// Generated from app/data/bar_tables.tsv by: python3 tools/bartablegen.py app/data/bar_tables.tsv app/bar_tables_data.cpp
// Do not edit by hand: change the data file and run the command again.
#include "app/bar_tables.h"

namespace zenvok::app {

const MenuTable &frameMenu()
{
    static const MenuTable kMenu = {
        {"&File",
         {
             {57600, "&New\tCtrl+N", false},
             {57601, "&Open...\tCtrl+O", false},
             {57602, "&Close", false},
             {0, "", false},
             {57616, "Recent File", true},
             {0, "", false},
             {57665, "E&xit", false},
         }},
        {"&Help",
         {
             {57664, "&About Zenvok...", false},
         }},
    };
    return kMenu;
}

const MenuTable &documentMenu()
{
    static const MenuTable kMenu = {
        {"&File",
         {
             {57600, "&New\tCtrl+N", false},
             {57601, "&Open...\tCtrl+O", false},
             {57602, "&Close", false},
             {57603, "&Save\tCtrl+S", false},
             {57604, "Save &As...", false},
             {0, "", false},
             {32916, "Export PNG", false},
             {38819, "Export EMF", false},
             {0, "", false},
             {57616, "Recent File", true},
             {0, "", false},
             {57665, "E&xit", false},
         }},
        {"&Edit",
         {
             {32771, "Type", false},
             {32782, "&Undo\tCtrl+Z", false},
             {32783, "&Redo\tCtrl+Shift+Z", false},
             {57635, "Cu&t\tCtrl+X", false},
             {57634, "&Copy\tCtrl+C", false},
             {57637, "&Paste\tCtrl+V", false},
             {32807, "Edit Word", false},
             {32809, "Change Letters", false},
             {32808, "Show Changeables", false},
             {32920, "Select All", false},
             {32844, "DeSelectAll", false},
             {0, "", false},
             {32816, "Lock Letters", false},
             {32817, "UnLock Letters", false},
             {0, "", false},
             {32819, "Delete Letters", false},
             {0, "", false},
             {32835, "Export Quality", false},
         }},
        {"&Help",
         {
             {32822, "Help", false},
             {57664, "&About Zenvok...", false},
         }},
    };
    return kMenu;
}

const MenuTable &contextMenu()
{
    static const MenuTable kMenu = {
        {"Edit",
         {
             {57635, "Cu&t\tCtrl+X", false},
             {57634, "&Copy\tCtrl+C", false},
             {57637, "&Paste\tCtrl+V", false},
         }},
    };
    return kMenu;
}

std::span<const Accelerator> documentAccelerators()
{
    static constexpr Accelerator kTable[] = {
        {"Ctrl+N", 57600},
        {"Ctrl+O", 57601},
        {"Ctrl+S", 57603},
        {"Ctrl+X", 57635},
        {"Shift+Del", 57635},
        {"Ctrl+C", 57634},
        {"Ctrl+Ins", 57634},
        {"Ctrl+V", 57637},
        {"Shift+Ins", 57637},
        {"Ctrl+Z", 32782},
        {"Ctrl+Shift+Z", 32783},
        {"Ctrl+A", 32920},
        {"Ctrl+D", 32844},
        {"Ctrl+T", 32780},
        {"Alt+A", 32771},
        {"Alt+Z", 32807},
        {"Alt+C", 32809},
        {"Alt+X", 32808},
        {"Alt+V", 32816},
        {"Alt+B", 32817},
        {"F6", 57680},
        {"Shift+F6", 57681},
    };
    return kTable;
}

std::span<const int> mainToolbarItems()
{
    static constexpr int kItems[] = {
        57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 37786, 0, 32771, 0, 32772, 32775, 32777, 0, 32782, 32783, 0, 32841, 32807, 32808, 32809, 32837, 32780, 0, 32815, 32810, 32835, 32816, 32817, 0, 32819, 0, 57664,
    };
    return kItems;
}

std::span<const int> symbolToolbarItems()
{
    static constexpr int kItems[] = {
        32787, 32788, 32789, 32790, 32791, 0, 32792, 32793, 32794, 32795, 32796, 32797, 32798, 32799, 32800, 32801, 32802,
    };
    return kItems;
}

QString toolbarCommandString(int command)
{
    switch (command) {
    case 57600: return QStringLiteral("Create a new document\nNew");
    case 57601: return QStringLiteral("Open an existing document\nOpen");
    case 57603: return QStringLiteral("Save the active document\nSave");
    case 57635: return QStringLiteral("Cut the selection and put it on the Clipboard\nCut");
    case 57634: return QStringLiteral("Copy the selection and put it on the Clipboard\nCopy");
    case 57637: return QStringLiteral("Insert Clipboard contents\nPaste");
    case 32771: return QStringLiteral("Type (Right Click)");
    case 32772: return QStringLiteral("Zoom In(Ctrl+Middle Mouse Button)");
    case 32775: return QStringLiteral("Zoom Out(Ctrl+Middle Mouse Button)");
    case 32777: return QStringLiteral("Show Full Page");
    case 32782: return QStringLiteral("Undo Last Action");
    case 32783: return QStringLiteral("Redo Last Undo Action");
    case 32807: return QStringLiteral("Edit Word By Right Click");
    case 32808: return QStringLiteral("Display Changeable Letters");
    case 32809: return QStringLiteral("Change Letter Shape(Right Click)");
    case 32780: return QStringLiteral("ReSize Selected Words");
    case 32815: return QStringLiteral("export as emf file");
    case 32810: return QStringLiteral("export as png file");
    case 32835: return QStringLiteral("Set Export Quality Value");
    case 32816: return QStringLiteral("Lock Selected Letters");
    case 32817: return QStringLiteral("Unlock All Letters");
    case 32819: return QStringLiteral("Delete Selected Letters");
    case 32787: return QStringLiteral("Symbol1");
    case 32788: return QStringLiteral("Symbol 2");
    default: return {};
    }
}

} // namespace zenvok::app
