#pragma once
// The external image converter (ImageMagick's convert): its argument lists
// for the EPS, PDF and PostScript exports, and one run of it as a separate
// process with an argument list, never through a shell, so no file name can
// change what runs. A run succeeds only when the program started, finished
// in time with exit status 0 and left a non-empty output file.
//
// The run does not block: the event loop goes on while it works, and
// finished() tells when it is over. The converter runs in a process group
// of its own, so that cancelling it or its time running out ends every
// process it started (ImageMagick hands some work to delegate programs).
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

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
    bool cancelled = false; // stopped at the user's request
    QString error;          // for the user when !ok
};

class ConverterRun : public QObject {
    Q_OBJECT
public:
    explicit ConverterRun(QObject *parent = nullptr);
    // A run still going is ended, with every process of its group.
    ~ConverterRun() override;

    // Removes an output left from before and starts the program. finished()
    // follows, also when the program could not be started.
    void start(const ConverterJob &job);
    bool isFinished() const { return m_finished; }
    const ConverterOutcome &outcome() const { return m_outcome; }
    // The converter's process group (its process id); 0 when none was started.
    qint64 processGroup() const { return m_group; }

public slots:
    // Ends the converter and every process of its group.
    void cancel();

signals:
    void finished();

private:
    enum class Ending { None, Cancelled, TimedOut };
    void endGroup(Ending why);
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onError(QProcess::ProcessError error);
    void finish(ConverterOutcome outcome);

    QProcess m_process;
    QTimer m_timeout;
    ConverterJob m_job;
    QString m_output; // absolute
    qint64 m_group = 0;
    Ending m_ending = Ending::None;
    bool m_finished = false;
    ConverterOutcome m_outcome;
};

// Runs the job and waits for its end, the event loop going on meanwhile.
ConverterOutcome runConverter(const ConverterJob &job);

} // namespace zenvok::exporting
