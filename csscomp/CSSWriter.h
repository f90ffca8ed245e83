#pragma once

#include "engine/CSSTokens.h"

#include <string>

/// Joins tokens into a text that reads as the same tokens.
class TCSSWriter
{
public:
    /// With `KeepsLines` off, no line break that can be avoided is written inside a token.
    TCSSWriter(size_t Capacity, bool KeepsLines);

    void Write(const TCSSToken& Token);

    /// One blank or line break. None is written at the start of the text or of a line.
    void WriteSpace(char Space);

    /// Whether a token that begins with `Next` would merge with the last one.
    bool WouldFuse(std::string_view Next) const;

    /// Parts two tokens without adding white space, which might mean something.
    void WriteEmptyComment();

    /// Takes back the last token, a semicolon; a line break may have followed it.
    void DropSemicolon();

    std::string Take() && { return std::move(FText); }

private:
    void WriteAddress(std::string_view Url);
    void WriteEscaped(std::string_view Text, bool InString);

    std::string FText;
    bool FKeepsLines;
    size_t FEscapeEnd = NotFound;     ///< of the last escape
    size_t FOpenEscapeEnd = NotFound; ///< of the last hexadecimal one that would swallow white space
};
