#include "support/zelFiles.h"
#include "tests/harness/WindowTest.h"

using Options = TWindowTest;

TEST_F(Options, StartWithTheirDefaults)
{
    QStringList Checked;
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
    EXPECT_EQ(Browse({}) + u'/', GetAppFolder());
    Add("site/a.js");
    EXPECT_EQ(Browse({}), Files.Path("site"));
    EXPECT_EQ(Form.txtOutputFolder->text(), "");

    Browse(Files.Folder("out"));
    EXPECT_EQ(Form.txtOutputFolder->text(), Files.Path("out/"));
    EXPECT_EQ(Browse("/"), Files.Path("out"));
    EXPECT_EQ(Form.txtOutputFolder->text(), "/");
}

TEST_F(Options, TheBrowserTrashesOnlyASelectedFolder)
{
    const TScopedVariable Home("HOME", Files.Folder("home"));
    const TScopedVariable Data("XDG_DATA_HOME", Files.Folder("home/data"));
    Add("site/a.js");
    Files.Folder("site/old");
    User.Expect<QFileDialog>([&](QFileDialog& Dialog) {
        ClickButton(Dialog, "&Delete");
        Dialog.findChild<QLineEdit*>("fileNameEdit")->setText("old");
        User.ExpectBox(QMessageBox::Warning, "Confirm Delete",
                       "Move this to the trash?\n" + Files.Path("site/old"), "&Yes");
        ClickButton(Dialog, "&Delete");
        ClickButton(Dialog, "Cancel");
    });
    Click(Form.btnBrowseOutput);
    EXPECT_THAT(Files.Names("site"), testing::ElementsAre("a.js"));
    EXPECT_THAT(Files.Names("home/data/Trash/files"), testing::ElementsAre("old"));
}

TEST_F(Options, OverwritingDisablesAndEmptiesTheFolder)
{
    Browse(Files.Folder("out"));
    for (const bool Enabled : {false, true}) {
        Click(Form.chkOverwrite);
        EXPECT_EQ(Form.lblOutputFolder->isEnabled(), Enabled);
        EXPECT_EQ(Form.txtOutputFolder->isEnabled(), Enabled);
        EXPECT_EQ(Form.btnBrowseOutput->isEnabled(), Enabled);
        EXPECT_EQ(Form.txtOutputFolder->text(), "");
        EXPECT_TRUE(Form.rbSavePrompt->isEnabled());
    }
}
