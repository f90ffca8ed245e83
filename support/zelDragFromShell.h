#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>

/// `FileIndex` counts from 1; `DropPoint` is in the owner's coordinates.
using TShellDragEvent =
    std::function<void(QObject* Sender, const QString& Folder, const QString& Filename,
                       const QString& FullFileName, int FileIndex, int FilesTotal, QPoint DropPoint)>;
using TNotifyEvent = std::function<void(QObject* Sender)>;

/// Lets its owner receive local files and folders dropped from the desktop, always as a copy.
/// The events are fired once the drop has been completed, so a handler may open a dialog without
/// holding up the file manager.
class TzelDragFromShell : public QObject
{
public:
    /// Throws an Exception unless the owner is a widget.
    explicit TzelDragFromShell(QObject* AOwner);

    /// The full paths of the last drop, in its order.
    const QStringList& DroppedFiles() const { return FDroppedFiles; }

    bool NotifyEachFile = true;
    TShellDragEvent OnShellDragDrop;
    TNotifyEvent OnShellDragDropDone;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Receive(const QStringList& Paths, QPoint DropPoint);
    void DoShellDragDrop(int FileIndex, const QString& FullFileName);

    QStringList FDroppedFiles;
    QPoint FDropPoint;
    int FFilesTotal = 0;
};
