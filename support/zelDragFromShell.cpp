#include "support/zelDragFromShell.h"

#include "platform/Exception.h"
#include "platform/ExceptionGuard.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {

QWidget* AsWidget(QObject* Owner)
{
    auto* Widget = qobject_cast<QWidget*>(Owner);
    if (!Widget)
        throw Exception("The zelDragFromShell's Owner must be a TWinControl decendant!");
    return Widget;
}

QStringList LocalPaths(const QMimeData& Data)
{
    const QStringList ThisMachine = {"", "localhost", QSysInfo::machineHostName()};
    QStringList Paths;
    for (const QUrl& Address : Data.urls()) {
        if (!Address.isLocalFile() || !ThisMachine.contains(Address.host(), Qt::CaseInsensitive))
            continue;
        // Decoded here so that a name that is not UTF-8 cannot pass for another.
        const QByteArray Path = QByteArray::fromPercentEncoding(Address.path(QUrl::FullyEncoded).toLatin1());
        if (Path.startsWith('/'))
            Paths.append(ExcludeTrailingSeparators(DecodePath(Path)));
    }
    return Paths;
}

/// Qt delivers drops even to a window that a dialog blocks.
bool IsBlocked(const QWidget& Owner)
{
    const QWidget* Modal = QApplication::activeModalWidget();
    return Modal && Modal != Owner.window();
}

} // namespace

TzelDragFromShell::TzelDragFromShell(QObject* AOwner) : QObject(AsWidget(AOwner))
{
    AsWidget(AOwner)->setAcceptDrops(true);
    AOwner->installEventFilter(this);
}

bool TzelDragFromShell::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type Type = Event->type();
    if (Type != QEvent::DragEnter && Type != QEvent::DragMove && Type != QEvent::Drop)
        return false;

    auto* Drop = static_cast<QDropEvent*>(Event);
    // A move would have the file manager delete the files. What is dragged is the same on every
    // DragMove, and Qt sends none after a refused DragEnter.
    const QStringList Paths = Type == QEvent::DragMove ? QStringList() : LocalPaths(*Drop->mimeData());
    const bool Accepted = Drop->possibleActions().testFlag(Qt::CopyAction) &&
                          !IsBlocked(*AsWidget(Watched)) && (Type == QEvent::DragMove || !Paths.isEmpty());
    Drop->setDropAction(Accepted ? Qt::CopyAction : Qt::IgnoreAction);
    Drop->setAccepted(Accepted);
    if (Accepted && Type == QEvent::Drop) {
        const auto Notify = [this, Paths, DropPoint = Drop->position().toPoint()] {
            RunGuarded([&] { Receive(Paths, DropPoint); });
        };
        QMetaObject::invokeMethod(this, Notify, Qt::QueuedConnection);
    }
    return true;
}

void TzelDragFromShell::Receive(const QStringList& Paths, QPoint DropPoint)
{
    FFilesTotal = static_cast<int>(Paths.size());
    FDroppedFiles.clear();
    FDropPoint = DropPoint;
    int FileIndex = 0;
    for (const QString& Path : Paths) // a name may really end in a blank
        DoShellDragDrop(++FileIndex, EntryExists(Path) ? Path : Trim(Path));
    if (OnShellDragDropDone)
        OnShellDragDropDone(this);
}

void TzelDragFromShell::DoShellDragDrop(int FileIndex, const QString& FullFileName)
{
    FDroppedFiles.append(FullFileName);
    if (NotifyEachFile && OnShellDragDrop)
        OnShellDragDrop(this, ExtractFilePath(FullFileName), ExtractFileName(FullFileName), FullFileName,
                        FileIndex, FFilesTotal, FDropPoint);
}
