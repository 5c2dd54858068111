// The committed rows file and table are what the glyph generator makes of the
// installed fonts: regenerating them changes nothing.
#include "generated_glyphs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so the comparisons below fail rather
    // than reading anything.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The table without its first line, which names the rows file it came from.
QByteArray tableBody(const QString &path)
{
    const QByteArray text = readAll(path);
    // With no newline, indexOf gives -1, and mid(0) keeps the whole text.
    return text.mid(text.indexOf('\n') + 1);
}

TEST(GlyphSetGeneration, RegeneratedRowsAndTableEqualTheCommittedOnes)
{
    const glyphset::Generated &g = glyphset::generated();
    ASSERT_TRUE(g.ok) << g.message.toStdString();
    const QString source = QStringLiteral(ZENVOK_SOURCE_DIR);
    const QByteArray rows = readAll(g.rows);
    ASSERT_FALSE(rows.isEmpty());
    // The rows that generated() wrote must match the committed file byte for byte.
    EXPECT_TRUE(rows == readAll(source + "/metrics/data/metrics_rows.tsv"))
        << "metrics/data/metrics_rows.tsv is stale: run scripts/make-glyphs.sh --table";

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The rows check above has already run, so only the table comparison is skipped.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not found";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess process;
    // The table is written into the temporary directory, which is removed when dir leaves scope.
    process.start(python, {source + "/tools/metricsgen.py", g.rows, dir.filePath("table.cpp")});
    // Waits up to 120000 ms; a run that does not finish in that time fails here.
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QByteArray made = tableBody(dir.filePath("table.cpp"));
    EXPECT_FALSE(made.isEmpty());
    // Both first lines are dropped, because each names its own rows file, and the paths differ.
    EXPECT_TRUE(made == tableBody(source + "/metrics/glyph_metrics_table.cpp"))
        << "metrics/glyph_metrics_table.cpp is stale: run scripts/make-glyphs.sh --table";
}

TEST(GlyphSetGeneration, EveryCatalogueDrawingIsWritten)
{
    const glyphset::Generated &g = glyphset::generated();
    ASSERT_TRUE(g.ok) << g.message.toStdString();
    // The generator's message must report exactly these counts.
    EXPECT_TRUE(g.message.contains("3526 rows, 3525 drawings")) << g.message.toStdString();
}

} // namespace
