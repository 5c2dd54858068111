#pragma once
// A stand-in for the image converter: a shell script that records its
// arguments and working folder, then behaves as told (writes its last
// argument, fails, hangs, writes nothing...).
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

namespace exporttest {

class FakeConverter {
public:
    // `behaviour` is shell text run after the arguments are recorded; $out is the last argument.
    explicit FakeConverter(const QString &behaviour = QStringLiteral("printf 'converted' > \"$out\""),
                           const QString &name = QStringLiteral("convert"))
    {
        m_path = m_dir.filePath(name);
        QFile script(m_path);
        script.open(QIODevice::WriteOnly);
        const QString text = QStringLiteral("#!/bin/sh\n"
                                            "printf '%s\\n' \"$@\" > '%1'\n"
                                            "pwd > '%2'\n"
                                            "printf '%s' \"$XDG_CONFIG_HOME\" > '%3'\n"
                                            "cp \"$XDG_CONFIG_HOME/ImageMagick/policy.xml\" '%4' 2>/dev/null\n"
                                            "for a; do out=$a; done\n"
                                            "%5\n")
                                 .arg(m_dir.filePath("args.txt"), m_dir.filePath("cwd.txt"),
                                      m_dir.filePath("config-home.txt"), m_dir.filePath("policy.xml"), behaviour);
        script.write(text.toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString program() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    bool ran() const { return QFile::exists(m_dir.filePath("args.txt")); }
    QStringList arguments() const { return lines("args.txt"); }
    QString workingDirectory() const { return lines("cwd.txt").value(0); }
    // The XDG_CONFIG_HOME the program saw, and the ImageMagick policy it found there.
    QString configHome() const { return lines("config-home.txt").value(0); }
    QByteArray policy() const
    {
        QFile f(m_dir.filePath("policy.xml"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Behaviours.
    static QString refusedByPolicy()
    {
        return QStringLiteral("echo \"convert: attempt to perform an operation not allowed by the security policy "
                              "'PDF'\" >&2\n: > \"$out\"\nexit 1");
    }
    static QString hangs() { return QStringLiteral("exec sleep 30"); }
    // Starts a process of its own, writes both process ids into `pidFolder`
    // (self.pid, child.pid) and waits for that process, as convert waits for a delegate.
    static QString hangsWithAChild(const QString &pidFolder)
    {
        return QStringLiteral("sleep 300 &\necho $! > '%1/child.pid'\necho $$ > '%1/self.pid'\nwait").arg(pidFolder);
    }
    static QString writesNothing() { return QStringLiteral("exit 0"); }
    static QString writesEmptyFile() { return QStringLiteral(": > \"$out\""); }
    // Copies the input (the second-last argument) to the output, so tests can read the picture.
    static QString copiesInput()
    {
        return QStringLiteral("for a; do in=$prev; prev=$a; done\ncp \"$in\" \"$out\"");
    }

    // The process ids written by hangsWithAChild, once both are there.
    static QList<qint64> pidsIn(const QString &pidFolder)
    {
        QList<qint64> pids;
        for (const char *name : {"self.pid", "child.pid"}) {
            QFile f(QDir(pidFolder).filePath(QString::fromLatin1(name)));
            if (f.open(QIODevice::ReadOnly))
                pids << f.readAll().trimmed().toLongLong();
        }
        return pids;
    }
    // Whether the process has ended (a zombie that no one has reaped yet counts as ended).
    static bool ended(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = stat.readAll();
        const int close = text.lastIndexOf(')');
        return close < 0 || text.mid(close + 2, 1) == "Z";
    }

    // Whether the processes end within a few seconds of being killed.
    static bool allEnd(const QList<qint64> &pids)
    {
        QElapsedTimer clock;
        clock.start();
        while (!std::all_of(pids.begin(), pids.end(), ended)) {
            if (clock.elapsed() > 5000)
                return false;
            QThread::msleep(20);
        }
        return true;
    }
    // Whether the converter of hangsWithAChild is running, with its child.
    static bool hanging(const QString &pidFolder) { return pidsIn(pidFolder).size() == 2; }

private:
    QStringList lines(const char *name) const
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out = QString::fromUtf8(f.readAll()).split('\n');
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }

    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace exporttest
