/*
 * Drives the main window through whole compression and analysis runs, then checks the rows, the
 * files on disk and the message boxes. Style sheets go through an external program that the
 * fixture links into the application folder, so a test can put a shell script in its place to
 * fail, stall or record a run. An expected box has to be announced to User before the click that
 * raises it, because the click returns after the run has ended. Results go to "out" and temporary
 * files to "temp", both in the test's own folder, where leftovers would show up.
 */
#include "support/zelFiles.h"
#include "tests/harness/Drop.h"
#include "tests/harness/WindowTest.h"

#include <QHeaderView>

using testing::Each;
using testing::ElementsAre;

namespace {

// The tests count these samples byte by byte: Page shrinks from 30 to 24, Sheet from 14 to 7 and
// Script from 10 to 4, which gives the total of 6 + 7 + 6 = 19 bytes. Changing a sample means
// recounting the size columns.
constexpr auto Page = "<p>\n  <em>one</em>\n  two\n</p>\n";
constexpr auto SmallPage = "<p> <em>one</em> two</p>";
constexpr auto Sheet = "a {\n  b: c;\n}\n";
constexpr auto SmallSheet = "a{b:c}\n";
constexpr auto Script = "// c\na();\n";
constexpr auto SmallScript = "a();";

// Starts each test with the real compressor in place and "out/" as the output folder, so a test
// sets up only what differs from that.
class Runs : public TWindowTest
{
protected:
    Runs()
    {
        UseCompressor(CSSCOMP_PATH);
        Form.txtOutputFolder->setText(Files.Folder("out/"));
    }

    // The link lies in the application folder, which outlives the test, so it is taken away here.
    ~Runs() override { UseCompressor({}); }

    // Makes Program the compressor of the following runs. An empty name leaves none installed,
    // which is how the destructor cleans up and how a missing compressor is tested.
    static void UseCompressor(const QString& Program)
    {
        const QString Path = GetAppFolder() + "csscomp.exe";
        // QFile::link does not replace an existing name, so the previous link has to go first.
        QFile::remove(Path);
        EXPECT_TRUE(Program.isEmpty() || QFile::link(Program, Path));
    }

    // Fills rows 0 to 2 in the order HTML, CSS, JavaScript, and the expected column values follow
    // that order.
    void AddOneOfEachKind()
    {
        Add("site/a.html", Page);
        Add("site/b.css", Sheet);
        Add("site/c.js", Script);
    }

    void Compress() { Click(Form.RzBitBtn1); }

    /// Runs `Action` while the run waits for the compressor, which goes on only afterwards.
    void CompressAndMeanwhile(const std::function<void()>& Action)
    {
        // The script runs in the folder of the sheet, so "../started" and "../go" land in the
        // test's folder only if the sheet is one level down, as in "site/". At least one sheet
        // must be listed, or the script never starts and Action is never called. The final exec
        // hands over the unchanged arguments and makes the compressor's exit status the script's
        // own.
        UseCompressor(Files.WriteScript("slow", "touch ../started; until [ -e ../go ]; do sleep 0.01; done\n"
                                                "exec '" CSSCOMP_PATH "' \"$@\""));
        QTimer Watch;
        // Fires from the event loop that turns while the run waits, so Action executes inside the
        // Compress call below.
        QObject::connect(&Watch, &QTimer::timeout, [&] {
            if (!FileExists(Files.Path("started")))
                return;
            // Action may process events itself, and a timer still running would then start it a
            // second time.
            Watch.stop();
            Action();
            Files.Write("go");
        });
        Watch.start(1);
        Compress();
    }

    void ExpectQuestion(const QString& Name, const QString& Answer)
    {
        User.ExpectBox(QMessageBox::Question, "Confirm",
                       "File already exists, overwrite file?\n" + Files.Path(Name), Answer);
    }

    // Qt takes its temporary path from TMPDIR on Unix, so this keeps a run's temporary files where
    // the tests can list them.
    TScopedVariable TempFolder{"TMPDIR", Files.Folder("temp")};
};

} // namespace

