/*
 * Checks the options' defaults, how they affect each other, and the dialog behind the browse
 * button. Browse opens that dialog, answers it with the given folder and returns the one it
 * started at; an empty answer leaves the text field as it was. Tests that need to act inside the
 * dialog announce it to User and work on it from the callback.
 */
#include "app/SelectFolderDialog.h"
#include "support/zelFiles.h"
#include "tests/harness/WindowTest.h"

#include <QInputDialog>

using Options = TWindowTest;

TEST_F(Options, StartWithTheirDefaults)
{
    QStringList Checked;
    // The search includes pages that are not showing, so options on each tab are covered.
    for (const QAbstractButton* Option : Form.findChildren<QAbstractButton*>()) {
        if (Option->isChecked())
            Checked.append(Option->objectName());
    }
    EXPECT_THAT(Checked, testing::UnorderedElementsAre("rbSavePrompt", "rbCSSHigh", "chkHTMLSpaces",
                                                       "chkHTMLReturns", "chkHTMLAllReturns"));
    EXPECT_EQ(Form.pcOptions->currentWidget(), Form.tsOutputOptions);
}

TEST_F(Options, TheBrowserStartsAtTheBestKnownFolder)
{
    // With an empty list and field the program's folder is used. A listed file's folder comes
    // before it, and a folder in the field before both.
    EXPECT_EQ(Browse({}) + u'/', GetAppFolder());
    Add("site/a.js");
    EXPECT_EQ(Browse({}), Files.Path("site"));
    EXPECT_EQ(Form.txtOutputFolder->text(), "");

    Browse(Files.Folder("out"));
    // The field gets a trailing slash, but the root stays a single "/".
    EXPECT_EQ(Form.txtOutputFolder->text(), Files.Path("out/"));
    // The result is where the dialog started, "out", and not the "/" chosen in it.
    EXPECT_EQ(Browse("/"), Files.Path("out"));
    EXPECT_EQ(Form.txtOutputFolder->text(), "/");
}

TEST_F(Options, TheBrowserCreatesFoldersAndDeletesOnlyIntoTheTrash)
{
    // Keeps the test away from the user's real trash. The data folder is merely named, not
    // created, so the deletion has to make it.
    const TScopedVariable Home("HOME", Files.Folder("home"));
    const TScopedVariable Data("XDG_DATA_HOME", Files.Path("home/data"));
    Add("site/a.js");
    User.Expect<TSelectFolderDialog>([&](TSelectFolderDialog& Dialog) {
        // ".old" is created and goes to the trash; "new" is created and kept. The second question
        // names site/new, so after the deletion the dialog must be back at "site". A hidden name
        // must show in the tree too.
        for (const QString Name : {".old", "new"}) {
            User.Expect<QInputDialog>([&](QInputDialog& Question) {
                Question.setTextValue(Name);
                Question.accept();
            });
            Click(Dialog.btnCreate);
            EXPECT_EQ(Dialog.tvFolders->currentIndex().data().toString(), Name);
            User.ExpectBox(QMessageBox::Warning, "Confirm Delete",
                           "Move this to the trash?\n" + Files.Path("site/" + Name),
                           Name == ".old" ? "&Yes" : "&No");
            Click(Dialog.btnDelete);
        }
        ClickButton(Dialog, "OK");
    });
    Click(Form.btnBrowseOutput);
    EXPECT_EQ(Form.txtOutputFolder->text(), Files.Path("site/new/"));
    EXPECT_THAT(Files.Names("site"), testing::ElementsAre("a.js", "new"));
    EXPECT_THAT(Files.Names("home/data/Trash/files"), testing::ElementsAre(".old"));
}

TEST_F(Options, TheBrowserHighlightsTheFolderThatItWouldActOn)
{
    Add("site/a.js");
    User.Expect<TSelectFolderDialog>([&](TSelectFolderDialog& Dialog) {
        const auto Highlighted = [&] {
            return Dialog.tvFolders->selectionModel()->selectedRows().value(0).data().toString();
        };
        // Rows may be added while the tree is open, and a plain index would not follow them.
        const QPersistentModelIndex Site = Dialog.tvFolders->currentIndex();
        // An existing folder is highlighted when typed; "site/x" does not exist, so no row may
        // stay highlighted.
        for (const auto& [Typed, Row] :
             {std::pair{Files.Folder("other/"), "other"}, {Files.Path("site/x"), ""}}) {
            Dialog.txtFolder->selectAll();
            QTest::keyClicks(Dialog.txtFolder, Typed);
            EXPECT_EQ(Dialog.SelectedFolder(), Typed);
            EXPECT_EQ(Highlighted(), Row);

            // A row has a usable rectangle to click on only while it is in view.
            Dialog.tvFolders->scrollTo(Site);
            QTest::mouseClick(Dialog.tvFolders->viewport(), Qt::RightButton, {},
                              Dialog.tvFolders->visualRect(Site).center());
            // A right click must replace the typed path as the folder to act on.
            EXPECT_EQ(Dialog.SelectedFolder(), Files.Path("site"));
        }
        Dialog.reject();
    });
    Click(Form.btnBrowseOutput);
}

TEST_F(Options, OverwritingDisablesAndEmptiesTheFolder)
{
    Browse(Files.Folder("out"));
    // The first click turns overwriting on and empties the field; the second enables the controls
    // again but does not bring the old folder back.
    for (const bool Enabled : {false, true}) {
        Click(Form.chkOverwrite);
        EXPECT_EQ(Form.lblOutputFolder->isEnabled(), Enabled);
        EXPECT_EQ(Form.txtOutputFolder->isEnabled(), Enabled);
        EXPECT_EQ(Form.btnBrowseOutput->isEnabled(), Enabled);
        EXPECT_EQ(Form.txtOutputFolder->text(), "");
        EXPECT_TRUE(Form.rbSavePrompt->isEnabled());
    }
}
