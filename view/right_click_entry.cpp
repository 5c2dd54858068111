// The view's right-button release: cancel a symbol tool, retype the word
// under the last left click (Edit Word), or open the text dialog at the
// pointer and set the typed text at the insertion point of the right press.
#include "view/my_view.h"

#include "platform/settings.h"
#include "view/text_entry.h"

#include <algorithm>
#include <exception>

QString CMyView::LetterToText(int code)
{
    return zenvok::view::LetterToText(code);
}

void CMyView::OnRButtonUp(Qt::KeyboardModifiers, QPoint point)
{
    try {
        const QPoint screen = viewport()->mapToGlobal(point);

        bool toolCancelled = false;
        if (std::any_of(m_modes.bSymbolTool.begin(), m_modes.bSymbolTool.end(), [](bool on) { return on; })) {
            m_modes.bSymbolTool.fill(false);
            OnSetCursor();
            toolCancelled = true;
        }

        OnDeselectAll();

        zenvok::view::TextEntryPrompt *prompt = zenvok::view::textEntryPrompt();
        bool typed = false;
        if (!toolCancelled && m_modes.bEditWordMode && !m_bRightClickHandled) {
            const int wordIndex = zenvok::view::wordIndexAt(m_arWords, m_ptLastClick);
            if (wordIndex >= 0 && wordIndex < static_cast<int>(m_arWords.size())) {
                typed = true; // the word's edit, not normal typing
                const QString oldText = zenvok::view::wordText(*m_arWords[static_cast<size_t>(wordIndex)]);
                if (const auto entered = prompt ? prompt->askText(screen, oldText) : std::nullopt) {
                    const zenvok::view::HiddenWord hidden = zenvok::view::hideWordForEdit(m_arWords, wordIndex);
                    if (hidden.insertSet) {
                        m_fInsertX = hidden.insertX;
                        m_fInsertY = hidden.insertY;
                    }
                    if (!entered->text.isEmpty()) {
                        zenvok::view::typesetEntry(*this, entered->text, hidden.pen);
                    } else {
                        // Hiding the word is a change of its own: it can be undone and saved.
                        PushUndoSnapshot();
                        InvalidateAll();
                    }
                }
            }
        }

        const bool zoomTool = m_nZoomTool != NoZoomTool;
        if (!toolCancelled && !typed && !m_bRightClickHandled && m_modes.bTypeOnRightClick && !zoomTool && prompt) {
            const QString last = zenvok::Settings::GetProfileString(zenvok::settings::kLastTypedText);
            if (const auto entered = prompt->askText(screen, last); entered && !entered->text.isEmpty()) {
                const int pen = zenvok::view::entryPen(entered->penName);
                if (zenvok::view::penIndexFromName(entered->penName))
                    zenvok::Settings::WriteProfileInt(zenvok::settings::kLastTypedPen, pen);
                zenvok::view::typesetEntry(*this, entered->text, pen);
                zenvok::Settings::WriteProfileString(zenvok::settings::kLastTypedText, entered->text);
            }
        }
    } catch (const std::exception &e) {
        qWarning("Right-click text entry failed: %s", e.what());
    }
    m_bRightClickHandled = false;
}