TEST_F(Runs, CompressAMixedListIntoAFolder)
{
    AddOneOfEachKind();
    Compress();
    EXPECT_EQ(Files.Read("out/a.html"), SmallPage);
    EXPECT_EQ(Files.Read("out/b.css"), SmallSheet);
    EXPECT_EQ(Files.Read("out/c.js"), SmallScript);
    EXPECT_EQ(Files.Read("site/b.css"), Sheet);
    // The percentage is what remains, not what was saved: 24 of 30 bytes is 80%.
    EXPECT_THAT(Row(0), ElementsAre("a.html", "30 bytes", "24 bytes", "6 bytes", "80%", "Completed"));
    EXPECT_THAT(Column(colStatus), Each("Completed"));
    EXPECT_TRUE(Form.lblTotalSaved->isVisible());
    EXPECT_EQ(Form.lblTotalSaved->text(), "Total Saved: 19 bytes");
    EXPECT_THAT(Files.Names("temp"), ElementsAre());
}

TEST_F(Runs, CompressInPlaceWithTheChosenOptionsWhateverTheNames)
{
    // The slash makes this a file in a second folder whose name holds a quote, spaces, an option
    // look-alike and a backslash. Shell syntax and a non-ASCII letter follow in the file name, so
    // the path reaches the compressor intact only if nothing splits or expands it.
    const QString Odd = "site \" --x \\/$(a) `ü` \\\".css";
    Add("site/a.html", Page);
    Add(Odd, Sheet);
    Add("site/c.js", Script);
    // A click toggles: simple tags go on, so em turns into i, while spaces go off, so the double
    // spaces stay in the expected page.
    for (QAbstractButton* Option :
         std::initializer_list<QAbstractButton*>{Form.chkOverwrite, Form.rbSaveOverwrite, Form.rbCSSHighest,
                                                 Form.chkHTMLSimpleTags, Form.chkHTMLSpaces})
        Option->click();
    Compress();
    EXPECT_EQ(Files.Read("site/a.html"), "<p>  <i>one</i>  two</p>");
    EXPECT_EQ(Files.Read(Odd), "a{b:c}");
    EXPECT_EQ(Files.Read("site/c.js"), SmallScript);

    Compress(); // the same bytes again are a success too
    EXPECT_THAT(Column(colStatus), Each("Completed"));
    // The size column keeps the 14 bytes from when the file was added, but the saving is measured
    // against the 6 bytes the first run left: 0 bytes saved, 100% remaining.
    EXPECT_THAT(Row(1), ElementsAre(testing::_, "14 bytes", "6 bytes", "0 bytes", "100%", "Completed"));
    EXPECT_THAT(Files.Names("site"), ElementsAre("a.html", "c.js"));
}

TEST_F(Runs, AnalyzeLeavesNothingBehind)
{
    AddOneOfEachKind();
    Add("site/tiny.js", "a\n");
    Add("site/grows.js", "a;");
    Add("site/empty.css");
    Files.Write("bystander", "old");
    // Occupies the name of a temporary result with a link to another file. Writing through the
    // link would replace the "old" in the bystander.
    Files.Link("temp/~zqtw/a.html", "../../bystander");
    // Even with overwriting in place chosen, an analysis must not touch the sources.
    Click(Form.chkOverwrite);
    Click(Form.btnAnalyze);

    EXPECT_THAT(Column(colStatus), Each("Analyzed"));
    EXPECT_THAT(Column(colNewSize),
                ElementsAre("24 bytes", "7 bytes", "4 bytes", "1 byte", "3 bytes", "0 bytes"));
    // Results of one byte or none get dashes, and the script that grows from 2 to 3 bytes counts
    // as 0 saved rather than -1, so the total is still 19.
    EXPECT_THAT(Column(colSaved), ElementsAre("6 bytes", "7 bytes", "6 bytes", "-", "0 bytes", "-"));
    EXPECT_THAT(Column(colPercent), ElementsAre("80%", "50%", "40%", "-", "150%", "-"));
    EXPECT_EQ(Form.lblTotalSaved->text(), "Total Saved: 19 bytes");
    EXPECT_EQ(Files.Read("site/a.html"), Page);
    EXPECT_EQ(Files.Read("bystander"), "old");
    EXPECT_THAT(Files.Names("temp") + Files.Names("out"), ElementsAre());
}

TEST_F(Runs, AnalyzeSurvivesAnotherInstanceDeletingTheTemporaryFolder)
{
    AddOneOfEachKind();
    // Run from "site", the script wipes the temporary folder and writes no result. Its own row
    // fails, and the script after it succeeds only if the folder is made anew.
    UseCompressor(Files.WriteScript("deletes", "rm -r ../temp/*"));
    Click(Form.btnAnalyze);
    EXPECT_THAT(Column(colStatus), ElementsAre("Analyzed", "Error", "Analyzed"));
}

