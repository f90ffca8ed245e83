/*
 * Answers two questions about a page's markup: what a tag means for the text around and inside it,
 * and where its parts lie. A fixed table holds the first answer, and a small reader that steps
 * through one tag gives the second. The reader keeps views of the caller's text, which must
 * outlive it. FAt is its only moving position: each call of NextAttribute goes on where the last
 * one stopped, until it rests on the ">" or the end.
 */
#include "engine/HTMLTags.h"

#include "engine/Bytes.h"

#include <algorithm>
#include <unordered_map>

namespace {

// clang-format off
constexpr TTagTraits Tags[] = {
    {"address", tlBlock}, {"article", tlBlock}, {"aside", tlBlock}, {"blockquote", tlBlock},
    {"center", tlBlock}, {"details", tlBlock}, {"div", tlBlock}, {"fieldset", tlBlock},
    {"figcaption", tlBlock}, {"figure", tlBlock}, {"footer", tlBlock}, {"form", tlBlock},
    {"h1", tlBlock}, {"h2", tlBlock}, {"h3", tlBlock}, {"h4", tlBlock},
    {"h5", tlBlock}, {"h6", tlBlock}, {"header", tlBlock}, {"hgroup", tlBlock}, {"legend", tlBlock},
    {"main", tlBlock}, {"nav", tlBlock}, {"p", tlBlock}, {"search", tlBlock}, {"section", tlBlock},
    {"summary", tlBlock},

    {"dd", tlBlock}, {"dir", tlBlock}, {"dl", tlBlock}, {"dt", tlBlock}, {"li", tlBlock},
    {"menu", tlBlock}, {"ol", tlBlock}, {"optgroup", tlBlock}, {"option", tlBlock}, {"ul", tlBlock},

    {"table", tlBlock}, {"caption", tlTablePart}, {"col", tlTablePart}, {"colgroup", tlTablePart},
    {"tbody", tlTablePart}, {"td", tlTablePart}, {"tfoot", tlTablePart}, {"th", tlTablePart},
    {"thead", tlTablePart}, {"tr", tlTablePart},

    {"br", tlBreak}, {"hr", tlBreak},

    {"listing", tlBlock, tcPreformatted}, {"pre", tlBlock, tcPreformatted},
    {"plaintext", tlBlock, tcVerbatimToEnd}, {"xmp", tlBlock, tcVerbatim},
    {"textarea", tlInline, tcVerbatim}, {"math", tlInline, tcForeign}, {"svg", tlInline, tcForeign},
    {"iframe", tlInline, tcText}, {"noembed", tlInline, tcText}, {"noframes", tlInline, tcText},
    {"wbr", tlInline},

    {"base", tlHead}, {"link", tlHead}, {"meta", tlHead}, {"noscript", tlHead}, {"template", tlHead},
    {"script", tlHead, tcScript}, {"style", tlHead, tcStyle}, {"title", tlHead, tcText},

    {"body", tlIgnored}, {"head", tlIgnored}, {"html", tlIgnored},

    {"a", tlFormatting}, {"b", tlFormatting}, {"big", tlFormatting}, {"code", tlFormatting},
    {"em", tlFormatting}, {"font", tlFormatting}, {"i", tlFormatting}, {"nobr", tlFormatting},
    {"s", tlFormatting}, {"small", tlFormatting}, {"strike", tlFormatting}, {"strong", tlFormatting},
    {"tt", tlFormatting}, {"u", tlFormatting},
};
// clang-format on

constexpr TTagTraits UnknownTag;
// The length of "blockquote" and "figcaption". A longer name in the table needs a larger number
// here, or TraitsOfTag turns it away before the lookup.
constexpr size_t LongestName = 10;

constexpr TByteSet BetweenAttributes(" \t\r\n\f/");
constexpr TByteSet EndsTagName(" \t\r\n\f/>");
constexpr TByteSet EndsAttributeName(" \t\r\n\f/>=");
// No slash here, unlike in the sets above: the value of "href=/a/b" is one piece.
constexpr TByteSet EndsBareValue(" \t\r\n\f>");

} // namespace

const TTagTraits& TraitsOfTag(std::string_view Name)
{
    // Built on the first call. The keys view the names in the table and the values point into it,
    // so equal names give the same object.
    static const auto ByName = [] {
        std::unordered_map<std::string_view, const TTagTraits*> Index;
        for (const TTagTraits& Tag : Tags)
            Index.emplace(Tag.Name, &Tag);
        return Index;
    }();

    std::array<char, LongestName> Lower{};
    if (Name.size() > Lower.size())
        return UnknownTag;
    std::transform(Name.begin(), Name.end(), Lower.begin(), ToLower);
    const auto Found = ByName.find({Lower.data(), Name.size()});
    return Found == ByName.end() ? UnknownTag : *Found->second;
}

bool IsTagAt(std::string_view Text, size_t At, std::string_view Start)
{
    return MatchesAt(Text, At, Start) && EndsTagName.Has(ByteAt(Text, At + Start.size()));
}

bool TTagReader::StartsAt(std::string_view Text, size_t At)
{
    // Reads the byte at the position unchecked, so the position must lie within the text.
    return Text[At] == '<' && Letters.Has(ByteAt(Text, ByteAt(Text, At + 1) == '/' ? At + 2 : At + 1));
}

TTagReader::TTagReader(std::string_view Text, size_t At) : FText(Text), FClosing(Text[At + 1] == '/')
{
    const size_t Start = At + (FClosing ? 2 : 1);
    FAt = EndsTagName.Find(Text, Start);
    FName = Text.substr(Start, FAt - Start);
}

std::optional<THTMLAttribute> TTagReader::NextAttribute()
{
    const size_t Start = BetweenAttributes.Skip(FText, FAt);
    if (Start == FText.size() || FText[Start] == '>') {
        // In "<br/>" the name ends at the slash and the skip passes it, so the tag closes itself.
        // In "<a href=x/>" the slash belongs to the bare value, nothing is skipped, and the flag
        // stays false.
        FSelfClosing = Start > FAt && FText[Start - 1] == '/';
        FAt = Start;
        return std::nullopt;
    }

    THTMLAttribute Attribute;
    // The first byte belongs to the name whatever it is, so "=b" is a name, and each call moves
    // forward.
    FAt = EndsAttributeName.Find(FText, Start + 1);
    Attribute.Name = FText.substr(Start, FAt - Start);
    FAt = WhiteSpace.Skip(FText, FAt);
    if (ByteAt(FText, FAt) == '=')
        ReadValue(Attribute);
    return Attribute;
}

void TTagReader::ReadValue(THTMLAttribute& Attribute)
{
    size_t Start = WhiteSpace.Skip(FText, FAt + 1);
    size_t End = 0;
    if (const char First = ByteAt(FText, Start); First == '"' || First == '\'') {
        Attribute.Quote = First;
        // The increment takes Start past the opening quote, so ValueAt is that of the value
        // itself. Without a closing quote the value runs to the end of the text.
        End = std::min(FText.find(First, ++Start), FText.size());
        FAt = std::min(End + 1, FText.size());
    } else {
        FAt = End = EndsBareValue.Find(FText, Start);
    }
    Attribute.Value = FText.substr(Start, End - Start);
    Attribute.ValueAt = Start;
}
