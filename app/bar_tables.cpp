/*
 * Derives texts for commands from the generated tables: commandString adds a few ids of its own
 * before asking toolbarCommandString, toolTipFor takes the part after the line break, and
 * commandLabel prefers menu captions.
 */
#include "app/bar_tables.h"

#include "app/resource_ids.h"

namespace zenvok::app {

QString commandString(int command)
{
    switch (command) {
    case ID_APP_ABOUT: return QStringLiteral("Display program information, version number and copyright");
    case ID_VIEW_CUSTOMIZE: return QStringLiteral("Customize...");
    case ID_WINDOW_MANAGER: return QStringLiteral("&Windows...");
    default: return toolbarCommandString(command);
    }
}

QString toolTipFor(int command, const QString &shortcut)
{
    const QString text = commandString(command);
    // For 'Create a new document' plus a line break and 'New', with shortcut Ctrl+N, the tip is
    // 'New (Ctrl+N)'; strings such as 'Type (Right Click)' have no break and give no tip.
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
                // The document menu is searched before the frame menu; '&Save', a tab and 'Ctrl+S'
                // becomes 'Save'.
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
    // section(-1) keeps the text after the last line break, or the whole string when it has none;
    // an empty string falls through to 'Command N'.
    const QString first = text.section(QLatin1Char('\n'), -1);
    if (!first.isEmpty())
        return first;
    return QStringLiteral("Command %1").arg(command);
}

} // namespace zenvok::app