TEST_F(Runs, StartChecksRefuseAndLeaveTheRows)
{
    User.ExpectBox(QMessageBox::Critical, "No Files", "No Files to process.");
    Compress();

    Add("site/a.js", Script);
    // An empty name and a folder that does not exist are refused alike, and the window turns to
    // the page where the folder is entered.
    for (const QString& Folder : {QString(), Files.Path("missing/")}) {
        Form.txtOutputFolder->setText(Folder);
        Form.pcOptions->setCurrentWidget(Form.tsJavaScript);
        User.ExpectBox(QMessageBox::Critical, "Output Folder Missing", "Please specify the output folder.");
        Compress();
        EXPECT_EQ(Form.pcOptions->currentWidget(), Form.tsOutputOptions);
    }
    // The input folder is recognized under its own name and through a link to it.
    for (const QString& Folder : {Files.Path("site"), Files.Link("alias", "site")}) {
        Form.txtOutputFolder->setText(Folder + u'/');
        User.ExpectBox(QMessageBox::Critical, "Bad Output Folder",
                       "The output folder is the same as one or more of the input files, please choose "
                       "another output folder.");
        Compress();
    }
    EXPECT_THAT(Column(colStatus), ElementsAre("Unprocessed"));

    // A name that differs only in case is another folder here and has to be accepted.
    Form.txtOutputFolder->setText(Files.Folder("SITE/"));
    Compress();
    EXPECT_EQ(Files.Read("SITE/a.js"), SmallScript);
}

TEST_F(Runs, OverwriteModesAndAnswers)
{
    struct TScenario {
        QRadioButton* Mode;
        QStringList Answers;
        QString Statuses; ///< of three rows whose targets exist, and one whose target does not
    };
    // Answers are used up row by row. With No and then Yes to All, the first row is skipped, the
    // second is written and the third is written without a question. The fourth has no target to
    // overwrite, so it completes even after No to All, but a Cancel stops it too.
    const TScenario Scenarios[] = {
        {Form.rbSaveOverwrite, {}, "Completed Completed Completed Completed"},
        {Form.rbSaveIgnore, {}, "Skipped Skipped Skipped Completed"},
        {Form.rbSavePrompt, {"&Yes", "&No", "&Yes"}, "Completed Skipped Completed Completed"},
        {Form.rbSavePrompt, {"&No", "Yes to &All"}, "Skipped Completed Completed Completed"},
        {Form.rbSavePrompt, {"&Yes", "N&o to All"}, "Completed Skipped Skipped Completed"},
        {Form.rbSavePrompt, {"&Yes", "Cancel"}, "Completed Canceled Canceled Canceled"},
        {Form.rbSavePrompt, {"Cancel"}, "Canceled Canceled Canceled Canceled"},
    };
    AddOneOfEachKind();
    Add("site/d.js", Script);
    const QStringList Targets = {"out/a.html", "out/b.css", "out/c.js", "out/d.js"};
    for (const auto& [Mode, Answers, Statuses] : Scenarios) {
        SCOPED_TRACE(qPrintable(Statuses));
        for (const QString& Target : Targets)
            Files.Write(Target, "old");
        // Written and then removed, so that a result from the previous scenario cannot remain as
        // an existing target.
        QFile::remove(Files.Path(Targets.last()));
        for (int Index = 0; Index < Answers.size(); ++Index)
            ExpectQuestion(Targets[Index], Answers[Index]);
        Click(Mode);
        Compress();

        EXPECT_EQ(Column(colStatus).join(u' '), Statuses);
        for (int Index = 0; Index < Targets.size(); ++Index) {
            const std::string Now = Files.Read(Targets[Index]);
            // A target has new content exactly when its row says Completed. "<missing>" is what
            // Read gives for a file that is not there.
            EXPECT_EQ(Now != "old" && Now != "<missing>", Row(Index).last() == "Completed") << Index;
        }
        // A run canceled at its first row shows no total, while one that merely skipped rows does.
        EXPECT_EQ(Form.lblTotalSaved->isVisible(), !Statuses.startsWith("Canceled"));
        EXPECT_THAT(Files.Names("temp"), ElementsAre());
    }
}

