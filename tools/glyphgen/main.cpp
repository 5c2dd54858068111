// glyphgen: makes every glyph drawing of the catalogue (EMF files under
// font001..font010 and Symbols) and the metrics rows that describe them, in
// one run over the same fonts.
//
//   glyphgen --fixed ROWS.tsv --groups GROUPS.txt [--out DIR] [--rows OUT.tsv]
//            [--table OUT.cpp --metricsgen tools/metricsgen.py]
#include "catalogue/glyph_catalogue.h"
#include "drawing_path.h"
#include "glyph_set.h"
#include "pen_faces.h"
#include "platform/emf_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

using namespace zenvok;
using namespace zenvok::glyphgen;

namespace {

// Each line that does not start with '#' is read as whitespace-separated integers. Reading stops
// at the first token that is not one, so "3 4 x 5" gives {3, 4}. Lines that give no integer are
// dropped.
std::vector<std::vector<int>> readGroups(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<std::vector<int>> groups;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::stringstream ss(line);
        std::vector<int> group;
        int g = 0;
        while (ss >> g)
            group.push_back(g);
        if (!group.empty())
            groups.push_back(group);
    }
    return groups;
}

// Glyphs the catalogue has no entry for are skipped. Each other drawing becomes one EMF file,
// framed at its own width and height and filled black, saved after its folder is created.
void writeDrawings(const GlyphSet &set, const QString &outDir)
{
    for (const auto &[glyph, drawing] : set.drawings) {
        const catalogue::CatalogueEntry *entry = catalogue::findByGlyph(glyph);
        if (entry == nullptr)
            continue;
        QDir().mkpath(outDir + "/" + entry->folder);
        EmfWriter writer;
        writer.setDescription("Zenvok", QString::fromLatin1(entry->fileName));
        writer.setFrame(QRectF(0, 0, drawing.width, drawing.height));
        writer.fillPath(drawingPath(drawing.outline), Qt::black);
        writer.save(catalogue::absolutePath(outDir, *entry));
    }
}

// Lists the faces of pens 1 to 10 (indices 0 to 9) and then the column names, so the rows file
// records which fonts its numbers were measured on.
std::string header()
{
    std::string text = "# Glyph metrics rows: the input of tools/metricsgen.py (format described there).\n"
                       "# Written by tools/glyphgen from the outlines of these faces:\n";
    for (int pen = 0; pen < 10; ++pen)
        text += "#   pen " + std::to_string(pen + 1) + ": " + penFace(pen).name + "\n";
    text += "# glyph\tfactor\tm_width\tm_height\tm_entryX\tm_entryY\tm_exitX\tm_exitY\tanchors...\n";
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::map<std::string, std::string> args;
    // Arguments are taken strictly in flag/value pairs. A trailing flag without a value is
    // ignored, a repeated flag keeps its last value, and a flag missing its value shifts every
    // pair after it.
    for (int i = 1; i + 1 < argc; i += 2)
        args[argv[i]] = argv[i + 1];
    if (!args.count("--fixed") || !args.count("--groups")) {
        std::cerr << "usage: glyphgen --fixed ROWS.tsv --groups GROUPS.txt [--out DIR] [--rows OUT.tsv]"
                     " [--table OUT.cpp --metricsgen SCRIPT]\n";
        return 2;
    }
    // Any std::exception raised while reading the inputs, building the set or writing files ends
    // the run with its message and exit code 1.
    try {
        GlyphSetInputs inputs;
        inputs.fixedRows = readRows(args["--fixed"]);
        inputs.identical = readGroups(args["--groups"]);
        const GlyphSet set = buildGlyphSet(inputs, std::cout);
        if (args.count("--out"))
            writeDrawings(set, QString::fromStdString(args["--out"]));
        if (args.count("--rows")) {
            writeRows(args["--rows"], set.rows, header());
            // The table is only generated when the rows file was written, since the script is
            // given that file. Both --table and --metricsgen are needed.
            if (args.count("--table") && args.count("--metricsgen")) {
                QProcess process;
                process.setProcessChannelMode(QProcess::ForwardedChannels);
                process.start("python3", {QString::fromStdString(args["--metricsgen"]),
                                          QString::fromStdString(args["--rows"]),
                                          QString::fromStdString(args["--table"])});
                // The wait is at most 600000 ms, ten minutes. A timeout, a crash or a nonzero exit
                // code all count as failure. The script's output is forwarded to glyphgen's own
                // channels.
                if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
                    || process.exitCode() != 0) {
                    std::cerr << "glyphgen: the table generator failed\n";
                    return 1;
                }
            }
        }
        std::cout << set.rows.size() << " rows, " << set.drawings.size() << " drawings\n";
        std::cout << "Rows that depart from each convention:\n";
        for (const auto &[convention, rows] : set.departures)
            std::cout << "  " << convention << ": " << rows << "\n";
    } catch (const std::exception &error) {
        std::cerr << "glyphgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
