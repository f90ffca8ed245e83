#pragma once

#include "app/FileRow.h"

struct TSortState {
    int Column = -1; ///< none
    Qt::SortOrder Order = Qt::AscendingOrder;
};

/// A click on the sort column flips the direction; a click on another column keeps it.
TSortState SortStateAfterClick(TSortState State, int Column);

int CompareInt64(qint64 First, qint64 Second);

/// Negative when `Item1` comes first, 0 when the two are equal.
int lvFilesCompare(const TFileRow& Item1, const TFileRow& Item2, TSortState State);
