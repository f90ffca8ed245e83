#pragma once

#include "app/FileRow.h"

#include <QAbstractTableModel>
#include <QMultiHash>

#include <vector>

/// Owns the rows of the file list.
class TFileListModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<TFileRow>& Rows() const { return FRows; }

    /// Measures the file and appends its row, unless it is listed already.
    void Append(const QString& FileName);

    /// Cells that hold a saving also update the row's record.
    void SetCells(int Row, const TResultCells& Cells);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    bool removeRows(int First, int Count, const QModelIndex& Parent = {}) override;
    /// Equal rows keep their order, and the selection follows its rows.
    void sort(int Column, Qt::SortOrder Order) override;

private:
    bool IsListed(const QString& FileName) const;
    void DisposeFileInfo(const TListFileInfoRec& Info);

    std::vector<TFileRow> FRows;
    QMultiHash<QString, QString> FPathsByLowerCase;
};
