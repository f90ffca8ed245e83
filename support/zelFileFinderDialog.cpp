/*
 * Copies the search settings into a progress window, runs it modally and passes its events on to
 * this object's own handlers. The copying goes through the setters, so a bad start folder throws
 * before the window opens.
 */
#include "support/zelFileFinderDialog.h"

#include "support/zelFileFinderDialogForm.h"

void TzelFileFinderDialog::Execute()
{
    TfrmzelFileFinderDialogForm Form;
    Form.OnFound = std::bind_front(&TzelFileFinderDialog::DoFound, this);
    Form.OnNewFolder = std::bind_front(&TzelFileFinderDialog::DoNewFolder, this);
    Form.bvFF->SetFilename(Filename());
    Form.bvFF->SetLocation(Location());
    Form.bvFF->Attributes = Attributes;
    Form.bvFF->Subfolders = Subfolders;
    Form.exec();
}

void TzelFileFinderDialog::DoFound(QObject* Sender, const QString& Folder, TSearchRec& FileInfo) const
{
    // Calling an empty std::function would throw.
    if (OnFound)
        OnFound(Sender, Folder, FileInfo);
}

void TzelFileFinderDialog::DoNewFolder(QObject* Sender, const QString& Folder, bool& IgnoreFolder) const
{
    if (OnNewFolder)
        OnNewFolder(Sender, Folder, IgnoreFolder);
}
