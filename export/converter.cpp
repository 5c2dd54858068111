#include "export/converter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace zenvok::exporting {

namespace {

// The last lines the converter wrote to its error output, short enough for a message box.
QString tailOf(const QByteArray &bytes)
{
    QString text = QString::fromLocal8Bit(bytes).trimmed();
    constexpr int kMaxChars = 600;
    if (text.size() > kMaxChars)
        text = QStringLiteral("...") + text.right(kMaxChars);
    return text;
}

QString withDetails(QString message, const QByteArray &stderrBytes)
{
    const QString details = tailOf(stderrBytes);
    if (details.contains(QLatin1String("exceeds limit")) || details.contains(QLatin1String("resources exhausted")))
        message += QStringLiteral("\n\nThe picture is larger than ImageMagick's resource limits on this system "
                                  "allow. Lower the export quality or export a smaller part of the page.");
    if (details.contains(QLatin1String("security policy")))
        message += QStringLiteral("\n\nImageMagick's security policy on this system forbids this export, "
                                  "even with the policy this program gives the converter.");
    if (!details.isEmpty())
        message += QStringLiteral("\n\nThe converter said:\n") + details;
    return message;
}

} // namespace

QStringList converterArguments(double density, const QString &input, const QString &output)
{
    return {QStringLiteral("-units"), QStringLiteral("PixelsPerInch"), QStringLiteral("-density"),
            QString::number(density, 'g', 10), input, output};
}

QStringList epsArguments(double density, const QString &input, const QString &output)
{
    return QStringList{QStringLiteral("-limit"), QStringLiteral("memory"), QStringLiteral("32"),
                       QStringLiteral("-limit"), QStringLiteral("map"),    QStringLiteral("32")}
           << converterArguments(density, input, output);
}

ConverterOutcome runConverter(const ConverterJob &job)
{
    const QString name = job.program.isEmpty() ? QStringLiteral("(none)") : job.program;
    if (job.program.isEmpty())
        return {false, QStringLiteral("No image converter is configured.")};

    const QString output = QDir(job.workingDirectory).absoluteFilePath(job.outputPath);
    if (QFileInfo::exists(output) && !QFile::remove(output))
        return {false, QStringLiteral("The old converter output \"%1\" could not be removed.").arg(output)};

    QProcess process;
    process.setProgram(job.program);
    process.setArguments(job.arguments);
    if (!job.workingDirectory.isEmpty())
        process.setWorkingDirectory(job.workingDirectory);
    if (!job.configHome.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), job.configHome);
        process.setProcessEnvironment(environment);
    }
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted()) {
        return {false, QStringLiteral("The image converter \"%1\" could not be started (%2). Install ImageMagick, "
                                      "which provides \"convert\", and try again.")
                           .arg(name, process.errorString())};
    }
    if (!process.waitForFinished(job.timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return {false, withDetails(QStringLiteral("The image converter \"%1\" did not finish within %2 seconds "
                                                  "and was stopped.")
                                       .arg(name)
                                       .arg(job.timeoutMs / 1000.0),
                                   process.readAllStandardError())};
    }
    const QByteArray errors = process.readAllStandardError();
    if (process.exitStatus() != QProcess::NormalExit)
        return {false, withDetails(QStringLiteral("The image converter \"%1\" stopped unexpectedly.").arg(name),
                                   errors)};
    if (process.exitCode() != 0)
        return {false, withDetails(QStringLiteral("The image converter \"%1\" failed with exit status %2.")
                                       .arg(name)
                                       .arg(process.exitCode()),
                                   errors)};
    const QFileInfo result(output);
    if (!result.exists() || result.size() == 0) {
        QFile::remove(output);
        return {false, withDetails(QStringLiteral("The image converter \"%1\" reported success but wrote no "
                                                  "output file.")
                                       .arg(name),
                                   errors)};
    }
    return {true, {}};
}

} // namespace zenvok::exporting
