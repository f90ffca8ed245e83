#pragma once

#include <optional>
#include <string_view>

/// What a tag means for the white space beside it.
enum TTagLayout {
    tlInline,
    tlFormatting, ///< inline, and reopened by a browser when its parent closes first
    tlBlock,      ///< a block or list tag: white space beside it cannot show
    tlTablePart,  ///< the same, inside a table
    tlBreak,      ///< the same, and it needs no partner
    tlHead,       ///< takes no room in the head; elsewhere it counts as inline
    tlIgnored,    ///< the page's frame, which a browser ignores in the middle of a text
};

/// How a browser reads what follows the opening tag.
enum TTagContent {
    tcMarkup,
    tcPreformatted, ///< markup whose white space shows as it is
    tcForeign,      ///< SVG or MathML
    tcScript,
    tcStyle,
    tcText,     ///< plain text
    tcVerbatim, ///< plain text in which every byte counts
    tcVerbatimToEnd,
};

struct TTagTraits {
    std::string_view Name;
    TTagLayout Layout = tlInline;
    TTagContent Content = tcMarkup;
};

/// The traits of a tag name in any case. Equal names give the same object; all unknown ones share one.
const TTagTraits& TraitsOfTag(std::string_view Name);

/// Whether "<name" or "</name", given in lower case, stands at a position with the name ending there.
bool IsTagAt(std::string_view Text, size_t At, std::string_view Start);

struct THTMLAttribute {
    std::string_view Name;
    std::string_view Value; ///< without its quotes
    char Quote = 0;         ///< none
    size_t ValueAt = 0;
};

/// Reads one tag the way a browser does.
class TTagReader
{
public:
    /// Whether "<" or "</" and a letter stand at the position.
    static bool StartsAt(std::string_view Text, size_t At);

    TTagReader(std::string_view Text, size_t At);

    std::string_view Name() const { return FName; }
    bool IsClosing() const { return FClosing; }

    std::optional<THTMLAttribute> NextAttribute();

    // Valid once NextAttribute has given nothing.
    /// The position of the ">", or the end of a text that has none.
    size_t Bracket() const { return FAt; }
    bool IsSelfClosing() const { return FSelfClosing; }

private:
    void ReadValue(THTMLAttribute& Attribute);

    std::string_view FText;
    std::string_view FName;
    size_t FAt;
    bool FClosing;
    bool FSelfClosing = false;
};
