/*
 * Carries out the export commands' exchanges with the user on the desktop: save dialogs, warnings,
 * opening the export folder and a modal wait for the converter. Every dialog is parented to the
 * parent widget's window, or to no window when the parent is null. The plain ExportUi wait runs a
 * local event loop until the run reports that it has finished. The desktop wait shows a progress
 * dialog around that same loop, and the dialog's Cancel reaches the run.
 */
#include "export/export_ui.h"

#include "export/converter.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QUrl>
#include <QWidget>

namespace zenvok::exporting {

SaveDialogOptions saveDialogFor(const QString &suffix)
{
    // For the suffix "png" the filter reads "PhotoShop (*.png);;All Files (*)". The initial name
    // is the same for every suffix.
    return {suffix, QStringLiteral("RaziRedadud"),
            QStringLiteral("PhotoShop (*.%1);;All Files (*)").arg(suffix)};
}

QString DesktopExportUi::chooseSavePath(const SaveDialogOptions &options)
{
    QFileDialog dialog(m_parent ? m_parent->window() : nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.setNameFilter(options.filter);
    dialog.selectFile(options.initialName);
    // A cancelled dialog gives an empty path, and so does an accepted dialog with no selected
    // file.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void DesktopExportUi::reportError(const QString &message)
{
    QMessageBox::warning(m_parent ? m_parent->window() : nullptr, QStringLiteral("Zenvok"), message);
}

void DesktopExportUi::openFolder(const QString &folder)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        QMessageBox::information(m_parent ? m_parent->window() : nullptr, QStringLiteral("Zenvok"),
                                 QStringLiteral("The export is in the folder \"%1\", which could not be opened here.")
                                     .arg(folder));
}

void ExportUi::waitForConverter(ConverterRun &run, const QString &)
{
    QEventLoop loop;
    // The connection is made before isFinished is checked, so a run that finishes before the loop
    // starts does not leave the wait hanging. A run that has already finished returns at once.
    QObject::connect(&run, &ConverterRun::finished, &loop, &QEventLoop::quit);
    if (!run.isFinished())
        loop.exec();
}

void DesktopExportUi::waitForConverter(ConverterRun &run, const QString &label)
{
    // A range of 0 to 0 turns the dialog into a busy indicator. With auto close and auto reset
    // off, the dialog stays up until the wait returns and it goes out of scope.
    QProgressDialog dialog(label, QStringLiteral("Cancel"), 0, 0, m_parent ? m_parent->window() : nullptr);
    dialog.setWindowTitle(QStringLiteral("Zenvok"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, &run, &ConverterRun::cancel);
    dialog.show();
    ExportUi::waitForConverter(run, label);
}

} // namespace zenvok::exporting
