#pragma once

#include <QString>

#include <string>

/// Removes comments, indentation, the one blank before a line break, and every line break that
/// plainly means nothing. The result ends in an added blank unless the source ends in a line
/// break or a line comment.
/// Gives 1, or 0 and an empty `Dest` for a source that is empty, UTF-16, cannot be scanned, or
/// would be minified differently in a double-byte encoding.
int CompressJavaScript(std::string_view Source, std::string& Dest);

/// True when the minified text has been written; otherwise `OutFile` is as it was.
/// The two may be the same file.
bool CompressJavaScriptFile(const QString& InFile, const QString& OutFile);
