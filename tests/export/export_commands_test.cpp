// The ten export commands run on a shown view through its command table:
// what lands in the export folder or at the chosen path, read back as EMF or
// PNG; the converter's arguments; failures told to the user with nothing lost.
#include "export/export_commands.h"

#include "export/converter.h"
#include "export/export_files.h"
#include "export/export_sizing.h"
#include "test_support/fake_converter.h"
#include "test_support/fake_export_ui.h"
#include "platform/emf_reader.h"
#include "platform/settings.h"
#include "view/view_commands.h"
#include "test_support/view_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <limits>

using namespace zenvok::exporting;
namespace cmd = zenvok::view::cmd;
using exporttest::FakeConverter;
using exporttest::FakeUi;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Exports into a folder inside `out`, measured with the tests' metrics.
ExportEnvironment environmentIn(const QTemporaryDir &out)
{
    ExportEnvironment env;
    env.exportFolder = out.filePath("ZenvokExport");
    env.metrics = &viewtest::fakeMetrics;
    return env;
}

// Selects the first letter of the first word, as a click on it does.
void selectFirstLetter(CMyView &view)
{
    view.page().edit(0).m_arLetters[0]->m_bSelected = true;
    view.ComputeSelectionBounds();
    view.SetHasSelection(true);
}

struct ExportFixture : ::testing::Test {
    void SetUp() override
    {
        shown.frame.images.colours[5] = QColor(255, 0, 0);
        ui = std::make_shared<FakeUi>();
        env = environmentIn(out);
        env.converterProgram = converter.program();
        env.converterTimeoutMs = 10000;
        env.clock = [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); };
        installExportCommands(*shown.view, &shown.frame, ui, env);
    }

    CMyView &view() { return *shown.view; }
    void run(zenvok::CommandId id)
    {
        const auto *handler = view().Commands().handler(id);
        ASSERT_NE(handler, nullptr) << id;
        (*handler)();
    }
    void setQuality(int q) { zenvok::Settings::WriteProfileInt("fnt", "exprt_q", q); }
    QString inFolder(const QString &name) const { return QDir(env.exportFolder).filePath(name); }
    // Two words: letters at (100, 100) and (260, 170), 40 x 30, so the page box is 200 x 100.
    void twoWords()
    {
        viewtest::typeWord(view(), 100, 100);
        viewtest::typeWord(view(), 260, 170);
    }
    void selectFirstWord(bool lockSecondSelected = true)
    {
        view().page().edit(0).m_arLetters[0]->m_bSelected = true;
        view().page().edit(1).m_arLetters[0]->m_bSelected = lockSecondSelected;
        view().page().edit(1).m_arLetters[0]->m_bLocked = lockSecondSelected;
        view().ComputeSelectionBounds();
        view().SetHasSelection(true);
    }
    // Export-folder entries other than the results: a run leaves no working files.
    QStringList leftovers() const
    {
        return QDir(env.exportFolder).entryList(QStringList{".zenvok-export-*"}, QDir::AllEntries | QDir::Hidden);
    }

    viewtest::ShownView shown;
    QTemporaryDir out;
    FakeConverter converter{FakeConverter::copiesInput()};
    std::shared_ptr<FakeUi> ui;
    ExportEnvironment env;
};

} // namespace

TEST_F(ExportFixture, EveryExportCommandHasAHandler)
{
    for (const zenvok::CommandId id : {cmd::ExportEmfToFolder, cmd::ExportPngToFolder, cmd::ExportEpsToFolder,
                                       cmd::ExportPdfToFolder, cmd::ExportPsToFolder, cmd::ExportPng, cmd::ExportEmf,
                                       cmd::ExportEps, cmd::ExportPdf, cmd::ExportPs})
        EXPECT_NE(view().Commands().handler(id), nullptr) << id;
}

TEST_F(ExportFixture, EmfToFolderHoldsTheSelectedUnlockedLettersAtLadderA)
{
    twoWords();
    selectFirstWord();
    setQuality(400);
    run(cmd::ExportEmfToFolder);
    EXPECT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    EXPECT_EQ(ui->opened, QStringList{env.exportFolder});
    const zenvok::EmfDisplayList back = zenvok::parseEmf(readAll(inFolder("selection.emf")));
    EXPECT_EQ(back.description, QString("Pelmo3"));
    ASSERT_EQ(back.shapes.size(), 1u); // the locked letter is left out
    // m = 40, t = 40 * 4 * 3 = 480: the letter is 480 x 360, its right and
    // bottom edges at (m, n) less the text-mode origin.
    const QRectF box = back.shapes[0].path.boundingRect();
    EXPECT_NEAR(box.width(), 480.0, 0.1);
    EXPECT_NEAR(box.height(), 360.0, 0.1);
    EXPECT_NEAR(box.right(), 40.0 - 500.0, 0.1);
    EXPECT_NEAR(box.bottom(), 30.0 - 500.0, 0.1);
}

