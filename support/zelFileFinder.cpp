/*
 * Validates the search settings and walks a folder tree, reporting through OnNewFolder and
 * OnFound. Execute copies the mask and filters into a FindFiles, clears the stop flag and starts
 * SearchFolder, which calls itself for subfolders. All levels share that FindFiles, whose set of
 * entered folders keeps links from causing endless loops. Handlers steer the walk: one can skip a
 * folder, and Stop() is noticed as soon as the handler returns.
 */
#include "support/zelFileFinder.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <set>

namespace {

// ffNormal is absent because it has no bit: Selects treats it as Attr == 0.
constexpr std::pair<TFileAttribute, int> AttributeBits[] = {
    {ffArchive, faArchive}, {ffReadonly, faReadOnly},   {ffHidden, faHidden},
    {ffSystem, faSysFile},  {ffDirectory, faDirectory},
};

} // namespace

QString RemoveTrailingBackslash(const QString& Text)
{
    return Text.size() > 1 && Text.endsWith(u'/') ? Text.chopped(1) : Text;
}

void TzelFileSearch::SetFilename(const QString& Value)
{
    if (ExtractFileName(Value) != Value)
        throw EFindFileError(Value + "\n\rInvalid filename specified");
    FFilename = Value;
}

void TzelFileSearch::SetLocation(const QString& Value)
{
    if (!Value.isEmpty() && !DirectoryExists(Value))
        throw EFindFileError(ExpandFileName(Value) + "\n\rdirectory does not exist");
    FLocation = RemoveTrailingBackslash(Value);
}

/// One search: its parameters, and the folders that it has entered.
struct TzelFileFinder::FindFiles {
    explicit FindFiles(const TzelFileSearch& Properties)
        : Mask(Properties.Filename().isEmpty() ? "*" : Properties.Filename()),
          Normal(Properties.Attributes.testFlag(ffNormal)), Subfolders(Properties.Subfolders)
    {
        // "read" becomes "read.*" and an empty mask becomes "*.*".
        if (!Mask.contains(u'.'))
            Mask += ".*";
        for (const auto& [Attribute, Bit] : AttributeBits)
            AttributeMask |= Properties.Attributes.testFlag(Attribute) ? Bit : 0;
    }

    bool Selects(const TSearchRec& Entry) const
    {
        return (Entry.Attr == 0 ? Normal : (Entry.Attr & AttributeMask) != 0) &&
               MatchesMask(Entry.Name, Mask);
    }

    QString Mask;
    int AttributeMask = 0;
    bool Normal;
    bool Subfolders;
    std::set<TFileIdentity> Entered;
};

void TzelFileFinder::Execute()
{
    FindFiles Search(*this);
    FStopped = false;
    SearchFolder(Search, IncludeTrailingSeparator(ExpandFileName(Location())));
}

void TzelFileFinder::SearchFolder(FindFiles& Search, const QString& Folder)
{
    const auto Identity = IdentityOf(Folder);
    if (Identity && Search.Entered.contains(*Identity))
        return;

    bool IgnoreFolder = false;
    if (OnNewFolder)
        OnNewFolder(this, Folder, IgnoreFolder);
    // A folder without an identity is announced but not entered, as a repeat visit could not be
    // detected.
    if (IgnoreFolder || FStopped || !Identity)
        return;
    // Marked only now, so a folder that was ignored can be announced again when reached by another
    // link.
    Search.Entered.insert(*Identity);

    QStringList Children;
    for (const QString& Name : ListFolder(Folder)) {
        auto Entry = Name.startsWith(u'.') ? std::nullopt : DescribeEntry(Folder + Name);
        if (!Entry)
            continue;
        // Collected whatever the mask says, so "*.css" still reaches files in a folder named
        // "img".
        if (Search.Subfolders && (Entry->Attr & faDirectory) != 0)
            Children.append(Name);
        if (OnFound && Search.Selects(*Entry))
            OnFound(this, Folder, *Entry);
        if (FStopped)
            return;
    }
    for (const QString& Name : Children) {
        SearchFolder(Search, Folder + Name + u'/');
        if (FStopped)
            return;
    }
}
