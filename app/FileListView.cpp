#include "app/FileListView.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr int ColumnWidths[ColumnCount] = {150, 100, 100, 100, 100, 125};

} // namespace

TFileListView::TFileListView(QWidget* AOwner) : QTreeView(AOwner)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(ExtendedSelection);

    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    ShowSortState();
    // A quick second click comes as a double click only.
    for (const auto Click : {&QHeaderView::sectionClicked, &QHeaderView::sectionDoubleClicked}) {
        connect(header(), Click, this, [this](int Column) {
            ShowSortState(); // the header has just moved its arrow by rules of its own
            emit ColumnClick(Column);
        });
    }

    FLayoutPause.setSingleShot(true);
    FLayoutPause.setInterval(100);
    connect(&FLayoutPause, &QTimer::timeout, this, &TFileListView::ShowNewRows);
}

void TFileListView::setModel(QAbstractItemModel* Model)
{
    QTreeView::setModel(Model);
    for (int Column = 0; Column < ColumnCount; ++Column)
        setColumnWidth(Column, ColumnWidths[Column]);
}

void TFileListView::Sort(TSortState State)
{
    FSortState = State;
    ShowSortState();
    model()->sort(State.Column, State.Order);
}

void TFileListView::RemoveSelectedRows()
{
    std::vector<bool> Selected(model()->rowCount());
    for (const QItemSelectionRange& Range : selectionModel()->selection())
        std::fill_n(Selected.begin() + Range.top(), Range.height(), true);
    // Or Qt would select a neighbour of every row that goes.
    selectionModel()->clear();

    for (int End = model()->rowCount(); End > 0; --End) {
        int First = End;
        while (First > 0 && Selected[First - 1])
            --First;
        if (First < End)
            model()->removeRows(First, End - First);
        End = First;
    }
}

void TFileListView::ShowNewRows()
{
    scheduleDelayedItemsLayout();
}

// QTreeView lays out all rows anew for each new one, which would make a folder search quadratic.
void TFileListView::rowsInserted(const QModelIndex& Parent, int First, int Last)
{
    if (FLayoutPause.isActive())
        return;
    QTreeView::rowsInserted(Parent, First, Last);
    FLayoutPause.start();
}

void TFileListView::keyPressEvent(QKeyEvent* Event)
{
    // These belong to the window, which acts on their release.
    if (Event->matches(QKeySequence::SelectAll) || Event->matches(QKeySequence::Copy))
        Event->ignore();
    else
        QTreeView::keyPressEvent(Event);
}

void TFileListView::keyReleaseEvent(QKeyEvent* Event)
{
    QTreeView::keyReleaseEvent(Event);
    if (!Event->isAutoRepeat())
        emit KeyUp(Event->key());
}

void TFileListView::ShowSortState()
{
    header()->setSortIndicator(FSortState.Column, FSortState.Order);
}
