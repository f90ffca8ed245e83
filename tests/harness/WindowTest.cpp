/*
 * Drives the main window as a user would, with real mouse and key events, and reads the file list
 * back through the view's model. The constructor shows the window and waits until it is active,
 * since keys go to the focused control.
 */
#include "tests/harness/WindowTest.h"

#include "app/SelectFolderDialog.h"
#include "platform/MainForm.h"

#include <QHeaderView>

TWindowTest::TWindowTest()
{
    SetMainForm(&Form);
    Form.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
}

QString TWindowTest::Add(const QString& Name, std::string_view Content)
{
    QString Path = Files.Write(Name, Content);
    Form.AddFile(Path);
    return Path;
}

QStringList TWindowTest::Column(int Index) const
{
    QStringList Cells;
    for (int Each = 0; Each < Form.lvFiles->model()->rowCount(); ++Each)
        Cells.append(Row(Each).at(Index));
    return Cells;
}

QStringList TWindowTest::Row(int Index) const
{
    QStringList Cells;
    for (int Each = 0; Each < ColumnCount; ++Each)
        Cells.append(Form.lvFiles->model()->index(Index, Each).data().toString());
    return Cells;
}

void TWindowTest::ClickRow(int Index, Qt::KeyboardModifiers Modifiers)
{
    const QRect Cell = Form.lvFiles->visualRect(Form.lvFiles->model()->index(Index, 0));
    // visualRect counts from the viewport, so the click has to go there and not to the list
    // itself.
    QTest::mouseClick(Form.lvFiles->viewport(), Qt::LeftButton, Modifiers, Cell.center());
}

void TWindowTest::ClickHeader(int Index)
{
    // The click lands 30 pixels into the section, away from its edge, where a drag would resize
    // it.
    const QHeaderView* Header = Form.lvFiles->header();
    QTest::mouseClick(Header->viewport(), Qt::LeftButton, {},
                      {Header->sectionViewportPosition(Index) + 30, 8});
}

void TWindowTest::Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    QTest::keyClick(Form.focusWidget(), Key, Modifiers);
}

QString TWindowTest::Browse(const QString& Folder)
{
    QString Start;
    // Queued before the click, because the dialog is answered while the click is still being
    // handled. The response holds references to Start and Folder, so it must be done before this
    // method returns. An empty folder stands for Cancel.
    User.Expect<TSelectFolderDialog>([&](TSelectFolderDialog& Dialog) {
        Start = Dialog.SelectedFolder();
        Dialog.txtFolder->setText(Folder);
        ClickButton(Dialog, Folder.isEmpty() ? "Cancel" : "OK");
    });
    Click(Form.btnBrowseOutput);
    return Start;
}