TEST_F(ExportFixture, PngToFolderIsThatPictureInPixels)
{
    twoWords();
    selectFirstWord();
    setQuality(100); // k = 1: t = 120
    run(cmd::ExportPngToFolder);
    ASSERT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    const QImage png(inFolder("selection.png"));
    ASSERT_EQ(png.size(), QSize(120, 90));
    EXPECT_EQ(png.pixelColor(60, 45), QColor(255, 0, 0));
    EXPECT_EQ(ui->opened.size(), 1);
}

TEST_F(ExportFixture, FolderExportsNeedASelection)
{
    twoWords();
    for (const zenvok::CommandId id :
         {cmd::ExportEmfToFolder, cmd::ExportPngToFolder, cmd::ExportEpsToFolder, cmd::ExportPdfToFolder,
          cmd::ExportPsToFolder})
        run(id);
    EXPECT_FALSE(QFileInfo::exists(env.exportFolder));
    EXPECT_TRUE(ui->opened.isEmpty());
    EXPECT_FALSE(converter.ran());
}

TEST_F(ExportFixture, DialogExportsDoNothingOnAnEmptyPageOrWhenCancelled)
{
    for (const zenvok::CommandId id : {cmd::ExportPng, cmd::ExportEmf, cmd::ExportEps, cmd::ExportPdf, cmd::ExportPs})
        run(id);
    EXPECT_EQ(ui->dialogs, 0);
    twoWords();
    ui->answer.clear(); // cancelled
    for (const zenvok::CommandId id : {cmd::ExportPng, cmd::ExportEmf, cmd::ExportEps, cmd::ExportPdf, cmd::ExportPs})
        run(id);
    EXPECT_EQ(ui->dialogs, 5);
    EXPECT_EQ(ui->lastOptions.defaultSuffix, QString("ps"));
    EXPECT_EQ(ui->lastOptions.initialName, QString("RaziRedadud"));
    EXPECT_FALSE(QFileInfo::exists(env.exportFolder));
    EXPECT_FALSE(converter.ran());
    EXPECT_TRUE(ui->errors.isEmpty());
    EXPECT_EQ(view().SelectionBounds().right, 0.0f); // the bounds were not touched
}

TEST_F(ExportFixture, PngWithChosenPathFitsThePageIncludingLockedLetters)
{
    twoWords();
    view().page().edit(1).m_arLetters[0]->m_bLocked = true;
    setQuality(100); // k = 4: 200 x 100 becomes 2400 x 1200
    const QString path = out.filePath("page.png");
    writeText(path, "an older file");
    ui->answer = path;
    run(cmd::ExportPng);
    ASSERT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    const QImage png(path);
    ASSERT_EQ(png.size(), QSize(2400, 1200));
    EXPECT_EQ(png.pixelColor(240, 180), QColor(255, 0, 0));   // first letter: (0, 0) to (480, 360)
    EXPECT_EQ(png.pixelColor(2160, 1020), QColor(255, 0, 0)); // second, locked: ends at (2400, 1200)
    EXPECT_EQ(png.pixelColor(1200, 600).alpha(), 0);
    EXPECT_EQ(ui->lastOptions.defaultSuffix, QString("png"));
    EXPECT_TRUE(QFileInfo(env.exportFolder).isDir()); // made on demand
    // The selection bounds now hold the page box; the letters' selection is unchanged.
    EXPECT_EQ(view().SelectionBounds().left, 100.0f);
    EXPECT_EQ(view().SelectionBounds().bottom, 200.0f);
    EXPECT_FALSE(view().page()[0]->m_arLetters[0]->m_bSelected);
}

