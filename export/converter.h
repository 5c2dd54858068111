#pragma once
// The external image converter (ImageMagick's convert): its argument lists
// for the EPS, PDF and PostScript exports, and one run of it as a separate
// process with an argument list, never through a shell, so no file name can
// change what runs. A run succeeds only when the program started, finished
// in time with exit status 0 and left a non-empty output file.
#include <QString>
#include <QStringList>
#include <optional>

namespace zenvok::exporting {

// Options before the input and output names, by export. The input's density
// (pixels per inch) is stated in those units, so that the converter does not
// take the PNG's pixels per metre for pixels per centimetre.
QStringList converterArguments(double density, const QString &input, const QString &output); // PDF, PostScript
QStringList epsArguments(double density, const QString &input, const QString &output);       // with memory limits

struct ConverterJob {
    QString program;          // a name looked up on PATH, or a path
    QStringList arguments;
    QString workingDirectory; // relative names in the arguments are taken from here
    QString outputPath;       // the file the run must leave (absolute, or relative to the working directory)
    int timeoutMs = 120000;
    QString configHome;       // the child's XDG_CONFIG_HOME (see converter_policy.h); empty: inherited
};

struct ConverterOutcome {
    bool ok = false;
    QString error; // for the user when !ok
};

// Removes an output left from before, runs the program and waits for it.
ConverterOutcome runConverter(const ConverterJob &job);

} // namespace zenvok::exporting
