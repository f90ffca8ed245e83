#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <QWindow>

/// Drags addresses onto a widget's centre through its window, as the desktop does, and gives the
/// action that the source would be told.
inline Qt::DropAction Drop(const QWidget& Target, const QList<QUrl>& Addresses,
                           Qt::DropActions Offered = Qt::CopyAction | Qt::MoveAction)
{
    QMimeData Data;
    Data.setUrls(Addresses);
    Data.setText("text, as file managers offer too");
    const QPoint Point = Target.mapTo(Target.window(), Target.rect().center());
    const auto Accepted = [&](QDropEvent& Event) {
        Event.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(Target.window()->windowHandle(), &Event);
        return Event.isAccepted();
    };
    QDragEnterEvent Enter(Point, Offered, &Data, Qt::LeftButton, {});
    QDragMoveEvent Move(Point, Offered, &Data, Qt::LeftButton, {});
    QDropEvent Release(Point, Offered, &Data, Qt::LeftButton, {});
    return Accepted(Enter) && Accepted(Move) && Accepted(Release) ? Release.dropAction() : Qt::IgnoreAction;
}

/// Drops files and lets the receiver handle them.
inline void DropFiles(const QWidget& Target, const QStringList& Paths)
{
    QList<QUrl> Addresses;
    for (const QString& Path : Paths)
        Addresses.append(QUrl::fromLocalFile(Path));
    Drop(Target, Addresses);
    QApplication::processEvents();
}