// A letter at x = -inf (a damaged file) among good ones is left out: the
// page exports as if it were not there, in both formats.
TEST_F(ExportFixture, ALetterThatIsNotFiniteIsLeftOutOfPageExports)
{
    twoWords();
    viewtest::typeWord(view(), 300, 100);
    view().page().edit(2).m_arLetters[0]->m_fX = -std::numeric_limits<float>::infinity();
    setQuality(100);
    ui->answer = out.filePath("page.png");
    run(cmd::ExportPng);
    ASSERT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    const QImage png(out.filePath("page.png"));
    ASSERT_EQ(png.size(), QSize(2400, 1200));
    EXPECT_EQ(png.pixelColor(240, 180), QColor(255, 0, 0));
    EXPECT_EQ(png.pixelColor(2160, 1020), QColor(255, 0, 0));
    ui->answer = out.filePath("page.emf");
    run(cmd::ExportEmf);
    ASSERT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    const zenvok::EmfDisplayList back = zenvok::parseEmf(readAll(out.filePath("page.emf")));
    EXPECT_EQ(back.shapes.size(), 2u);
    EXPECT_NEAR(back.frame.width(), 4000.0, 1.0);
}

TEST_F(ExportFixture, EmfWithChosenPathReadsBackAtLadderE)
{
    twoWords();
    setQuality(100); // k = 4, times 5: 4000 x 2000
    const QString path = out.filePath("page.emf");
    ui->answer = path;
    run(cmd::ExportEmf);
    ASSERT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    const zenvok::EmfDisplayList back = zenvok::parseEmf(readAll(path));
    EXPECT_EQ(back.description, QString("Dolvarin3"));
    ASSERT_EQ(back.shapes.size(), 2u);
    EXPECT_NEAR(back.frame.left(), -500.0, 0.6);
    EXPECT_NEAR(back.frame.width(), 4000.0, 1.0);
    EXPECT_NEAR(back.frame.height(), 2000.0, 1.0);
    EXPECT_FALSE(QFileInfo::exists(inFolder("export.emf"))); // no intermediate file left behind
}

// The stated resolution of a picture handed to the converter, in pixels per
// inch; a PNG holds whole pixels per metre, so it is within kPerMetre of exact.
double statedDensity(const QImage &picture)
{
    return picture.dotsPerMeterX() * 0.0254;
}
constexpr double kPerMetre = 0.0254;

TEST_F(ExportFixture, EpsToFolderRunsTheConverterAndKeepsATimeStampedFile)
{
    twoWords();
    selectFirstWord();
    setQuality(400); // ladder B: t = 40 * 7 * 3 = 840
    run(cmd::ExportEpsToFolder);
    ASSERT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    // One metafile unit a pixel; the drawing keeps the letter's 40 page units
    // (at 96 to the inch), so the picture states 840 pixels per 40/96 inch.
    EXPECT_EQ(converter.arguments(), epsArguments(2016, "Zenvok.png", "Zenvok.eps"));
    // The fake converter copies its input, so the result is the picture it was given.
    const QImage given(inFolder("Zenvok-260304050607.eps"), "PNG");
    ASSERT_EQ(given.size(), QSize(840, 630));
    EXPECT_NEAR(statedDensity(given), 2016, kPerMetre);
    EXPECT_FALSE(given.hasAlphaChannel());
    EXPECT_EQ(given.pixelColor(420, 315), QColor(255, 0, 0));
    EXPECT_EQ(ui->opened.size(), 1);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    EXPECT_EQ(QDir(env.exportFolder).entryList(QDir::Files), QStringList{"Zenvok-260304050607.eps"});
}

