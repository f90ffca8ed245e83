#pragma once

#include <string>

/// Which of the author's line breaks stay. None is ever added.
enum TCSSTemplate {
    ctHighest, ///< none
    ctHigh,    ///< those that follow a rule
    ctLow,     ///< all but those of empty lines
};

/// Removes comments, white space that means nothing, and each block's last semicolon.
/// Throws an Exception for UTF-16, and for a comment or string that does not end.
std::string CompressCSS(std::string_view Sheet, TCSSTemplate Template);
