#include "app/TrimoraForm.h"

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
    if (StartFolder.isEmpty())
        StartFolder =
            FFiles->Rows().empty() ? FAppPath : ExtractFilePath(FFiles->Rows().front().Info.FileName);

    if (!sfdOutput)
        sfdOutput = new TSelectFolderDialog(this);
    if (const QString Folder = sfdOutput->Execute(StartFolder); !Folder.isEmpty())
        txtOutputFolder->setText(IncludeTrailingSeparator(Folder));
}

TOverwriteMode TfrmTrimora::SelectedOverwriteMode() const
{
    if (rbSaveIgnore->isChecked())
        return omIgnore;
    return rbSaveOverwrite->isChecked() ? omReplace : omPrompt;
}

QString TfrmTrimora::SelectedCSSTemplate() const
{
    if (rbCSSLow->isChecked())
        return "--template=low";
    return rbCSSHighest->isChecked() ? "--template=highest" : "--template=high";
}
