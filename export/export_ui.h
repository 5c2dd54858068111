#pragma once
// What the export commands ask of the user and the desktop: a destination
// path, an error message, and the export folder opened in the file manager.
// The desktop version uses the platform's dialogs; tests answer themselves.
#include <QString>

class QWidget;

namespace zenvok::exporting {

// One save dialog: its default extension, its first file name and its filter.
struct SaveDialogOptions {
    QString defaultSuffix;  // "png", "emf", "eps", "pdf" or "ps"
    QString initialName;    // "RaziRedadud"
    QString filter;         // in Qt's form: "PhotoShop (*.png);;All Files (*)"
};
SaveDialogOptions saveDialogFor(const QString &suffix);

class ExportUi {
public:
    virtual ~ExportUi() = default;
    // The chosen full path; empty when the dialog was cancelled.
    virtual QString chooseSavePath(const SaveDialogOptions &options) = 0;
    virtual void reportError(const QString &message) = 0;
    virtual void openFolder(const QString &folder) = 0;
};

class DesktopExportUi : public ExportUi {
public:
    // Dialogs and messages are shown over `parent`'s window.
    explicit DesktopExportUi(QWidget *parent) : m_parent(parent) {}
    QString chooseSavePath(const SaveDialogOptions &options) override;
    void reportError(const QString &message) override;
    void openFolder(const QString &folder) override;

private:
    QWidget *m_parent;
};

} // namespace zenvok::exporting
