/*
 * Builds the table of the view's commands once, with their menu text and accelerators, and looks
 * commands up in it by id. buildCommandInfos lays the entries out in table order and places the
 * symbol tools as a run of consecutive ids between the word-size selector and Edit Word.
 * viewCommandInfos holds the result in a function-local static, so every caller shares one vector,
 * and pointers into it stay valid for the life of the program.
 */
#include "view/view_commands.h"

#include <algorithm>

namespace zenvok::view {

namespace {

// Turns each portable key text into a sequence. An entry with several texts gives the command
// several accelerators, as Ctrl+X and Shift+Del do for Cut.
QList<QKeySequence> keys(std::initializer_list<const char *> sequences)
{
    QList<QKeySequence> list;
    for (const char *sequence : sequences)
        list.append(QKeySequence(QString::fromLatin1(sequence)));
    return list;
}

std::vector<CommandInfo> buildCommandInfos()
{
    using namespace cmd;
    std::vector<CommandInfo> infos = {
        {ResizeSelectedWords, "ReSize Selected Words", keys({"Ctrl+T"})},
        {EditCut, "Cu&t", keys({"Ctrl+X", "Shift+Del"})},
        {EditCopy, "&Copy", keys({"Ctrl+C", "Ctrl+Ins"})},
        {EditPaste, "&Paste", keys({"Ctrl+V", "Shift+Ins"})},
        {EditUndo, "&Undo", keys({"Ctrl+Z"})},
        {EditRedo, "&Redo", keys({"Ctrl+Shift+Z"})},
        {FileSave, "&Save", keys({"Ctrl+S"})},
        {WordSizeSelector, QString(), {}},
    };
    // The symbol tools take ids SymbolToolFirst to SymbolToolFirst + 18. Only the first two get
    // menu text, "Symbol1" and "Symbol 2" as written, and the rest get an empty string.
    for (int k = 0; k < kSymbolToolCount; ++k) {
        const QString text = k == 0 ? QStringLiteral("Symbol1") : k == 1 ? QStringLiteral("Symbol 2") : QString();
        infos.push_back({SymbolToolFirst + k, text, {}});
    }
    const std::vector<CommandInfo> rest = {
        {EditWordMode, "Edit Word", keys({"Alt+Z"})},
        {ChangeLettersMode, "Change Letters", keys({"Alt+C"})},
        {ShowChangeables, "Show Changeables", keys({"Alt+X"})},
        {ExportEmfToFolder, "export as emf file", {}},
        {ExportEpsToFolder, "export as eps file", {}},
        {ExportPdfToFolder, "export as pdf file", {}},
        {ExportPngToFolder, "export as png file", {}},
        {ExportPsToFolder, "export as post script or ai file", {}},
        {LockLetters, "Lock Letters", keys({"Alt+V"})},
        {UnlockLetters, "UnLock Letters", keys({"Alt+B"})},
        {DeleteLetters, "Delete Letters", {}},
        {SelectAll, "Select All", keys({"Ctrl+A"})},
        {ExportPs, "Export As Post Script .ps", {}},
        {ExportEps, QString(), {}},
        {ExportPdf, "Export As PDF .pdf", {}},
        {ExportPng, "Export PNG", {}},
        {ExportEmf, "Export EMF", {}},
        {ChangeDots, QString(), {}},
        {DeselectAll, "DeSelectAll", keys({"Ctrl+D"})},
        {GuideTool, QString(), {}},
    };
    // Appended after the symbol tools, so the vector keeps table order.
    infos.insert(infos.end(), rest.begin(), rest.end());
    return infos;
}

} // namespace

const std::vector<CommandInfo> &viewCommandInfos()
{
    // Built on first use. A function-local static is initialised exactly once, even when several
    // threads reach it first.
    static const std::vector<CommandInfo> infos = buildCommandInfos();
    return infos;
}

const CommandInfo *viewCommandInfo(CommandId id)
{
    const auto &infos = viewCommandInfos();
    // A linear search: the first entry with the id wins.
    const auto it = std::find_if(infos.begin(), infos.end(), [id](const CommandInfo &s) { return s.id == id; });
    // Null for an id that is not in the table. The pointer points into the static vector and stays
    // valid for as long as the vector lives.
    return it != infos.end() ? &*it : nullptr;
}

} // namespace zenvok::view
