#pragma once

#include "engine/HTMLRoles.h"

#include <string>

/// The text that the passes edit. Each byte carries its role along.
struct TWorkingCopy {
    explicit TWorkingCopy(std::string Page) : Text(std::move(Page)), Roles(ClassifyHTML(Text)) {}

    bool Has(size_t At, unsigned Role) const { return At < Roles.size() && (Roles[At] & Role) != 0; }

    std::string Text;
    THTMLRoles Roles;
};

/// Edits a working copy in place, from left to right, moving each byte at most once.
///
/// The text from the read position on stays where it is, so a pass can scan it and keep positions
/// in it. What lies before is finished and is packed at the write position. The gap between the two
/// closes when the editor goes.
class TPassEditor
{
public:
    explicit TPassEditor(TWorkingCopy& Copy) : FCopy(Copy) {}
    TPassEditor(const TPassEditor&) = delete;
    TPassEditor& operator=(const TPassEditor&) = delete;
    ~TPassEditor();

    /// Where the byte that precedes `At` in the edited text now lies; NotFound at the start.
    size_t Before(size_t At) const { return (At > FRead ? At : FWrite) - 1; }

    /// Replaces `Length` bytes. Gives the position of the replacement, which is still to be read.
    size_t Replace(size_t At, size_t Length, std::string_view Repl);

private:
    void KeepUpTo(size_t At);

    TWorkingCopy& FCopy;
    size_t FRead = 0;
    size_t FWrite = 0;
};
