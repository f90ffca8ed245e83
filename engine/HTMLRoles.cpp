#include "engine/HTMLRoles.h"

#include "engine/CSSTokens.h"
#include "engine/DoubleByte.h"
#include "engine/HTMLOpenElements.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view JavaScriptTypes[] = {
    "",
    "module",
    "text/javascript",
    "text/ecmascript",
    "text/jscript",
    "text/livescript",
    "text/x-javascript",
    "text/x-ecmascript",
    "text/javascript1.0",
    "text/javascript1.1",
    "text/javascript1.2",
    "text/javascript1.3",
    "text/javascript1.4",
    "text/javascript1.5",
    "application/javascript",
    "application/ecmascript",
    "application/x-javascript",
    "application/x-ecmascript",
};

/// The end of the text from `From` up to `To` without its trailing white space.
size_t TrimmedEnd(std::string_view Text, size_t From, size_t To)
{
    while (To > From && CollapsibleSpace.Has(Text[To - 1]))
        --To;
    return To;
}

bool IsJavaScriptType(std::string_view Type)
{
    Type.remove_prefix(CollapsibleSpace.Skip(Type, 0));
    return EqualsAnyLower(Type.substr(0, TrimmedEnd(Type, 0, Type.size())), JavaScriptTypes);
}

/// Whether an attribute takes a block out of the text around it, so that it is no boundary.
bool HidesBlock(const TTagTraits& Block, const THTMLAttribute& Attribute)
{
    const auto Holds = [&](std::string_view Word) { return FindLower(Attribute.Value, Word, 0) != NotFound; };
    if (EqualsLower(Attribute.Name, "style")) {
        // A value that comes from elsewhere may be any, and "initial" and "unset" mean "inline".
        const bool Unstated = Holds("var(") || Holds("inherit") || Holds("initial") || Holds("unset");
        return Holds("float") || (Holds("position") && (Holds("absolute") || Holds("fixed") || Unstated)) ||
               (Holds("display") && (Holds("none") || Holds("inline") || Holds("contents") || Unstated));
    }
    if (EqualsLower(Attribute.Name, "align")) // it floats a table, but only aligns the text of other blocks
        return Block.Name == "table" && (Holds("left") || Holds("right"));
    return EqualsLower(Attribute.Name, "hidden") || EqualsLower(Attribute.Name, "popover");
}

// Each of these gives the end of the page when it finds nothing.

size_t FindAfter(std::string_view Page, std::string_view Marker, size_t From)
{
    const size_t Found = Page.find(Marker, From);
    return Found == NotFound ? Page.size() : Found + Marker.size();
}

size_t FindMarkup(std::string_view Page, size_t From)
{
    static constexpr TByteSet Opens = Letters | TByteSet("/!?");
    for (size_t At = Page.find('<', From); At != NotFound; At = Page.find('<', At + 1)) {
        if (Opens.Has(ByteAt(Page, At + 1)))
            return At;
    }
    return Page.size();
}

size_t FindCommentEnd(std::string_view Page, size_t Start)
{
    // "<!-->" is a whole comment, "<!--!>" is not.
    for (size_t At = Page.find('>', Start); At != NotFound; At = Page.find('>', At + 1)) {
        if (MatchesAt(Page, At - 2, "--") || (At >= Start + 7 && MatchesAt(Page, At - 3, "--!")))
            return At + 1;
    }
    return Page.size();
}

size_t FindClosingTag(std::string_view Page, std::string_view Name, size_t From)
{
    const std::string Start = std::string("</").append(Name);
    size_t At = FindLower(Page, Start, From);
    while (At != NotFound && !IsTagAt(Page, At, Start))
        At = FindLower(Page, Start, At + 1);
    return std::min(At, Page.size());
}

size_t FindScriptEnd(std::string_view Page, size_t From)
{
    // Inside "<!-- -->", a script tag claims the next closing tag for itself.
    static constexpr TByteSet Brackets("<>");
    enum { Plain, InComment, InInnerScript } State = Plain;
    for (size_t At = Brackets.Find(Page, From); At < Page.size(); At = Brackets.Find(Page, At + 1)) {
        if (IsTagAt(Page, At, "</script")) {
            if (State != InInnerScript)
                return At;
            State = InComment;
        } else if (State == Plain && MatchesAt(Page, At, "<!--")) {
            State = InComment;
        } else if (State == InComment && IsTagAt(Page, At, "<script")) {
            State = InInnerScript;
        } else if (MatchesAt(Page, At - 2, "-->")) {
            State = Plain;
        }
    }
    return Page.size();
}

struct TTag {
    const TTagTraits* Traits = nullptr;
    size_t Start = 0;
    size_t End = 0;
    bool Closing = false;
    bool SelfClosing = false;
    bool Hidden = false;
    std::optional<std::string_view> Type = {};
};

/// Reads a page once, from left to right.
///
/// White space at the edges of a text is first taken to be unseen. That is taken back when the gap
/// it belongs to turns out to have content on both sides, with no block boundary in between.
class TClassifier
{
public:
    explicit TClassifier(std::string_view Page) : FPage(Page), FRoles(Page.size()) {}

