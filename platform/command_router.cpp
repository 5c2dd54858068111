/*
 * Keeps the bound actions and asks for the target list afresh on every query and run. query
 * gathers whether any target handles a command and the first update handler found; execute runs
 * every target's before-any handler and then the first handler found, and each update pass
 * re-queries every bound action.
 */
#include "platform/command_router.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMenu>
#include <QThread>
#include <exception>

namespace zenvok {

CommandRouter::CommandRouter(QObject *parent) : QObject(parent) {}

CommandRouter::~CommandRouter()
{
    if (m_idleConnection)
        disconnect(m_idleConnection);
}

void CommandRouter::setTargets(std::function<TargetList()> targets)
{
    m_targets = std::move(targets);
}

CmdUI CommandRouter::query(CommandId id) const
{
    CmdUI ui(id);
    const TargetList targets = m_targets ? m_targets() : TargetList{};
    bool handled = false;
    const CommandTable::UpdateHandler *update = nullptr;
    for (const CommandTable *target : targets) {
        if (!target)
            continue;
        // Handler and update are found apart: if the view has only a handler and the frame only an
        // update for an id, the frame's update decides.
        handled = handled || target->handler(id) != nullptr;
        if (!update)
            update = target->updateHandler(id);
    }
    if (update) {
        try {
            (*update)(ui);
        } catch (const std::exception &e) {
            qWarning("Update of command %d failed: %s", id, e.what());
            // A failed update leaves the command disabled, so execute will not run it.
            ui.Enable(false);
        }
    }
    if (!handled)
        ui.Enable(false);
    return ui;
}

void CommandRouter::runGuarded(CommandId id, const CommandTable::Handler &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        qWarning("Command %d failed: %s", id, e.what());
    }
}

bool CommandRouter::execute(CommandId id)
{
    bool ran = false;
    if (query(id).enabled()) {
        const TargetList targets = m_targets ? m_targets() : TargetList{};
        for (const CommandTable *target : targets)
            if (const CommandTable::Handler *before = target ? target->beforeAnyHandler() : nullptr)
                runGuarded(id, *before);
        for (const CommandTable *target : targets) {
            const CommandTable::Handler *handler = target ? target->handler(id) : nullptr;
            if (!handler)
                continue;
            runGuarded(id, *handler);
            ran = true;
            break;
        }
    }
    // The pass runs whether or not the command ran, since a handler may change what other commands
    // allow.
    updateCommands();
    return ran;
}

void CommandRouter::bindAction(QAction *action, CommandId id)
{
    m_actions.emplace_back(action, id);
    connect(action, &QAction::triggered, this, [this, id] { execute(id); });
    updateAction(action, id);
}

QAction *CommandRouter::createAction(const CommandInfo &info, QObject *parent)
{
    auto *action = new QAction(info.text, parent);
    action->setShortcuts(info.shortcuts);
    bindAction(action, info.id);
    return action;
}

void CommandRouter::watchMenu(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, &CommandRouter::updateCommands);
}

void CommandRouter::updateCommands()
{
    // A pass started while one is running returns at once, so a pass set off from inside an update
    // handler does not recurse.
    if (m_updating)
        return;
    m_updating = true;
    // A QPointer turns null when its action is deleted; dropping those entries keeps the pass off
    // destroyed actions.
    std::erase_if(m_actions, [](const auto &entry) { return entry.first.isNull(); });
    for (const auto &[action, id] : m_actions)
        updateAction(action, id);
    m_updating = false;
}

void CommandRouter::setIdleUpdates(bool on)
{
    if (m_idleConnection)
        disconnect(m_idleConnection);
    m_idleConnection = {};
    if (!on)
        return;
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        m_idleConnection = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                                   &CommandRouter::updateCommands);
}

void CommandRouter::updateAction(QAction *action, CommandId id) const
{
    const CmdUI ui = query(id);
    action->setEnabled(ui.enabled());
    // An action becomes checkable the first time its update checks it; from then on every pass
    // sets its checked state, so unchecking shows.
    if (ui.checked())
        action->setCheckable(true);
    if (action->isCheckable())
        action->setChecked(ui.checked());
}

} // namespace zenvok
