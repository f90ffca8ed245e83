#pragma once

#include "app/FileListSort.h"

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

signals:
    void ColumnClick(int Column);
    void KeyUp(int Key);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    void ShowSortState();

    TSortState FSortState;
};
