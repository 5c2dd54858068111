#pragma once
// The state that an update handler gives a command: enabled or not, checked
// or not. One is made for every update pass over a command.
namespace zenvok {

using CommandId = int;

class CmdUI {
public:
    explicit CmdUI(CommandId id) : m_id(id) {}

    CommandId id() const { return m_id; }
    void Enable(bool on = true) { m_enabled = on; }
    // 0 unchecked, anything else checked.
    void SetCheck(int check = 1) { m_checked = check != 0; }

    bool enabled() const { return m_enabled; }
    bool checked() const { return m_checked; }

private:
    CommandId m_id;
    bool m_enabled = true;
    bool m_checked = false;
};

} // namespace zenvok
