// The committed metrics table is what tools/metricsgen.py makes of the
// committed rows file, and the generator refuses malformed rows.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Root of the source tree, under which the generator script, the rows file and the committed table
// are found.
const QString kSource = QStringLiteral(ZENVOK_SOURCE_DIR);

// Exit code, -1 when the run timed out or did not exit normally, and everything the generator
// wrote to standard error.
struct GeneratorRun {
    int exitCode;
    QString errors;
};

GeneratorRun runGenerator(const QString &python, const QString &rows, const QString &output)
{
    QProcess process;
    // Arguments are the script, the rows file to read and the output file to write.
    process.start(python, {kSource + "/tools/metricsgen.py", rows, output});
    // Gives up after 60 seconds with a -1 run.
    if (!process.waitForFinished(60000))
        return {-1, QStringLiteral("generator did not finish")};
    // A crash counts as -1, so it can never pass as exit code 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MetricsGenerator : public ::testing::Test {
protected:
    void SetUp() override
    {
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        // GTEST_SKIP in SetUp skips the test body for every test of this fixture.
        if (python.isEmpty())
            GTEST_SKIP() << "python3 not found";
        ASSERT_TRUE(dir.isValid());
    }

    // Runs the generator on the given rows text; returns its run.
    GeneratorRun generate(const QByteArray &rowsText)
    {
        // Every call rewrites the same rows.tsv and out.cpp in the fixture's temporary directory.
        const QString rows = dir.filePath(QStringLiteral("rows.tsv"));
        QFile f(rows);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rowsText);
        f.close();
        return runGenerator(python, rows, dir.filePath(QStringLiteral("out.cpp")));
    }

    QString python;
    QTemporaryDir dir;
};

} // namespace

TEST_F(MetricsGenerator, CommittedTableIsReproducible)
{
    const QString out = dir.filePath(QStringLiteral("glyph_metrics_table.cpp"));
    const GeneratorRun run = runGenerator(python, kSource + "/metrics/data/metrics_rows.tsv", out);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QByteArray committed = readAll(kSource + "/metrics/glyph_metrics_table.cpp");
    ASSERT_FALSE(committed.isEmpty());
    // Byte-for-byte equality, so any change to the generator's output format also shows up here.
    EXPECT_EQ(readAll(out), committed) << "run tools/metricsgen.py after changing the rows file";
}

TEST_F(MetricsGenerator, RejectsMalformedRows)
{
    // Each string is a whole rows file of tab-separated fields: glyph, factor, then coefficients
    // written as a precision prefix and an expression.
    const char *bad[] = {
        "5\t1\tf:1\tf:2\tf:3\tf:4\tf:5\n",                            // m_exitY missing
        "5\t1\tf:1\tf:2\tf:3\tf:4\tf:5\tf:6\tf:7\n",                  // anchor without its pair
        "5\t3\tf:1\tf:2\tf:3\tf:4\tf:5\tf:6\n",                       // factor 3
        "0\t1\tf:1\tf:2\tf:3\tf:4\tf:5\tf:6\n",                       // glyph 0
        "10047\t1\tf:1\tf:2\tf:3\tf:4\tf:5\tf:6\n",                   // glyph past the range
        "5\t1\tf:1\tf:2\tf:3\tf:4\tf:5\tf:6\n5\t1\tf:1\tf:2\tf:3\tf:4\tf:5\tf:6\n", // twice
        "5\t1\tx:1\tf:2\tf:3\tf:4\tf:5\tf:6\n",                       // unknown precision
        "5\t1\tf:1*2\tf:2\tf:3\tf:4\tf:5\tf:6\n",                     // unsupported operator
        "5\t1\tf:(1\tf:2\tf:3\tf:4\tf:5\tf:6\n",                      // unbalanced
    };
    for (const char *rows : bad) {
        const GeneratorRun run = generate(rows);
        EXPECT_NE(run.exitCode, 0) << rows;
        EXPECT_FALSE(run.errors.isEmpty()) << rows;
    }
    // Comment and blank lines are skipped, and the two empty fields leave the first anchor pair
    // unstored while f:1 and f:2 fill the next pair.
    const GeneratorRun good = generate("# comment\n\n5\t1\tf:1\tf:2\tf:3\tf:-(4-1)\td:5.5-0.7f\tf:6+0.3f\t\t\tf:1\tf:2\n");
    EXPECT_EQ(good.exitCode, 0) << good.errors.toStdString();
}
