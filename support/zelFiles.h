#pragma once

#include <QString>

#include <string>
#include <string_view>

// Folders end with a separator, or are empty when there is none to give.

QString GetModuleFolder();
QString GetAppFolder();
QString GetTempFolder();

/// The size of the named file. Where no file has that name, "*" and "?" in it are wildcards and
/// the first match counts. 0 for a folder and when nothing is found.
qint64 GetFileSizeByName(const QString& FileName);

/// Deletes one file if it can. A read-only file stays.
void SafeDeleteFile(const QString& FileName);

/// The bytes of a regular file. Throws an Exception for anything else.
std::string LoadFileToString(const QString& FileName);

/// Creates a file or replaces its content: the one way in which the project writes a file.
/// The file keeps its permissions and, where the system allows, its owner; a link is written through.
/// On any failure, a read-only target included, this throws an Exception and nothing has changed.
bool SaveStringToFile(std::string_view Content, const QString& FileName);

/// True when "*.ext;" occurs in a filter of the form "description|patterns|...", in any case.
bool ExtensionInFilter(const QString& FileName, const QString& Filter);

/// "1 byte", "1023 bytes", "1.50 KB", "5,120.00 MB", with the separators of the user's locale.
QString FormatFileSize(qint64 Size);
