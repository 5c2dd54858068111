#pragma once
// The right-click text entry's dialog: TextEntryDialog, placed at the click.
#include "view/text_entry.h"

class QWidget;

namespace zenvok::app {

class TextEntryDialogPrompt : public view::TextEntryPrompt {
public:
    explicit TextEntryDialogPrompt(QWidget *owner) : m_owner(owner) {}
    std::optional<view::TextEntryResult> askText(QPoint screenPoint, const QString &text) override;

private:
    QWidget *m_owner;
};

} // namespace zenvok::app
