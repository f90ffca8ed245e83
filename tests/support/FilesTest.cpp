#include "support/zelFiles.h"

#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "tests/harness/Sandbox.h"

#include <QLocale>

#include <sys/resource.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace std::string_literals;
using testing::ElementsAre;

TEST(FormatFileSize, PicksTheUnitAndRoundsTwice)
{
    const std::pair<qint64, QString> Cases[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {-1, "-1 bytes"},
        {1023, "1023 bytes"},
        {1024, "1.00 KB"},
        {1152, "1.12 KB"},
        {1153, "1.13 KB"},
        {1'048'575, "1,024.00 KB"},
        {1'048'576, "1.00 MB"},
        {1'179'690, "1.12 MB"}, // 1.12504 becomes 1.1250 first, which is a tie
        {10'737'418'239, "10,240.00 MB"},
        {10'737'418'240, "10.00 GB"},
        {std::numeric_limits<qint64>::max(), "8,589,934,592.00 GB"},
    };
    for (const auto& [Size, Text] : Cases)
        EXPECT_EQ(FormatFileSize(Size), Text);

    const QLocale Before;
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(FormatFileSize(1'048'575), "1.024,00 KB");
    QLocale::setDefault(Before);
}

TEST(ExtensionInFilter, NeedsTheWholeExtensionAndItsSemicolon)
{
    const QString Filter = "Pages (*.txt)|*.HTM;*.js";
    EXPECT_TRUE(ExtensionInFilter("/a/b.Htm", Filter));
    for (const char* Refused : {"b.htmx", "b.ht", "b.js", "b.txt", "b", "b.", "a.htm/b"})
        EXPECT_FALSE(ExtensionInFilter(Refused, Filter)) << Refused;
}

TEST(GetFileSizeByName, MeasuresTheNamedFileBeforeAnyPattern)
{
    const TSandbox Files;
    Files.Write("a!.js", "1");
    Files.Write("a*.js", "22");
    ASSERT_TRUE(QFile::resize(Files.Write("huge"), 3LL << 30));

    EXPECT_EQ(GetFileSizeByName(Files.Path("a*.js")), 2);
    EXPECT_EQ(GetFileSizeByName(Files.Path("A?.js")), 1);
    EXPECT_EQ(GetFileSizeByName(Files.Path("HUGE")), 0);
    EXPECT_EQ(GetFileSizeByName(Files.Path("huge")), 3LL << 30);
    EXPECT_EQ(GetFileSizeByName(Files.Folder("folder.js")), 0);
}

TEST(LoadFileToString, ReadsOnlyRegularFiles)
{
    const TSandbox Files;
    EXPECT_EQ(LoadFileToString(Files.Write("a \"ü\" \\:.js", "\0\r\n\xFF"s)), "\0\r\n\xFF"s);
    EXPECT_EQ(LoadFileToString(Files.Write("empty")), "");
    for (const QString& Path : {Files.Path("missing"), Files.Folder("folder.js"), Files.Fifo("fifo.js")})
        EXPECT_THROW(LoadFileToString(Path), Exception) << qPrintable(Path);
}

TEST(SaveStringToFile, ReplacesTheContentAndKeepsThePermissions)
{
    const TSandbox Files;
    Files.Write("a", "a longer text");
    Files.SetMode("a", 0651);
    EXPECT_TRUE(SaveStringToFile("short", Files.Path("a")));
    EXPECT_EQ(Files.Read("a"), "short");
    EXPECT_EQ(Files.Mode("a"), 0651U);

    EXPECT_TRUE(SaveStringToFile({}, Files.Path("new")));
    EXPECT_EQ(Files.Read("new"), "");
    EXPECT_THAT(Files.Names(), ElementsAre("a", "new"));
}

TEST(SaveStringToFile, KeepsAnAccessList)
{
    const TSandbox Files;
    const QByteArray Path = Files.Write("a").toUtf8();
    // The owner may write, user 33 may read, nobody else may do anything.
    const QByteArray List = QByteArray::fromHex(
        "02000000 01000600ffffffff 0200040021000000 04000000ffffffff 10000400ffffffff 20000000ffffffff");
    constexpr auto Name = "system.posix_acl_access";
    if (::setxattr(Path.constData(), Name, List.constData(), List.size(), 0) != 0)
        GTEST_SKIP() << "This file system has no access lists";

    SaveStringToFile("new", Path);
    QByteArray Kept(List.size(), '\0');
    ::getxattr(Path.constData(), Name, Kept.data(), Kept.size());
    EXPECT_EQ(Kept, List);
}

TEST(SaveStringToFile, NeverLocksOutAnOwnerOrGroupThatItCannotKeep)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can give files away";
    constexpr unsigned Me = TOrdinaryUser::Id;
    constexpr unsigned Mine = 0;   // the group of new files
    constexpr unsigned Daemon = 1; // an account and its group
    const struct {
        const char* Name;
        unsigned Owner, Group, Mode;
        std::optional<unsigned> ModeAfter; // nothing: refused
    } Cases[] = {
        {"a", Me, Daemon, 0640, {}},        {"b", Me, Daemon, 0644, 0644},
        {"c", Me, Daemon, 0600, 0600},      {"d", Daemon, Mine, 0660, {}},
        {"e", Daemon, Mine, 0664, 0664},    {"f", 0, Mine, 0660, 0660},
        {"g", Me, Daemon, 06755, 04755},    {"h", Daemon, Mine, 06775, 02775},
        {"team/a", Me, Daemon, 0640, 0640}, {"team/b", Daemon, Daemon, 0662, 0662},
    };
    const TSandbox Files;
    ASSERT_EQ(::chown(qUtf8Printable(Files.Folder("team")), 0, Daemon), 0);
    Files.SetMode("team", 02777); // hands its group down
    for (const auto& [Name, Owner, Group, Mode, ModeAfter] : Cases) {
        SCOPED_TRACE(Name);
        ASSERT_EQ(::chown(qUtf8Printable(Files.Write(Name, "old")), Owner, Group), 0);
        Files.SetMode(Name, Mode);
        {
            const TOrdinaryUser User;
            if (ModeAfter)
                EXPECT_NO_THROW(SaveStringToFile("new", Files.Path(Name)));
            else
                EXPECT_THROW(SaveStringToFile("new", Files.Path(Name)), Exception);
        }
        EXPECT_EQ(Files.Read(Name), ModeAfter ? "new" : "old");
        EXPECT_EQ(Files.Mode(Name), ModeAfter.value_or(Mode));
    }
}

TEST(SaveStringToFile, WritesThroughLinks)
{
    const TSandbox Files;
    Files.Write("a", "a bystander, where the path's text would lead");
    Files.Write("deep/a", "old");
    Files.Link("deep/er/link", "../a");
    Files.Link("shortcut", "deep/er");

    SaveStringToFile("new", Files.Path("shortcut/link"));
    EXPECT_TRUE(IsLink(Files.Path("deep/er/link")));
    EXPECT_EQ(Files.Read("deep/a"), "new");
    EXPECT_THAT(Files.Read("a"), testing::StartsWith("a bystander"));

    SaveStringToFile("made", Files.Link("broken", "absent"));
    EXPECT_EQ(Files.Read("absent"), "made");
    EXPECT_THROW(SaveStringToFile("x", Files.Link("loop", "loop")), Exception);
}

TEST(SaveStringToFile, FollowsNoLinkThatTheSystemRefuses)
{
    // The one refusal that needs no mount or setting: over forty links in all, though each can be read.
    const TSandbox Files;
    Files.Link("here", ".");
    Files.Write("a", "old");
    const QString Detour = QString("here/").repeated(25);
    for (const QString Name : {"a", "absent"}) {
        Files.Link("to " + Name, Detour + Name);
        EXPECT_THROW(SaveStringToFile("new", Files.Path(Detour + "to " + Name)), Exception);
    }
    EXPECT_EQ(Files.Read("a"), "old");
    EXPECT_EQ(Files.Read("absent"), "<missing>");
}

TEST(SaveStringToFile, AWriteCutShortChangesNothing)
{
    const TSandbox Files;
    Files.Write("a", "old");
    rlimit Before{};
    ::getrlimit(RLIMIT_FSIZE, &Before);
    const rlimit Small{100, Before.rlim_max};

    ::setrlimit(RLIMIT_FSIZE, &Small);
    for (const size_t Size : {101, 100'000}) {
        EXPECT_THROW(SaveStringToFile(std::string(Size, 'x'), Files.Path("a")), Exception);
        EXPECT_THROW(SaveStringToFile(std::string(Size, 'x'), Files.Path("new")), Exception);
    }
    ::setrlimit(RLIMIT_FSIZE, &Before);

    EXPECT_EQ(Files.Read("a"), "old");
    EXPECT_THAT(Files.Names(), ElementsAre("a"));
}

TEST(SaveStringToFile, RefusesWhatIsNotAFile)
{
    const TSandbox Files;
    for (const QString& Path :
         {Files.Folder("folder"), Files.Fifo("fifo"), Files.Path("no/folder"), QString()})
        EXPECT_THROW(SaveStringToFile("x", Path), Exception) << qPrintable(Path);
    EXPECT_THAT(Files.Names(), ElementsAre("fifo", "folder"));
}

TEST(ReadOnlyFile, IsNeitherReplacedNorDeleted)
{
    const TSandbox Files;
    const auto ExpectKept = [&](const QString& Name, unsigned Mode) {
        Files.SetMode(Name, Mode);
        EXPECT_THROW(SaveStringToFile("new", Files.Path(Name)), Exception);
        SafeDeleteFile(Files.Path(Name));
        EXPECT_EQ(Files.Read(Name), "old");
    };
    Files.Write("by anyone", "old");
    ExpectKept("by anyone", 0444);

    const TOrdinaryUser User;
    Files.Write("by its owner", "old");
    ExpectKept("by its owner", 0446);
    SafeDeleteFile(Files.Write("writable"));
    EXPECT_EQ(Files.Read("writable"), "<missing>");
}
