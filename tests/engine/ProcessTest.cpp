/*
 * Starts real child processes through TProcess and checks their exit codes, the time limit,
 * quoting, the working folder and the life of the worker threads. RunAndWait turns the finishing
 * callback into a return value; the tests then look at the files that a child left in the sandbox.
 */
#include "engine/process.h"

#include "engine/CommandLine.h"
#include "tests/harness/Sandbox.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <future>

namespace {

quint32 RunAndWait(TProcess& Process)
{
    // Shared with the callback, because the worker may still be inside set_value when the waiting
    // side already has the code and returns.
    const auto Code = std::make_shared<std::promise<quint32>>();
    Process.Wait = true;
    Process.OnFinished = [&Process, Code](QObject* Sender, quint32 ExitCode) {
        EXPECT_EQ(Sender, &Process);
        // The callback has to run on another thread, as this one is blocked in get() and handles
        // no events.
        EXPECT_NE(QThread::currentThread(), QCoreApplication::instance()->thread());
        Code->set_value(ExitCode);
        // The code is handed over first, so the caller still gets it. The worker has to catch this
        // exception, since one that leaves a thread terminates the program.
        throw std::runtime_error("must go no further");
    };
    Process.Execute();
    return Code->get_future().get();
}

} // namespace

TEST(Process, ReportsHowTheChildEnded)
{
    const TSandbox Files;
    const std::tuple<QString, qint32, quint32> Cases[] = {
        {"sh -c \"exit 0\"", 0, 0},
        {"sh  -c\t\"exit 255\"", -1, 255},
        {"sh -c \"kill -9 $$\"", 0, ExitKilled},
        {Files.Path("missing"), 0, ExitNotStarted},
        {Files.Write("not-a-program"), 0, ExitNotStarted},
        {"", 0, ExitNotStarted},
    };
    for (const auto& [Command, TimeoutMS, ExitCode] : Cases) {
        TProcess Process;
        Process.Command = Command;
        Process.TimeoutMS = TimeoutMS;
        EXPECT_EQ(RunAndWait(Process), ExitCode) << qPrintable(Command);
    }
}

TEST(Process, AChildIsKilledAtTheTimeLimit)
{
    const TSandbox Files;
    Files.Fifo("silent");
    TProcess Process;
    // Nobody writes to the pipe, so read would wait its 30 seconds. The file appears if the shell
    // itself outlives read, whether read succeeds or not.
    Process.Command = "bash -c \"read -t 30 <>silent; : >survived\"";
    Process.Directory = Files.Path();
    Process.TimeoutMS = 50;
    EXPECT_EQ(RunAndWait(Process), 259U);
    EXPECT_EQ(Files.Read("survived"), "<missing>");
}

TEST(Process, QuotedArgumentsArriveUnchangedInTheTrimmedFolder)
{
    const TSandbox Files;
    TProcess Process;
    // The script puts each argument in brackets, so "a b" and an empty one give "[a b][]". Its own
    // name has a blank and quotes, which tests the program path as well.
    Process.Command = QuoteArgument(Files.WriteScript("a \"tool\"", "printf '[%s]' \"$@\" >seen"));
    std::string Expected;
    for (const std::string Argument : {"a b", "", "\" --x \"", "\\", "\\\"", "$HOME `id`; *", "ü\n'"}) {
        Process.Command += u' ' + QuoteArgument(QString::fromStdString(Argument));
        Expected += '[' + Argument + ']';
    }
    Process.Directory = " " + Files.Folder("in") + " \n";
    EXPECT_EQ(RunAndWait(Process), 0U);
    EXPECT_EQ(Files.Read("in/seen"), Expected);
    // Running has replaced the padded folder by the trimmed one.
    EXPECT_EQ(Process.Directory, Files.Path("in"));

    Process.Directory = Files.Path("missing");
    EXPECT_EQ(RunAndWait(Process), ExitNotStarted);
}

TEST(Process, EachExecuteStartsAWorkerThatFreesItselfAndReportsOnlyWhenWaiting)
{
    const TSandbox Files;
    std::atomic<int> Reports = 0;
    for (const bool Wait : {false, true}) {
        TProcess Process;
        Process.Command = "sh -c \"printf x >>marks\"";
        Process.Directory = Files.Path();
        Process.Wait = Wait;
        Process.OnFinished = [&](QObject*, quint32) { ++Reports; };
        Process.Execute();
        Process.Execute();
    }
    // Two calls in each of two rounds give four marks, but only the round with Wait reports, hence
    // 2. qWaitFor keeps handling events, deferred deletions among them, until no thread is left
    // under the application object.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Files.Read("marks") == "xxxx" && !qApp->findChild<QThread*>(); }));
    EXPECT_EQ(Reports, 2);
}
