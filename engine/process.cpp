#include "engine/process.h"

#include "engine/CommandLine.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QVariant>

namespace {

/// Frees itself when it has run. The application owns it so as to wait for one that has not quite ended.
class TProcessThread : public QThread
{
public:
    explicit TProcessThread(TProcess* AProcess)
        : QThread(QCoreApplication::instance()), FProcess(AProcess),
          FArguments(SplitCommandLine(AProcess->Command)), FDirectory(AProcess->Directory),
          FShowCode(ShowWindowValues[AProcess->ShowWindow]), FWait(AProcess->Wait),
          FTimeoutMS(AProcess->TimeoutMS), FOnFinished(AProcess->OnFinished)
    {
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    }

    ~TProcessThread() override { wait(); }

    void Start()
    {
        start();
        // No thread was to be had. A caller that waits must be released all the same.
        if (!isRunning() && !isFinished()) {
            deleteLater();
            Report(ExitNotStarted);
        }
    }

private:
    void run() override { Report(Execute()); }

    quint32 Execute()
    {
        QProcess Child;
        Child.setProgram(FArguments.value(0));
        Child.setArguments(FArguments.mid(1));
        Child.setWorkingDirectory(FDirectory);
        Child.setProperty("ShowCode", FShowCode);
        Child.setProcessChannelMode(QProcess::ForwardedChannels);
        Child.setStandardInputFile(QProcess::nullDevice());
        if (!FWait)
            return Child.startDetached() ? 0 : ExitNotStarted;

        Child.start();
        if (!Child.waitForStarted(-1))
            return ExitNotStarted;
        if (!Child.waitForFinished(FTimeoutMS > 0 ? FTimeoutMS : -1) &&
            Child.state() != QProcess::NotRunning) {
            Child.kill();
            Child.waitForFinished(-1);
            return ExitTimedOut;
        }
        return Child.exitStatus() == QProcess::NormalExit ? Child.exitCode() : ExitKilled;
    }

    void Report(quint32 ExitCode) noexcept
    {
        try {
            if (FWait && FOnFinished)
                FOnFinished(FProcess, ExitCode);
        } catch (...) {
            // There is nobody on this thread to tell.
        }
    }

    TProcess* FProcess; ///< only ever passed on as the sender
    QStringList FArguments;
    QString FDirectory;
    qint32 FShowCode;
    bool FWait;
    qint32 FTimeoutMS;
    TProcessEvent FOnFinished;
};

} // namespace

void TProcess::Execute()
{
    Directory = Trim(Directory);
    (new TProcessThread(this))->Start();
}
