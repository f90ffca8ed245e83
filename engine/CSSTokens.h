#pragma once

#include "engine/Bytes.h"

enum TCSSTokenKind {
    ckEnd,
    ckSpace,
    ckComment,
    ckWord,        ///< name characters, with a leading "@" or "#": an identifier, or a piece of a number
    ckEscapedWord, ///< the same with escapes, each of which may end in one white space of its own
    ckString,
    ckUrl,           ///< "url(", an address without quotes, ")"
    ckLoneBackslash, ///< with the line break that keeps it from being an escape
    ckDelimiter,     ///< any other single byte
    ckUnclosedComment,
    ckUnclosedString, ///< with the line break that ends it, if any
};

struct TCSSToken {
    TCSSTokenKind Kind = ckEnd;
    std::string_view Text;
};

inline constexpr TByteSet CSSNameBytes = Letters | Digits | BeyondAscii | TByteSet("-_") | TByteSet(0, 0);
inline constexpr TByteSet CSSLineBreaks("\r\n\f");

/// The token that begins at a position of a style sheet.
TCSSToken ReadCSSToken(std::string_view Sheet, size_t At);

/// The end of a prefix, given in lower case, in a word that may spell it with escapes; or NotFound.
size_t SkipCSSPrefix(std::string_view Word, std::string_view Lower);

/// The end of the escape whose backslash stands at `At`.
size_t SkipCSSEscape(std::string_view Sheet, size_t At);
