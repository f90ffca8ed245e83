/*
 * Cuts a style sheet into tokens, one per call and without copying: a token is a kind and a view
 * of the sheet's own bytes, which must outlive it. ReadExtent picks a reader by the first bytes,
 * and the reader finds the end. A caller advances by the token's size until it gets the default
 * token.
 */
#include "engine/CSSTokens.h"

#include <charconv>

namespace {

struct TExtent {
    TCSSTokenKind Kind;
    size_t End;
};

bool IsEscapeAt(std::string_view Sheet, size_t At)
{
    return ByteAt(Sheet, At) == '\\' && !CSSLineBreaks.Has(ByteAt(Sheet, At + 1));
}

TExtent ReadComment(std::string_view Sheet, size_t At)
{
    const size_t Close = Sheet.find("*/", At + 2);
    return Close == NotFound ? TExtent{ckUnclosedComment, Sheet.size()} : TExtent{ckComment, Close + 2};
}

TExtent ReadString(std::string_view Sheet, size_t At)
{
    const char Quote = Sheet[At++];
    while (At < Sheet.size() && Sheet[At] != Quote && !CSSLineBreaks.Has(Sheet[At]))
        At = Sheet[At] == '\\' ? SkipCSSEscape(Sheet, At) : At + 1;
    return {ByteAt(Sheet, At) == Quote ? ckString : ckUnclosedString, SkipCharacter(Sheet, At)};
}

TExtent ReadAddress(std::string_view Sheet, size_t At)
{
    while (At < Sheet.size() && Sheet[At] != ')')
        At = Sheet[At] == '\\' ? SkipCSSEscape(Sheet, At) : At + 1;
    return {ckUrl, SkipCharacter(Sheet, At)};
}

TExtent ReadWord(std::string_view Sheet, size_t Start)
{
    TCSSTokenKind Kind = ckWord;
    // The first byte may be @ or #, so it is taken unseen; a backslash is left for the loop.
    size_t At = CSSNameBytes.Skip(Sheet, Sheet[Start] == '\\' ? Start : Start + 1);
    while (IsEscapeAt(Sheet, At)) {
        Kind = ckEscapedWord;
        At = CSSNameBytes.Skip(Sheet, SkipCSSEscape(Sheet, At));
    }
    // The prefix must span the whole word: "url(" and "u\72l(" match, "urls(" does not. Before a
    // quote it stays a plain word, and the string is read as its own token.
    if (ByteAt(Sheet, At) == '(' && SkipCSSPrefix(Sheet.substr(Start, At - Start), "url") == At - Start) {
        const char First = ByteAt(Sheet, WhiteSpace.Skip(Sheet, At + 1));
        if (First != '"' && First != '\'')
            return ReadAddress(Sheet, At);
    }
    return {Kind, At};
}

TExtent ReadExtent(std::string_view Sheet, size_t At)
{
    const char C = Sheet[At];
    if (CSSNameBytes.Has(C) || C == '@' || C == '#' || IsEscapeAt(Sheet, At))
        return ReadWord(Sheet, At);
    if (WhiteSpace.Has(C))
        return {ckSpace, WhiteSpace.Skip(Sheet, At)};
    if (C == '"' || C == '\'')
        return ReadString(Sheet, At);
    if (C == '/' && ByteAt(Sheet, At + 1) == '*')
        return ReadComment(Sheet, At);
    // Escapes went to ReadWord above, so a line break follows this backslash.
    if (C == '\\')
        return {ckLoneBackslash, SkipCharacter(Sheet, At + 1)};
    return {ckDelimiter, At + 1};
}

} // namespace

TCSSToken ReadCSSToken(std::string_view Sheet, size_t At)
{
    if (At >= Sheet.size())
        return {};
    const auto [Kind, End] = ReadExtent(Sheet, At);
    return {Kind, {&Sheet[At], End - At}};
}

size_t SkipCSSPrefix(std::string_view Word, std::string_view Lower)
{
    size_t At = 0;
    for (const char Wanted : Lower) {
        unsigned Code = static_cast<unsigned char>(ByteAt(Word, At));
        const size_t End = Code == '\\' ? SkipCSSEscape(Word, At) : At + 1;
        // "\2d" gives a hyphen by its value; "\-" has no digits to parse and gives the byte
        // itself.
        if (Code == '\\' &&
            std::from_chars(Word.data() + At + 1, Word.data() + End, Code, 16).ec != std::errc())
            Code = static_cast<unsigned char>(ByteAt(Word, At + 1));
        // The range is tested before the cast, which would cut 0x161 down to "a".
        if (Code > 'z' || ToLower(static_cast<char>(Code)) != Wanted)
            return NotFound;
        At = End;
    }
    return At;
}

size_t SkipCSSEscape(std::string_view Sheet, size_t At)
{
    constexpr size_t MaxDigits = 6;
    const size_t First = At + 1;
    // Six digits at most: "\0000411" ends before the last 1. One white space after the digits
    // belongs to the escape.
    const size_t End = HexDigits.Skip(Sheet.substr(0, First + MaxDigits), First);
    return End == First || WhiteSpace.Has(ByteAt(Sheet, End)) ? SkipCharacter(Sheet, End) : End;
}
