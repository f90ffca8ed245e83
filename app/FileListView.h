#pragma once

#include "app/FileListSort.h"

#include <QTimer>
#include <QTreeView>

/// The file list as a flat report. It orders and removes rows only when told to.
class TFileListView : public QTreeView
{
    Q_OBJECT

public:
    explicit TFileListView(QWidget* AOwner = nullptr);

    void setModel(QAbstractItemModel* Model) override;

    TSortState SortState() const { return FSortState; }
    void Sort(TSortState State);
    void RemoveSelectedRows();

    /// While rows stream in they are shown ten times a second. This shows the last ones at once.
    void ShowNewRows();

signals:
    void ColumnClick(int Column);
    void KeyUp(int Key);

protected:
    void rowsInserted(const QModelIndex& Parent, int First, int Last) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    void ShowSortState();

    TSortState FSortState;
    QTimer FLayoutPause;
};
