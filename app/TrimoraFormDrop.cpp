/*
 * Handles a drop on the window: a single folder is searched, and ffDialogFound adds the files
 * whose names pass, while anything else goes to AddAcceptedFiles.
 */
#include "app/TrimoraForm.h"

#include "app/WebFiles.h"
#include "platform/Paths.h"

#include <QScopedValueRollback>

void TfrmTrimora::zelDragFromShell1ShellDragDropDone()
{
    if (IsBusy())
        return;
    const QStringList Paths = zelDragFromShell1->DroppedFiles();
    if (Paths.size() != 1 || !DirectoryExists(Paths.first()))
        return AddAcceptedFiles(Paths);

    // Keeps IsBusy true until the search has returned.
    const QScopedValueRollback Searching(FSearching, true);
    ffDialog->SetLocation(Paths.first());
    ffDialog->Execute();
    lvFiles->ShowNewRows();
}

void TfrmTrimora::ffDialogFound(const QString& Folder, const TSearchRec& FileInfo)
{
    if (const QString Path = IncludeTrailingSeparator(Folder) + FileInfo.Name; IsWebFile(Path))
        AddFile(Path);
}
