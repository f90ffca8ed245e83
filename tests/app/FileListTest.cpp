/*
 * Drives the list as a user would, through the open dialog, the mouse, the keyboard and the
 * buttons. An expected dialog or question is announced to User before the click or key press that
 * brings it up, because that action does not return until the box is closed. The checks then read
 * the columns, and the buttons whose state depends on the rows and on the selection.
 */
#include "support/zelFiles.h"
#include "tests/harness/WindowTest.h"

#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QTextDocumentFragment>

using testing::ElementsAre;

namespace {

class FileList : public TWindowTest
{
protected:
    void ExpectRemoveQuestion(const QString& Answer)
    {
        User.ExpectBox(QMessageBox::Warning, "Remove Selected?",
                       "Would you like to remove the selected items from the list?", Answer);
    }

    void ExpectClearQuestion(const QString& Answer)
    {
        User.ExpectBox(QMessageBox::Warning, "Clear All?",
                       "Would you like to remove all of the items from the list?", Answer);
    }
};

} // namespace

TEST_F(FileList, TheOpenDialogShowsAndAddsWebFilesInAnyCase)
{
    // 1536 bytes are 1.5 times 1024, hence the "1.50 KB" below.
    Files.Write("Index.HTML", std::string(1536, 'x'));
    // The dialog puts several chosen names in quotes, so a quote inside a name is the hard case.
    Files.Write("A\"ü.CSS");
    Files.Write("z.js");
    Files.Write("notes.txt");
    User.Expect<QFileDialog>([&](QFileDialog& Dialog) {
        EXPECT_EQ(Dialog.directory().path() + u'/', GetAppFolder());
        EXPECT_EQ(Dialog.findChild<QComboBox*>("fileTypeCombo")->itemText(1), "HTML Files (*.htm, *.html)");
        Dialog.setDirectory(Files.Path());
        auto* View = Dialog.findChild<QTreeView*>("treeView");
        // The dialog reads the folder in the background, so the rows have to be waited for. Three
        // rows for four files show that notes.txt is filtered out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return View->model()->rowCount(View->rootIndex()) == 3; }));
        View->setFocus();
        View->selectAll();
        ClickButton(Dialog, "&Open");
        EXPECT_FALSE(Dialog.isVisible());
        // Closes a dialog that did not accept the choice, which would otherwise hold up the test.
        Dialog.close();
    });
    Click(Form.btnFileAdd);

    // Sorted first, so that the check does not depend on the order in which the dialog returns the
    // files.
    Form.lvFiles->model()->sort(colFileName);
    EXPECT_THAT(Column(colFileName), ElementsAre("A\"ü.CSS", "Index.HTML", "z.js"));
    EXPECT_THAT(Row(1), ElementsAre("Index.HTML", "1.50 KB", "-", "-", "-", "Unprocessed"));
    EXPECT_TRUE(Form.btnClearAll->isEnabled() && Form.btnAnalyze->isEnabled());
}

TEST_F(FileList, TheOpenDialogEntersAFolderOnlyWhenNoFileIsSelected)
{
    for (const char* Name : {"site/css/a.css", "site/b.js", "site/c.js"})
        Files.Write(Name);
    User.Expect<QFileDialog>([&](QFileDialog& Dialog) {
        Dialog.setDirectory(Files.Path());
        auto* View = Dialog.findChild<QTreeView*>("treeView");
        // The first pass sees one row, the folder "site", and Open enters it. The second sees css,
        // b.js and c.js, and Open takes the two files and passes over the folder, so a.css is not
        // added.
        for (const int Rows : {1, 3}) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return View->model()->rowCount(View->rootIndex()) == Rows; }));
            View->setFocus();
            View->selectAll();
            ClickButton(Dialog, "&Open");
        }
        Dialog.close();
    });
    Click(Form.btnFileAdd);
    EXPECT_THAT(Column(colFileName), testing::UnorderedElementsAre("b.js", "c.js"));
}