TEST_F(Runs, TheQuestionHasItsButtonsInOrderAndEscCancels)
{
    // Both files share the target out/a.js, so the first creates it and the second raises the
    // question within the same run.
    Add("one/a.js", "one;\n");
    Add("two/a.js", "two;\n");
    User.Expect<QMessageBox>([](QMessageBox& Box) {
        // QMap sorts by key, so the captions come out by horizontal position, as the user sees
        // them from left to right.
        QMap<int, QString> Captions;
        for (const QAbstractButton* Button : Box.buttons())
            Captions.insert(Button->x(), Button->text());
        EXPECT_THAT(Captions.values(), ElementsAre("&Yes", "&No", "Cancel", "N&o to All", "Yes to &All"));
        EXPECT_EQ(Box.defaultButton()->text(), "&Yes");
        QTest::keyClick(&Box, Qt::Key_Escape);
    });
    Compress();
    EXPECT_THAT(Column(colStatus), ElementsAre("Completed", "Canceled"));
    EXPECT_EQ(Files.Read("out/a.js"), "one;");
}

TEST_F(Runs, AFileThatFailsCostsOnlyItsRowAndNoOlderTarget)
{
    // The files are deleted after being listed, so their rows exist but reading them fails.
    for (const char* Name : {"gone.html", "gone.css", "gone.js"})
        QFile::remove(Add(QString("site/") + Name, "a"));
    Add("site/empty.html");
    Add("site/empty.js");
    Add("site/broken.css", "/*");
    Add("site/broken.js", "'");
    for (const char* Name : {"locked.html", "locked.css", "locked.js"})
        Add(QString("site/") + Name, "a  ");
    // Taken before the good file is added, so the loops below cover just the rows that must fail.
    const QStringList Failing = Column(colFileName);
    for (const QString& Name : Failing) {
        Files.Write("out/" + Name, "old");
        // The locked files are valid input, and it is the read-only target that makes them fail.
        Files.SetMode("out/" + Name, Name.startsWith("locked") ? 0444 : 0644);
    }
    Add("site/good.js", Script);
    Click(Form.rbSaveOverwrite);
    Compress();

    for (int Index = 0; Index < Failing.size(); ++Index) {
        EXPECT_THAT(Row(Index).mid(colNewSize), ElementsAre("-", "-", "-", "Error")) << Index;
        EXPECT_EQ(Files.Read("out/" + Failing[Index]), "old") << Index;
    }
    EXPECT_EQ(Files.Read("site/locked.html"), "a  ");
    EXPECT_EQ(Column(colStatus).last(), "Completed");
}

TEST_F(Runs, ATargetThatIsAListedInputThroughALinkIsAnError)
{
    Add("site/a.js", Script);
    Add("site/b.js", "// b\nb();\n");
    // Writing out/a.js would follow the link and destroy b.js, an input still waiting its turn.
    Files.Link("out/a.js", "../site/b.js");
    Compress();
    EXPECT_THAT(Column(colStatus), ElementsAre("Error", "Completed"));
    EXPECT_EQ(Files.Read("site/b.js"), "// b\nb();\n");
}

TEST_F(Runs, CSSSucceedsOnlyWhenTheCompressorWroteTheTargetAndLived)
{
    // In order: no compressor, a file that is no program, a failure exit, a clean exit without
    // output, output followed by a kill, and output with exit code 3. Only the last completes, so
    // the exit code does not decide. It writes the same "old" that the target already held, so
    // unchanged content must not count as failure either.
    const std::pair<QString, QString> Cases[] = {
        {{}, "Error"},
        {Files.Write("cannot start"), "Error"},
        {Files.WriteScript("fails", "exit 1"), "Error"},
        {Files.WriteScript("idles", "exit 0"), "Error"},
        {Files.WriteScript("killed", "printf old >\"$3\"; kill -9 $$"), "Error"},
        {Files.WriteScript("grumbles", "printf old >\"$3\"; printf '%s|' \"$PWD\" \"$@\" >../seen; exit 3"),
         "Completed"},
    };
    Add("site/a.css", Sheet);
    Click(Form.rbSaveOverwrite);
    Form.rbCSSLow->click();
    for (const auto& [Program, Status] : Cases) {
        UseCompressor(Program);
        Files.Write("out/a.css", "old");
        Compress();
        EXPECT_THAT(Column(colStatus), ElementsAre(Status)) << qPrintable(Program);
        EXPECT_EQ(Form.cursor().shape(), Qt::ArrowCursor);
    }
    // The recorded line holds the working folder and then the three arguments: input, template,
    // target.
    EXPECT_EQ(QString::fromStdString(Files.Read("seen")),
              QString("%1site|%1site/a.css|--template=low|%1out/a.css|").arg(Files.Path()));
}

