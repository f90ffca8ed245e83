#pragma once

#include "app/BatchRules.h"
#include "app/FileListModel.h"
#include "app/OpenDialog.h"
#include "engine/process.h"
#include "support/zelDragFromShell.h"
#include "support/zelFileFinderDialog.h"

#include "ui_TrimoraForm.h"

#include <atomic>
#include <memory>

/// The main window. Each of its duties has a source file of its own, named in the groups below.
class TfrmTrimora : public QWidget, public Ui::frmTrimora
{
    Q_OBJECT

public:
    TfrmTrimora();

    /// Adds the row of a path that has passed the acceptance test, unless it is listed already.
    void AddFile(const QString& FileName);

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // TrimoraForm.cpp: creation, buttons and keys
    void BindEvents();
    void FormCreate();
    void InitCaptions();
    void FormShow();
    void FormKeyUp(int Key, Qt::KeyboardModifiers Shift);
    void UIButtonClick(const QObject* Sender);
    void lblIntroductionLinkClick(const QString& LinkHref);

    // TrimoraFormList.cpp: adding, removing and sorting rows
    void AddFiles();
    void AddAcceptedFiles(const QStringList& Paths);
    void RemoveSelectedFiles();
    void ClearAllFiles();
    void UpdateListButtons();
    void EnableListButton(QPushButton* Button, bool Enabled);
    void lvFilesSelectItem();
    void lvFilesKeyUp(int Key);
    void lvFilesColumnClick(int Column);

    // TrimoraFormDrop.cpp: dropped files and folders
    void zelDragFromShell1ShellDragDropDone();
    void ffDialogFound(const QString& Folder, const TSearchRec& FileInfo);

    // TrimoraFormOptions.cpp: the option pages
    void chkOverwriteClick();
    void BrowseOutputFolder();
    TOverwriteMode SelectedOverwriteMode() const;
    QString SelectedCSSTemplate() const;

    // TrimoraFormRun.cpp: "Compress Files" and "Analyze"
    struct TRun;
    void ProcessFiles(bool AnalyzeOnly);
    bool CheckList();
    bool CheckOutputFolder(const QString& Folder);
    void ProcessRow(TRun& Run, int Row);
    bool MayOverwrite(TRun& Run, const QString& Target);

    // TrimoraFormAdapters.cpp: one file through the minifier of its kind
    TFileResult CompressFile(const QString& InFile, const QString& OutFile);
    TFileResult CompressHTMLFile(const QString& InFile, const QString& OutFile);
    TFileResult CompressJSFile(const QString& InFile, const QString& OutFile);
    TFileResult CompressCSSFile(const QString& InFile, const QString& OutFile);
    void RunProcess();
    void ProcessFinished(quint32 ExitCode); ///< on the worker thread

    /// Events are being handled in the middle of other work, so no command may change the rows.
    bool IsBusy() const { return FRunning || FSearching; }

    TFileListModel* FFiles = new TFileListModel(this);
    TzelDragFromShell* zelDragFromShell1 = new TzelDragFromShell(this);
    TzelFileFinderDialog* ffDialog = new TzelFileFinderDialog(this);
    TOpenDialog* dlgOpen = nullptr; ///< made on first use

    bool FStandalone = false; ///< the window is the application's main window
    QString FAppPath;

    bool FSearching = false;
    bool FRunning = false;
    bool FCloseRequested = false; ///< during a run, which ends first
    TOverwriteMode FOverwriteMode = omPrompt;

    std::unique_ptr<TProcess> FProcess;
    quint32 FExitCode = 0; ///< belongs to the worker thread while FProcessRunning is set
    std::atomic<bool> FProcessRunning = false;
};
