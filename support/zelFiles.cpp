/*
 * Finds the program's folders, measures, deletes, loads and saves files, and formats sizes for
 * display. Loading and saving report trouble through Fail, which throws an Exception with the file
 * name and reason, whereas GetFileSizeByName gives 0 and SafeDeleteFile stays silent. A save goes
 * in a fixed order: resolve links, check the target, write a temporary file, copy the access
 * rights, sync and only then commit. FormatFileSize picks a unit and leaves the integer rounding
 * to FormatQuotient.
 */
#include "support/zelFiles.h"

#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/FolderEntries.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <QScopeGuard>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto NotRegular = "Not a regular file";

[[noreturn]] void Fail(const char* Action, const QString& FileName, const QString& Reason)
{
    throw Exception(QString("Cannot %1 file \"%2\". %3").arg(Action, FileName, Reason));
}

// Ties go to the even neighbour: 5 / 2 gives 2 and 7 / 2 gives 4. Value must not be negative, or
// the odd test fails.
qint64 DivideToNearestEven(qint64 Value, qint64 Divisor)
{
    const qint64 Quotient = Value / Divisor;
    const qint64 Twice = Value % Divisor * 2;
    return Twice > Divisor || (Twice == Divisor && Quotient % 2 == 1) ? Quotient + 1 : Quotient;
}

/// The quotient with two decimals, rounded to four first.
QString FormatQuotient(qint64 Size, qint64 Divisor)
{
    // Whole units and remainder are scaled apart so that Size * 10,000 cannot overflow. 1536 /
    // 1024 gives 10,000 + 5,000 = 15,000, then 150 hundredths, shown as 1.50.
    const qint64 TenThousandths =
        Size / Divisor * 10'000 + DivideToNearestEven(Size % Divisor * 10'000, Divisor);
    const qint64 Hundredths = DivideToNearestEven(TenThousandths, 100);

    const QLocale Locale;
    QString Whole = QString::number(Hundredths / 100);
    // Runs from the right, so a separator just inserted does not shift the places still to come.
    for (qsizetype At = Whole.size() - 3; At > 0; At -= 3)
        Whole.insert(At, Locale.groupSeparator());
    return Whole + Locale.decimalPoint() + QString::number(Hundredths % 100).rightJustified(2, u'0');
}

} // namespace

QString GetModuleFolder()
{
    return ExtractFilePath(QCoreApplication::applicationFilePath());
}

QString GetAppFolder()
{
    const QString Folder = GetModuleFolder();
    return Folder.isEmpty() ? ExtractFilePath(QCoreApplication::arguments().value(0)) : Folder;
}

QString GetTempFolder()
{
    return IncludeTrailingSeparator(QDir::tempPath());
}

qint64 GetFileSizeByName(const QString& FileName)
{
    if (const auto Entry = DescribeEntry(FileName))
        return Entry->Size;

    const QString Mask = ExtractFileName(FileName);
    if (EntryExists(FileName) || !(Mask.contains(u'*') || Mask.contains(u'?')))
        return 0;
    const QString Folder = ExtractFilePath(ExpandFileName(FileName));
    for (const QString& Name : ListFolder(Folder)) {
        if (const auto Entry = MatchesMask(Name, Mask) ? DescribeEntry(Folder + Name) : std::nullopt)
            return Entry->Size;
    }
    return 0;
}

void SafeDeleteFile(const QString& FileName)
{
    // unlink() removes a link and not its target, so the read-only test is skipped for links.
    if (IsLink(FileName) || !IsReadOnly(FileName))
        ::unlink(NativePath(FileName).constData());
}

std::string LoadFileToString(const QString& FileName)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int Handle = ::open(NativePath(FileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (Handle < 0)
        Fail("open", FileName, qt_error_string());
    const auto Close = qScopeGuard([Handle] { ::close(Handle); });

    // Checked on the open handle, so the file tested is the one read even if the path is replaced
    // meanwhile.
    struct stat Status = {};
    if (::fstat(Handle, &Status) != 0 || !S_ISREG(Status.st_mode))
        Fail("open", FileName, NotRegular);

    // Asking for one byte more shows a file that has grown: half a file must not pass for the whole.
    std::string Content(Status.st_size + 1, '\0');
    QFile File;
    // For a size of 100 it asks for 101 bytes: 101 means the file grew, 99 that it shrank, and
    // both fail.
    if (!File.open(Handle, QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        File.read(Content.data(), Status.st_size + 1) != Status.st_size)
        Fail("read", FileName, File.error() ? File.errorString() : "It changed while being read");
    Content.pop_back();
    return Content;
}

bool SaveStringToFile(std::string_view Content, const QString& FileName)
{
    // A file-size limit must fail the write, not kill the program.
    std::signal(SIGXFSZ, SIG_IGN);

    // QSaveFile follows links by their text, which goes astray at "../" inside a linked folder.
    const QString Target = ResolveLinks(FileName);
    if (NativePath(Target).isEmpty())
        Fail("create", FileName, "The path cannot be followed");

    if (EntryExists(Target) && !IsRegularFile(Target))
        Fail("create", FileName, NotRegular);
    if (IsReadOnly(Target))
        Fail("create", FileName, "It is read-only");

    // Unbuffered and synced here, because commit() overlooks errors in doing either itself.
    QSaveFile File(Target);
    // An uncommitted QSaveFile discards its temporary file when destroyed, so a throw from here on
    // leaves the target untouched.
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail("create", FileName, File.errorString());
    const auto Size = static_cast<qint64>(Content.size());
    if (Size > 0 && File.write(Content.data(), Size) != Size)
        Fail("write", FileName, File.error() ? File.errorString() : "The write was cut short");
    // Must come before commit(), so that the new content never stands under the target's name with
    // other rights.
    if (!CopyAccessRights(Target, File.handle()))
        Fail("write", FileName, "Its owner or group could no longer read it");
    if (::fsync(File.handle()) != 0 && errno != EINVAL)
        Fail("write", FileName, qt_error_string());
    if (!File.commit())
        Fail("write", FileName, File.errorString());
    return true;
}

bool ExtensionInFilter(const QString& FileName, const QString& Filter)
{
    // The final ";" keeps ".htm" from matching "*.html;", so a pattern without one is not found.
    return LowerCase(Filter).contains(u'*' + LowerCase(ExtractFileExt(FileName)) + u';');
}

QString FormatFileSize(qint64 Size)
{
    constexpr qint64 KB = 1024;
    constexpr qint64 MB = 1024 * KB;
    constexpr qint64 GB = 1024 * MB;
    // Below 10 GB sizes stay in MB, so one byte less shows as 10,240.00 MB.
    if (Size >= 10 * GB)
        return FormatQuotient(Size, GB) + " GB";
    if (Size >= MB)
        return FormatQuotient(Size, MB) + " MB";
    if (Size >= KB)
        return FormatQuotient(Size, KB) + " KB";
    return QString::number(Size) + (Size == 1 ? " byte" : " bytes");
}
