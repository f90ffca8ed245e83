/*
 * Keeps the output folder's controls in step with chkOverwrite and translates the radio buttons
 * into the values a run needs.
 */
#include "app/TrimoraForm.h"

#include "app/SelectFolderDialog.h"
#include "platform/Paths.h"

void TfrmTrimora::chkOverwriteClick()
{
    const bool UsesFolder = !chkOverwrite->isChecked();
    lblOutputFolder->setEnabled(UsesFolder);
    txtOutputFolder->setEnabled(UsesFolder);
    btnBrowseOutput->setEnabled(UsesFolder);
    if (!UsesFolder)
        txtOutputFolder->clear();
}

void TfrmTrimora::BrowseOutputFolder()
{
    QString StartFolder = txtOutputFolder->text();
    // The dialog starts in the folder already entered, else in that of the first listed file, else
    // in FAppPath.
    if (StartFolder.isEmpty())
        StartFolder =
            FFiles->Rows().empty() ? FAppPath : ExtractFilePath(FFiles->Rows().front().Info.FileName);

    TSelectFolderDialog sfdOutput(this, StartFolder);
    if (sfdOutput.exec() == QDialog::Accepted)
        txtOutputFolder->setText(IncludeTrailingSeparator(sfdOutput.SelectedFolder()));
}

TOverwriteMode TfrmTrimora::SelectedOverwriteMode() const
{
    if (rbSaveIgnore->isChecked())
        return omIgnore;
    // Prompting is the fallback if neither of the other two buttons is checked.
    return rbSaveOverwrite->isChecked() ? omReplace : omPrompt;
}

QString TfrmTrimora::SelectedCSSTemplate() const
{
    if (rbCSSLow->isChecked())
        return "--template=low";
    return rbCSSHighest->isChecked() ? "--template=highest" : "--template=high";
}