TEST_F(FileList, TheOpenDialogTakesItsSuggestionsAlong)
{
    User.Expect<QFileDialog>([&](QFileDialog& Dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Dialog));
        auto* Name = Dialog.findChild<QLineEdit*>("fileNameEdit");
        QTest::keyClicks(Name, Files.Write("a.js"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Name->completer()->popup()->isVisible(); }));
        // This one key must both take the suggestion and accept the dialog, as nothing else here
        // closes it.
        QTest::keyClick(Name->completer()->popup(), Qt::Key_Return);
    });
    Click(Form.btnFileAdd);
    EXPECT_THAT(Column(colFileName), ElementsAre("a.js"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(FileList, TheOpenDialogReportsRefusedFilesAndCancelChangesNothing)
{
    // Shown by hand as a marker: removing rows hides this label, so a cancelled dialog must leave
    // it visible.
    Form.lblTotalSaved->show();
    User.Expect<QFileDialog>([](QFileDialog& Dialog) { ClickButton(Dialog, "Cancel"); });
    Click(Form.btnFileAdd);
    EXPECT_TRUE(Form.lblTotalSaved->isVisible());

    User.Expect<QFileDialog>([&](QFileDialog& Dialog) {
        // Typing the name gets round the dialog's filter, which would not list a text file. The
        // tag has to appear literally in the box.
        Dialog.findChild<QLineEdit*>("fileNameEdit")->setText(Files.Write("<b>x.txt"));
        ClickButton(Dialog, "&Open");
    });
    User.ExpectBox(
        QMessageBox::Warning, "Unsupported File Format",
        "The following files were not added because they are an unsupported file format: \n\n<b>x.txt\n");
    Click(Form.btnFileAdd);
    EXPECT_THAT(Column(colFileName), ElementsAre());
}

TEST_F(FileList, TheTipShowsTheFullPathEvenWhenItLooksLikeMarkup)
{
    for (const QString& Path : {Add("a.js"), Add("<b>x  &lt;.js")}) {
        const int Index = Path.endsWith("a.js") ? 0 : 1;
        const QString Tip = Form.lvFiles->model()->index(Index, colStatus).data(Qt::ToolTipRole).toString();
        // The tip may be plain or escaped as rich text. Either way the reader must see the exact
        // path, including the double space and the literal "&lt;" that unescaped markup would
        // change.
        EXPECT_EQ(Qt::mightBeRichText(Tip) ? QTextDocumentFragment::fromHtml(Tip).toPlainText() : Tip, Path);
    }
}

TEST_F(FileList, SelectedRowsGoAfterAYes)
{
    for (const char* Name : {"a.js", "b.js", "c.js", "d.js", "e.js"})
        Add(Name);
    Form.lblTotalSaved->show();
    // Rows 0, 2 and 3 are not one block, so removing one shifts the others still to go. What stays
    // is b.js and e.js.
    ClickRow(0);
    ClickRow(2, Qt::ControlModifier);
    ClickRow(3, Qt::ControlModifier);

    ExpectRemoveQuestion("&No");
    Click(Form.btnFileDelete);
    // A "No" leaves both the rows and the total as they were.
    EXPECT_EQ(Column(colFileName).size(), 5);
    EXPECT_TRUE(Form.lblTotalSaved->isVisible());

    ExpectRemoveQuestion("&Yes");
    Form.lvFiles->setFocus();
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_THAT(Column(colFileName), ElementsAre("b.js", "e.js"));
    EXPECT_FALSE(Form.lblTotalSaved->isVisible() || Form.btnFileDelete->isEnabled());

    Press(Qt::Key_R, Qt::ControlModifier); // nothing is selected, so nothing is asked
    // Selects both rows that are left, so the next Ctrl+R has something to ask about.
    Press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ExpectRemoveQuestion("&Yes");
    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_THAT(Column(colFileName), ElementsAre());
    EXPECT_FALSE(Form.btnClearAll->isEnabled() || Form.btnAnalyze->isEnabled());
}

TEST_F(FileList, ClearingAsksFromAnywhereInTheWindow)
{
    Add("a.js");
    ClickRow(0);
    ExpectClearQuestion("&No");
    Click(Form.btnClearAll);
    EXPECT_THAT(Column(colFileName), ElementsAre("a.js"));

    // In a text field Ctrl+C normally copies, yet here it must reach the window and ask.
    Form.txtOutputFolder->setFocus();
    // A release of C alone must not ask; the question is announced only after it.
    QTest::keyRelease(Form.txtOutputFolder, Qt::Key_C); // Ctrl was let go first
    ExpectClearQuestion("&Yes");
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_THAT(Column(colFileName), ElementsAre());
    EXPECT_FALSE(Form.btnClearAll->isEnabled() || Form.btnAnalyze->isEnabled() ||
                 Form.btnFileDelete->isEnabled());
}

TEST_F(FileList, AButtonThatDisablesItselfHandsTheFocusToTheList)
{
    Add("a.js");
    Add("b.js");
    ClickRow(0);
    // Both answers are queued in the order in which the loop presses the buttons. Removing a.js
    // leaves b.js in the list, so the second button is still enabled when its turn comes.
    ExpectRemoveQuestion("&Yes");
    ExpectClearQuestion("&Yes");
    for (QPushButton* Button : {Form.btnFileDelete, Form.btnClearAll}) {
        Button->setFocus();
        Press(Qt::Key_Space);
        // Qt would pass the focus of a disabled widget on to the next one in the tab order.
        EXPECT_EQ(Form.focusWidget(), Form.lvFiles) << qPrintable(Button->text());
    }
}

TEST_F(FileList, OnlyASelectedRowIsFilled)
{
    Add("a.js");
    Form.lvFiles->ShowNewRows();
    const auto Fill = [&] {
        const QRect Cell = Form.lvFiles->visualRect(Form.lvFiles->model()->index(0, colNewSize));
        return Form.lvFiles->viewport()->grab(Cell).toImage().pixel(Cell.width() / 2, Cell.height() / 2);
    };
    const QRgb Plain = Fill();
    // Leaving the list and coming back makes row 0 current without selecting it.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab);
    // Without a current row the comparison that follows would prove nothing.
    ASSERT_EQ(Form.lvFiles->currentIndex().row(), 0);
    EXPECT_EQ(Fill(), Plain);
    Form.lvFiles->selectAll();
    EXPECT_NE(Fill(), Plain);
}

TEST_F(FileList, HeaderClicksSortAndTheDirectionCarriesOver)
{
    // The sizes are 1, 3 and 2 bytes, so ascending order is b, a, c and the second click gives c,
    // a, b.
    Add("b.js", "1");
    Add("c.js", "333");
    Add("a.js", "22");
    ClickRow(0);
    ClickHeader(colOriginalSize);
    EXPECT_THAT(Column(colFileName), ElementsAre("b.js", "a.js", "c.js"));
    ClickHeader(colOriginalSize);
    EXPECT_THAT(Column(colFileName), ElementsAre("c.js", "a.js", "b.js"));
    // The new column takes over the descending order instead of starting with ascending.
    ClickHeader(colFileName);
    Add("d.js");
    // A row added after sorting goes to the end and is not sorted in, although the indicator
    // stays.
    EXPECT_THAT(Column(colFileName), ElementsAre("c.js", "b.js", "a.js", "d.js"));
    EXPECT_EQ(Form.lvFiles->header()->sortIndicatorSection(), colFileName);
    EXPECT_EQ(Form.lvFiles->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The selection made before the first sort has moved along with its row.
    EXPECT_EQ(Form.lvFiles->selectionModel()->selectedRows().value(0).data().toString(), "b.js");
}