    THTMLRoles Run() &&
    {
        size_t At = SkipUtf8Mark(FPage);
        while (At < FPage.size()) {
            const size_t Markup = FindMarkup(FPage, At);
            ReadText(At, Markup);
            At = Markup < FPage.size() ? ReadMarkup(Markup) : Markup;
        }
        if (FPreDepth > 0)
            Mark(FPreStart, FPage.size(), roPre);
        if (FOpen.IsTangled())
            Unmark(0, FPage.size(), roUnseen);
        return std::move(FRoles);
    }

private:
    void Mark(size_t From, size_t To, THTMLRole Role)
    {
        std::for_each(FRoles.data() + From, FRoles.data() + To, [Role](std::uint8_t& Bits) { Bits |= Role; });
    }

    void Unmark(size_t From, size_t To, THTMLRole Role)
    {
        std::for_each(FRoles.data() + From, FRoles.data() + To,
                      [Role](std::uint8_t& Bits) { Bits &= ~Role; });
    }

    void NoteContent(size_t From, size_t To)
    {
        if (!FAfterBoundary)
            Unmark(FGapStart, From, roUnseen);
        FGapStart = To;
        FAfterBoundary = FInHead = false;
    }

    void NoteBoundary()
    {
        FAfterBoundary = true;
        FInHead = false;
    }

    /// Outside the head, a comment or a script may well stand for text that a server or the script puts
    /// there.
    void NoteHeadItem(size_t From, size_t To)
    {
        if (!FInHead)
            NoteContent(From, To);
    }

    void ReadText(size_t From, size_t To)
    {
        const size_t First = CollapsibleSpace.Skip(FPage.substr(0, To), From);
        if (!FOpen.SpaceShapesTheTree())
            Mark(From, First, roUnseen);
        if (First == To)
            return;
        const size_t End = TrimmedEnd(FPage, First, To);
        FOpen.NoteText();
        NoteContent(First, End);
        Mark(End, To, roUnseen);
    }

    size_t ReadMarkup(size_t Start)
    {
        if (TTagReader::StartsAt(FPage, Start))
            return ReadElement(Start);

        size_t End = 0;
        if (MatchesAt(FPage, Start, "<!--")) {
            End = FindCommentEnd(FPage, Start);
            Mark(Start, End, roComment);
        } else if (FForeignDepth > 0 && MatchesAt(FPage, Start, "<![cdata[")) {
            End = FindAfter(FPage, "]]>", Start);
        } else {
            End = FindAfter(FPage, ">", Start);
            if (MatchesAt(FPage, Start, "<!doctype")) {
                FWholePage = true;
                FRoles[End - 1] |= roTagEnd;
            }
        }
        NoteHeadItem(Start, End);
        return End;
    }

    size_t ReadElement(size_t Start)
    {
        const TTag Tag = ReadTag(Start);
        NoteLayout(Tag);
        const TTagContent Content = Tag.Traits->Content;
        if (Tag.Closing) {
            if (Content == tcForeign && FForeignDepth > 0)
                --FForeignDepth;
            return Tag.End;
        }
        // Only SVG and MathML honour "/>".
        if (Tag.SelfClosing && Content != tcPreformatted && (FForeignDepth > 0 || Content == tcForeign))
            return Tag.End;
        return ReadContent(Tag);
    }

    TTag ReadTag(size_t Start)
    {
        TTagReader Reader(FPage, Start);
        TTag Tag{.Traits = &TraitsOfTag(Reader.Name()), .Start = Start, .Closing = Reader.IsClosing()};
        while (const auto Attribute = Reader.NextAttribute()) {
            if (Attribute->Quote)
                Mark(Attribute->ValueAt, Attribute->ValueAt + Attribute->Value.size(), roData);
            if (HidesBlock(*Tag.Traits, *Attribute))
                Tag.Hidden = true;
            else if (!Tag.Type && EqualsLower(Attribute->Name, "type"))
                Tag.Type = Attribute->Value;
        }
        Tag.SelfClosing = Reader.IsSelfClosing();
        Tag.End = std::min(Reader.Bracket() + 1, FPage.size());

        FRoles[Start] |= roTagStart;
        // "<g / >" must not become "<g />".
        const bool Foreign = FForeignDepth > 0 || Tag.Traits->Content == tcForeign;
        if (Reader.Bracket() < FPage.size() &&
            !(Foreign && FPage[TrimmedEnd(FPage, Start, Reader.Bracket()) - 1] == '/'))
            FRoles[Reader.Bracket()] |= roTagEnd;
        return Tag;
    }

