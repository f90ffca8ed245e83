#pragma once

#include <QByteArray>
#include <QString>

/// Everything after the last separator.
QString ExtractFileName(const QString& Path);

/// Everything up to and including the last separator.
QString ExtractFilePath(const QString& Path);

/// The name part from its last dot on; empty when it has no dot.
QString ExtractFileExt(const QString& Path);

/// The full form of a path that may be relative to the current folder.
QString ExpandFileName(const QString& Path);

/// An empty text stays empty: it must not turn into the root.
QString IncludeTrailingSeparator(const QString& Folder);

/// The root keeps its separator.
QString ExcludeTrailingSeparators(QString Path);

/// Maps A to Z and nothing else.
QString LowerCase(QString Text);

/// Drops blanks and control characters at both ends.
QString Trim(const QString& Text);

/// A path as the system spells it. Bytes that are not valid UTF-8 become U+FFFD.
QString DecodePath(const QByteArray& Native);

/// The bytes to hand to the system. A path that lost bytes in decoding could name some other file,
/// so it gives the empty path, on which every system call fails.
QByteArray NativePath(const QString& Path);
