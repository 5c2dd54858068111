/*
 * Runs the glyph generator once per process into a glyphset folder of the build tree and hands
 * every caller the same result. A file lock makes test processes started together take turns, so
 * only the first one regenerates. The stamp records each input's path, size and modification time.
 * When it matches the stamp saved by the last successful run and the last font folder exists, the
 * saved log is reused. Otherwise the old stamp and drawings go first, and a new stamp is written
 * only after a clean run.
 */
#include "generated_glyphs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

namespace glyphset {

namespace {

const QString kSource = QStringLiteral(ZENVOK_SOURCE_DIR);
const QString kGenerator = QStringLiteral(ZENVOK_BINARY_DIR "/tools/glyphgen/glyphgen");

// What the generated set depends on: the generator and its two inputs.
QByteArray stampOf()
{
    QByteArray stamp;
    for (const QString &path : {kGenerator, kSource + "/tools/glyphgen/fixed_rows.tsv",
                                kSource + "/tools/glyphgen/identical_groups.txt"}) {
        const QFileInfo info(path);
        stamp += path.toUtf8() + ' ' + QByteArray::number(info.size()) + ' '
            + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n';
    }
    return stamp;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

const Generated &generated()
{
    // Test cases run as separate processes, possibly at the same time: the
    // first one generates under a lock, the others reuse its result.
    static const Generated result = [] {
        Generated g;
        const QString out = QStringLiteral(ZENVOK_BINARY_DIR) + "/glyphset";
        QDir().mkpath(out);
        g.drawings = out + "/drawings";
        g.rows = out + "/metrics_rows.tsv";
        const QString log = out + "/glyphgen.log";
        const QString stampFile = out + "/glyphgen.stamp";
        QLockFile lock(out + "/glyphgen.lock");
        // A stale time of zero means the lock is never treated as stale, so a waiting process
        // holds on for however long the running generator takes.
        lock.setStaleLockTime(0);
        if (!lock.lock()) {
            g.message = QStringLiteral("cannot lock the glyph set folder");
            return g;
        }
        const QByteArray stamp = stampOf();
        // Checking for font010 as well catches a drawings folder that was deleted after a good
        // run.
        if (readAll(stampFile) == stamp && QFileInfo::exists(g.drawings + "/font010")) {
            g.message = QString::fromUtf8(readAll(log));
            g.ok = true;
            return g;
        }
        // Dropping the stamp before the run means a crash or timeout part way through forces a
        // fresh run next time.
        QFile::remove(stampFile);
        QDir(g.drawings).removeRecursively();
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(kGenerator, {"--fixed", kSource + "/tools/glyphgen/fixed_rows.tsv", "--groups",
                                   kSource + "/tools/glyphgen/identical_groups.txt", "--out", g.drawings, "--rows",
                                   g.rows});
        // Waits at most 20 × 60 × 1000 = 1,200,000 ms. On a timeout, finished is false and the
        // result fails.
        const bool finished = process.waitForFinished(20 * 60 * 1000);
        const QByteArray output = process.readAll();
        g.message = QString::fromUtf8(output);
        g.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (g.ok) {
            QFile logFile(log);
            QFile stampOut(stampFile);
            // A short write of the log or the stamp counts as failure, so a later run does not
            // reuse a half-written result.
            g.ok = logFile.open(QIODevice::WriteOnly) && logFile.write(output) == output.size()
                && stampOut.open(QIODevice::WriteOnly) && stampOut.write(stamp) == stamp.size();
        }
        return g;
    }();
    return result;
}

} // namespace glyphset