    void NoteLayout(const TTag& Tag)
    {
        switch (Tag.Traits->Layout) {
        case tlInline:
            // Beside a wbr tag a line break shows as nothing, but a blank shows.
            if (Tag.Traits->Name == "wbr") {
                Mark(TrimmedEnd(FPage, 0, Tag.Start), Tag.Start, roData);
                Mark(Tag.End, CollapsibleSpace.Skip(FPage, Tag.End), roData);
            }
            return NoteContent(Tag.Start, Tag.End);
        case tlFormatting:
            if (Tag.Closing)
                FOpen.CloseFormatting(*Tag.Traits);
            else if (!Tag.SelfClosing || FForeignDepth == 0)
                FOpen.OpenFormatting(*Tag.Traits);
            return NoteContent(Tag.Start, Tag.End);
        case tlHead:
            return NoteHeadItem(Tag.Start, Tag.End);
        case tlBreak:
            return Tag.Hidden ? NoteContent(Tag.Start, Tag.End) : NoteBoundary();
        case tlTablePart:
            // A browser ignores a cell outside a table; but a fragment may be meant to go into one.
            if (FWholePage && !FOpen.InTable())
                return;
            return NoteBlock(Tag);
        case tlBlock:
            return NoteBlock(Tag);
        case tlIgnored:
            FWholePage = true;
            FInHead = FInHead && Tag.Traits->Name != "body";
            return;
        }
    }

    void NoteBlock(const TTag& Tag)
    {
        bool Hidden = Tag.Hidden;
        if (!Tag.Closing) {
            FOpen.OpenBlock(*Tag.Traits, Hidden);
        } else if (const auto Closed = FOpen.CloseBlock(*Tag.Traits)) {
            Hidden = Closed->Hidden;
            if (Tag.Traits->Content == tcPreformatted && --FPreDepth == 0)
                Mark(FPreStart, Tag.Start, roPre);
        } else if (Tag.Traits->Name != "p") {
            return; // a browser ignores a stray closing tag, but makes a paragraph of "</p>"
        }
        Hidden ? NoteContent(Tag.Start, Tag.End) : NoteBoundary();
    }

    /// Passes over content that is not markup, and gives the position at which markup goes on.
    size_t ReadContent(const TTag& Tag)
    {
        switch (Tag.Traits->Content) {
        case tcMarkup:
            break;
        case tcPreformatted:
            if (FPreDepth++ == 0)
                FPreStart = Tag.Start;
            break;
        case tcForeign:
            ++FForeignDepth;
            break;
        case tcScript:
            return ReadScript(Tag);
        case tcStyle:
            return ReadStyle(Tag);
        case tcText:
            return FForeignDepth > 0 ? Tag.End : FindClosingTag(FPage, Tag.Traits->Name, Tag.End);
        case tcVerbatim:
            return ReadData(Tag.End, FindClosingTag(FPage, Tag.Traits->Name, Tag.End));
        case tcVerbatimToEnd:
            return ReadData(Tag.End, FPage.size());
        }
        return Tag.End;
    }

    size_t ReadData(size_t From, size_t To)
    {
        Mark(From, To, roData);
        return To;
    }

    size_t ReadScript(const TTag& Tag)
    {
        const size_t End = FindScriptEnd(FPage, Tag.End);
        Mark(Tag.Start, End, roScript);
        // Blank lines in a template literal or a data block are data.
        if (FPage.substr(0, End).find('`', Tag.End) != NotFound || !IsJavaScriptType(Tag.Type.value_or("")))
            Mark(Tag.Start, End, roData);
        return End;
    }

    size_t ReadStyle(const TTag& Tag)
    {
        const size_t End = FindClosingTag(FPage, Tag.Traits->Name, Tag.End);
        if (const auto Type = Tag.Type.value_or(""); !Type.empty() && !EqualsLower(Type, "text/css"))
            return ReadData(Tag.End, End);
        const std::string_view Sheet = FPage.substr(Tag.End, End - Tag.End);
        MarkSheetData(Sheet, Tag.End);
        ForEachDoubleByteReading(Sheet, [&](std::string_view Reading) { MarkSheetData(Reading, Tag.End); });
        return End;
    }

    void MarkSheetData(std::string_view Sheet, size_t Start)
    {
        for (size_t At = 0; At < Sheet.size();) {
            const auto [Kind, Text] = ReadCSSToken(Sheet, At);
            if (Kind == ckString || Kind == ckUnclosedString || Kind == ckLoneBackslash ||
                ((Kind == ckEscapedWord || Kind == ckUrl) && Text.find('\\') != NotFound))
                Mark(Start + At, Start + At + Text.size(), roData);
            At += Text.size();
        }
    }

    std::string_view FPage;
    THTMLRoles FRoles;

    size_t FGapStart = 0;       ///< the end of the last content
    bool FAfterBoundary = true; ///< a boundary has come since
    bool FInHead = true;        ///< nothing of the body has come yet
    bool FWholePage = false;    ///< not a fragment

    TOpenElements FOpen;
    size_t FForeignDepth = 0;
    size_t FPreDepth = 0;
    size_t FPreStart = 0;
};

} // namespace

THTMLRoles ClassifyHTML(std::string_view Page)
{
    return TClassifier(Page).Run();
}
