/*
 * Carries out the view's ten export commands, each inside guarded, which turns an exception into a
 * message. EMF and PNG are made in-process; EPS, PDF and PostScript go through convert, which
 * records a metafile, draws it as PNG in a private folder, runs the external converter there under
 * a private policy and copies its output out. Folder variants use the selection and open the
 * export folder; the others ask for a path and plan the whole page.
 */
#include "export/export_commands.h"

#include "export/converter.h"
#include "export/converter_policy.h"
#include "export/export_files.h"
#include "export/export_plan.h"
#include "export/export_render.h"
#include "export/export_sizing.h"
#include "platform/settings.h"
#include "view/my_view.h"
#include "view/view_commands.h"
#include "view/view_frame.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <exception>
#include <new>

namespace zenvok::exporting {

namespace {

namespace cmd = zenvok::view::cmd;


view::LogicalBounds logicalBounds(const CMyView &v)
{
    return v.SelectionBounds();
}

// extent.m is the selection's width in page units; the quality ladders and metafileUnitsPerInch
// take it.
Extent selectionExtent(const CMyView &v)
{
    return boundsExtent(v.SelectionClient(), v.AxisX(), v.AxisY());
}

const QString kNothingToExport =
    QStringLiteral("There is nothing to export: the picture is empty (no visible letter is in it, or their glyph "
                   "drawings are missing).");

// Why a metafile could not be turned into pixels.
QString rasterProblem(const std::vector<GlyphDraw> &plan)
{
    // An empty plan or box means nothing was drawn; otherwise a size the bitmap rules refuse is
    // named, and a size they accept leaves only the empty-picture message.
    if (plan.empty() || planBox(plan).isEmpty())
        return kNothingToExport;
    const QRectF box = planBox(plan);
    const QString size = bitmapSizeProblem(qint64(box.width()), qint64(box.height()));
    return size.isEmpty() ? kNothingToExport : size;
}

// The wait cursor over the whole program while a command works.
class WaitCursor {
public:
    // Set on construction and restored by the destructor, so the cursor comes back even when an
    // exception leaves the command.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The view's busy flag and wait cursor while the converter runs for the PostScript folder export.
class BusyView {
public:
    explicit BusyView(CMyView &view) : m_view(view)
    {
        m_view.SetExportBusy(true);
        m_view.OnSetCursor();
    }
    ~BusyView()
    {
        m_view.SetExportBusy(false);
        m_view.OnSetCursor();
    }
    BusyView(const BusyView &) = delete;
    BusyView &operator=(const BusyView &) = delete;

private:
    CMyView &m_view;
};

// Draws the converter's picture and writes it as PNG to `path`, under the
// wait cursor. Empty, or why it could not.
QString writeConverterPicture(const QByteArray &emf, const ConverterPicture &picture,
                              const std::vector<GlyphDraw> &plan, const QString &path)
{
    // The wait cursor lasts only for drawing and writing the picture, not for the converter's run.
    WaitCursor wait;
    const QImage image = renderForConverter(emf, picture);
    if (image.isNull())
        return rasterProblem(plan);
    QString error;
    return writePngWhole(path, image, &error) ? QString() : error;
}

} // namespace

// Everything convert needs for one export: conversionTo fills the format's part, and the folder or
// chosen-path command adds the letter set, file names and destination.
struct ExportCommands::Conversion {
    LetterSet set = LetterSet::Selection;
    float targetWidth = 0.0f;
    MetafileSetup setup = MetafileSetup::Anisotropic;
    QString description;
    QString stem;   // the converter's input and output file names, without extension
    QString suffix; // the output's extension
    std::function<QStringList(double density, const QString &input, const QString &output)> arguments;
    bool onPaper = false; // the PostScript page; otherwise the drawing alone at `density`
    double density = 0;   // pixels per inch; 0: one metafile unit a pixel
    // A function, so that a name holding the time is worked out when the file is copied.
    std::function<QString()> destination; // asked after the converter has finished
    bool openFolder = false;
    bool busyView = false;
};

ExportCommands::ExportCommands(CMyView &view, ImagesProvider images, std::shared_ptr<ExportUi> ui,
                               ExportEnvironment env)
    : m_view(view), m_images(std::move(images)), m_ui(std::move(ui)), m_env(std::move(env))
{
    // Each part of the environment left empty gets its default here, so the commands use them
    // without checking.
    if (m_env.exportFolder.isEmpty())
        m_env.exportFolder = defaultExportFolder();
    if (!m_env.metrics)
        m_env.metrics = &CMyView::GetGlyphMetrics;
    if (!m_env.clock)
        m_env.clock = [] { return QDateTime::currentDateTime(); };
    if (!m_images)
        m_images = [] { return static_cast<const GlyphImageSource *>(nullptr); };
}

int ExportCommands::quality() const
{
    // Read on each use, so a quality change applies to the next export.
    return Settings::GetProfileInt(settings::kExportQuality);
}

void ExportCommands::guarded(const std::function<void()> &command)
{
    try {
        command();
    } catch (const std::bad_alloc &) {
        m_ui->reportError(QStringLiteral("The export ran out of memory. Lower the export quality or export a "
                                         "smaller part of the page."));
    } catch (const std::exception &e) {
        m_ui->reportError(QStringLiteral("The export failed: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        m_ui->reportError(QStringLiteral("The export failed."));
    }
}

QString ExportCommands::chooseAndBoundPage(const QString &suffix)
{
    // An empty page asks for no path; an empty return, also for a cancelled dialog, tells the
    // caller to do nothing.
    if (m_view.documentPage().empty())
        return {};
    const QString path = m_ui->chooseSavePath(saveDialogFor(suffix));
    if (path.isEmpty())
        return {};
    m_view.ComputeAllBounds();
    return path;
}

// ---- EMF and PNG ----

std::vector<GlyphDraw> ExportCommands::planSelectionForFolder() const
{
    const Extent extent = selectionExtent(m_view);
    // The target width follows the quality and the selection's width; the plan is anchored to the
    // selection's logical bounds.
    const float t = ladderA(quality(), extent.m);
    return planAnchored(m_view.documentPage(), LetterSet::Selection, logicalBounds(m_view), {t, extent}, m_env.metrics);
}

QByteArray ExportCommands::recordSelectionForFolder(const std::vector<GlyphDraw> &plan) const
{
    return recordMetafile(plan, m_images(), MetafileSetup::TextMode, QStringLiteral("Pelmo3"));
}

void ExportCommands::writeIntoExportFolder(const QString &name, const FileWriter &write)
{
    QString error;
    // Short-circuits: no write when the folder cannot be made; either failure is reported, and the
    // folder is opened only on success.
    if (!ensureFolder(m_env.exportFolder, &error) || !write(QDir(m_env.exportFolder).filePath(name), &error)) {
        m_ui->reportError(error);
        return;
    }
    m_ui->openFolder(m_env.exportFolder);
}

void ExportCommands::exportEmfToFolder()
{
    guarded([this] {
        if (!m_view.HasSelection())
            return;
        const QByteArray emf = recordSelectionForFolder(planSelectionForFolder());
        writeIntoExportFolder(QStringLiteral("selection.emf"), [&emf](const QString &path, QString *error) {
            return writeFileWhole(path, emf, error);
        });
    });
}

void ExportCommands::exportPngToFolder()
{
    guarded([this] {
        if (!m_view.HasSelection())
            return;
        const auto plan = planSelectionForFolder();
        const QImage image = rasteriseMetafile(recordSelectionForFolder(plan));
        if (image.isNull()) {
            m_ui->reportError(rasterProblem(plan));
            return;
        }
        writeIntoExportFolder(QStringLiteral("selection.png"), [&image](const QString &path, QString *error) {
            return writePngWhole(path, image, error);
        });
    });
}

void ExportCommands::exportPng()
{
    guarded([this] {
        const QString path = chooseAndBoundPage(QStringLiteral("png"));
        if (path.isEmpty())
            return;
        if (!pngEncoderAvailable()) {
            m_ui->reportError(QStringLiteral("This system has no PNG encoder; no PNG file can be written."));
            return;
        }
        WaitCursor wait;
        const Extent extent = selectionExtent(m_view);
        // The quality ladder gives a fractional size that is truncated to whole pixels for the
        // bitmap.
        const TargetSize size = ladderD(quality(), extent.m, extent.n);
        const int width = truncatePixels(size.width);
        const int height = truncatePixels(size.height);
        const auto plan = planFitted(m_view.documentPage(), LetterSet::Page, logicalBounds(m_view), {size}, m_env.metrics);
        if (plan.empty()) {
            m_ui->reportError(kNothingToExport);
            return;
        }
        // The size is checked before rendering, so a picture the rules refuse is never allocated.
        if (const QString problem = bitmapSizeProblem(width, height); !problem.isEmpty()) {
            m_ui->reportError(problem);
            return;
        }
        const QImage image = renderBitmap(plan, m_images(), width, height);
        if (image.isNull()) {
            m_ui->reportError(QStringLiteral("A picture of %1 by %2 pixels could not be made.").arg(width).arg(height));
            return;
        }
        // Its failure is not reported, as the chosen path is written regardless.
        ensureFolder(m_env.exportFolder, nullptr); // made on demand, though nothing is written into it here
        QString error;
        if (!writePngWhole(path, image, &error))
            m_ui->reportError(error);
    });
}

void ExportCommands::exportEmf()
{
    guarded([this] {
        const QString path = chooseAndBoundPage(QStringLiteral("emf"));
        if (path.isEmpty())
            return;
        const Extent extent = selectionExtent(m_view);
        const TargetSize size = ladderE(quality(), extent.m, extent.n);
        const auto plan = planFitted(m_view.documentPage(), LetterSet::Page, logicalBounds(m_view), {size}, m_env.metrics);
        // The same TextMode recording as the folder export, with its own description and a target
        // size from a different ladder.
        const QByteArray emf = recordMetafile(plan, m_images(), MetafileSetup::TextMode, QStringLiteral("Dolvarin3"));
        ensureFolder(m_env.exportFolder, nullptr);
        QString error;
        if (!writeFileWhole(path, emf, &error))
            m_ui->reportError(error);
    });
}

// ---- through the converter ----

void ExportCommands::convert(const Conversion &c)
{
    // The plan uses the conversion's target width and letter set, anchored at the selection's
    // logical bounds.
    const Extent extent = selectionExtent(m_view);
    const auto plan =
        planAnchored(m_view.documentPage(), c.set, logicalBounds(m_view), {c.targetWidth, extent}, m_env.metrics);
    const QByteArray emf = recordMetafile(plan, m_images(), c.setup, c.description);

    QString error;
    if (!ensureFolder(m_env.exportFolder, &error)) {
        m_ui->reportError(error);
        return;
    }
    // A private folder per run: no file of another run, or left from an
    // earlier one, can be taken for this run's result.
    QTemporaryDir work(QDir(m_env.exportFolder).filePath(QStringLiteral(".zenvok-export-XXXXXX")));
    if (!work.isValid()) {
        m_ui->reportError(QStringLiteral("No working folder could be made in \"%1\": %2")
                              .arg(m_env.exportFolder, work.errorString()));
        return;
    }
    // The converter gets the drawing at its physical size, as pixels on white paper.
    const double unitsPerInch = metafileUnitsPerInch(c.targetWidth, extent.m);
    const QSizeF frame = metafileFrameSize(emf);
    const ConverterPicture picture = c.onPaper ? pictureOnPaper(frame, unitsPerInch)
                                               : pictureAtDensity(frame, unitsPerInch,
                                                                  c.density > 0 ? c.density : unitsPerInch);
    // The policy folder sits inside the work folder, so it is removed with it.
    const QString configHome = work.filePath(QStringLiteral("config"));
    if (!writeConverterPolicy(configHome, &error)) {
        m_ui->reportError(error);
        return;
    }
    // Names are relative: the converter runs in the work folder. Example: stem "export" and suffix
    // "pdf" give export.png and export.pdf.
    const QString input = c.stem + QStringLiteral(".png");
    const QString output = c.stem + QLatin1Char('.') + c.suffix;
    if (const QString problem = writeConverterPicture(emf, picture, plan, work.filePath(input)); !problem.isEmpty()) {
        m_ui->reportError(problem);
        return;
    }

    ConverterRun run;
    {
        // The busy view lives only for the converter's run and ends before any result is reported.
        std::unique_ptr<BusyView> busy;
        if (c.busyView)
            busy = std::make_unique<BusyView>(m_view);
        // The arguments get picture.density, which capping may have lowered below c.density; for
        // the PostScript page it is 300.
        run.start({m_env.converterProgram, c.arguments(picture.density, input, output), work.path(), output,
                   m_env.converterTimeoutMs, configHome});
        m_ui->waitForConverter(run, QStringLiteral("Making the %1 file...").arg(c.suffix.toUpper()));
    }
    const ConverterOutcome &outcome = run.outcome();
    // A cancelled run ends the command without a message.
    if (outcome.cancelled)
        return;
    if (!outcome.ok) {
        m_ui->reportError(outcome.error);
        return;
    }
    // The destination is asked for only now, after a successful run, and the output is copied out
    // of the work folder before it is removed.
    if (!copyFileWhole(work.filePath(output), c.destination(), &error)) {
        m_ui->reportError(error);
        return;
    }
    if (c.openFolder)
        m_ui->openFolder(m_env.exportFolder);
}

QString ExportCommands::suffixOf(Converted format)
{
    // Ps breaks out to the shared return, so a value outside the three cases also gives "ps".
    switch (format) {
    case Converted::Eps:
        return QStringLiteral("eps");
    case Converted::Pdf:
        return QStringLiteral("pdf");
    case Converted::Ps:
        break;
    }
    return QStringLiteral("ps");
}

ExportCommands::Conversion ExportCommands::conversionTo(Converted format) const
{
    Conversion c;
    c.suffix = suffixOf(format);
    const float m = selectionExtent(m_view).m;
    switch (format) {
    case Converted::Eps:
        // EPS takes its target from ladderB with the TextMode setup and memory-limited arguments;
        // PDF and PostScript keep the Anisotropic default.
        c.targetWidth = ladderB(quality(), m);
        c.setup = MetafileSetup::TextMode;
        c.description = QStringLiteral("Zenvok3");
        c.arguments = epsArguments;
        break;
    case Converted::Pdf:
        c.targetWidth = factor3(m);
        c.description = QStringLiteral("Zenvok");
        // pdfDensity gives no value at some qualities; those fall back to 72.
        c.density = pdfDensity(quality()).value_or(kDefaultPdfDensity);
        c.arguments = converterArguments;
        break;
    case Converted::Ps:
        c.targetWidth = factor3(m);
        c.description = QStringLiteral("Zenvok");
        // The PostScript page is set at 300 pixels per inch, so c.density stays 0 and is unused.
        c.onPaper = true;
        c.arguments = converterArguments;
        break;
    }
    return c;
}

void ExportCommands::convertSelectionToFolder(Converted format)
{
    guarded([this, format] {
        if (!m_view.HasSelection())
            return;
        Conversion c = conversionTo(format);
        c.set = LetterSet::Selection;
        if (format == Converted::Eps) {
            // Every EPS folder export keeps its own file, named by the time it was made.
            c.stem = QStringLiteral("Zenvok");
            // The time stamp is taken when convert asks for the destination, after the converter
            // has finished.
            c.destination = [this] {
                return QDir(m_env.exportFolder)
                    .filePath(QStringLiteral("Zenvok-%1.eps").arg(timeStamp(m_env.clock())));
            };
        } else {
            c.stem = QStringLiteral("export");
            // PDF and PostScript go to the fixed names export.pdf and export.ps in the export
            // folder.
            c.destination = [this, name = QStringLiteral("export.") + c.suffix] {
                return QDir(m_env.exportFolder).filePath(name);
            };
        }
        c.openFolder = true;
        c.busyView = format == Converted::Ps;
        convert(c);
    });
}

void ExportCommands::convertPageToChosenPath(Converted format)
{
    guarded([this, format] {
        // The path comes first; no plan or file is made when the page is empty or the dialog is
        // cancelled.
        const QString path = chooseAndBoundPage(suffixOf(format));
        if (path.isEmpty())
            return;
        Conversion c = conversionTo(format);
        c.set = LetterSet::Page;
        c.stem = QStringLiteral("temp");
        c.destination = [path] { return path; };
        convert(c);
    });
}

void ExportCommands::exportEpsToFolder()
{
    convertSelectionToFolder(Converted::Eps);
}

void ExportCommands::exportEps()
{
    convertPageToChosenPath(Converted::Eps);
}

void ExportCommands::exportPdfToFolder()
{
    convertSelectionToFolder(Converted::Pdf);
}

void ExportCommands::exportPdf()
{
    convertPageToChosenPath(Converted::Pdf);
}

void ExportCommands::exportPsToFolder()
{
    convertSelectionToFolder(Converted::Ps);
}

void ExportCommands::exportPs()
{
    convertPageToChosenPath(Converted::Ps);
}

std::shared_ptr<ExportCommands> installExportCommands(CMyView &view, ViewFrame *frame, std::shared_ptr<ExportUi> ui,
                                                      ExportEnvironment env)
{
    if (!ui)
        ui = std::make_shared<DesktopExportUi>(&view);
    // The frame is asked at each export, so images loaded after installation are used; without a
    // frame the source is null.
    ExportCommands::ImagesProvider images = [frame] {
        return frame ? frame->glyphImages() : static_cast<const GlyphImageSource *>(nullptr);
    };
    auto commands = std::make_shared<ExportCommands>(view, std::move(images), std::move(ui), std::move(env));
    auto &t = view.Commands();
    // Each handler holds a shared pointer to commands, so the object lives as long as the command
    // table keeps the handlers.
    const auto bind = [&t, commands](CommandId id, void (ExportCommands::*run)()) {
        t.on(id, [commands, run] { ((*commands).*run)(); });
    };
    bind(cmd::ExportEmfToFolder, &ExportCommands::exportEmfToFolder);
    bind(cmd::ExportPngToFolder, &ExportCommands::exportPngToFolder);
    bind(cmd::ExportEpsToFolder, &ExportCommands::exportEpsToFolder);
    bind(cmd::ExportPdfToFolder, &ExportCommands::exportPdfToFolder);
    bind(cmd::ExportPsToFolder, &ExportCommands::exportPsToFolder);
    bind(cmd::ExportPng, &ExportCommands::exportPng);
    bind(cmd::ExportEmf, &ExportCommands::exportEmf);
    bind(cmd::ExportEps, &ExportCommands::exportEps);
    bind(cmd::ExportPdf, &ExportCommands::exportPdf);
    bind(cmd::ExportPs, &ExportCommands::exportPs);
    return commands;
}

} // namespace zenvok::exporting
