/*
 * Looks up one target's handlers by id, giving null where there is none.
 */
#include "platform/command_table.h"

namespace zenvok {

const CommandTable::Handler *CommandTable::handler(CommandId id) const
{
    const auto it = m_entries.find(id);
    // onUpdate alone creates an entry with an empty handler; that counts as none.
    return it != m_entries.end() && it->second.handler ? &it->second.handler : nullptr;
}

const CommandTable::UpdateHandler *CommandTable::updateHandler(CommandId id) const
{
    const auto it = m_entries.find(id);
    return it != m_entries.end() && it->second.update ? &it->second.update : nullptr;
}

} // namespace zenvok
