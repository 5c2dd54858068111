// Every committed table source is what its converter makes of the committed
// table file, and the converters refuse malformed table files with a message.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Root of the source tree, taken from the ZENVOK_SOURCE_DIR macro that the build has to define;
// each converter, table file and committed output is named relative to it.
const QString kSource = QStringLiteral(ZENVOK_SOURCE_DIR);

// Outcome of one converter run: exitCode is -1 when the process timed out or did not exit
// normally, so it can never pass a check for 0, and errors holds its standard error or a fixed
// message on timeout.
struct PythonRun {
    int exitCode;
    QString errors;
};

// Looks up python3 on the search path at each call and waits up to 60 seconds; SetUp skips the
// tests when the lookup finds nothing, so the path passed here is not empty.
PythonRun runPython(const QStringList &arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("python3")), arguments);
    // A false return covers both a timeout and a process that never started; either way the run
    // counts as failed with its own message.
    if (!process.waitForFinished(60000))
        return {-1, QStringLiteral("the converter did not finish")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty file look
// the same to callers.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Generator {
    const char *converter;
    const char *data;
    bool writesFolder;        // the converter's second argument is a folder, not a file
    QStringList outputs;      // committed files it writes, relative to the source tree
};

// Each converter is run as converter, table file, target; when writesFolder is false the target is
// a file named after the first output, otherwise the folder itself.
const Generator kGenerators[] = {
    {"tools/typesettablegen.py", "typeset/data/typeset_tables.tsv", true,
     {"typeset/data/character_class_data.h", "typeset/data/glyph_tables_pens1to9.h"}},
    {"tools/shapetablegen.py", "typeset/data/shape_tables.tsv", true,
     {"typeset/data/dot_ring_data.h", "typeset/data/shape_ring_data_pens1to9.h",
      "typeset/data/shape_ring_data_pen10.h", "typeset/data/pair_toggle_data.h"}},
    {"tools/pen10tablegen.py", "typeset/data/pen10_tables.tsv", true,
     {"typeset/pen10_glyph_tables.cpp", "typeset/pen10_mark_table.cpp"}},
    {"tools/cataloguegen.py", "catalogue/data/glyph_catalogue.tsv", false, {"catalogue/glyph_catalogue_table.h"}},
    {"tools/bartablegen.py", "app/data/bar_tables.tsv", false, {"app/bar_tables_data.cpp"}},
};

class TableGenerators : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            GTEST_SKIP() << "python3 not found";
        ASSERT_TRUE(dir.isValid());
    }

    // A fresh temporary folder for each test, so generated files never overwrite the committed
    // ones in the source tree.
    QTemporaryDir dir;
};

TEST_F(TableGenerators, CommittedSourcesAreReproducible)
{
    for (const Generator &g : kGenerators) {
        // One subfolder per converter, named by its base name, e.g. "tools/bartablegen.py" gives
        // "bartablegen", so outputs of different converters with the same file name cannot clash.
        const QString out = dir.filePath(QFileInfo(g.converter).baseName());
        QDir().mkpath(out);
        const QString target = g.writesFolder ? out : out + "/" + QFileInfo(g.outputs.front()).fileName();
        const PythonRun run = runPython({kSource + "/" + g.converter, kSource + "/" + g.data, target});
        ASSERT_EQ(run.exitCode, 0) << g.converter << ": " << run.errors.toStdString();
        for (const QString &output : g.outputs) {
            const QByteArray committed = readAll(kSource + "/" + output);
            // Without this, a wrong committed path and a converter that wrote nothing would
            // compare equal as two empty arrays.
            ASSERT_FALSE(committed.isEmpty()) << output.toStdString();
            // The generated copy is found by file name alone, so two outputs of one converter must
            // not share a file name.
            EXPECT_EQ(readAll(out + "/" + QFileInfo(output).fileName()), committed)
                << "run " << g.converter << " after changing " << g.data << " (" << output.toStdString() << ")";
        }
    }
}

// All cases go through cataloguegen.py; each must end with a non-zero exit code and a message on
// standard error.
TEST_F(TableGenerators, RefuseMalformedTableFiles)
{
    struct Case {
        const char *what;
        const char *text;
    };
    const Case cases[] = {
        {"no shape line", "entries\nglyph:int\n1\n"},
        {"no header line", "[entries] rows"},
        {"header cell without a type", "[entries] rows\nglyph\n1\n"},
        {"unknown column type", "[entries] rows\nglyph:float\n1.5\n"},
        {"too few cells", "[entries] rows\nglyph:int\tpen_index:int\n1\n"},
        {"not a number", "[entries] rows\nglyph:int\none\n"},
        {"not a bool", "[entries] rows\nflag:bool\nyes\n"},
        {"not a code unit", "[entries] rows\ncode:code\n0628\n"},
        {"unknown shape", "[entries] list\nglyph:int\n1\n"},
        {"key twice", "[entries] dict:1\nname:str\tglyph:int\na\t1\na\t2\n"},
        {"table twice", "[entries] values\nglyph:int\n1\n\n[entries] values\nglyph:int\n2\n"},
        {"table missing", "[other] values\nglyph:int\n1\n"},
    };
    for (const Case &c : cases) {
        // The same path is reused for every case; Truncate keeps a longer earlier text from
        // trailing into a shorter later one.
        const QString data = dir.filePath(QStringLiteral("bad.tsv"));
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        const PythonRun run = runPython({kSource + "/tools/cataloguegen.py", data, dir.filePath(QStringLiteral("out.h"))});
        EXPECT_NE(run.exitCode, 0) << c.what;
        EXPECT_FALSE(run.errors.isEmpty()) << c.what;
    }
}

} // namespace
