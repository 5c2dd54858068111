/*
 * Builds the converter's argument lists and runs it as a child process in its own process group.
 * The deadline timer and cancel() both go through endGroup, which records why and kills the group;
 * onFinished or onError then calls finish, which stores the outcome and emits finished() once.
 * runConverter waits on a run in a local event loop.
 */
#include "export/converter.h"

#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace zenvok::exporting {

namespace {

// The last lines the converter wrote to its error output, short enough for a message box.
QString tailOf(const QByteArray &bytes)
{
    // Cut to its last 600 characters behind "...": 1,000 characters become "..." and characters
    // 401 to 1,000.
    QString text = QString::fromLocal8Bit(bytes).trimmed();
    constexpr int kMaxChars = 600;
    if (text.size() > kMaxChars)
        text = QStringLiteral("...") + text.right(kMaxChars);
    return text;
}

QString withDetails(QString message, const QByteArray &stderrBytes)
{
    // The hints are chosen by phrases in the converter's own messages; each matching hint is
    // added, then the tail itself when there is any.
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
    // The two -limit settings come before the density, input and output that converterArguments
    // supplies.
    return QStringList{QStringLiteral("-limit"), QStringLiteral("memory"), QStringLiteral("32"),
                       QStringLiteral("-limit"), QStringLiteral("map"),    QStringLiteral("32")}
           << converterArguments(density, input, output);
}

ConverterRun::ConverterRun(QObject *parent) : QObject(parent)
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { endGroup(Ending::TimedOut); });
    connect(&m_process, &QProcess::finished, this, &ConverterRun::onFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &ConverterRun::onError);
}

ConverterRun::~ConverterRun()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Disconnected first, so no signal of the dying process reaches this object's slots; then
        // the group is killed and its end awaited for up to five seconds.
        m_process.disconnect(this);
        endGroup(Ending::Cancelled);
        m_process.waitForFinished(5000);
    }
}

void ConverterRun::start(const ConverterJob &job)
{
    m_job = job;
    if (job.program.isEmpty()) {
        // finished() is emitted before start returns here, which is why runConverter checks
        // isFinished before entering its loop.
        finish({false, false, QStringLiteral("No image converter is configured.")});
        return;
    }
    m_output = QDir(job.workingDirectory).absoluteFilePath(job.outputPath);
    // A file left from before would otherwise pass the non-empty output check in onFinished.
    if (QFileInfo::exists(m_output) && !QFile::remove(m_output)) {
        finish({false, false, QStringLiteral("The old converter output \"%1\" could not be removed.").arg(m_output)});
        return;
    }
    m_process.setProgram(job.program);
    m_process.setArguments(job.arguments);
    if (!job.workingDirectory.isEmpty())
        m_process.setWorkingDirectory(job.workingDirectory);
    // Only this child's environment is changed; with no configHome the child inherits the
    // program's environment unchanged.
    if (!job.configHome.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), job.configHome);
        m_process.setProcessEnvironment(environment);
    }
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardInputFile(QProcess::nullDevice());
    // A group of its own, led by the converter: its whole group can then be ended at once.
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_process.start(QIODevice::ReadOnly);
    if (m_finished)
        return; // could not start: onError has finished the run
    m_group = m_process.processId();
    // A negative timeout means no time limit.
    if (job.timeoutMs >= 0)
        m_timeout.start(job.timeoutMs);
}

void ConverterRun::cancel()
{
    endGroup(Ending::Cancelled);
}

void ConverterRun::endGroup(Ending why)
{
    // With m_group at 0, kill(-0) would signal this program's own process group; the check skips
    // runs never started or already over.
    if (m_finished || m_group <= 0)
        return;
    // Only the first reason is kept: a cancel followed by the deadline is still reported as
    // cancelled.
    if (m_ending == Ending::None)
        m_ending = why;
    // The group, and the converter itself should it not have made its group yet.
    ::kill(-pid_t(m_group), SIGKILL);
    ::kill(pid_t(m_group), SIGKILL);
}

void ConverterRun::onError(QProcess::ProcessError error)
{
    // Other errors are followed by finished() and handled in onFinished; the flag stops a second
    // finish.
    if (error != QProcess::FailedToStart || m_finished)
        return;
    const QString name = m_job.program;
    finish({false, false,
            QStringLiteral("The image converter \"%1\" could not be started (%2). Install ImageMagick, "
                           "which provides \"convert\", and try again.")
                .arg(name, m_process.errorString())});
}

void ConverterRun::onFinished(int exitCode, QProcess::ExitStatus status)
{
    if (m_finished)
        return;
    const QString name = m_job.program;
    const QByteArray errors = m_process.readAllStandardError();
    if (m_ending != Ending::None) {
        // What the converter started may still be running, or have started since.
        ::kill(-pid_t(m_group), SIGKILL);
        // A partial output of a stopped run is removed, so it is not copied as a result.
        QFile::remove(m_output);
        if (m_ending == Ending::Cancelled) {
            finish({false, true, QStringLiteral("The export was cancelled.")});
            return;
        }
        // The time shown is timeoutMs in seconds: 120000 gives 120, 1500 gives 1.5.
        finish({false, false,
                withDetails(QStringLiteral("The image converter \"%1\" did not finish within %2 seconds and was "
                                           "stopped.")
                                .arg(name)
                                .arg(m_job.timeoutMs / 1000.0),
                            errors)});
        return;
    }
    if (status != QProcess::NormalExit) {
        finish({false, false,
                withDetails(QStringLiteral("The image converter \"%1\" stopped unexpectedly.").arg(name), errors)});
        return;
    }
    if (exitCode != 0) {
        finish({false, false,
                withDetails(QStringLiteral("The image converter \"%1\" failed with exit status %2.")
                                .arg(name)
                                .arg(exitCode),
                            errors)});
        return;
    }
    const QFileInfo result(m_output);
    // An empty file is removed too, so no zero-byte result stays behind.
    if (!result.exists() || result.size() == 0) {
        QFile::remove(m_output);
        finish({false, false,
                withDetails(QStringLiteral("The image converter \"%1\" reported success but wrote no output file.")
                                .arg(name),
                            errors)});
        return;
    }
    finish({true, false, {}});
}

void ConverterRun::finish(ConverterOutcome outcome)
{
    // Stopped and marked finished before emitting, so a slot sees the final outcome and a late
    // timeout or cancel does nothing.
    m_timeout.stop();
    m_finished = true;
    m_outcome = std::move(outcome);
    emit finished();
}

ConverterOutcome runConverter(const ConverterJob &job)
{
    ConverterRun run;
    QEventLoop loop;
    // Connected before start, which can emit finished() at once; then the loop is not entered.
    QObject::connect(&run, &ConverterRun::finished, &loop, &QEventLoop::quit);
    run.start(job);
    if (!run.isFinished())
        loop.exec();
    return run.outcome();
}

} // namespace zenvok::exporting
