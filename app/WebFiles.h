#pragma once

#include <QStringList>

enum TFileKind { fkUnknown, fkHTML, fkCSS, fkJavaScript };

/// The open dialog's filter, and the list of what is accepted: "description|patterns|...".
QString WebFilter();

/// The acceptance test. Only the name counts.
bool IsWebFile(const QString& Path);

TFileKind FileKindOf(const QString& Path);

/// The text that reports refused paths: ten names at most, then the number of the others.
QString RefusalReport(const QStringList& Refused);
