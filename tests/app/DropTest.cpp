/*
 * Drops files and folders on the window and checks what reaches the list. The control under the
 * drop makes no difference, but the content does: a folder on its own is searched, while several
 * items are each accepted or refused by name.
 */
#include "tests/harness/Drop.h"
#include "tests/harness/WindowTest.h"

using testing::ElementsAre;
using Drops = TWindowTest;

TEST_F(Drops, LandAnywhereOnTheWindow)
{
    const auto DropOn = [&](const QWidget* Target, const char* Name) {
        DropFiles(*Target, {Files.Write(Name)});
    };
    DropOn(Form.lvFiles, "list.js");
    DropOn(Form.txtOutputFolder, "edit.js");
    DropOn(Form.mhMain, "header.js");
    // Nothing is selected, so this button is disabled at the time of the drop.
    DropOn(Form.btnFileDelete, "disabled.js");
    EXPECT_THAT(Column(colFileName), ElementsAre("list.js", "edit.js", "header.js", "disabled.js"));
    EXPECT_EQ(Form.txtOutputFolder->text(), "");
}

TEST_F(Drops, AFolderAloneIsSearchedForWebFiles)
{
    // Listed beforehand, so the search must not add it a second time. The folder's own name ends
    // in .js and would pass for a file if names alone decided here.
    Add("site.js/z.css");
    for (const char* Name :
         {"site.js/index.html", "site.js/logo.png", "site.js/app/A.JS", "site.js/.git/b.js"})
        Files.Write(Name);
    // Neither button may do anything in the middle of the search.
    QObject::connect(Form.lvFiles->model(), &QAbstractItemModel::rowsInserted, Form.btnAnalyze,
                     &QPushButton::click);
    QObject::connect(Form.lvFiles->model(), &QAbstractItemModel::rowsInserted, Form.btnClearAll,
                     &QPushButton::click);
    DropFiles(Form, {Files.Path("site.js")});

    // The picture and the file under .git are left out without a message box.
    EXPECT_THAT(Column(colFileName), ElementsAre("z.css", "index.html", "A.JS"));
    EXPECT_THAT(Column(colStatus), testing::Each("Unprocessed"));
    Form.lvFiles->selectAll();
    EXPECT_EQ(Form.lvFiles->selectionModel()->selectedRows().size(), 3);
}

TEST_F(Drops, SeveralItemsAreJudgedByTheirNamesAlone)
{
    Files.Write("site/a.js");
    User.ExpectBox(
        QMessageBox::Warning, "Unsupported File Format",
        "The following files were not added because they are an unsupported file format: \n\nsite\nb.txt\n");
    DropFiles(Form, {Files.Path("site"), Files.Folder("folder.js"), Files.Write("b.txt"),
                     Files.Write("c.css", "c")});
    // The folder named folder.js gets in by its name, while "site" is refused although it holds
    // a.js.
    EXPECT_THAT(Column(colFileName), ElementsAre("folder.js", "c.css"));
    EXPECT_THAT(Column(colOriginalSize), ElementsAre("0 bytes", "1 byte"));
}
