#pragma once
// A document window inside the main frame: it owns the document and holds its
// editing view. Closing a modified document asks whether to save it first.
#include "platform/command_table.h"

#include <QMdiSubWindow>
#include <memory>

class CMyDoc;
class CMyView;
class ViewFrame;

namespace zenvok::app {
class DesktopDocumentUi;
}

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    static constexpr const char *kSavePrompt = "Save changes to %1?";

    // Takes the document; the view is made for it and shown in this window.
    CChildFrame(std::unique_ptr<CMyDoc> document, const QString &title, ViewFrame *frame, QWidget *parent = nullptr);
    ~CChildFrame() override;

    CMyDoc *Document() const { return m_document.get(); }
    CMyView *View() const { return m_view; }

    // The framework's title of the document ("Qarvel1" or the file's name) and
    // the path it was opened from or saved to by the close prompt.
    QString DocumentTitle() const { return m_title; }
    QString PathName() const { return m_pathName; }
    void SetPathName(const QString &path);

    // The window's own command: Close.
    const zenvok::CommandTable &FrameCommands() const { return m_commands; }

    // The framework's question on closing a modified document: true when the
    // window may close (saved, or the user declined or nothing to save).
    bool SaveModified();

signals:
    void DocumentPathChanged(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool SaveUnderPathName();

    std::unique_ptr<CMyDoc> m_document;
    std::unique_ptr<zenvok::app::DesktopDocumentUi> m_ui;
    CMyView *m_view = nullptr;
    QString m_title;
    QString m_pathName;
    zenvok::CommandTable m_commands;
};
