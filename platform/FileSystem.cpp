#include "platform/FileSystem.h"

#include "platform/Paths.h"

#include <QList>

#include <chrono>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using TStatus = struct stat;

std::optional<TStatus> StatusOf(const QString& Path, int Flags = 0)
{
    TStatus Status{};
    if (::fstatat(AT_FDCWD, NativePath(Path).constData(), &Status, Flags) != 0)
        return std::nullopt;
    return Status;
}

void CopyExtendedAttributes(const QByteArray& From, int To)
{
    ::fremovexattr(To, "system.posix_acl_access"); // the one that a new file inherits from its folder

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
        if (std::error_code Missing; !fs::is_symlink(Current, Missing))
            return DecodePath(Current.c_str());
        Current = Folder / fs::read_symlink(Current, Error);
    }
    return {};
}

void CopyAccessRights(const QString& From, int To)
{
    const auto Status = StatusOf(From);
    if (!Status)
        return;
    // Only the superuser may give a file away, but its group may still be ours to set.
    if (::fchown(To, Status->st_uid, Status->st_gid) != 0)
        std::ignore = ::fchown(To, static_cast<uid_t>(-1), Status->st_gid);
    CopyExtendedAttributes(NativePath(From), To);
    ::fchmod(To, Status->st_mode & ALLPERMS);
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
