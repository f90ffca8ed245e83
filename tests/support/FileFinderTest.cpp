#include "support/zelFileFinder.h"

#include "tests/harness/Sandbox.h"

#include <QDir>

using testing::ThrowsMessage;

namespace {

class FileFinder : public testing::Test
{
protected:
    FileFinder()
    {
        for (const char* Name :
             {"B.js", "a.css", "README", ".hidden", ".git/x", "a/z.js", "C/y.js", "C/d/x.js"})
            Files.Write(Name);
        Finder.SetLocation(Files.Path());
    }

    /// Every event in order: announced folders in brackets, found entries by name.
    QString Search(const QString& StopAt = {}, const QString& Ignore = {})
    {
        QStringList Events;
        const auto Note = [&](const QString& Event) {
            Events.append(Event);
            if (Event == StopAt)
                Finder.Stop();
        };
        QString Current;
        Finder.OnNewFolder = [&](QObject*, const QString& Folder, bool& IgnoreFolder) {
            Current = Folder;
            Note(u'[' + Folder.mid(Files.Path().size()) + u']');
            IgnoreFolder = Events.last() == Ignore;
        };
        Finder.OnFound = [&](QObject*, const QString& Folder, TSearchRec& FileInfo) {
            EXPECT_EQ(Folder, Current);
            Note(FileInfo.Name);
        };
        Finder.Execute();
        return Events.join(u' ');
    }

    TSandbox Files;
    TzelFileFinder Finder;
};

} // namespace

TEST_F(FileFinder, WalksInNameOrderAndPassesOverWhatItCannotOrMustNotRead)
{
    Files.Fifo("fifo.js");
    Files.Link("broken.js", "nowhere");
    Files.Link("link.js", "B.js");
    Files.Link("C/loop", "..");
    Files.Link("a/to-git", "../.git");
    Files.Write("locked/secret.js");
    Files.SetMode("locked", 0);
    const TOrdinaryUser User;
    EXPECT_EQ(Search(),
              "[] a.css B.js link.js README [a/] z.js [a/to-git/] x [C/] y.js [C/d/] x.js [locked/]");
}

TEST_F(FileFinder, SelectsByMaskAndAttributes)
{
    Files.SetMode("B.js", 0444);
    Finder.Subfolders = false;
    const std::tuple<QString, TFileAttributes, QString> Cases[] = {
        {"", ffArchive, "[] a.css B.js README"},
        {"*.JS", ffArchive, "[] B.js"},
        {"a", ffArchive | ffDirectory, "[] a a.css"},
        {"*.*", ffDirectory, "[] a C"},
        {"*.*", ffReadonly, "[] B.js"},
        {"*.*", ffNormal | ffHidden | ffSystem, "[]"},
        {".hidden", ffArchive, "[]"},
    };
    for (const auto& [Mask, Attributes, Events] : Cases) {
        Finder.SetFilename(Mask);
        Finder.Attributes = Attributes;
        EXPECT_EQ(Search(), Events);
    }
}

TEST_F(FileFinder, HandlersCanSkipAFolderOrStop)
{
    EXPECT_EQ(Search("z.js"), "[] a.css B.js README [a/] z.js");
    EXPECT_TRUE(Finder.Stopped());
    EXPECT_EQ(Search("[a/]"), "[] a.css B.js README [a/]");
    EXPECT_EQ(Search({}, "[C/]"), "[] a.css B.js README [a/] z.js [C/]");
    EXPECT_FALSE(Finder.Stopped());
}

TEST_F(FileFinder, RefusesABadMaskOrLocationAndKeepsTheOldOne)
{
    EXPECT_THAT([&] { Finder.SetFilename("a/*.js"); },
                ThrowsMessage<EFindFileError>("a/*.js\n\rInvalid filename specified"));
    EXPECT_THAT([&] { Finder.SetLocation("missing"); },
                ThrowsMessage<EFindFileError>(QDir::currentPath().toStdString() +
                                              "/missing\n\rdirectory does not exist"));
    EXPECT_THROW(Finder.SetLocation(Files.Path("B.js")), EFindFileError);
    EXPECT_EQ(Finder.Filename(), "*.*");
    EXPECT_EQ(Finder.Location() + u'/', Files.Path());

    Finder.SetLocation("/");
    EXPECT_EQ(Finder.Location(), "/");
    Finder.SetLocation({});
    const QString Before = QDir::currentPath();
    QDir::setCurrent(Files.Path("a"));
    EXPECT_EQ(Search(), "[a/] z.js");
    QDir::setCurrent(Before);
}