TEST_F(ExportFixture, PdfQualityChoosesThePixelsOfAPageOfOneSize)
{
    twoWords(); // the page box is 200 x 100 page units: 2.083 x 1.042 inches
    const QString path = out.filePath("page.pdf");
    ui->answer = path;
    const struct {
        int quality;
        double density;
        QSize pixels;
    } cases[] = {
        {100, 72, {150, 75}},
        {101, 150, {313, 157}},
        {400, 250, {521, 261}},
        {801, 500, {1042, 521}},
    };
    for (const auto &c : cases) {
        setQuality(c.quality);
        run(cmd::ExportPdf);
        EXPECT_EQ(converter.arguments(), converterArguments(c.density, "temp.png", "temp.pdf")) << c.quality;
        const QImage given(path, "PNG");
        EXPECT_EQ(given.size(), c.pixels) << c.quality;
        EXPECT_NEAR(statedDensity(given), c.density, kPerMetre) << c.quality;
        EXPECT_EQ(given.pixelColor(0, given.height() - 1), QColor(Qt::white)) << c.quality; // between the letters
    }
    ASSERT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    EXPECT_TRUE(ui->opened.isEmpty());
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(ExportFixture, PostScriptToFolderPutsTheDrawingOnAPrintablePage)
{
    twoWords();
    selectFirstWord(false);
    run(cmd::ExportPsToFolder);
    ASSERT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    EXPECT_EQ(converter.arguments(), converterArguments(300, "export.png", "export.ps"));
    // 595 x 792 pt at 300 pixels per inch; the 40 x 30 letter keeps its size
    // (0.417 x 0.313 inches: 125 x 94 pixels), centred across the page at the top margin.
    const QImage page(inFolder("export.ps"), "PNG");
    ASSERT_EQ(page.size(), QSize(2479, 3300));
    EXPECT_EQ(page.pixelColor(1239, 150 + 47), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(1239 - 70, 150 + 47), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(1239, 140), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_FALSE(view().Modes().bExportBusy);
    EXPECT_EQ(ui->opened.size(), 1);
}

TEST(ExportCommandsFailures, ConverterFailureLosesNothingAndIsReported)
{
    viewtest::ShownView shown;
    shown.frame.images.colours[5] = Qt::red;
    viewtest::typeWord(*shown.view, 100, 100);
    QTemporaryDir out;
    QTemporaryDir pids;
    const struct {
        const char *name;
        QString program;
        QString behaviour;
    } cases[] = {
        {"missing program", out.filePath("nowhere/convert"), {}},
        {"refused", {}, FakeConverter::refusedByPolicy()},
        {"no output", {}, FakeConverter::writesNothing()},
        {"too slow", {}, FakeConverter::hangsWithAChild(pids.path())},
    };
    for (const auto &c : cases) {
        FakeConverter fake(c.behaviour);
        auto ui = std::make_shared<FakeUi>();
        ExportEnvironment env = environmentIn(out);
        env.converterProgram = c.program.isEmpty() ? fake.program() : c.program;
        env.converterTimeoutMs = 2000; // time enough for the hanging one to have started its child
        auto commands = installExportCommands(*shown.view, &shown.frame, ui, env);
        const QString chosen = out.filePath("chosen.pdf");
        writeText(chosen, "keep me");
        ui->answer = chosen;
        commands->exportPdf();
        EXPECT_EQ(readAll(chosen), QByteArray("keep me")) << c.name;
        ASSERT_EQ(ui->errors.size(), 1) << c.name;
        // The folder export reports the failure and does not open the folder as if it had worked.
        selectFirstLetter(*shown.view);
        commands->exportPdfToFolder();
        EXPECT_EQ(ui->errors.size(), 2) << c.name;
        EXPECT_TRUE(ui->opened.isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(QDir(env.exportFolder).filePath("export.pdf"))) << c.name;
        EXPECT_TRUE(QDir(env.exportFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << c.name;
        shown.view->page().edit(0).m_arLetters[0]->m_bSelected = false;
        shown.view->SetHasSelection(false);
    }
    // The converter that hung and the process it was waiting for were ended.
    const QList<qint64> started = FakeConverter::pidsIn(pids.path());
    ASSERT_EQ(started.size(), 2);
    EXPECT_TRUE(FakeConverter::allEnd(started));
}

TEST_F(ExportFixture, CancelledConverterLeavesEverythingAsItWas)
{
    QTemporaryDir pids;
    FakeConverter slow(FakeConverter::hangsWithAChild(pids.path()));
    env.converterProgram = slow.program();
    auto commands = installExportCommands(view(), &shown.frame, ui, env);
    twoWords();
    const QString chosen = out.filePath("chosen.ps");
    writeText(chosen, "keep me");
    ui->answer = chosen;
    ui->cancelWhen = [&pids] { return FakeConverter::hanging(pids.path()); };
    commands->exportPs();
    EXPECT_EQ(ui->waitLabels, QStringList{"Making the PS file..."});
    EXPECT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString(); // the user asked for it: no message
    EXPECT_EQ(readAll(chosen), QByteArray("keep me"));
    EXPECT_TRUE(leftovers().isEmpty());
    const QList<qint64> started = FakeConverter::pidsIn(pids.path());
    ASSERT_EQ(started.size(), 2);
    EXPECT_TRUE(FakeConverter::allEnd(started));
}

TEST(ExportCommandsFailures, DefaultConverterIsFoundOnThePath)
{
    viewtest::ShownView shown;
    shown.frame.images.colours[5] = Qt::red;
    viewtest::typeWord(*shown.view, 100, 100);
    FakeConverter fake; // named "convert"
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", fake.folder().toLocal8Bit() + ":" + oldPath);
    QTemporaryDir out;
    auto ui = std::make_shared<FakeUi>();
    ExportEnvironment env = environmentIn(out);
    auto commands = installExportCommands(*shown.view, &shown.frame, ui, env);
    ui->answer = out.filePath("page.eps");
    commands->exportEps();
    qputenv("PATH", oldPath);
    EXPECT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    EXPECT_EQ(readAll(out.filePath("page.eps")), QByteArray("converted"));
}

TEST(ExportCommandsFailures, UnwritableDestinationIsReported)
{
    viewtest::ShownView shown;
    shown.frame.images.colours[5] = Qt::red;
    viewtest::typeWord(*shown.view, 100, 100);
    QTemporaryDir out;
    auto ui = std::make_shared<FakeUi>();
    ExportEnvironment env = environmentIn(out);
    auto commands = installExportCommands(*shown.view, &shown.frame, ui, env);
    ui->answer = out.filePath("no/such/folder/page.emf");
    commands->exportEmf();
    EXPECT_EQ(ui->errors.size(), 1);
    // An export folder that is a file cannot be made.
    writeText(out.filePath("blocked"), "x");
    env.exportFolder = out.filePath("blocked");
    commands = installExportCommands(*shown.view, &shown.frame, ui, env);
    selectFirstLetter(*shown.view);
    commands->exportEmfToFolder();
    EXPECT_EQ(ui->errors.size(), 2);
    EXPECT_TRUE(ui->opened.isEmpty());
}

TEST_F(ExportFixture, PageOfDeletedLettersGivesAnEmptyMetafileAndNoBitmap)
{
    twoWords();
    for (size_t w = 0; w < view().page().size(); ++w)
        view().page().edit(static_cast<long long>(w)).m_arLetters[0]->m_bDeleted = true;
    ui->answer = out.filePath("empty.emf");
    run(cmd::ExportEmf);
    EXPECT_TRUE(ui->errors.isEmpty());
    EXPECT_TRUE(zenvok::parseEmf(readAll(out.filePath("empty.emf"))).shapes.empty());
    ui->answer = out.filePath("empty.png");
    run(cmd::ExportPng);
    ASSERT_EQ(ui->errors.size(), 1);
    EXPECT_TRUE(ui->errors[0].contains("nothing to export")) << ui->errors[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(out.filePath("empty.png")));
    ui->answer = out.filePath("empty.pdf");
    run(cmd::ExportPdf);
    EXPECT_EQ(ui->errors.size(), 2);
    EXPECT_FALSE(converter.ran());
    EXPECT_FALSE(QFileInfo::exists(out.filePath("empty.pdf")));
}

// The installed ImageMagick, found on the PATH as the program finds it, under
// the system's own policy: each converter export leaves a file of its format.
TEST_F(ExportFixture, InstalledConverterWritesEachFormat)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick's convert is not installed; the converter exports cannot be tried here";
    env.converterProgram = "convert";
    env.converterTimeoutMs = 60000;
    auto commands = installExportCommands(view(), &shown.frame, ui, env);
    twoWords();
    setQuality(100);
    const struct {
        const char *file;
        void (ExportCommands::*run)();
        const char *magic;
    } cases[] = {
        {"page.eps", &ExportCommands::exportEps, "%!PS"},
        {"page.pdf", &ExportCommands::exportPdf, "%PDF"},
        {"page.ps", &ExportCommands::exportPs, "%!PS"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        ui->errors.clear();
        const QString path = out.filePath(c.file);
        ui->answer = path;
        ((*commands).*c.run)();
        EXPECT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
        EXPECT_TRUE(readAll(path).startsWith(c.magic)) << readAll(path).left(40).toStdString();
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

TEST_F(ExportFixture, ZoomEntersOnlyThroughTheClientBounds)
{
    twoWords();
    setQuality(100);
    const QPoint centre(200, 150);
    ASSERT_TRUE(view().ZoomInAt(&centre, 2.0f));
    ui->answer = out.filePath("zoomed.png");
    run(cmd::ExportPng);
    ASSERT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
    const QImage png(out.filePath("zoomed.png"));
    EXPECT_NEAR(png.width(), 2400, 1);
    EXPECT_NEAR(png.height(), 1200, 1);
}
