#pragma once
// Command and resource numbers of the application. The numbers are the
// program's stable identifiers: menus, toolbars, accelerators and the stored
// toolbar layout name commands by them.
namespace zenvok::app {

// Resources.
constexpr int IDR_MAINFRAME = 128;      // frame menu, symbol toolbar, icon, title string
constexpr int IDR_MAINTOOLBAR = 129;    // the main toolbar
constexpr int IDR_DOCUMENT = 130;       // document menu, accelerators, document strings
constexpr int IDR_POPUP_EDIT = 119;     // the view's context menu
constexpr int IDS_TOOLBAR_STANDARD = 124;
constexpr int IDS_TOOLBAR_CUSTOMIZE = 125;
constexpr int IDS_EDIT_MENU = 306;

// Framework commands.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_CLOSE = 57602;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_MRU_FILE1 = 57616;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;

// Frame commands.
constexpr int ID_VIEW_CUSTOMIZE = 126;
constexpr int ID_WINDOW_MANAGER = 131;
constexpr int ID_VIEW_APPLOOK_FIRST = 205;
constexpr int ID_VIEW_APPLOOK_LAST = 219;
constexpr int ID_TYPE_MODE = 32771;
constexpr int ID_ZOOM_IN = 32772;
constexpr int ID_ZOOM_OUT = 32775;
constexpr int ID_SHOW_FULL_PAGE = 32777;
constexpr int ID_HELP_PDF = 32822;
constexpr int ID_EXPORT_QUALITY = 32835;

// View commands the bars carry.
constexpr int ID_RESIZE_SELECTED = 32780;
constexpr int ID_EDIT_UNDO_LAST = 32782;
constexpr int ID_EDIT_REDO_LAST = 32783;
constexpr int ID_SYMBOL_TOOL_FIRST = 32787; // 32787..32805, the 19 symbol tools
constexpr int ID_EDIT_WORD_MODE = 32807;
constexpr int ID_SHOW_CHANGEABLES = 32808;
constexpr int ID_CHANGE_LETTERS_MODE = 32809;
constexpr int ID_EXPORT_PNG_FOLDER = 32810;
constexpr int ID_EXPORT_EMF_FOLDER = 32815;
constexpr int ID_LOCK_LETTERS = 32816;
constexpr int ID_UNLOCK_LETTERS = 32817;
constexpr int ID_DELETE_LETTERS = 32819;
constexpr int ID_CHANGE_DOTS = 32837;
constexpr int ID_GUIDE_TOOL = 32841;
constexpr int ID_DESELECT_ALL = 32844;
constexpr int ID_EXPORT_PNG = 32916;
constexpr int ID_SELECT_ALL = 32920;
constexpr int ID_WORD_SIZE = 37786;
constexpr int ID_EXPORT_EMF = 38819;

} // namespace zenvok::app
