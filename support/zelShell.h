#pragma once

#include <QString>

class QWidget;

// The file routines that involve the desktop, and so may talk to the user.

/// The results of ExecuteFile that this platform can tell apart. Above 32 is success.
enum TExecuteResult {
    erFileNotFound = 2,
    erPathNotFound = 3,
    erAccessDenied = 5,
    erNoAssociation = 31,
    erSuccess = 33,
};

/// Starts a program with `Params` in `Directory`, or opens a document or an address with the
/// program associated with it. `ShowCmd` has no effect on this platform.
int ExecuteFile(const QString& FileName, const QString& Params, const QString& Directory, int ShowCmd);

/// Reports a result of ExecuteFile in a box, unless it is a success.
void ShowExecuteError(int Code, QWidget* OwnerHandle, const QString& FileName);

/// Opens a document or an address and reports a failure.
void OpenWithShell(const QString& FileName, QWidget* OwnerHandle);

/// The question that ShellDeletePath asks.
bool ConfirmDelete(const QString& Path, bool AllowUndo);

/// Deletes a file or a folder with all it holds, into the trash with `AllowUndo`. Of a link it
/// deletes only the link. No progress is ever shown, whatever `ProgressTitle` and `Silent` say.
bool ShellDeletePath(const QString& Path, const QString& ProgressTitle, bool Silent, bool AllowUndo,
                     bool NoConfirmation);
