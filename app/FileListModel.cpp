/*
 * Keeps the listed files in a vector, in the order on screen, beside a hash from lower-cased path
 * to path that finds duplicates. Append and removeRows must change both together; sort reorders
 * the vector alone, as the hash holds no row numbers. A row has two sets of figures: the cells on
 * show, which SetCells replaces, and the record, which sorting by size reads and which changes
 * only when a saving was measured.
 */
#include "app/FileListModel.h"

#include "app/FileListSort.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "resources/Strings.h"
#include "support/zelFiles.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr const char* ColumnCaptions[ColumnCount] = {"File Name", "Original Size", "New Size",
                                                     "KB Saved",  "% Compressed",  "Status"};

QString SizeText(std::optional<qint64> Size)
{
    return Size ? FormatFileSize(*Size) : rsNoValue;
}

QString CellText(const TFileRow& Row, int Column)
{
    switch (Column) {
    case colFileName:
        return ExtractFileName(Row.Info.FileName);
    case colOriginalSize:
        return SizeText(Row.Info.OriginalSize);
    case colNewSize:
        return SizeText(Row.Cells.NewSize);
    case colSaved:
        return SizeText(Row.Cells.SavedSize);
    case colPercent:
        return Row.Cells.Percent ? QString::number(*Row.Cells.Percent) + u'%' : rsNoValue;
    default:
        return Row.Cells.Status;
    }
}

QString lvFilesInfoTip(const TFileRow& Row)
{
    // Qt guesses whether a tip is markup. Leave it nothing to guess where the path looks like some.
    const QString& Path = Row.Info.FileName;
    if (!Path.contains(u'<') && !Path.contains(u'&'))
        return Path;
    return "<p style='white-space:pre'>" + Path.toHtmlEscaped() + "</p>";
}

bool NameDifferentFiles(const QString& A, const QString& B)
{
    // A failed lookup on either side gives false, so IsListed takes such a pair for the same file.
    const auto First = IdentityOf(A);
    const auto Second = IdentityOf(B);
    return First && Second && First != Second;
}

} // namespace

void TFileListModel::Append(const QString& FileName)
{
    if (IsListed(FileName))
        return;
    const qint64 Size = GetFileSizeByName(FileName);
    // The new row's number is the count before the insertion, so this has to precede the
    // push_back.
    beginInsertRows({}, rowCount(), rowCount());
    FRows.push_back({{FileName, Size}, {rsUnprocessed}});
    FPathsByLowerCase.insert(LowerCase(FileName), FileName);
    endInsertRows();
}

void TFileListModel::SetCells(int Row, const TResultCells& Cells)
{
    TFileRow& Changed = FRows.at(Row);
    Changed.Cells = Cells;
    // An error or a skipped file brings cells without sizes; the record then keeps its earlier
    // figures.
    if (Cells.NewSize && Cells.SavedSize) {
        Changed.Info.NewSize = *Cells.NewSize;
        Changed.Info.SavedSize = *Cells.SavedSize;
    }
    emit dataChanged(index(Row, colNewSize), index(Row, colStatus));
}

int TFileListModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TFileListModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

QVariant TFileListModel::data(const QModelIndex& Index, int Role) const
{
    if (Index.isValid() && Role == Qt::DisplayRole)
        return CellText(FRows.at(Index.row()), Index.column());
    if (Index.isValid() && Role == Qt::ToolTipRole)
        return lvFilesInfoTip(FRows.at(Index.row()));
    return {};
}

QVariant TFileListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= ColumnCount)
        return {};
    return QString(ColumnCaptions[Section]);
}

bool TFileListModel::removeRows(int First, int Count, const QModelIndex& Parent)
{
    if (First < 0 || Count <= 0 || First + Count > rowCount(Parent))
        return false;
    beginRemoveRows(Parent, First, First + Count - 1);
    // The hash entries go while the rows still hold their paths. If they stayed behind, a removed
    // file could not be added again.
    for (int Row = First; Row < First + Count; ++Row)
        DisposeFileInfo(FRows[Row].Info);
    FRows.erase(FRows.begin() + First, FRows.begin() + First + Count);
    endRemoveRows();
    return true;
}

void TFileListModel::sort(int Column, Qt::SortOrder Order)
{
    emit layoutAboutToBeChanged({}, VerticalSortHint);

    // Row numbers are sorted instead of rows, so that it is known where each row went. If old row
    // 2 comes first, then 0 and 1, OldRows is {2, 0, 1} and NewRows becomes {1, 2, 0}.
    std::vector<int> OldRows(FRows.size());
    std::iota(OldRows.begin(), OldRows.end(), 0);
    std::stable_sort(OldRows.begin(), OldRows.end(), [&](int A, int B) {
        return lvFilesCompare(FRows[A], FRows[B], {Column, Order}) < 0;
    });

    std::vector<TFileRow> Sorted;
    Sorted.reserve(FRows.size());
    std::vector<int> NewRows(FRows.size());
    for (const int Old : OldRows) {
        NewRows[Old] = static_cast<int>(Sorted.size());
        Sorted.push_back(std::move(FRows[Old]));
    }
    FRows = std::move(Sorted);

    // Views keep the selection and the current row as persistent indexes; without this step those
    // would keep their old row numbers and point at other files.
    const QModelIndexList Before = persistentIndexList();
    QModelIndexList After;
    for (const QModelIndex& Index : Before)
        After.append(index(NewRows[Index.row()], Index.column()));
    changePersistentIndexList(Before, After);

    emit layoutChanged({}, VerticalSortHint);
}

bool TFileListModel::IsListed(const QString& FileName) const
{
    // Paths that differ only in case may be one file or two, depending on the file system, so a
    // match here is just a candidate. "/a/Main.css" and "/a/main.css" get two rows when their
    // identities differ.
    const auto [First, Last] = FPathsByLowerCase.equal_range(LowerCase(FileName));
    return std::any_of(First, Last, [&](const QString& Listed) {
        return Listed == FileName || !NameDifferentFiles(Listed, FileName);
    });
}

void TFileListModel::DisposeFileInfo(const TListFileInfoRec& Info)
{
    FPathsByLowerCase.remove(LowerCase(Info.FileName), Info.FileName);
}
