#pragma once

#include "support/zelFileFinder.h"

/// Runs a search behind a modal progress window. The sender of its events is that window's finder.
class TzelFileFinderDialog : public TzelFileSearch
{
public:
    using TzelFileSearch::TzelFileSearch;

    /// Returns when the window has closed. Throws EFindFileError when the start folder is gone.
    void Execute();

private:
    void DoFound(QObject* Sender, const QString& Folder, TSearchRec& FileInfo) const;
    void DoNewFolder(QObject* Sender, const QString& Folder, bool& IgnoreFolder) const;
};
