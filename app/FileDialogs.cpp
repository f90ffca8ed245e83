/*
 * Sets up two of Qt's file dialogs for the program: one turns a filter string into Qt's name
 * filters, the other gains a delete button. Both turn the native dialog off first, since the
 * button box that AddDeleteButton looks up belongs to Qt's own widgets. A folder to be deleted
 * must exist and differ from the one on show.
 */
#include "app/FileDialogs.h"

#include "platform/FileSystem.h"
#include "support/zelShell.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>

TOpenDialog::TOpenDialog(QWidget* AOwner) : QFileDialog(AOwner)
{
    setOptions(DontUseNativeDialog | HideNameFilterDetails | ReadOnly);
    setFileMode(ExistingFiles);
}

void TOpenDialog::SetFilter(const QString& Filter)
{
    const QStringList Fields = Filter.split(u'|');
    QStringList Filters;
    // "Styles|*.css;*.scss;|Scripts|*.js;" gives "Styles (*.css *.scss)" and "Scripts (*.js)". The
    // empty part after a last semicolon is skipped, and a description without a patterns field is
    // ignored.
    for (qsizetype Index = 0; Index + 1 < Fields.size(); Index += 2) {
        const QString Patterns = Fields[Index + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        Filters.append(QString("%1 (%2)").arg(Fields[Index], Patterns));
    }
    setNameFilters(Filters);
}

TSelectFolderDialog::TSelectFolderDialog(QWidget* AOwner) : QFileDialog(AOwner)
{
    setOptions(DontUseNativeDialog | ShowDirsOnly);
    setFileMode(Directory);
    setFilter(filter() | QDir::Hidden);
    AddDeleteButton();
}

QString TSelectFolderDialog::Execute(const QString& StartFolder)
{
    setDirectory(DirectoryExists(StartFolder) ? StartFolder : QDir::rootPath());
    return exec() == Accepted ? selectedFiles().value(0) : QString();
}

void TSelectFolderDialog::AddDeleteButton()
{
    QPushButton* Button = findChild<QDialogButtonBox*>()->addButton("&Delete", QDialogButtonBox::ActionRole);
    Button->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    // Keeps Enter from pressing this button while it has the focus.
    Button->setAutoDefault(false);
    connect(Button, &QPushButton::clicked, this, [this] {
        // With nothing selected, the dialog offers the folder that it shows.
        const QString Folder = selectedFiles().value(0);
        if (DirectoryExists(Folder) && IdentityOf(Folder) != IdentityOf(directory().path()))
            ShellDeletePath(Folder, {}, /*Silent=*/true, /*AllowUndo=*/true, /*NoConfirmation=*/false);
    });
}
