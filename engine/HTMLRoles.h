#pragma once

#include "engine/Bytes.h"

#include <cstdint>
#include <vector>

/// What a byte of a page is to a browser, as far as the rewriting passes must know. A set of bits.
enum THTMLRole : std::uint8_t {
    roData = 0x01,     ///< must stay as it is: a quoted value, a textarea's text, a data block
    roPre = 0x02,      ///< from the start of a pre block up to its closing tag
    roScript = 0x04,   ///< the same for a script block
    roComment = 0x08,  ///< between "<!--" and "-->"
    roUnseen = 0x10,   ///< white space between tags that cannot show
    roTagStart = 0x20, ///< the "<" of a tag
    roTagEnd = 0x40,   ///< a tag's ">" that needs no blank before it
    roRename = 0x80,   ///< the "<" of a tag that may be renamed; set by the pass that does so
};

using THTMLRoles = std::vector<std::uint8_t>;

/// The bytes of which a browser shows any run as one blank.
inline constexpr TByteSet CollapsibleSpace(" \t\r\n");

/// The roles of all bytes of a page.
THTMLRoles ClassifyHTML(std::string_view Page);
