#pragma once

#include "app/FileDialogs.h"
#include "app/FileListModel.h"

#include "ui_TrimoraForm.h"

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
    void lvFilesSelectItem();
    void lvFilesKeyUp(int Key);
    void lvFilesColumnClick(int Column);

    // TrimoraFormOptions.cpp: the option pages
    void chkOverwriteClick();
    void BrowseOutputFolder();

    TFileListModel* FFiles = new TFileListModel(this);
    TOpenDialog* dlgOpen = nullptr;           ///< made on first use
    TSelectFolderDialog* sfdOutput = nullptr; ///< made on first use

    bool FStandalone = false; ///< the window is the application's main window
    QString FAppPath;
};
