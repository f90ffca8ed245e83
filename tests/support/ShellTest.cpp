#include "support/zelShell.h"

#include "platform/MessageBoxes.h"
#include "tests/harness/User.h"

#include <QTest>

using testing::ElementsAre;

TEST(ExecuteFile, TellsItsFailuresApart)
{
    const TSandbox Files;
    Files.Write("secret.htm");
    Files.SetMode("secret.htm", 0);
    const TOrdinaryUser Nobody;
    EXPECT_EQ(ExecuteFile(Files.Path("x.htm"), {}, {}, 0), 2);
    EXPECT_EQ(ExecuteFile(Files.Path("no/x.htm"), {}, {}, 0), 3);
    EXPECT_EQ(ExecuteFile(Files.Path("secret.htm"), {}, {}, 0), 5);
    // The offscreen platform has nothing to open a document with.
    EXPECT_EQ(ExecuteFile(Files.Write("page.htm"), {}, {}, 0), 31);
}

TEST(ExecuteFile, StartsAProgramWithItsParametersInItsFolder)
{
    const TSandbox Files;
    EXPECT_GT(
        ExecuteFile(Files.WriteScript("tool", "printf %s \"$2\" >seen"), "a \"b c\"", Files.Folder("in"), 0),
        32);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Files.Read("in/seen") == "b c"; }));
}

TEST(OpenWithShell, ReportsFailuresOnly)
{
    TUser User;
    const auto ExpectReport = [&](const QString& Text) {
        User.ExpectBox(QMessageBox::Warning, ApplicationTitle(), "Unable to execute file:\n\n" + Text);
    };
    ShowExecuteError(33, nullptr, "x");
    ShowExecuteError(-1, nullptr, "x");
    ExpectReport("An unknown error occurred when trying to load file in associated application.");
    ShowExecuteError(7, nullptr, "x");

    const QString Longest(255, u'x');
    ExpectReport(Longest + "\n\nThe specified file was not found.");
    OpenWithShell(Longest, nullptr);

    User.ExpectBox(QMessageBox::Information, "Information",
                   "The path to the file is too long, please ensure the path is less than 255 characters.");
    ExpectReport(Longest + "x\n\nThe specified file was not found.");
    OpenWithShell(Longest + u'x', nullptr);
}

TEST(ShellDeletePath, DeletesATreeButNeverFollowsALink)
{
    const TSandbox Files;
    const TScopedVariable Home("HOME", Files.Folder("home"));
    const TScopedVariable Data("XDG_DATA_HOME", Files.Path("home/data"));
    Files.Write("kept/a", "precious");
    for (const bool AllowUndo : {false, true}) {
        Files.Write("tree/sub/b", "b");
        Files.Link("tree/link", "../kept");
        Files.Link("link", "kept");
        EXPECT_TRUE(ShellDeletePath(Files.Path("tree/"), {}, true, AllowUndo, true));
        for (const char* Beyond : {"link/.", "link/./", "link/.."})
            EXPECT_FALSE(ShellDeletePath(Files.Path(Beyond), {}, true, AllowUndo, true));
        EXPECT_TRUE(ShellDeletePath(Files.Path("link/"), {}, true, AllowUndo, true));
        EXPECT_FALSE(ShellDeletePath(Files.Path("missing"), {}, true, AllowUndo, true));
        EXPECT_THAT(Files.Names(), ElementsAre("home", "kept"));
        EXPECT_EQ(Files.Read("kept/a"), "precious");
        EXPECT_EQ(Files.Read("home/data/Trash/files/tree/sub/b"), AllowUndo ? "b" : "<missing>");
    }
}

TEST(ShellDeletePath, AsksUnlessToldNotTo)
{
    const TSandbox Files;
    TUser User;
    const QString Path = Files.Write("a");
    for (const bool Yes : {false, true}) {
        User.ExpectBox(QMessageBox::Warning, "Confirm Delete", "Delete this permanently?\n" + Path,
                       Yes ? "&Yes" : "&No");
        EXPECT_EQ(ShellDeletePath(Path, {}, true, false, false), Yes);
        EXPECT_EQ(Files.Names().isEmpty(), Yes);
    }
}
