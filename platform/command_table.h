#pragma once
// One command target's handlers: for each command id, the handler that runs
// the command and the update handler that decides whether it is enabled and
// checked. A target may carry either or both for an id; the router looks each
// of them up separately along its targets.
#include "platform/command_ui.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <unordered_map>

namespace zenvok {

// How a command presents itself: its menu or string text and its accelerators.
struct CommandInfo {
    CommandId id = 0;
    QString text;
    QList<QKeySequence> shortcuts;
};

class CommandTable {
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(CmdUI &)>;

    void on(CommandId id, Handler handler) { m_entries[id].handler = std::move(handler); }
    void onUpdate(CommandId id, UpdateHandler update) { m_entries[id].update = std::move(update); }
    // Runs before any command the router runs while this target is on its list,
    // whichever target handles the command.
    void beforeAnyCommand(Handler before) { m_beforeAny = std::move(before); }

    // Null when this target has none for the id.
    const Handler *handler(CommandId id) const;
    const UpdateHandler *updateHandler(CommandId id) const;
    const Handler *beforeAnyHandler() const { return m_beforeAny ? &m_beforeAny : nullptr; }

private:
    struct Entry {
        Handler handler;
        UpdateHandler update;
    };
    std::unordered_map<CommandId, Entry> m_entries;
    Handler m_beforeAny;
};

} // namespace zenvok
