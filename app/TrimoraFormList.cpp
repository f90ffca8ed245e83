/*
 * Changes the rows of the file list at the user's command and keeps the buttons in step with them.
 * The commands ask IsBusy first, because events are also handled during a run or a folder search.
 * AddFile does not ask, since the search itself adds its rows through it. Adding or removing rows
 * hides the total, which belonged to the earlier list.
 */
#include "app/TrimoraForm.h"

#include "app/WebFiles.h"
#include "platform/MessageBoxes.h"
#include "resources/Strings.h"

void TfrmTrimora::AddFile(const QString& FileName)
{
    FFiles->Append(FileName);
    UpdateListButtons();
    lblTotalSaved->hide();
}

void TfrmTrimora::AddFiles()
{
    if (IsBusy())
        return;
    // Folder and filter are set on first use only, so a later use is not sent back to FAppPath.
    if (!dlgOpen) {
        dlgOpen = new TOpenDialog(this);
        dlgOpen->setDirectory(FAppPath);
        dlgOpen->SetFilter(WebFilter());
    }
    if (dlgOpen->exec() == QDialog::Accepted)
        AddAcceptedFiles(dlgOpen->Files());
}

void TfrmTrimora::AddAcceptedFiles(const QStringList& Paths)
{
    // Refused paths are collected, so that one message reports them all after the others have been
    // added.
    QStringList Refused;
    for (const QString& Path : Paths) {
        if (IsWebFile(Path))
            AddFile(Path);
        else
            Refused.append(Path);
    }
    if (!Refused.isEmpty())
        ShowMessageBox(this, QMessageBox::Warning, rsUnsupportedFormat.Title, RefusalReport(Refused));
}

void TfrmTrimora::RemoveSelectedFiles()
{
    if (IsBusy())
        return;
    if (AskYesNo(this, rsRemoveSelected.Title, rsRemoveSelected.Text)) {
        lvFiles->RemoveSelectedRows();
        lblTotalSaved->hide();
    }
    UpdateListButtons();
}

void TfrmTrimora::ClearAllFiles()
{
    if (IsBusy() || !AskYesNo(this, rsClearAll.Title, rsClearAll.Text))
        return;
    lvFiles->clearSelection();
    FFiles->removeRows(0, FFiles->rowCount());
    lblTotalSaved->hide();
    UpdateListButtons();
}

void TfrmTrimora::UpdateListButtons()
{
    EnableListButton(btnClearAll, FFiles->rowCount() > 0);
    // Takes over the state just given to btnClearAll, so this line must stay second.
    EnableListButton(btnAnalyze, btnClearAll->isEnabled());
}

void TfrmTrimora::EnableListButton(QPushButton* Button, bool Enabled)
{
    // Qt would pass the focus on to the next button, where one Space too many overwrites files.
    if (!Enabled && focusWidget() == Button)
        lvFiles->setFocus();
    Button->setEnabled(Enabled);
}

void TfrmTrimora::lvFilesSelectItem()
{
    EnableListButton(btnFileDelete, lvFiles->selectionModel()->hasSelection());
}

void TfrmTrimora::lvFilesKeyUp(int Key)
{
    if (Key == Qt::Key_Delete)
        RemoveSelectedFiles();
}

void TfrmTrimora::lvFilesColumnClick(int Column)
{
    if (!IsBusy())
        lvFiles->Sort(SortStateAfterClick(lvFiles->SortState(), Column));
}
