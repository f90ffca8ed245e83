/*
 * Lets a pass replace pieces of the text while it scans, with the roles moved in step with the
 * bytes. Calls must come in rising order of position, and the copy is whole again only after the
 * editor's destructor.
 */
#include "engine/HTMLWorkingCopy.h"

#include <algorithm>

TPassEditor::~TPassEditor()
{
    KeepUpTo(FCopy.Text.size());
    FCopy.Text.resize(FWrite);
    FCopy.Roles.resize(FWrite);
}

size_t TPassEditor::Replace(size_t At, size_t Length, std::string_view Repl)
{
    auto& [Text, Roles] = FCopy;
    KeepUpTo(At);
    // The room is the match plus the gap before it. With no gap, 4 bytes for a match of 2 need 2
    // more, which shifts the text behind.
    if (const size_t Room = At + Length - FWrite; Room < Repl.size()) {
        const size_t Missing = Repl.size() - Room;
        Text.insert(At + Length, Missing, ' ');
        Roles.insert(Roles.begin() + static_cast<std::ptrdiff_t>(At + Length), Missing, 0);
        Length += Missing;
    }

    // The replacement takes the roles of the match's tail, but a first byte that stays keeps its own.
    FRead = At + Length - Repl.size();
    if (Repl.starts_with(Text[At]))
        Roles[FRead] = Roles[At];
    std::copy(Repl.begin(), Repl.end(), Text.data() + FRead);
    return FRead;
}

void TPassEditor::KeepUpTo(size_t At)
{
    if (FWrite < FRead) {
        std::copy(FCopy.Text.data() + FRead, FCopy.Text.data() + At, FCopy.Text.data() + FWrite);
        std::copy(FCopy.Roles.data() + FRead, FCopy.Roles.data() + At, FCopy.Roles.data() + FWrite);
    }
    FWrite += At - FRead;
    FRead = At;
}
