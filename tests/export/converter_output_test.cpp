// The converter exports as a user's viewer shows them: the installed convert,
// found on the PATH as the program finds it and under the system's own
// ImageMagick policy, makes each file; Ghostscript or pdftoppm turns it into
// pixels; the pixels must show paper (light), ink where the letters are, and
// the letters' box in the proportions of the PNG export of the same page.
#include "export/export_commands.h"

#include "export/converter_picture.h"
#include "export/converter_policy.h"
#include "platform/settings.h"
#include "test_support/fake_export_ui.h"
#include "test_support/view_fixture.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace zenvok::exporting;
using exporttest::FakeUi;

namespace {

const QColor kInk(20, 20, 30);

// Runs a tool to its end; its standard output, or nothing when it failed.
QByteArray runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

bool dark(QRgb c)
{
    return qGray(c) < 96;
}

// The box of the dark pixels; empty when there are none.
QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (dark(row[x]))
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

double aspect(const QRect &r)
{
    return r.height() > 0 ? double(r.width()) / r.height() : 0.0;
}

// The pixel at a fraction of the ink box, as a place on the page.
QRgb at(const QImage &image, const QRect &box, double fx, double fy)
{
    return image.pixel(box.left() + int(fx * box.width()), box.top() + int(fy * box.height()));
}

struct ConverterOutputTest : ::testing::Test {
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("convert").isEmpty())
            GTEST_SKIP() << "ImageMagick's convert is not installed; the converter exports cannot be tried here";
        shown.frame.images.colours[5] = kInk;
        ui = std::make_shared<FakeUi>();
        ExportEnvironment env;
        env.exportFolder = out.filePath("ZenvokExport");
        env.metrics = &viewtest::fakeMetrics;
        env.converterTimeoutMs = 120000;
        commands = installExportCommands(*shown.view, &shown.frame, ui, env);
        twoLetters(width);
    }
    // Two letters, 40 x 30 each, at opposite corners of a box w x 100.
    void twoLetters(float w)
    {
        width = w;
        shown.view->page().clear();
        viewtest::typeWord(*shown.view, 100, 100);
        viewtest::typeWord(*shown.view, 100 + w - 40, 170);
    }
    void needs(const char *tool)
    {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed; the file cannot be looked at here";
    }
    QString exportTo(const QString &name, void (ExportCommands::*run)(), int quality = 400)
    {
        zenvok::Settings::WriteProfileInt("fnt", "exprt_q", quality);
        ui->errors.clear();
        ui->answer = out.filePath(name);
        ((*commands).*run)();
        EXPECT_TRUE(ui->errors.isEmpty()) << ui->errors.join('\n').toStdString();
        return ui->answer;
    }
    // The PNG export's ink box: the proportions every other export must keep.
    double pngAspect()
    {
        const QImage png(exportTo("page.png", &ExportCommands::exportPng, 100));
        return aspect(inkBox(png.convertToFormat(QImage::Format_ARGB32)));
    }
    QImage gs(const QString &file, const QStringList &options)
    {
        const QString png = file + QStringLiteral(".png");
        runTool("gs", QStringList{"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72"} << options
                                                                                                        << ("-sOutputFile=" + png) << file);
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }
    QImage pdftoppm(const QString &file)
    {
        runTool("pdftoppm", {"-r", "72", "-png", "-singlefile", file, file});
        return QImage(file + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
    // What a reader sees: paper around and between the letters, ink on them,
    // in the box proportions of the PNG export.
    void expectLettersOnPaper(const QImage &seen, double expectedAspect)
    {
        ASSERT_FALSE(seen.isNull());
        const QRect box = inkBox(seen);
        ASSERT_FALSE(box.isEmpty()) << "no ink at all";
        EXPECT_GT(qGray(at(seen, box, 0.99, 0.01)), 200) << "the paper is not light";
        EXPECT_GT(qGray(at(seen, box, 0.01, 0.99)), 200) << "the paper is not light";
        EXPECT_GT(qGray(at(seen, box, 0.5, 0.5)), 200) << "no paper between the letters";
        EXPECT_TRUE(dark(at(seen, box, 0.5 * 40 / width, 0.15))) << "no ink on the first letter";
        EXPECT_TRUE(dark(at(seen, box, 1 - 0.5 * 40 / width, 0.85))) << "no ink on the second letter";
        EXPECT_NEAR(aspect(box), expectedAspect, expectedAspect * 0.04);
    }

    float width = 200;
    viewtest::ShownView shown;
    QTemporaryDir out;
    std::shared_ptr<FakeUi> ui;
    std::shared_ptr<ExportCommands> commands;
};

struct WideConverterOutputTest : ConverterOutputTest {
    WideConverterOutputTest() { width = 1400; } // 14.6 inches: wider than any paper
};

QSizeF pdfPageSize(const QString &pdf)
{
    const QString info = QString::fromUtf8(runTool("pdfinfo", {pdf}));
    const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The one picture in the PDF: its pixels and its resolution (pixels per inch).
struct PdfPicture {
    QSize pixels;
    int ppi = 0;
};
PdfPicture pdfPicture(const QString &pdf)
{
    const QStringList lines = QString::fromUtf8(runTool("pdfimages", {"-list", pdf})).split('\n', Qt::SkipEmptyParts);
    if (lines.size() != 3)
        return {};
    const QStringList f = lines[2].simplified().split(' ');
    return {QSize(f.value(3).toInt(), f.value(4).toInt()), f.value(12).toInt()};
}

} // namespace

TEST_F(ConverterOutputTest, EpsShowsTheLettersOnPaper)
{
    needs("gs");
    // Wider than 375 page units, so that ladder B keeps the pictures to a few million pixels.
    twoLetters(600);
    const double expected = pngAspect();
    EXPECT_NEAR(expected, 6.0, 0.1);
    for (const int quality : {100, 400, 1000}) {
        SCOPED_TRACE(quality);
        const QString eps = exportTo(QStringLiteral("page%1.eps").arg(quality), &ExportCommands::exportEps, quality);
        expectLettersOnPaper(gs(eps, {"-dEPSCrop"}), expected);
    }
}

TEST_F(ConverterOutputTest, PdfShowsTheLettersOnPaperWithMorePixelsAtHigherQuality)
{
    needs("pdftoppm");
    needs("pdfinfo");
    needs("pdfimages");
    const double expected = pngAspect();
    // The page box is 200 x 100 page units, 2.083 x 1.042 inches: 150 x 75 pt at every quality.
    const struct {
        int quality;
        int ppi;
    } cases[] = {{100, 72}, {400, 250}, {1000, 500}};
    int previousPixels = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quality);
        const QString pdf = exportTo(QStringLiteral("page%1.pdf").arg(c.quality), &ExportCommands::exportPdf, c.quality);
        expectLettersOnPaper(pdftoppm(pdf), expected);
        const QSizeF page = pdfPageSize(pdf);
        EXPECT_NEAR(page.width(), 150.0, 0.5);
        EXPECT_NEAR(page.height(), 75.0, 0.5);
        const PdfPicture picture = pdfPicture(pdf);
        EXPECT_EQ(picture.ppi, c.ppi);
        EXPECT_GT(picture.pixels.width() * picture.pixels.height(), previousPixels);
        EXPECT_NEAR(picture.pixels.width(), page.width() / 72 * c.ppi, 1.0);
        previousPixels = picture.pixels.width() * picture.pixels.height();
    }
}

