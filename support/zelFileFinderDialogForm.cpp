/*
 * Runs a folder search on the window's own thread and shows its progress. The constructor starts a
 * 300 ms timer, whose slot runs the finder and then closes the window. Finder events update the
 * labels, go on to the outer handler and end in processEvents(), where repaints and a click on
 * Cancel get through. FSearching makes reject() refuse to close the window while the finder, which
 * belongs to it, is still working.
 */
#include "support/zelFileFinderDialogForm.h"

#include "platform/ExceptionGuard.h"
#include "support/zelFormUtils.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

TfrmzelFileFinderDialogForm::TfrmzelFileFinderDialogForm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint)
{
    setupUi(this);
    CenterFormOnMonitor(this);
    bvFF->OnFound = std::bind_front(&TfrmzelFileFinderDialogForm::bvFFFound, this);
    bvFF->OnNewFolder = std::bind_front(&TfrmzelFileFinderDialogForm::bvFFNewFolder, this);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmzelFileFinderDialogForm::btnCancelClick);
    connect(&Timer1, &QTimer::timeout, this, [this] { RunGuarded([this] { Timer1Timer(); }); });
    Timer1.setSingleShot(true);
    Timer1.start(300);
}

void TfrmzelFileFinderDialogForm::reject()
{
    if (FSearching)
        return;
    Timer1.stop();
    QDialog::reject();
}

// A dialog would close on Esc.
void TfrmzelFileFinderDialogForm::keyPressEvent(QKeyEvent* Event)
{
    Event->ignore();
}

void TfrmzelFileFinderDialogForm::Timer1Timer()
{
    {
        // Reset even when Execute throws, or reject() would refuse for good and the window could
        // not be closed.
        const QScopedValueRollback Searching(FSearching, true);
        bvFF->Execute();
    }
    done(bvFF->Stopped() ? Rejected : Accepted);
}

void TfrmzelFileFinderDialogForm::bvFFFound(QObject* Sender, const QString& Folder, TSearchRec& FileInfo)
{
    lblFile->setText(FileInfo.Name);
    lblFile->repaint();
    if (OnFound)
        OnFound(Sender, Folder, FileInfo);
    QCoreApplication::processEvents();
}

void TfrmzelFileFinderDialogForm::bvFFNewFolder(QObject* Sender, const QString& Folder, bool& IgnoreFolder)
{
    if (OnNewFolder)
        OnNewFolder(Sender, Folder, IgnoreFolder);
    if (!IgnoreFolder)
        lblFolder->setText(Folder);
    lblFolder->repaint();
    QCoreApplication::processEvents();
}

void TfrmzelFileFinderDialogForm::btnCancelClick()
{
    // Only sets a flag, which the finder reads after its handlers return.
    bvFF->Stop();
}
