#pragma once
// What the export commands ask of the user and the desktop: a destination
// path, an error message, the export folder opened in the file manager, and
// the wait for the converter. The desktop version uses the platform's
// dialogs; tests answer themselves.
#include <QString>

class QWidget;

namespace zenvok::exporting {

class ConverterRun;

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
    // Returns when the run has finished, the event loop going on meanwhile.
    // This one only waits; the desktop shows a modal progress dialog, which
    // keeps the page from being edited and whose Cancel ends the run.
    virtual void waitForConverter(ConverterRun &run, const QString &label);
};

class DesktopExportUi : public ExportUi {
public:
    // Dialogs and messages are shown over `parent`'s window.
    explicit DesktopExportUi(QWidget *parent) : m_parent(parent) {}
    QString chooseSavePath(const SaveDialogOptions &options) override;
    void reportError(const QString &message) override;
    void openFolder(const QString &folder) override;
    void waitForConverter(ConverterRun &run, const QString &label) override;

private:
    QWidget *m_parent;
};

} // namespace zenvok::exporting
