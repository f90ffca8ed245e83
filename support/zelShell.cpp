/*
 * Opens files and addresses through the desktop and deletes paths, asking or informing the user
 * where needed. ExecuteFile sorts a name into an address or a local path and returns a numeric
 * code, which OpenWithShell passes to ShowExecuteError to be turned into text. Deletion is a
 * separate path: ShellDeletePath checks the name, asks, and then either fills the trash or removes
 * for good.
 */
#include "support/zelShell.h"

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qsizetype MaxFileNameLength = 255;
constexpr int ShowNoActivate = 4;

// ExecuteFile itself returns just 2, 3, 5 and 31 of these; the other texts serve callers that pass
// ShowExecuteError a code of their own.
constexpr std::pair<int, const char*> ExecuteErrorTexts[] = {
    {0, "The operating system is out of memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied access to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred."},
    {27, "The filename association is incomplete or invalid."},
    {28, "The DDE transaction could not be completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30, "The DDE transaction could not be completed because other DDE transactions were being processed."},
    {31, "There is no application associated with the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
};

QString ExecuteErrorText(int Code)
{
    for (const auto& [Known, Text] : ExecuteErrorTexts) {
        if (Known == Code)
            return Text;
    }
    return "An unknown error occurred when trying to load file in associated application.";
}

// Checks with the effective user and group, as opening the file would. On failure errno holds the
// reason, which OpenLocalFile reads.
bool MayAccess(const QString& Path, int Mode)
{
    return ::faccessat(AT_FDCWD, NativePath(Path).constData(), Mode, AT_EACCESS) == 0;
}

int OpenAddress(const QUrl& Address)
{
    return QDesktopServices::openUrl(Address) ? erSuccess : erNoAssociation;
}

int OpenLocalFile(const QString& Path, const QString& Params, const QString& Directory)
{
    if (!MayAccess(Path, R_OK)) {
        // Read before the folder check below, which could overwrite errno.
        if (errno == EACCES)
            return erAccessDenied;
        // For a missing /a/b.txt the result is 2 if /a exists and 3 if it does not.
        return DirectoryExists(ExtractFilePath(Path)) ? erFileNotFound : erPathNotFound;
    }
    // Some file systems mark every document as executable, so a failed start is not the end.
    if (FileExists(Path) && MayAccess(Path, X_OK) &&
        QProcess::startDetached(Path, QProcess::splitCommand(Params), Directory))
        return erSuccess;
    // Whatever was not started as a program ends here, a failed start included.
    return OpenAddress(QUrl::fromLocalFile(Path));
}

bool MoveToTrash(const QString& Path)
{
    // On an account without this folder, Qt would make its trash in the current one.
    return QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) &&
           QFile::moveToTrash(Path);
}

} // namespace

int ExecuteFile(const QString& FileName, const QString& Params, const QString& Directory, int /*ShowCmd*/)
{
    // A name of exactly 255 UTF-16 units still passes.
    if (FileName.size() > MaxFileNameLength) {
        ShowMessageBox(
            nullptr, QMessageBox::Information, "Information",
            "The path to the file is too long, please ensure the path is less than 255 characters.");
        return erFileNotFound;
    }

    const QString Path =
        ExpandFileName(FileName.startsWith(u'/') ? FileName : IncludeTrailingSeparator(Directory) + FileName);
    // An existing file wins over an address: "notes:1.txt" parses as a URL with the scheme
    // "notes", but is opened as a file if there is one.
    if (const QUrl Address(FileName); !Address.scheme().isEmpty() && !EntryExists(Path))
        return OpenAddress(Address);
    // An empty name would otherwise resolve to the folder instead of a file.
    return FileName.isEmpty() ? erFileNotFound : OpenLocalFile(Path, Params, Directory);
}

void ShowExecuteError(int Code, QWidget* OwnerHandle, const QString& FileName)
{
    // Codes from 33 up are successes; 32 is still reported.
    if (Code < 0 || Code >= erSuccess)
        return;
    const QString Subject = Code == erFileNotFound ? FileName + "\n\n" : QString();
    ShowMessageBox(OwnerHandle, QMessageBox::Warning, ApplicationTitle(),
                   "Unable to execute file:\n\n" + Subject + ExecuteErrorText(Code));
}

void OpenWithShell(const QString& FileName, QWidget* OwnerHandle)
{
    ShowExecuteError(ExecuteFile(FileName, {}, {}, ShowNoActivate), OwnerHandle, FileName);
}

bool ConfirmDelete(const QString& Path, bool AllowUndo)
{
    const QString Question = AllowUndo ? "Move this to the trash?\n" : "Delete this permanently?\n";
    // The open modal dialog, if there is one, becomes the parent, so that the question does not
    // end up behind it.
    return AskYesNo(QApplication::activeModalWidget(), "Confirm Delete", Question + Path);
}

bool ShellDeletePath(const QString& Path, const QString& /*ProgressTitle*/, bool /*Silent*/, bool AllowUndo,
                     bool NoConfirmation)
{
    // Before a trailing separator, "." or "..", the system would follow a link.
    const QString Entry = ExcludeTrailingSeparators(Path);
    const QString Name = ExtractFileName(Entry);
    // For "/x/.." the name is "..", so the call fails before anything is asked.
    if (Name.isEmpty() || Name == "." || Name == ".." || !EntryExists(Entry))
        return false;

    if (!NoConfirmation && !ConfirmDelete(Entry, AllowUndo))
        return false;

    if (AllowUndo)
        return MoveToTrash(Entry);
    std::error_code Error;
    // With an error code passed in, a failure is reported there and not thrown. A false result can
    // mean that part of a folder is already gone.
    std::filesystem::remove_all(NativePath(Entry).toStdString(), Error);
    return !Error;
}