TEST_F(WideConverterOutputTest, PostScriptPageFitsA4AndLetterPaperWhole)
{
    needs("gs");
    const double expected = pngAspect();
    EXPECT_NEAR(expected, 14.0, 0.3);
    const QString ps = exportTo("page.ps", &ExportCommands::exportPs);
    QFile file(ps);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("%%BoundingBox: -0 -0 595 792"));
    for (const char *paper : {"a4", "letter"}) {
        SCOPED_TRACE(paper);
        const QImage seen = gs(ps, {QStringLiteral("-sPAPERSIZE=%1").arg(paper), "-dFIXEDMEDIA"});
        expectLettersOnPaper(seen, expected);
        // Whole on the paper, inside the half-inch margins, centred across.
        const QRect box = inkBox(seen);
        EXPECT_GE(box.left(), 35);
        EXPECT_GE(box.top(), 35);
        EXPECT_LE(box.right(), 595 - 35);
        EXPECT_LE(box.bottom(), seen.height() - 35);
        EXPECT_NEAR(box.center().x(), 595 / 2.0, 2);
    }
}

TEST_F(WideConverterOutputTest, PdfAtTheHighestQualityStaysWithinTheConvertersLimit)
{
    needs("pdfimages");
    needs("pdfinfo");
    // 1400 x 100 page units wide at 500 pixels per inch would be 7292 pixels; a
    // 16,000-pixel cap is reached by a selection four times as wide.
    twoLetters(4000);
    const QString pdf = exportTo("wide.pdf", &ExportCommands::exportPdf, 1000);
    const PdfPicture picture = pdfPicture(pdf);
    EXPECT_LE(picture.pixels.width(), kConverterMaxSide);
    EXPECT_GT(picture.pixels.width(), kConverterMaxSide - 2);
    EXPECT_NEAR(pdfPageSize(pdf).width(), width / kPageUnitsPerInch * 72, 1.0); // the physical size stays
}
