#include "app/SelectFolderDialog.h"

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "support/zelShell.h"

#include <QInputDialog>
#include <QTimer>

TSelectFolderDialog::TSelectFolderDialog(QWidget* AOwner, const QString& StartFolder) : QDialog(AOwner)
{
    setupUi(this);
    FFolders.setIconProvider(&FIcons);
    FFolders.setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot);
    FFolders.setRootPath(QDir::rootPath());
    // The model lists folders in the background and may drop a new one for a moment. The tree then
    // moves on to a neighbour, which must not become the choice. Connected before the tree, to come first.
    connect(&FFolders, &QFileSystemModel::rowsAboutToBeRemoved, this, [this] { FRemovingRows = true; });
    connect(&FFolders, &QFileSystemModel::rowsRemoved, this, [this] { FRemovingRows = false; });
    tvFolders->setModel(&FFolders);
    for (int Column = 1; Column < FFolders.columnCount(); ++Column)
        tvFolders->hideColumn(Column);

    AddCommand(btnCreate, QStyle::SP_FileDialogNewFolder, &TSelectFolderDialog::CreateFolder);
    AddCommand(btnDelete, QStyle::SP_TrashIcon, &TSelectFolderDialog::DeleteFolder);
    connect(bbAnswers, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bbAnswers, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(txtFolder, &QLineEdit::textChanged, this, &TSelectFolderDialog::txtFolderChange);
    connect(tvFolders->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TSelectFolderDialog::tvFoldersChange);
    // The folders above the selected one fill in later, and would push it out of sight.
    connect(&FFolders, &QFileSystemModel::layoutChanged, this, [this] {
        if (!tvFolders->underMouse())
            tvFolders->scrollTo(tvFolders->currentIndex(), QTreeView::PositionAtCenter);
    });

    Select(DirectoryExists(StartFolder) ? StartFolder : QDir::rootPath());
    tvFolders->setFocus();
}

/// Binds a button, and offers the same in the tree's context menu.
void TSelectFolderDialog::AddCommand(QPushButton* Button, QStyle::StandardPixmap Icon,
                                     void (TSelectFolderDialog::*Command)())
{
    Button->setIcon(style()->standardIcon(Icon));
    connect(Button, &QPushButton::clicked, this, Command);
    tvFolders->addAction(Button->icon(), Button->text(), Button, &QPushButton::click);
}

void TSelectFolderDialog::Select(const QString& Folder)
{
    txtFolder->setText(ExcludeTrailingSeparators(Folder));
    tvFolders->expand(tvFolders->currentIndex());
}

/// The row of the folder that the path field names; invalid when it names none.
QModelIndex TSelectFolderDialog::NamedRow() const
{
    const QString Folder = SelectedFolder();
    return Folder.startsWith(u'/') && DirectoryExists(Folder) ? FFolders.index(ExpandFileName(Folder))
                                                              : QModelIndex();
}

void TSelectFolderDialog::tvFoldersChange(const QItemSelection& Selected)
{
    if (FRemovingRows)
        QTimer::singleShot(0, this, &TSelectFolderDialog::txtFolderChange);
    else if (!Selected.isEmpty() && !Selected.contains(NamedRow())) // what is being typed keeps its spelling
        txtFolder->setText(FFolders.filePath(Selected.first().topLeft()));
}

// The buttons act on the path field, so the tree highlights that folder or none.
void TSelectFolderDialog::txtFolderChange()
{
    const QModelIndex Row = NamedRow();
    if (!Row.isValid()) {
        tvFolders->clearSelection();
    } else if (!tvFolders->selectionModel()->isSelected(Row)) {
        tvFolders->setCurrentIndex(Row);
        tvFolders->scrollTo(Row);
    }
    for (QPushButton* Button : {bbAnswers->button(QDialogButtonBox::Ok), btnCreate, btnDelete})
        Button->setEnabled(Row.isValid());
}

void TSelectFolderDialog::CreateFolder()
{
    const QString Name = QInputDialog::getText(this, "New Folder", "Name of the new folder:");
    if (Name.isEmpty())
        return;
    const QString Folder = IncludeTrailingSeparator(SelectedFolder()) + Name;
    if (!Name.contains(u'/') && QDir().mkdir(Folder))
        Select(Folder);
    else
        ShowMessageBox(this, QMessageBox::Warning, windowTitle(), "Unable to create the folder:\n" + Folder);
}

void TSelectFolderDialog::DeleteFolder()
{
    const QString Folder = ExcludeTrailingSeparators(SelectedFolder());
    if (!ConfirmDelete(Folder, /*AllowUndo=*/true))
        return;
    if (ShellDeletePath(Folder, {}, /*Silent=*/true, /*AllowUndo=*/true, /*NoConfirmation=*/true))
        Select(ExtractFilePath(Folder));
    else
        ShowMessageBox(this, QMessageBox::Warning, windowTitle(),
                       "Unable to move this to the trash:\n" + Folder);
}
