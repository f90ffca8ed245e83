/*
 * Carries out a run over the whole list, either compressing the files or only analyzing them.
 * ProcessFiles checks the conditions, settles the destination and hands each row to ProcessRow;
 * what must last from row to row travels in TRun. Events are handled in between, so FRunning keeps
 * other commands from changing the rows. An analysis compresses into a temporary folder and
 * deletes each result once it is measured.
 */
#include "app/TrimoraForm.h"

#include "platform/MessageBoxes.h"
#include "resources/Strings.h"
#include "support/zelFiles.h"
#include "support/zelShell.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

struct TfrmTrimora::TRun {
    bool AnalyzeOnly = false;
    TDestination Destination;
    TModalResult LastAnswer = mrNone;
    qint64 TotalSaved = 0;
};

void TfrmTrimora::ProcessFiles(bool AnalyzeOnly)
{
    if (IsBusy())
        return;
    // Declared before Running and therefore destroyed after it: FRunning is already reset when the
    // close is queued. Every return below passes through here.
    const auto CloseIfAsked = qScopeGuard([this] {
        if (FCloseRequested)
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
    const QScopedValueRollback Running(FRunning, true);

    lblTotalSaved->hide();
    FOverwriteMode = SelectedOverwriteMode();
    // The destination is read here and never again: the controls stay live while the run lasts.
    const bool IntoOutputFolder = !AnalyzeOnly && !chkOverwrite->isChecked();
    const QString OutputFolder = txtOutputFolder->text();
    if (!CheckList() || (IntoOutputFolder && !CheckOutputFolder(OutputFolder)))
        return;

    for (int Row = 0; Row < FFiles->rowCount(); ++Row)
        FFiles->SetCells(Row, {rsWaiting});

    const QString TempFolder = PrepareTempFolder(FFiles->Rows(), OutputFolder);
    if (TempFolder.isEmpty())
        return ShowMessage(rsNoTempFolder + TempFolderPlaces().last());

    TRun Run{AnalyzeOnly, {}};
    if (AnalyzeOnly || IntoOutputFolder)
        Run.Destination = {AnalyzeOnly ? TempFolder : OutputFolder, FFiles->Rows()};
    for (int Row = 0; Row < FFiles->rowCount(); ++Row) {
        // The answer is tested twice because ProcessRow may change it: the row whose question was
        // canceled and all rows after it are marked as canceled.
        if (Run.LastAnswer != mrCancel)
            ProcessRow(Run, Row);
        if (Run.LastAnswer == mrCancel)
            FFiles->SetCells(Row, {rsCanceled});
    }
    ShellDeletePath(TempFolder, {}, /*Silent=*/true, /*AllowUndo=*/false, /*NoConfirmation=*/true);
}

bool TfrmTrimora::CheckList()
{
    if (FFiles->rowCount() > 0)
        return true;
    ShowMessageBox(this, QMessageBox::Critical, rsNoFiles.Title, rsNoFiles.Text);
    return false;
}

bool TfrmTrimora::CheckOutputFolder(const QString& Folder)
{
    if (!DirectoryExists(Folder)) {
        ShowMessageBox(this, QMessageBox::Critical, rsOutputFolderMissing.Title, rsOutputFolderMissing.Text);
        pcOptions->setCurrentWidget(tsOutputOptions);
        return false;
    }
    if (IsInputFolder(Folder, FFiles->Rows())) {
        ShowMessageBox(this, QMessageBox::Critical, rsBadOutputFolder.Title, rsBadOutputFolder.Text);
        return false;
    }
    return true;
}

void TfrmTrimora::ProcessRow(TRun& Run, int Row)
{
    const QString Input = FFiles->Rows()[Row].Info.FileName;
    const QString Target = Run.Destination.TargetOf(Input);
    FFiles->SetCells(Row, {rsCompressing});
    QCoreApplication::processEvents();

    // An unsafe target ends as frError, with no question asked and nothing compressed.
    const bool Safe =
        (!Run.AnalyzeOnly || PrepareTempTarget(Target)) && !Run.Destination.EndangersInput(Target);
    // MayOverwrite comes last because it may ask the user; an analysis or a target that does not
    // exist yet needs no answer.
    const bool Write = Safe && (Run.AnalyzeOnly || !FileExists(Target) || MayOverwrite(Run, Target));
    if (Run.LastAnswer == mrCancel)
        return;

    // Taken before CompressFile writes anything, so it is the original size even if the target is
    // the same file.
    const qint64 InputSize = GetFileSizeByName(Input);
    TFileResult Result = Safe ? frSkipped : frError;
    if (Write)
        Result = CompressFile(Input, Target);
    const TResultCells Cells =
        ResultCells(Result, Run.AnalyzeOnly, InputSize,
                    FileExists(Target) ? std::optional(GetFileSizeByName(Target)) : std::nullopt);
    if (Run.AnalyzeOnly && Safe)
        SafeDeleteFile(Target);

    FFiles->SetCells(Row, Cells);
    Run.TotalSaved += Cells.SavedSize.value_or(0);
    lblTotalSaved->setText(rsTotalSaved + FormatFileSize(Run.TotalSaved));
    lblTotalSaved->show();
}

bool TfrmTrimora::MayOverwrite(TRun& Run, const QString& Target)
{
    // LastAnswer outlives the row, so an earlier answer can settle this one without a question.
    const TWriteDecision Decision = DecideOverwrite(FOverwriteMode, Run.LastAnswer);
    if (Decision != wdAsk)
        return Decision == wdWrite;
    // Once closing is requested, the question is replaced by a cancel, which lets the run end
    // without another dialog.
    Run.LastAnswer = FCloseRequested ? mrCancel : AskForEachItem(this, rsOverwriteQuestion + Target);
    return Run.LastAnswer == mrYes || Run.LastAnswer == mrYesToAll;
}
