// An independent EMF reader (Debian's emf2svg-conv) accepts what our writer
// writes and sees the same shapes, colours, pen widths and negative
// coordinates, to a sixteenth of a unit: the points in sixteenths, inside a
// group that scales them (and the pen widths) by 1/16.
#include "platform/emf_writer.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zenvok;

TEST(EmfExternalReader, Emf2SvgReadsOurFiles)
{
    const QString tool = QStandardPaths::findExecutable("emf2svg-conv");
    if (tool.isEmpty())
        GTEST_SKIP() << "emf2svg-conv is not installed (Debian package emf2svg; scripts/deps.sh installs it)";

    QPainterPath shape;
    shape.moveTo(-10.5, -20);
    shape.lineTo(90, 0);
    shape.cubicTo(100, 50, 50, 100, 0, 90);
    shape.closeSubpath();
    QPainterPath line;
    line.moveTo(0, 120);
    line.lineTo(80, 120);

    EmfWriter w;
    w.setDescription("Zenvok");
    w.fillPath(shape, QColor(255, 0, 0));
    w.strokePath(line, QPen(QColor(0, 0, 255), 4));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString emf = dir.filePath("shapes.emf");
    const QString svg = dir.filePath("shapes.svg");
    w.save(emf);

    QProcess conv;
    conv.start(tool, {"-i", emf, "-o", svg});
    ASSERT_TRUE(conv.waitForFinished(30000));
    EXPECT_EQ(conv.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(conv.exitCode(), 0) << conv.readAllStandardError().toStdString();

    QFile out(svg);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(out.readAll());
    EXPECT_TRUE(text.contains("<g transform=\"matrix(0.0625 0.0000 0.0000 0.0625 0.0000 0.0000)\">"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("M -168.0000,-320.0000 L 1440.0000,0.0000 C 1600.0000,800.0000 800.0000,1600.0000 "
                              "0.0000,1440.0000"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("fill=\"#FF0000\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("stroke=\"#0000FF\" stroke-width=\"64.0000\"")) << text.toStdString(); // 4 units
}
