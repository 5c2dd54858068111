/*
 * An MDI subwindow that owns one document, its view and a desktop UI, and guards closing:
 * closeEvent asks SaveModified, which may prompt and save through SaveUnderPathName before the
 * window may go. With WA_DeleteOnClose a completed close destroys the frame and the document with
 * it.
 */
#include "app/child_frame.h"

#include "app/document_dialogs.h"
#include "app/resource_ids.h"
#include "export/export_commands.h"
#include "model/my_doc.h"
#include "view/my_view.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>

using namespace zenvok::app;

CChildFrame::CChildFrame(std::unique_ptr<CMyDoc> document, const QString &title, ViewFrame *frame, QWidget *parent)
    : QMdiSubWindow(parent), m_document(std::move(document)), m_title(title)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_ui = std::make_unique<DesktopDocumentUi>(this);
    m_view = new CMyView(m_document.get(), frame, this);
    zenvok::exporting::installExportCommands(*m_view, frame);
    // The view is built with the document pointer first; only then does the document learn of its
    // view and UI, and the initial update runs last, once the view is the window's widget.
    m_document->AttachView(m_view);
    m_document->AttachUi(m_ui.get());
    setWidget(m_view);
    m_view->OnInitialUpdate(); // sets this window's caption, the same for every document

    m_commands.on(ID_FILE_CLOSE, [this] { close(); });
}

CChildFrame::~CChildFrame()
{
    // The view goes first: the document it points at must outlive it.
    if (m_document) {
        m_document->AttachView(nullptr);
        m_document->AttachUi(nullptr);
    }
    // Deleted by hand because the QMdiSubWindow base destructor, which would delete it as a child,
    // runs only after m_document is destroyed.
    delete widget();
    m_view = nullptr;
}

void CChildFrame::SetPathName(const QString &path)
{
    m_pathName = path;
    m_title = QFileInfo(path).fileName();
    emit DocumentPathChanged(path);
}

void CChildFrame::closeEvent(QCloseEvent *event)
{
    if (!SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

bool CChildFrame::SaveModified()
{
    if (!m_document->IsModified())
        return true;
    const auto answer =
        QMessageBox::question(this, QStringLiteral("Zenvok"), QString::fromLatin1(kSavePrompt).arg(m_title),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Cancel keeps the window open; No closes it and drops the changes; Yes, the default, closes
    // only if the save succeeds.
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        return true;
    return SaveUnderPathName();
}

bool CChildFrame::SaveUnderPathName()
{
    QString path = m_pathName;
    if (path.isEmpty()) {
        // The framework's own Save As dialog, under the document's title.
        path = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), m_title);
        // A cancelled dialog counts as a failed save, so the close is refused.
        if (path.isEmpty())
            return false;
    }
    QString error;
    if (!m_document->WritePageTo(path, &error)) {
        m_ui->reportError(error);
        return false;
    }
    // Cleared only after a successful write; SetPathName runs only when the path changed, so
    // DocumentPathChanged is not emitted on a repeat save.
    m_document->SetModifiedFlag(false);
    if (path != m_pathName)
        SetPathName(path);
    return true;
}
