#pragma once
// The editing view's commands: their ids and how they present themselves in
// menus (text and accelerators), in the order of the view's command table.
#include "platform/command_table.h"

#include <vector>

namespace zenvok::view::cmd {

constexpr CommandId ResizeSelectedWords = 32780;
constexpr CommandId EditCut = 57635;
constexpr CommandId EditCopy = 57634;
constexpr CommandId EditPaste = 57637;
constexpr CommandId EditUndo = 32782;
constexpr CommandId EditRedo = 32783;
constexpr CommandId FileSave = 57603;
constexpr CommandId FileSaveAs = 57604;
constexpr CommandId WordSizeSelector = 37786;
constexpr CommandId SymbolToolFirst = 32787; // the 19 symbol tools, 32787 to 32805
constexpr int kSymbolToolCount = 19;
constexpr CommandId EditWordMode = 32807;
constexpr CommandId ChangeLettersMode = 32809;
constexpr CommandId ShowChangeables = 32808;
constexpr CommandId ExportEmfToFolder = 32815;
constexpr CommandId ExportEpsToFolder = 32811;
constexpr CommandId ExportPdfToFolder = 32812;
constexpr CommandId ExportPngToFolder = 32810;
constexpr CommandId ExportPsToFolder = 32813;
constexpr CommandId LockLetters = 32816;
constexpr CommandId UnlockLetters = 32817;
constexpr CommandId DeleteLetters = 32819;
constexpr CommandId SelectAll = 32920;
constexpr CommandId ExportPs = 32918;
constexpr CommandId ExportEps = 32917;
constexpr CommandId ExportPdf = 32919;
constexpr CommandId ExportPng = 32916;
constexpr CommandId ExportEmf = 38819;
constexpr CommandId ChangeDots = 32837;
constexpr CommandId DeselectAll = 32844;
constexpr CommandId GuideTool = 32841;

// The context menu of the view: one popup, "Edit", with Cut, Copy and Paste.
constexpr CommandId kContextMenuCommands[] = {EditCut, EditCopy, EditPaste};

} // namespace zenvok::view::cmd

namespace zenvok::view {

// Every command of the view's table with its text and accelerators, in table order.
const std::vector<CommandInfo> &viewCommandInfos();
// The info of one command; null when the view has no such command.
const CommandInfo *viewCommandInfo(CommandId id);

} // namespace zenvok::view
