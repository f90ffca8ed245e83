#pragma once

#include <QFileDialog>

// Both are Qt's own dialogs: some desktops' match patterns by case, and none takes an extra button.

/// Picks any number of existing files. It opens where it was left.
class TOpenDialog : public QFileDialog
{
public:
    explicit TOpenDialog(QWidget* AOwner);

    /// Takes a filter of the form "description|*.a;*.b;|description|*.c;".
    void SetFilter(const QString& Filter);
};

/// Picks a folder. It lists hidden ones too, and can create folders and move them to the trash.
class TSelectFolderDialog : public QFileDialog
{
public:
    explicit TSelectFolderDialog(QWidget* AOwner);

    /// The confirmed folder; empty when the user cancels.
    QString Execute(const QString& StartFolder);

private:
    void AddDeleteButton();
};
