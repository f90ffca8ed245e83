#pragma once

#include <QFileDialog>

/// Picks any number of existing files, and opens where it was left. It is Qt's own dialog, as
/// those of some desktops would not show "Index.HTML" for "*.html".
class TOpenDialog : public QFileDialog
{
public:
    explicit TOpenDialog(QWidget* AOwner);

    /// Takes a filter of the form "description|*.a;*.b;|description|*.c;".
    void SetFilter(const QString& Filter);

    /// The chosen paths.
    QStringList Files() const;

protected:
    void accept() override;

private:
    QStringList FilesPickedInView() const;
};
