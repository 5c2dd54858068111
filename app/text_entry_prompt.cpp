/*
 * Runs a modal TextEntryDialog at the screen point, filled with the given text; returns its text
 * and pen name on OK, nothing otherwise.
 */
#include "app/text_entry_prompt.h"

#include "app/text_entry_dialog.h"

namespace zenvok::app {

std::optional<view::TextEntryResult> TextEntryDialogPrompt::askText(QPoint screenPoint, const QString &text)
{
    TextEntryDialog dialog(m_owner);
    dialog.m_nPlaceX = screenPoint.x();
    dialog.m_nPlaceY = screenPoint.y();
    dialog.m_strText = text;
    if (dialog.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return view::TextEntryResult{dialog.GetEnteredText(), dialog.m_strPenName};
}

} // namespace zenvok::app
