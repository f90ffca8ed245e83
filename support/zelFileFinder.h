#pragma once

#include "platform/Exception.h"
#include "platform/FolderEntries.h"

#include <QObject>

#include <functional>

enum TFileAttribute : quint8 {
    ffNormal = 0x01, ///< entries without any attribute
    ffArchive = 0x02,
    ffReadonly = 0x04,
    ffHidden = 0x08,
    ffSystem = 0x10,
    ffDirectory = 0x20,
};
Q_DECLARE_FLAGS(TFileAttributes, TFileAttribute)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFileAttributes)

// `Folder` ends with a separator.
using TFoundEvent = std::function<void(QObject* Sender, const QString& Folder, TSearchRec& FileInfo)>;
using TNewFolderEvent = std::function<void(QObject* Sender, const QString& Folder, bool& IgnoreFolder)>;

class EFindFileError : public Exception
{
public:
    using Exception::Exception;
};

/// The text without one final separator. The root keeps its own.
QString RemoveTrailingBackslash(const QString& Text);

/// What to search for, where, and whom to tell: the properties that the finder and its dialog share.
class TzelFileSearch : public QObject
{
public:
    using QObject::QObject;

    /// The mask. Throws EFindFileError for one that holds a folder.
    QString Filename() const { return FFilename; }
    void SetFilename(const QString& Value);

    /// The start folder; empty for the current one. Throws EFindFileError for one that does not exist.
    QString Location() const { return FLocation; }
    void SetLocation(const QString& Value);

    TFileAttributes Attributes = ffNormal | ffArchive | ffReadonly | ffHidden | ffSystem;
    bool Subfolders = true;
    TFoundEvent OnFound;
    TNewFolderEvent OnNewFolder;

private:
    QString FFilename = "*.*";
    QString FLocation;
};

/// Walks a folder tree: a folder's announcement, its matching entries, then its subfolders, all in
/// name order. It follows links, but enters no folder twice, and passes over names that begin with a dot.
class TzelFileFinder : public TzelFileSearch
{
public:
    using TzelFileSearch::TzelFileSearch;

    /// What a handler throws ends the search and reaches the caller.
    void Execute();

    /// For a handler to call. No further event is fired.
    void Stop() { FStopped = true; }
    bool Stopped() const { return FStopped; }

private:
    struct FindFiles;
    void SearchFolder(FindFiles& Search, const QString& Folder);

    bool FStopped = false;
};
