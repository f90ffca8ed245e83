/*
 * Compares two rows by one column and works out the sort state after a header click. One ascending
 * comparison serves both directions: lvFilesCompare swaps the rows for a descending order, so
 * equal rows give 0 either way and a stable sort leaves them in place.
 */
#include "app/FileListSort.h"

#include "platform/Paths.h"

namespace {

int CompareAscending(const TFileRow& A, const TFileRow& B, int Column)
{
    switch (Column) {
    case colFileName:
        return ExtractFileName(A.Info.FileName)
            .compare(ExtractFileName(B.Info.FileName), Qt::CaseInsensitive);
    case colOriginalSize:
        return CompareInt64(A.Info.OriginalSize, B.Info.OriginalSize);
    case colNewSize:
        return CompareInt64(A.Info.NewSize, B.Info.NewSize);
    case colSaved:
        return CompareInt64(A.Info.SavedSize, B.Info.SavedSize);
    case colPercent:
        // The -1 puts rows without a percentage below those with 0.
        return CompareInt64(A.Cells.Percent.value_or(-1), B.Cells.Percent.value_or(-1));
    case colStatus:
        return A.Cells.Status.compare(B.Cells.Status, Qt::CaseInsensitive);
    default:
        return 0;
    }
}

} // namespace

TSortState SortStateAfterClick(TSortState State, int Column)
{
    if (Column != State.Column)
        return {Column, State.Order};
    return {Column, State.Order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder};
}

int CompareInt64(qint64 First, qint64 Second)
{
    // A subtraction could overflow, and its result might not fit an int. For 5 and 3 this gives 1
    // - 0 = 1.
    return (First > Second) - (First < Second);
}

int lvFilesCompare(const TFileRow& Item1, const TFileRow& Item2, TSortState State)
{
    return State.Order == Qt::AscendingOrder ? CompareAscending(Item1, Item2, State.Column)
                                             : CompareAscending(Item2, Item1, State.Column);
}
