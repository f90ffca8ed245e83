#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

// Unless they say otherwise, these routines follow symbolic links.

/// What a file or folder is, however its path is spelled.
struct TFileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Node = 0;

    auto operator<=>(const TFileIdentity&) const = default;
};

/// Nothing when the path names nothing.
std::optional<TFileIdentity> IdentityOf(const QString& Path);

/// True for anything but a folder.
bool FileExists(const QString& Path);

bool IsRegularFile(const QString& Path);

bool DirectoryExists(const QString& Path);

/// True for an entry of any kind, a broken link included.
bool EntryExists(const QString& Path);

bool IsLink(const QString& Path);

/// True for an existing file that may not be written. One without any write permission is
/// read-only for the superuser too.
bool IsReadOnly(const QString& Path);

/// The path free of links, also when the file at the end of them is still to be created.
/// Empty when the folder is missing or the system would not follow the links, as in a loop.
QString ResolveLinks(const QString& Path);

/// Gives an open file the owner, permissions and extended attributes (access lists among them) of
/// another, as far as the system allows. Does nothing when that one does not exist.
/// False when the owner or group cannot be kept and would lose the right to read.
[[nodiscard]] bool CopyAccessRights(const QString& From, int To);

/// Creates a folder that only the user can enter, or makes it so. False when the name is taken by
/// anything but a real folder of the user's own.
bool MakePrivateFolder(const QString& Path);

/// Tells whether a file gets written, even with the bytes it had.
class TWriteWatch
{
public:
    explicit TWriteWatch(QString Path);

    bool WasWritten() const;

private:
    struct TStamp {
        TFileIdentity Identity;
        std::int64_t ChangedNs = 0;

        bool operator==(const TStamp&) const = default;
    };

    std::optional<TStamp> Stamp() const;

    QString FPath;
    std::optional<TStamp> FBefore;
};
