// The converter's own ImageMagick policy: the installed convert, found on the
// PATH as the exports find it, writes PDF, EPS and PostScript under it and
// still refuses to read them, whatever the system's policy file says; and
// only the converter's environment points at it.
#include "export/converter.h"
#include "export/converter_policy.h"

#include "test_support/fake_converter.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <iostream>

using namespace zenvok::exporting;
using exporttest::FakeConverter;

namespace {

// Result of one convert run: exitCode stays -1 when the run timed out or crashed, so only a normal
// exit with status 0 reads as success.
struct ConvertRun {
    int exitCode = -1;
    QString errors;
};

// Runs the convert found on the PATH in folder with the system environment, except that
// XDG_CONFIG_HOME is set to configHome, or removed when configHome is empty so only the system's
// configuration applies.
ConvertRun runConvert(const QString &configHome, const QStringList &args, const QString &folder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (configHome.isEmpty())
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    else
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral("convert"), args);
    // A run that outlasts 60 seconds returns the default ConvertRun: exit code -1 and no errors.
    if (!p.waitForFinished(60000))
        return {};
    // Standard error is kept so the tests can look for the policy's refusal message in it.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

} // namespace

TEST(ConverterPolicy, InstalledConvertWritesTheFormatsAndReadsNoneOfThem)
{
    // findExecutable searches the same PATH that QProcess uses for the bare name "convert".
    if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty())
        GTEST_SKIP() << "ImageMagick's convert is not installed; this test needs it";
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    QString error;
    // The policy is written under config before any run, and the error text is shown if writing
    // fails.
    ASSERT_TRUE(writeConverterPolicy(config, &error)) << error.toStdString();
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("in.png"))));

    // For each format the write must succeed and leave a non-empty file; only then is reading it
    // back meaningful, so a missing file stops the test instead of failing the read for the wrong
    // reason.
    for (const QString &out : {QStringLiteral("out.pdf"), QStringLiteral("out.eps"), QStringLiteral("out.ps")}) {
        const ConvertRun wrote = runConvert(config, {QStringLiteral("in.png"), out}, dir.path());
        EXPECT_EQ(wrote.exitCode, 0) << out.toStdString() << ": " << wrote.errors.toStdString();
        ASSERT_GT(QFileInfo(dir.filePath(out)).size(), 0) << out.toStdString();
        // The read back must fail, name the security policy, and leave no back.png behind.
        const ConvertRun read = runConvert(config, {out, QStringLiteral("back.png")}, dir.path());
        EXPECT_NE(read.exitCode, 0) << out.toStdString();
        EXPECT_TRUE(read.errors.contains(QStringLiteral("security policy"))) << read.errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("back.png"))));
    }
    // The system's policy is what it was: Debian's packaged one forbids writing PDF without ours.
    const ConvertRun plain = runConvert({}, {QStringLiteral("in.png"), QStringLiteral("plain.pdf")}, dir.path());
    // This run depends on the machine's own policy, so a failure must name the security policy,
    // while a success is only noted.
    if (plain.exitCode != 0)
        EXPECT_TRUE(plain.errors.contains(QStringLiteral("security policy"))) << plain.errors.toStdString();
    else
        std::cout << "[ NOTE ] this machine's own ImageMagick policy already lets convert write PDF\n";
}

TEST(ConverterPolicy, OnlyTheConverterSeesIt)
{
    // The fake records the environment and policy file it was started with.
    FakeConverter fake;
    QTemporaryDir work;
    const QString config = work.filePath(QStringLiteral("config"));
    ASSERT_TRUE(writeConverterPolicy(config, nullptr));
    // Kept to prove that runConverter sets XDG_CONFIG_HOME only for the child and never in this
    // process.
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    // The last field carries the folder holding the policy; 10000 is the timeout in milliseconds.
    ConverterJob job{fake.program(), {"in.png", "out.pdf"}, work.path(), "out.pdf", 10000, config};
    EXPECT_TRUE(runConverter(job).ok);
    EXPECT_EQ(fake.configHome(), config);
    EXPECT_EQ(fake.policy(), converterPolicy());
    EXPECT_EQ(qgetenv("XDG_CONFIG_HOME"), before);
    // Writing only: no rule of the policy grants reading.
    EXPECT_TRUE(converterPolicy().contains(R"(rights="write" pattern="{PS,EPS,PDF}")"));
    EXPECT_FALSE(converterPolicy().contains("rights=\"read"));
    EXPECT_FALSE(converterPolicy().contains("all"));
}
