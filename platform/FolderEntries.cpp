#include "platform/FolderEntries.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace {

bool MatchesWildcards(QStringView Name, QStringView Mask)
{
    qsizetype InName = 0;
    qsizetype InMask = 0;
    // Where to try again when the last star has taken too little.
    qsizetype AfterStar = -1;
    qsizetype StarEnd = 0;
    while (InName < Name.size()) {
        const QChar Wanted = InMask < Mask.size() ? Mask[InMask] : QChar();
        if (Wanted == u'*') {
            AfterStar = ++InMask;
            StarEnd = InName;
        } else if (Wanted == u'?' || Wanted.toCaseFolded() == Name[InName].toCaseFolded()) {
            ++InMask;
            ++InName;
        } else if (AfterStar >= 0) {
            InMask = AfterStar;
            InName = ++StarEnd;
        } else {
            return false;
        }
    }
    return std::all_of(Mask.begin() + InMask, Mask.end(), [](QChar C) { return C == u'*'; });
}

} // namespace

std::optional<TSearchRec> DescribeEntry(const QString& Path)
{
    struct stat Status = {};
    if (::stat(NativePath(Path).constData(), &Status) != 0)
        return std::nullopt;

    const QDateTime Time = QDateTime::fromSecsSinceEpoch(Status.st_mtime, Qt::UTC);
    if (S_ISDIR(Status.st_mode))
        return TSearchRec{ExtractFileName(Path), faDirectory, 0, Time};
    if (!S_ISREG(Status.st_mode))
        return std::nullopt;
    const int Attr = IsReadOnly(Path) ? faArchive | faReadOnly : faArchive;
    return TSearchRec{ExtractFileName(Path), Attr, Status.st_size, Time};
}

QStringList ListFolder(const QString& Folder)
{
    QStringList Names;
    std::error_code Error;
    for (std::filesystem::directory_iterator Entry(NativePath(Folder).toStdString(), Error), End;
         !Error && Entry != End; Entry.increment(Error))
        Names.append(DecodePath(Entry->path().filename().c_str()));

    std::sort(Names.begin(), Names.end(), [](const QString& A, const QString& B) {
        const int Order = A.compare(B, Qt::CaseInsensitive);
        return Order != 0 ? Order < 0 : A < B;
    });
    return Names;
}

bool MatchesMask(QStringView Name, QStringView Mask)
{
    return MatchesWildcards(Name, Mask) || (Mask.endsWith(u".*") && MatchesWildcards(Name, Mask.chopped(2)));
}
