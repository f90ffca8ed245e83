#pragma once

#include <QString>

#include <optional>

enum TFileColumn { colFileName, colOriginalSize, colNewSize, colSaved, colPercent, colStatus, ColumnCount };

struct TListFileInfoRec {
    QString FileName;        ///< the full path
    qint64 OriginalSize = 0; ///< when the row was added
    // From the last run that measured a saving; these outlast the cells, and the list sorts by them.
    qint64 NewSize = 0;
    qint64 SavedSize = 0;
};

/// The cells that a run fills. One without a value shows a dash.
struct TResultCells {
    QString Status;
    std::optional<qint64> NewSize = {};
    std::optional<qint64> SavedSize = {};
    std::optional<qint64> Percent = {};
};

struct TFileRow {
    TListFileInfoRec Info;
    TResultCells Cells;
};
