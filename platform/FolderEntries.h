#pragma once

#include <QDateTime>
#include <QStringList>

#include <optional>

// The bits of an entry's attribute word. Nothing is hidden or a system file on this platform.
inline constexpr int faReadOnly = 0x01;
inline constexpr int faHidden = 0x02;
inline constexpr int faSysFile = 0x04;
inline constexpr int faDirectory = 0x10;
inline constexpr int faArchive = 0x20;

/// A regular file or a folder, or a link to one.
struct TSearchRec {
    QString Name;
    int Attr = 0;
    qint64 Size = 0; ///< 0 for a folder
    QDateTime Time;  ///< of the last write
};

/// Nothing for a missing entry, a FIFO, a socket or a device.
std::optional<TSearchRec> DescribeEntry(const QString& Path);

/// The names in a folder, in order without regard to case; none when it cannot be read.
QStringList ListFolder(const QString& Folder);

/// "*" stands for any text and "?" for one character; case does not count.
/// A final ".*" also matches a name that has no dot.
bool MatchesMask(QStringView Name, QStringView Mask);
