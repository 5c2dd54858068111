#include "generated_glyphs.h"

#include <QDir>
#include <QProcess>

namespace glyphset {

const Generated &generated()
{
    static const Generated result = [] {
        Generated g;
        const QString source = QStringLiteral(ZENVOK_SOURCE_DIR);
        const QString out = QStringLiteral(ZENVOK_BINARY_DIR) + "/glyphset";
        QDir(out + "/drawings").removeRecursively();
        QDir().mkpath(out);
        g.drawings = out + "/drawings";
        g.rows = out + "/metrics_rows.tsv";
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(ZENVOK_BINARY_DIR) + "/tools/glyphgen/glyphgen",
                      {"--fixed", source + "/tools/glyphgen/fixed_rows.tsv", "--groups",
                       source + "/tools/glyphgen/identical_groups.txt", "--out", g.drawings, "--rows", g.rows});
        const bool finished = process.waitForFinished(20 * 60 * 1000);
        g.message = QString::fromUtf8(process.readAll());
        g.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        return g;
    }();
    return result;
}

} // namespace glyphset
