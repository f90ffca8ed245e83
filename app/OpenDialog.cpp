#include "app/OpenDialog.h"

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
