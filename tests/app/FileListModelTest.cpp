/*
 * Checks the rules of the file list without a window: which names are web files, how refusals are
 * worded, what counts as a duplicate and how rows sort. The model tests work on real files in a
 * sandbox, because duplicates and sizes depend on what is on the disk. Order condenses the rows
 * into a string of initials, so one comparison covers the whole sequence.
 */
#include "app/FileListModel.h"

#include "app/WebFiles.h"
#include "tests/harness/Sandbox.h"

#include <QAbstractItemModelTester>

namespace {

// Needs a non-empty name in each row, since front() has no result for an empty string.
QString Order(const TFileListModel& Model)
{
    QString Initials;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
        Initials += Model.index(Row, colFileName).data().toString().front();
    return Initials;
}

} // namespace

TEST(WebFiles, AreKnownByTheirExtensionAlone)
{
    // What follows the last dot decides, in any case: "style.css.bak" ends in bak, and "a.js." in
    // nothing.
    const std::pair<const char*, TFileKind> Cases[] = {
        {"Index.HTML", fkHTML},    {"a.htm", fkHTML},         {"Site.CSS", fkCSS},
        {"menu.Js", fkJavaScript}, {"page.shtml", fkUnknown}, {"style.css.bak", fkUnknown},
        {"js", fkUnknown},         {"a.js.", fkUnknown},
    };
    for (const auto& [Name, Kind] : Cases) {
        EXPECT_EQ(FileKindOf(Name), Kind) << Name;
        EXPECT_EQ(IsWebFile(Name), Kind != fkUnknown) << Name;
    }
}

TEST(RefusalReport, NamesTenAtMost)
{
    const QString Ten =
        "The following files were not added because they are an unsupported file format: \n\n" +
        QString("a.txt\n").repeated(10);
    EXPECT_EQ(RefusalReport(QStringList(10, "/x/a.txt")), Ten);
    EXPECT_EQ(RefusalReport(QStringList(11, "/x/a.txt")), Ten + "...and 1 other file(s)");
}

TEST(FileListModel, PathsThatDifferInCaseAreDuplicatesUnlessTheyAreDifferentFiles)
{
    const TSandbox Files;
    TFileListModel Model;
    const QAbstractItemModelTester Tester(&Model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The array is complete before the loop starts, so the files exist at the first Append. a.JS
    // names no file and counts as a.js, A.JS is a link to a.js, but A.js is a file of its own.
    // gone.js is accepted without existing.
    const std::pair<QString, bool> Steps[] = {
        {Files.Write("a.js"), true},         {Files.Path("a.js"), false}, {Files.Path("a.JS"), false},
        {Files.Link("A.JS", "a.js"), false}, {Files.Write("A.js"), true}, {Files.Write("sub/a.js"), true},
        {Files.Path("gone.js"), true},
    };
    for (const auto& [Path, Added] : Steps) {
        const int Before = Model.rowCount();
        Model.Append(Path);
        EXPECT_EQ(Model.rowCount() > Before, Added) << qPrintable(Path);
    }

    // Row 0 is a.js. Once removed, its path can be added again, at the end, while A.js is still a
    // duplicate: A, a, g, a.
    Model.removeRows(0, 1);
    Model.Append(Files.Path("a.js"));
    Model.Append(Files.Path("A.js"));
    EXPECT_EQ(Order(Model), "Aaga");
}

TEST(FileListModel, SortsEachColumnByWhatItMeansAndKeepsTheOrderOfEqualRows)
{
    const TSandbox Files;
    // Under colSaved, c has 0 and d has no result, and the two count as equal. Both directions
    // therefore keep c before d, so "aBcd" is not "cdBa" reversed.
    const std::tuple<int, const char*, const char*> Cases[] = {
        {colFileName, "aBcd", "dcBa"}, {colOriginalSize, "dcaB", "Bacd"}, {colNewSize, "dacB", "Bcad"},
        {colSaved, "cdBa", "aBcd"},    {colPercent, "daBc", "cBad"},      {colStatus, "Bacd", "dcaB"},
    };
    for (const auto& [Column, Ascending, Descending] : Cases) {
        for (const auto Direction : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // A new model for each case, so that no earlier sort affects the order of equal rows.
            TFileListModel Model;
            Model.Append(Files.Write("1/c.js", std::string(90, 'x')));
            Model.Append(Files.Write("2/a.js", std::string(900, 'x')));
            Model.Append(Files.Write("3/B.js", std::string(2000, 'x')));
            Model.Append(Files.Path("d.js"));
            Model.SetCells(0, {"c", 90, 0, 100});
            Model.SetCells(1, {"B", 81, 819, 9});
            Model.SetCells(2, {"a", 1600, 400, 80});
            Model.sort(Column, Direction);
            EXPECT_EQ(Order(Model), Direction == Qt::AscendingOrder ? Ascending : Descending) << Column;
        }
    }
}
