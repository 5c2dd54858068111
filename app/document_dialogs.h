#pragma once
// The document's dialogs on the desktop: the save dialog with the document
// file's title and filter, and error messages in a message box.
#include "model/document_ui.h"

class QWidget;

namespace zenvok::app {

class DesktopDocumentUi : public DocumentUi {
public:
    explicit DesktopDocumentUi(QWidget *parent) : m_parent(parent) {}
    std::optional<QString> askSavePath() override;
    void reportError(const QString &message) override;

private:
    QWidget *m_parent;
};

} // namespace zenvok::app
