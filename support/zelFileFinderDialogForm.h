#pragma once

#include "support/zelFileFinder.h"

#include "ui_zelFileFinderDialogForm.h"

#include <QTimer>

/// The progress window of a folder search. The search runs inside its modal loop, started by a
/// timer, and the window closes when the search has ended: accepted, or rejected after "Cancel".
class TfrmzelFileFinderDialogForm : public QDialog, public Ui::frmzelFileFinderDialogForm
{
    Q_OBJECT

public:
    TfrmzelFileFinderDialogForm();

    /// Closing does not end a search under way, and prevents one that has not begun.
    void reject() override;

    TzelFileFinder* const bvFF = new TzelFileFinder(this);
    TFoundEvent OnFound;
    TNewFolderEvent OnNewFolder;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Timer1Timer();
    void bvFFFound(QObject* Sender, const QString& Folder, TSearchRec& FileInfo);
    void bvFFNewFolder(QObject* Sender, const QString& Folder, bool& IgnoreFolder);
    void btnCancelClick();

    QTimer Timer1;
    bool FSearching = false;
};
