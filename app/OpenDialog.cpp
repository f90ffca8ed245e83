#include "app/OpenDialog.h"

#include "platform/FileSystem.h"

#include <QCompleter>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>

TOpenDialog::TOpenDialog(QWidget* AOwner) : QFileDialog(AOwner)
{
    setOptions(DontUseNativeDialog | HideNameFilterDetails | ReadOnly);
    setFileMode(ExistingFiles);
}

void TOpenDialog::SetFilter(const QString& Filter)
{
    const QStringList Fields = Filter.split(u'|');
    QStringList Filters;
    for (qsizetype Index = 0; Index + 1 < Fields.size(); Index += 2) {
        const QString Patterns = Fields[Index + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        Filters.append(QString("%1 (%2)").arg(Fields[Index], Patterns));
    }
    setNameFilters(Filters);
}

QStringList TOpenDialog::Files() const
{
    const QStringList Picked = FilesPickedInView();
    return Picked.isEmpty() ? selectedFiles() : Picked;
}

void TOpenDialog::accept()
{
    // The suggestions are a window of their own, which would stay and keep the mouse and keyboard.
    if (const auto* Name = findChild<QLineEdit*>("fileNameEdit"); Name && Name->completer())
        Name->completer()->popup()->hide();
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): files picked in the view need no further check
    FilesPickedInView().isEmpty() ? QFileDialog::accept() : QDialog::accept();
}

// Qt enters a folder that is selected along with files, and drops the files. It also writes the selection
// into the name field in quotes and reads it back from there; at a name that holds a quote, it then takes
// the folder itself to be selected too, and will not close.
QStringList TOpenDialog::FilesPickedInView() const
{
    const auto* View = findChild<QListView*>("listView");
    if (!View)
        return {};
    QStringList Paths;
    bool MisleadsQt = false;
    for (const QModelIndex& Row : View->selectionModel()->selectedRows()) {
        if (Row.parent() != View->rootIndex())
            continue;
        const QString Path = Row.data(QFileSystemModel::FilePathRole).toString();
        if (FileExists(Path))
            Paths.append(Path);
        MisleadsQt = MisleadsQt || Path.contains(u'"') || DirectoryExists(Path);
    }
    // Anything else is best left to Qt, which also knows what has been typed.
    return MisleadsQt ? Paths : QStringList();
}