TEST_F(Runs, MeanwhileRowsAndDestinationAreFixedButOptionsAreNot)
{
    // The sheet comes first so that the page is still waiting while the compressor is held up.
    Add("site/b.css", Sheet);
    Add("site/a.html", Page);
    CompressAndMeanwhile([&] {
        EXPECT_THAT(Column(colStatus), ElementsAre("Compressing...", "Waiting..."));
        EXPECT_EQ(Form.cursor().shape(), Qt::WaitCursor);
        Form.lvFiles->selectAll();
        for (QPushButton* Button :
             {Form.btnFileAdd, Form.btnFileDelete, Form.btnClearAll, Form.btnAnalyze, Form.RzBitBtn1}) {
            // The buttons stay enabled during a run, yet clicking them must neither change the
            // rows nor start another run.
            EXPECT_TRUE(Button->isEnabled());
            Click(Button);
        }
        DropFiles(Form, {Files.Write("dropped.js")});
        ClickHeader(colFileName);
        EXPECT_EQ(Form.lvFiles->header()->sortIndicatorSection(), -1);
        // The destination was settled at the start, so the page still goes to "out". The tag
        // option is read when the page's turn comes, so it does take effect.
        Click(Form.chkOverwrite);
        Form.chkHTMLSimpleTags->click();
    });
    EXPECT_THAT(Column(colFileName), ElementsAre("b.css", "a.html"));
    EXPECT_EQ(Files.Read("site/a.html"), Page);
    EXPECT_EQ(Files.Read("out/a.html"), "<p> <i>one</i> two</p>");
}

TEST_F(Runs, ClosingLetsTheRunEndAndCancelsItsQuestions)
{
    Add("site/a.css", Sheet);
    for (const char* Name : {"site/b.js", "site/c.js", "site/d.js"})
        Add(Name, Script);
    Files.Write("out/c.js", "old");
    // Closing is put off until the run ends. The row without a conflict still completes, the one
    // that would ask is canceled, and so is the row after it.
    CompressAndMeanwhile([&] {
        Press(Qt::Key_Escape);
        EXPECT_TRUE(Form.isVisible());
    });
    EXPECT_THAT(Column(colStatus), ElementsAre("Completed", "Completed", "Canceled", "Canceled"));
    EXPECT_THAT(Files.Names("temp"), ElementsAre());
    // The window may close only after the run has returned, so this waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Form.isVisible(); }));
}

TEST_F(Runs, TheTemporaryFolderIsNeverALinkOrAFolderWithTheUsersFiles)
{
    const QString SecondPlace = GetAppFolder() + "~zqtw";
    Add("site/a.js", Script);
    // Through this link the temporary result for a.js would land on the source itself. The run has
    // to use the second place and clear it away afterwards.
    Files.Link("temp/~zqtw", "../site");
    Click(Form.btnAnalyze);
    EXPECT_THAT(Column(colStatus), ElementsAre("Analyzed"));
    EXPECT_EQ(Files.Read("site/a.js"), Script);
    EXPECT_FALSE(EntryExists(SecondPlace));

    QFile::remove(Files.Path("temp/~zqtw"));
    Form.txtOutputFolder->setText(Files.Folder("temp/~zqtw/"));
    Compress();
    EXPECT_EQ(Files.Read("temp/~zqtw/a.js"), SmallScript);

    Click(Form.chkOverwrite);
    Add("temp/~zqtw/b.js", Script);
    // With the user's files in the first place and a dangling link at the second, no temporary
    // folder is left to use and the analysis must give up. QFile::exists reports false for such a
    // link, so that check alone would not notice it.
    ASSERT_TRUE(QFile::link("nowhere", SecondPlace));
    User.ExpectBox(QMessageBox::NoIcon, "Trimora", "Unable to create temp folder:\n\n" + SecondPlace + u'/');
    Click(Form.btnAnalyze);
    // This entry is outside the test's folder and has to be removed by hand.
    QFile::remove(SecondPlace);
    EXPECT_THAT(Column(colStatus), Each("Waiting..."));
    EXPECT_EQ(Files.Read("temp/~zqtw/b.js"), Script);
}
