/*
 * Checks the platform helpers for masks, paths, private folders and write detection. The mask and
 * path splitting tests work on plain text, the others on real files in a sandbox.
 */
#include "platform/FileSystem.h"
#include "platform/FolderEntries.h"
#include "platform/Paths.h"
#include "tests/harness/Sandbox.h"

#include <unistd.h>

TEST(Masks, MatchWithoutRegardToCase)
{
    // "*.*" also matches a name without a dot, and "index.*" matches "index" but not "indexes".
    // Square brackets are literal, and case is ignored beyond ASCII too. For "a.js.js" the star
    // has to take "a.js", not stop at the first match.
    const std::tuple<QString, QString, bool> Cases[] = {
        {"README", "*.*", true},    {"a.b.c", "*.*", true},        {"Index.HTML", "index.*", true},
        {"index", "index.*", true}, {"indexes", "index.*", false}, {"ab.js", "a?.JS", true},
        {"a.js", "a?.js", false},   {"a.json", "*.js", false},     {"a.js.js", "*.js", true},
        {"[a].js", "[a].*", true},  {"a.js", "[a].*", false},      {"Ärger.css", "ä*", true},
    };
    for (const auto& [Name, Mask, Matches] : Cases)
        EXPECT_EQ(MatchesMask(Name, Mask), Matches) << qPrintable(Name) << " against " << qPrintable(Mask);
}

TEST(Paths, ColonAndBackslashAreOrdinaryCharacters)
{
    EXPECT_EQ(ExtractFileName("/a.d/c:\\x"), "c:\\x");
    EXPECT_EQ(ExtractFilePath("/a.d/c:\\x"), "/a.d/");
    // The dot in the folder name "a.d" must not count as the start of an extension.
    EXPECT_EQ(ExtractFileExt("/a.d/c:\\x"), "");
}

TEST(Paths, ANameThatLostBytesNeverReachesAnotherFile)
{
    const TSandbox Files;
    Files.Write("a\uFFFD.js");
    Files.Write("b.js");
    // A lossy decoder would turn the byte FF into U+FFFD and so hit the file created above.
    EXPECT_FALSE(EntryExists(Files.Path(DecodePath("a\xFF.js"))));
    // The literal is split because "b" is a hexadecimal digit and would otherwise join the escape
    // before it.
    EXPECT_FALSE(EntryExists(Files.Path(DecodePath("\xEF\xBB\xBF"
                                                   "b.js"))));
}

TEST(PrivateFolder, IsARealFolderOfTheUsersOwn)
{
    const TSandbox Files;
    EXPECT_TRUE(MakePrivateFolder(Files.Path("new/")));
    EXPECT_EQ(Files.Mode("new"), 0700U);
    EXPECT_TRUE(MakePrivateFolder(Files.Folder("old")));
    // An existing folder is accepted, but narrowed to its owner.
    EXPECT_EQ(Files.Mode("old"), 0700U);
    // With a slash at the end, the system would follow the link and see the real folder behind it.
    EXPECT_FALSE(MakePrivateFolder(Files.Link("link", "old") + u'/'));
    EXPECT_FALSE(MakePrivateFolder(Files.Write("file")));
    // Only root can make a folder that is somebody else's.
    if (::chown(qUtf8Printable(Files.Folder("foreign")), TOrdinaryUser::Id, TOrdinaryUser::Id) == 0) {
        EXPECT_FALSE(MakePrivateFolder(Files.Path("foreign")));
    }
}

TEST(WriteWatch, SeesAnImmediateRewriteOfTheSameBytes)
{
    const TSandbox Files;
    const TWriteWatch Watch(Files.Write("a", "same"));
    EXPECT_FALSE(Watch.WasWritten());
    // Name, size and content stay the same, and the time stamp may too if its clock is coarse, so
    // comparing those could miss the write.
    Files.Write("a", "same");
    EXPECT_TRUE(Watch.WasWritten());
}
