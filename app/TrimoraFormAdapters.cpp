/*
 * Turns one listed file into its compressed counterpart and reports the outcome as a TFileResult.
 * CompressFile picks the route by the kind of the input: HTML and JavaScript are compressed within
 * the program, CSS by a separate process. All three routes pass through ResultOf, so an exception
 * becomes the failure of that one file. For CSS, RunProcess keeps handling events until
 * ProcessFinished, on the worker thread, clears FProcessRunning.
 */
#include "app/TrimoraForm.h"

#include "app/WebFiles.h"
#include "engine/CommandLine.h"
#include "engine/HTMLCompressor.h"
#include "engine/JavaScriptUtils.h"
#include "platform/Paths.h"
#include "support/zelFiles.h"

#include <QScopeGuard>
#include <QTimer>

namespace {

/// No error of a minifier may end the run: it is the failure of one file.
TFileResult ResultOf(const QString& OutFile, const std::function<bool()>& Minify)
{
    try {
        // A reported success is not enough: the target must exist as well.
        return Minify() && FileExists(OutFile) ? frOK : frError;
    } catch (const std::exception&) {
        return frError;
    }
}

} // namespace

TFileResult TfrmTrimora::CompressFile(const QString& InFile, const QString& OutFile)
{
    switch (FileKindOf(InFile)) {
    case fkHTML:
        return CompressHTMLFile(InFile, OutFile);
    case fkCSS:
        return CompressCSSFile(InFile, OutFile);
    case fkJavaScript:
        return CompressJSFile(InFile, OutFile);
    default:
        return frUnknownFormat;
    }
}

TFileResult TfrmTrimora::CompressHTMLFile(const QString& InFile, const QString& OutFile)
{
    return ResultOf(OutFile, [&] {
        THTMLCompressor Compressor;
        Compressor.LoadFromFile(InFile); // after a failure there is nothing to save
        // The check boxes are read for each file, so a change made during a run applies from the
        // next HTML file on.
        Compressor.SimpleTags = chkHTMLSimpleTags->isChecked();
        Compressor.Center = false;
        Compressor.InvCommas = false;
        Compressor.Spaces = chkHTMLSpaces->isChecked();
        Compressor.Returns = chkHTMLReturns->isChecked();
        Compressor.AllReturns = chkHTMLAllReturns->isChecked();
        Compressor.Webbots = false;
        Compressor.BlockquoteToUl = false;
        Compressor.Compress();
        return Compressor.SaveToFile(OutFile);
    });
}

TFileResult TfrmTrimora::CompressJSFile(const QString& InFile, const QString& OutFile)
{
    return ResultOf(OutFile, [&] { return CompressJavaScriptFile(InFile, OutFile); });
}

TFileResult TfrmTrimora::CompressCSSFile(const QString& InFile, const QString& OutFile)
{
    const QString Program = GetAppFolder() + "csscomp.exe";
    if (!FileExists(Program))
        return frError;

    return ResultOf(OutFile, [&] {
        // Runs on every way out, exceptions included, so neither the cursor nor FProcess outlasts
        // this file.
        const auto CleanUp = qScopeGuard([this] {
            unsetCursor();
            FProcess.reset();
        });
        FProcess = std::make_unique<TProcess>();
        FProcess->Command = QuoteArgument(Program) + u' ' + QuoteArgument(InFile) + u' ' +
                            SelectedCSSTemplate() + u' ' + QuoteArgument(OutFile);
        FProcess->Directory = ExtractFilePath(InFile);
        FProcess->ShowWindow = swHide;
        FProcess->OnFinished = [this](QObject*, quint32 ExitCode) { ProcessFinished(ExitCode); };
        FProcess->Wait = true;
        setCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();

        // Must be created before the process starts: the target may hold an older file, which the
        // FileExists test in ResultOf would accept.
        const TWriteWatch Target(OutFile);
        RunProcess();
        // The compressor's own exit code does not count; whether it wrote the target does.
        return FExitCode != ExitNotStarted && FExitCode != ExitKilled && Target.WasWritten();
    });
}

void TfrmTrimora::RunProcess()
{
    // The worker's end wakes the loop below. The timer does so if a dialog has used up that event.
    QTimer Backstop;
    Backstop.start(100);

    // Set before Execute, because the worker may finish at once. Set afterwards, it would
    // overwrite the worker's false and the loop would never end.
    FProcessRunning = true;
    FProcess->Execute();
    while (FProcessRunning)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TfrmTrimora::ProcessFinished(quint32 ExitCode)
{
    // The order matters: storing the atomic flag publishes FExitCode to the main thread, which
    // reads it only after the loop has seen false.
    FExitCode = ExitCode;
    FProcessRunning = false;
}
