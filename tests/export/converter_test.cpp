// Running the image converter: the argument lists by export and quality, the
// argument list reaching the program untouched (no shell), and every way a
// run can fail being told as a failure.
#include "export/converter.h"

#include "test_support/fake_converter.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zenvok::exporting;
using exporttest::FakeConverter;

// The density is passed as text, so a fractional value such as 2016.5 keeps its fraction;
// epsArguments puts the memory and map limits before the same arguments.
TEST(ConverterArguments, StateTheDensityInPixelsPerInch)
{
    EXPECT_EQ(converterArguments(250, "in.png", "out.pdf"),
              QStringList({"-units", "PixelsPerInch", "-density", "250", "in.png", "out.pdf"}));
    EXPECT_EQ(converterArguments(2016.5, "a", "b").at(3), "2016.5");
    EXPECT_EQ(epsArguments(96, "Zenvok.png", "Zenvok.eps"),
              QStringList({"-limit", "memory", "32", "-limit", "map", "32", "-units", "PixelsPerInch", "-density", "96",
                           "Zenvok.png", "Zenvok.eps"}));
}

// The fake records its arguments and working directory, so any shell expansion would show up as
// changed arguments or as files named hacked.
TEST(Converter, RunsWithTheArgumentListVerbatim)
{
    FakeConverter fake;
    QTemporaryDir work;
    // Names that a shell would act on reach the program as plain arguments.
    const QStringList args = {"-density", "250", "a b;touch hacked", "$(touch hacked2)", "out.pdf"};
    const ConverterOutcome outcome = runConverter({fake.program(), args, work.path(), "out.pdf", 10000, {}});
    EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(fake.arguments(), args);
    // Canonical paths are compared so that a temporary folder reached through a symbolic link
    // still matches.
    EXPECT_EQ(QFileInfo(fake.workingDirectory()).canonicalFilePath(), QFileInfo(work.path()).canonicalFilePath());
    EXPECT_FALSE(QFileInfo::exists(work.filePath("hacked")));
    EXPECT_FALSE(QFileInfo::exists(work.filePath("hacked2")));
    EXPECT_TRUE(QFileInfo::exists(work.filePath("out.pdf")));
}

// behaviour is the fake's script and says is a fragment the error text must contain; kill -9 $$
// makes the fake kill itself, which must read as an unexpected stop and not as an exit status.
TEST(Converter, EveryFailureIsReportedAsOne)
{
    const struct {
        const char *name;
        QString behaviour;
        const char *says;
    } cases[] = {
        {"non-zero exit", FakeConverter::refusedByPolicy(), "exit status 1"},
        {"no output", FakeConverter::writesNothing(), "no output"},
        {"empty output", FakeConverter::writesEmptyFile(), "no output"},
        {"killed", QStringLiteral("kill -9 $$"), "stopped unexpectedly"},
    };
    for (const auto &c : cases) {
        FakeConverter fake(c.behaviour);
        QTemporaryDir work;
        const ConverterOutcome outcome = runConverter({fake.program(), {"in", "out.pdf"}, work.path(), "out.pdf", 10000, {}});
        EXPECT_FALSE(outcome.ok) << c.name;
        EXPECT_TRUE(outcome.error.contains(c.says)) << c.name << ": " << outcome.error.toStdString();
        // After any failure the output is absent or empty, never a partial result.
        EXPECT_FALSE(QFileInfo(work.filePath("out.pdf")).size() > 0) << c.name;
    }
    // A refusal by policy must also name the security policy in its error, not just report exit
    // status 1.
    FakeConverter policy(FakeConverter::refusedByPolicy());
    QTemporaryDir work;
    const auto refused = runConverter({policy.program(), {"in", "out.pdf"}, work.path(), "out.pdf", 10000, {}});
    EXPECT_TRUE(refused.error.contains("security policy")) << refused.error.toStdString();
}

TEST(Converter, MissingProgramAndTimeout)
{
    QTemporaryDir work;
    const auto missing = runConverter({work.filePath("no-such-convert"), {"a", "b"}, work.path(), "b", 1000, {}});
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains("could not be started")) << missing.error.toStdString();
    // An empty program path must fail as well and not start anything.
    EXPECT_FALSE(runConverter({QString(), {"a", "b"}, work.path(), "b", 1000, {}}).ok);

}

// A converter that hangs, and the delegate it waits for, are both ended when
// time runs out or the run is cancelled; the event loop goes on meanwhile.
TEST(Converter, TimeoutAndCancelEndTheWholeProcessGroup)
{
    // The same hanging fake is ended once by its 2000 ms timeout and once by Cancel, with a 60000
    // ms timeout, so in that pass only Cancel can end it.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "timed out");
        QTemporaryDir pids;
        FakeConverter slow(FakeConverter::hangsWithAChild(pids.path()));
        QTemporaryDir work;
        ConverterRun run;
        // The ticker fires every 10 ms while the run goes on; over a 2000 ms timeout that is about
        // 200 ticks, so more than 50 shows the loop was not blocked.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(10);
        QTimer user; // presses Cancel once the converter and its child run
        QObject::connect(&user, &QTimer::timeout, [&] {
            // Cancel is pressed only once the fake reports that it and its child are both running,
            // so the child must be ended too.
            if (cancel && FakeConverter::hanging(pids.path()))
                run.cancel();
        });
        user.start(20);
        run.start({slow.program(), {"in", "out.pdf"}, work.path(), "out.pdf", cancel ? 60000 : 2000, {}});
        EXPECT_FALSE(run.isFinished()); // start() does not wait
        QEventLoop loop;
        // Connecting after start() is enough because finished can only arrive once the event loop
        // runs.
        QObject::connect(&run, &ConverterRun::finished, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_FALSE(run.outcome().ok);
        EXPECT_EQ(run.outcome().cancelled, cancel);
        if (!cancel) { // two seconds of waiting, the event loop going on all along
            EXPECT_TRUE(run.outcome().error.contains("did not finish")) << run.outcome().error.toStdString();
            EXPECT_GT(ticks, 50);
        }
        const QList<qint64> started = FakeConverter::pidsIn(pids.path());
        ASSERT_EQ(started.size(), 2);
        // The first recorded pid is the converter, which leads the process group that is ended as
        // a whole.
        EXPECT_EQ(started[0], run.processGroup());
        EXPECT_TRUE(FakeConverter::allEnd(started));
        EXPECT_FALSE(QFileInfo::exists(work.filePath("out.pdf")));
    }
}

// The fake writes nothing, so an out.eps already in the folder must not pass as this run's output;
// the run fails and the stale file is gone.
TEST(Converter, OutputLeftFromBeforeDoesNotCountAsThisRunsResult)
{
    FakeConverter fake(FakeConverter::writesNothing());
    QTemporaryDir work;
    QFile stale(work.filePath("out.eps"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old picture");
    stale.close();
    EXPECT_FALSE(runConverter({fake.program(), {"in", "out.eps"}, work.path(), "out.eps", 10000, {}}).ok);
    EXPECT_FALSE(QFileInfo::exists(work.filePath("out.eps")));
}
