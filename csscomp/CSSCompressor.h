#pragma once

#include <string>

/// Which of the author's line breaks stay. None is ever added.
enum TCSSTemplate {
    ctHighest, ///< none
    ctHigh,    ///< those that follow a rule
    ctLow,     ///< all but those of empty lines
};

/// Removes comments, white space that means nothing, and each block's last semicolon.
/// Throws an Exception for UTF-16, for a comment or string that does not end, and for a sheet that
/// would be minified differently in a double-byte encoding.
std::string CompressCSS(std::string_view Sheet, TCSSTemplate Template);
