#pragma once

#include "ui_SelectFolderDialog.h"

#include <QFileIconProvider>
#include <QFileSystemModel>

/// Picks a folder from the tree, hidden ones included, and can create folders and move them to the
/// trash. QFileDialog will not do: there, a key deletes a tree for good and a slipped click moves one.
class TSelectFolderDialog : public QDialog, public Ui::SelectFolderDialog
{
    Q_OBJECT

public:
    /// A start folder that does not exist stands for the root.
    TSelectFolderDialog(QWidget* AOwner, const QString& StartFolder);

    QString SelectedFolder() const { return txtFolder->text(); }

private:
    void AddCommand(QPushButton* Button, QStyle::StandardPixmap Icon, void (TSelectFolderDialog::*Command)());
    void Select(const QString& Folder);
    QModelIndex NamedRow() const;
    void tvFoldersChange(const QItemSelection& Selected);
    void txtFolderChange();
    void CreateFolder();
    void DeleteFolder();

    QFileIconProvider FIcons;
    QFileSystemModel FFolders;
    bool FRemovingRows = false;
};
