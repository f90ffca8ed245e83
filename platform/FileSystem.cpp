#include "platform/FileSystem.h"

#include "platform/Paths.h"

#include <QList>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <linux/limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using TStatus = struct stat;

constexpr auto AccessList = "system.posix_acl_access";

std::optional<TStatus> StatusOf(const QString& Path, int Flags = 0)
{
    TStatus Status{};
    if (::fstatat(AT_FDCWD, NativePath(Path).constData(), &Status, Flags) != 0)
        return std::nullopt;
    return Status;
}

void CopyExtendedAttributes(const QByteArray& From, int To)
{
    ::fremovexattr(To, AccessList); // the one that a new file inherits from its folder

    QByteArray Buffer(XATTR_SIZE_MAX, Qt::Uninitialized);
    const ssize_t ListSize = ::listxattr(From.constData(), Buffer.data(), Buffer.size());
    if (ListSize <= 0)
        return;
    for (const QByteArray& Name : Buffer.first(ListSize - 1).split('\0')) {
        if (const ssize_t Size = ::getxattr(From.constData(), Name.constData(), Buffer.data(), Buffer.size());
            Size >= 0)
            ::fsetxattr(To, Name.constData(), Buffer.constData(), Size, 0);
    }
}

bool IsMember(uid_t User, gid_t Group)
{
    const passwd* Account = ::getpwuid(User);
    int Count = NGROUPS_MAX;
    QList<gid_t> Groups(Count);
    return Account && ::getgrouplist(Account->pw_name, Account->pw_gid, Groups.data(), &Count) >= 0 &&
           Groups.first(Count).contains(Group);
}

/// Whether the former owner or group could not read a file of the same mode that belongs to `New`'s.
bool LocksOut(const TStatus& Old, const TStatus& New, bool HasAccessList)
{
    const bool OthersRead = Old.st_mode & S_IROTH;
    const bool GroupReads = Old.st_mode & S_IRGRP;
    if (New.st_gid != Old.st_gid && GroupReads && !OthersRead)
        return true;
    if (New.st_uid == Old.st_uid || Old.st_uid == 0 || !(Old.st_mode & S_IRUSR))
        return false;
    // With an access list, the group's bits are only the most that it may have been given.
    return IsMember(Old.st_uid, New.st_gid) ? !GroupReads || (HasAccessList && !OthersRead) : !OthersRead;
}

/// Links can be read that the system will not follow: on a "nosymfollow" mount, or a stranger's in a
/// shared folder.
bool SystemArrivesAt(const QString& Path, const QString& Resolved)
{
    const auto Reached = IdentityOf(Path);
    return (Reached || errno == ENOENT) && Reached == IdentityOf(Resolved);
}

} // namespace

std::optional<TFileIdentity> IdentityOf(const QString& Path)
{
    if (const auto Status = StatusOf(Path))
        return TFileIdentity{Status->st_dev, Status->st_ino};
    return std::nullopt;
}

bool FileExists(const QString& Path)
{
    const auto Status = StatusOf(Path);
    return Status && !S_ISDIR(Status->st_mode);
}

bool IsRegularFile(const QString& Path)
{
    const auto Status = StatusOf(Path);
    return Status && S_ISREG(Status->st_mode);
}

bool DirectoryExists(const QString& Path)
{
    const auto Status = StatusOf(Path);
    return Status && S_ISDIR(Status->st_mode);
}

bool EntryExists(const QString& Path)
{
    return StatusOf(Path, AT_SYMLINK_NOFOLLOW).has_value();
}

bool IsLink(const QString& Path)
{
    const auto Status = StatusOf(Path, AT_SYMLINK_NOFOLLOW);
    return Status && S_ISLNK(Status->st_mode);
}

bool IsReadOnly(const QString& Path)
{
    const auto Status = StatusOf(Path);
    return Status && ((Status->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                      ::faccessat(AT_FDCWD, NativePath(Path).constData(), W_OK, AT_EACCESS) != 0);
}

QString ResolveLinks(const QString& Path)
{
    namespace fs = std::filesystem;
    constexpr int MaxLinks = 40;

    std::error_code Error;
    fs::path Current = fs::absolute(NativePath(Path).toStdString(), Error);
    for (int Links = 0; !Error && Links <= MaxLinks; ++Links) {
        const fs::path Folder = fs::canonical(Current.parent_path(), Error);
        if (Error)
            break;
        Current = Folder / Current.filename();
        if (std::error_code Missing; !fs::is_symlink(Current, Missing)) {
            const QString Resolved = DecodePath(Current.c_str());
            return SystemArrivesAt(Path, Resolved) ? Resolved : QString();
        }
        Current = Folder / fs::read_symlink(Current, Error);
    }
    return {};
}

bool CopyAccessRights(const QString& From, int To)
{
    const auto Status = StatusOf(From);
    if (!Status)
        return true;
    // Only the superuser may give a file away, but its group may still be ours to set.
    if (::fchown(To, Status->st_uid, Status->st_gid) != 0)
        std::ignore = ::fchown(To, static_cast<uid_t>(-1), Status->st_gid);
    CopyExtendedAttributes(NativePath(From), To);

    TStatus New{};
    if (::fstat(To, &New) != 0 || LocksOut(*Status, New, ::fgetxattr(To, AccessList, nullptr, 0) > 0))
        return false;
    const mode_t NotPassedOn =
        (New.st_uid != Status->st_uid ? S_ISUID : 0) | (New.st_gid != Status->st_gid ? S_ISGID : 0);
    ::fchmod(To, Status->st_mode & ALLPERMS & ~NotPassedOn);
    return true;
}

bool MakePrivateFolder(const QString& Path)
{
    // With a trailing separator the system would follow a link.
    const QString Folder = ExcludeTrailingSeparators(Path);
    ::mkdir(NativePath(Folder).constData(), S_IRWXU);
    const auto Status = StatusOf(Folder, AT_SYMLINK_NOFOLLOW);
    return Status && S_ISDIR(Status->st_mode) && Status->st_uid == ::geteuid() &&
           ::chmod(NativePath(Folder).constData(), S_IRWXU) == 0;
}

TWriteWatch::TWriteWatch(QString Path) : FPath(std::move(Path)), FBefore(Stamp())
{
    using namespace std::chrono;
    if (!FBefore)
        return;
    // File times move in ticks; a write within the tick of the last one would leave no trace.
    constexpr auto LongestTick = 11ms;
    const auto Age = system_clock::now().time_since_epoch() - nanoseconds(FBefore->ChangedNs);
    if (Age >= 0ms && Age < 2 * LongestTick)
        std::this_thread::sleep_for(LongestTick);
}

bool TWriteWatch::WasWritten() const
{
    const auto After = Stamp();
    return After && After != FBefore;
}

std::optional<TWriteWatch::TStamp> TWriteWatch::Stamp() const
{
    const auto Status = StatusOf(FPath);
    if (!Status || !S_ISREG(Status->st_mode))
        return std::nullopt;
    return TStamp{{Status->st_dev, Status->st_ino},
                  Status->st_ctim.tv_sec * 1'000'000'000 + Status->st_ctim.tv_nsec};
}
