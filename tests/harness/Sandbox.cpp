/*
 * Gives tests a temporary folder of real files, and two guards that change the effective user or
 * an environment variable and restore it when they go. The methods that create something make the
 * parent folders first and return the full path. A failed creation or mode change is recorded with
 * EXPECT, so the test fails but goes on.
 */
#include "tests/harness/Sandbox.h"

#include <QDirIterator>

#include <sys/stat.h>
#include <unistd.h>

void PrintTo(const QString& Text, std::ostream* Stream)
{
    *Stream << testing::PrintToString(Text.toStdString());
}

TSandbox::TSandbox()
{
    // QTemporaryDir gives access to the owner alone; this lets a test work here under
    // TOrdinaryUser too.
    SetMode({}, 0777);
}

TSandbox::~TSandbox()
{
    // A folder that a test has locked could not be emptied otherwise.
    QDirIterator Folders(Path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    // FRoot is destroyed after this body and removes the folders then, so they must be accessible
    // by now.
    while (Folders.hasNext())
        ::chmod(qUtf8Printable(Folders.next()), 0700);
}

QString TSandbox::Path(const QString& Name) const
{
    // An empty name gives the folder itself with a slash at the end, to which callers may append a
    // name.
    return FRoot.path() + u'/' + Name;
}

QString TSandbox::Write(const QString& Name, std::string_view Content) const
{
    QFile File(Prepare(Name));
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    // The explicit size keeps zero bytes within Content.
    File.write(QByteArray(Content.data(), static_cast<qsizetype>(Content.size())));
    return File.fileName();
}

QString TSandbox::WriteScript(const QString& Name, const std::string& Commands) const
{
    Write(Name, "#!/bin/sh\n" + Commands + "\n");
    SetMode(Name, 0755);
    return Path(Name);
}

QString TSandbox::Folder(const QString& Name) const
{
    EXPECT_TRUE(QDir().mkpath(Path(Name)));
    return Path(Name);
}

QString TSandbox::Link(const QString& Name, const QString& Target) const
{
    // The target is stored as given, so a relative one counts from the folder of the link.
    EXPECT_EQ(::symlink(qUtf8Printable(Target), qUtf8Printable(Prepare(Name))), 0);
    return Path(Name);
}

QString TSandbox::Fifo(const QString& Name) const
{
    EXPECT_EQ(::mkfifo(qUtf8Printable(Prepare(Name)), 0666), 0);
    return Path(Name);
}

std::string TSandbox::Read(const QString& Name) const
{
    QFile File(Path(Name));
    return File.open(QIODevice::ReadOnly) ? File.readAll().toStdString() : "<missing>";
}

QStringList TSandbox::Names(const QString& Folder) const
{
    // System is what lists pipes and broken links.
    return QDir(Path(Folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void TSandbox::SetMode(const QString& Name, unsigned Mode) const
{
    EXPECT_EQ(::chmod(qUtf8Printable(Path(Name)), Mode), 0);
}

unsigned TSandbox::Mode(const QString& Name) const
{
    struct stat Status = {};
    EXPECT_EQ(::stat(qUtf8Printable(Path(Name)), &Status), 0);
    // Drops the file type bits: 0100644 becomes 0644.
    return Status.st_mode & ALLPERMS;
}

QString TSandbox::Prepare(const QString& Name) const
{
    // "a/b.js" gives "a/"; without a slash, lastIndexOf is -1 and the empty name stands for the
    // sandbox itself.
    Folder(Name.left(Name.lastIndexOf(u'/') + 1));
    return Path(Name);
}

TOrdinaryUser::TOrdinaryUser() : FWasRoot(::geteuid() == 0)
{
    EXPECT_TRUE(!FWasRoot || ::seteuid(Id) == 0);
}

TOrdinaryUser::~TOrdinaryUser()
{
    // Root can be regained because only the effective user was changed, not the real one.
    EXPECT_TRUE(!FWasRoot || ::seteuid(0) == 0);
}

TScopedVariable::TScopedVariable(const char* Name, const QString& Value) : FName(Name), FOld(qgetenv(Name))
{
    qputenv(Name, Value.toUtf8());
}

TScopedVariable::~TScopedVariable()
{
    // Null means that the variable did not exist, which differs from an empty value. FName is a
    // bare pointer, so the caller's string must live as long as this object.
    FOld.isNull() ? qunsetenv(FName) : qputenv(FName, FOld);
}
