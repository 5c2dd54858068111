#pragma once
// The ten export commands of the editing view. The folder exports draw the
// selected letters within the selection bounds as they stand and leave their
// result in the export folder, which they then open; the exports with a
// chosen path draw every visible letter of the page to a file picked in a
// save dialog. Every failure is told to the user; a file that was at a
// destination is replaced whole or left as it was.
#include "export/export_ui.h"
#include "view/selection_bounds.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CMyView;
class GlyphImageSource;
class ViewFrame;

namespace zenvok::exporting {

struct GlyphDraw;

struct ExportEnvironment {
    QString exportFolder;                            // empty: defaultExportFolder()
    QString converterProgram = QStringLiteral("convert");
    int converterTimeoutMs = 120000;
    view::MetricsLookup metrics = nullptr;           // null: the program's metrics table
    std::function<QDateTime()> clock;                // null: the current local time
};

class ExportCommands {
public:
    using ImagesProvider = std::function<const GlyphImageSource *()>;

    ExportCommands(CMyView &view, ImagesProvider images, std::shared_ptr<ExportUi> ui, ExportEnvironment env);

    // Folder exports: selected, unlocked, visible letters.
    void exportEmfToFolder(); // EMF, ladder A
    void exportPngToFolder(); // PNG of that metafile, ladder A
    void exportEpsToFolder(); // time-stamped EPS through the converter, ladder B
    void exportPdfToFolder(); // PDF through the converter, 3 m, density by quality
    void exportPsToFolder();  // PostScript through the converter, 3 m
    // Exports with a chosen path: every visible letter of the page.
    void exportPng();         // bitmap, ladder D
    void exportEmf();         // metafile, ladder E
    void exportEps();
    void exportPdf();
    void exportPs();

    const QString &exportFolder() const { return m_env.exportFolder; }

private:
    struct Conversion;
    enum class Converted { Eps, Pdf, Ps };
    using FileWriter = std::function<bool(const QString &path, QString *error)>;

    // The EMF and PNG folder exports: the selection planned by ladder A and
    // recorded as a text-mode metafile; a file written into the export
    // folder, which is then opened.
    std::vector<GlyphDraw> planSelectionForFolder() const;
    QByteArray recordSelectionForFolder(const std::vector<GlyphDraw> &plan) const;
    void writeIntoExportFolder(const QString &name, const FileWriter &write);

    // The exports through the converter: a format's settings measured on the
    // view as it stands, its folder export and its export with a chosen path.
    static QString suffixOf(Converted format);
    Conversion conversionTo(Converted format) const;
    void convertSelectionToFolder(Converted format);
    void convertPageToChosenPath(Converted format);
    void convert(const Conversion &conversion);
    // Runs one command; anything it throws becomes a message, never leaves the handler.
    void guarded(const std::function<void()> &command);
    // The chosen path for a dialog export, after ComputeAllBounds; empty when
    // there is nothing to export or the dialog was cancelled.
    QString chooseAndBoundPage(const QString &suffix);
    int quality() const;

    CMyView &m_view;
    ImagesProvider m_images;
    std::shared_ptr<ExportUi> m_ui;
    ExportEnvironment m_env;
};

// Registers the handlers of the ten export commands on the view's command
// table. Glyph images come from the frame's image table (none without a
// frame); a null ui shows the platform's dialogs over the view.
std::shared_ptr<ExportCommands> installExportCommands(CMyView &view, ViewFrame *frame,
                                                      std::shared_ptr<ExportUi> ui = nullptr,
                                                      ExportEnvironment env = {});

} // namespace zenvok::exporting
