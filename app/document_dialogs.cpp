#include "app/document_dialogs.h"

#include "model/my_doc.h"

#include <QFileDialog>
#include <QMessageBox>

namespace zenvok::app {

std::optional<QString> DesktopDocumentUi::askSavePath()
{
    // One file type, no default extension, no initial name; an existing file
    // is overwritten only after the user confirms.
    const QString path = QFileDialog::getSaveFileName(m_parent, QString::fromUtf8(CMyDoc::kSaveDialogTitle), QString(),
                                                      QString::fromUtf8(CMyDoc::kSaveDialogFilter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void DesktopDocumentUi::reportError(const QString &message)
{
    QMessageBox::warning(m_parent, QStringLiteral("Zenvok"), message);
}

} // namespace zenvok::app
