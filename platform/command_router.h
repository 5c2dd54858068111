#pragma once
// Routes commands from menus, toolbars and accelerators to the command
// targets, in order (the active view first, then the frame). Before a menu
// shows, after every command, when the active target changes and, for the
// toolbars, whenever the event loop goes idle, the update handlers set the
// enabled and checked state of every bound action. A command that its update
// handler leaves disabled, or that no target handles, is never run.
#include "platform/command_table.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace zenvok {

class CommandRouter : public QObject {
    Q_OBJECT
public:
    using TargetList = std::vector<const CommandTable *>;

    explicit CommandRouter(QObject *parent = nullptr);
    ~CommandRouter() override;

    // The targets in routing order, asked afresh on every lookup.
    void setTargets(std::function<TargetList()> targets);

    // The command's state as its update handler leaves it; disabled when no
    // target has a handler for it, enabled when there is a handler and no update.
    CmdUI query(CommandId id) const;

    // Runs the command when it is enabled (first every target's before-any
    // handler), then updates every bound action. Returns whether the handler ran.
    bool execute(CommandId id);

    // Triggering the action executes the command; update passes set its state.
    void bindAction(QAction *action, CommandId id);
    // A new action with the command's text and accelerators, already bound.
    QAction *createAction(const CommandInfo &info, QObject *parent);
    // Before the menu shows, its bound actions are updated.
    void watchMenu(QMenu *menu);

    // One update pass over every bound action.
    void updateCommands();
    // The active view changed: the commands now route elsewhere.
    void activeTargetChanged() { updateCommands(); }
    // Update pass whenever the event loop is about to wait (the idle time of the toolbars).
    void setIdleUpdates(bool on);

private:
    void updateAction(QAction *action, CommandId id) const;
    // No exception leaves a command: it is logged, as a failed command.
    static void runGuarded(CommandId id, const CommandTable::Handler &handler);

    std::function<TargetList()> m_targets;
    std::vector<std::pair<QPointer<QAction>, CommandId>> m_actions;
    QMetaObject::Connection m_idleConnection;
    bool m_updating = false;
};

} // namespace zenvok
