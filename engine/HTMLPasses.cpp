#include "engine/HTMLPasses.h"

#include "engine/HTMLTags.h"

#include <algorithm>
#include <deque>

namespace {

/// The closing marker of the protected block that opens at a position; empty when none does.
/// Markers are plain prefixes, so they protect more than the roles do: "<pre" in a comment counts.
std::string_view ProtectedBlockAt(std::string_view Text, size_t At, const TReplaceRule& Rule)
{
    if (!Rule.AlsoInPre && MatchesAt(Text, At, "<textarea"))
        return "</textarea>";
    if (!Rule.AlsoInPre && MatchesAt(Text, At, "<pre"))
        return "</pre>";
    if (Rule.SkipScript && MatchesAt(Text, At, "<script"))
        return "</script>";
    return {};
}

/// Moves to the "/" of the closing marker, or to the end of the text when there is none.
bool SkipToClosingTag(std::string_view Text, size_t& Index, std::string_view CloseTag)
{
    const size_t Found = FindLower(Text, CloseTag, Index);
    Index = Found == NotFound ? Text.size() : Found + 1;
    return Found != NotFound;
}

struct TTagHead {
    const TTagTraits* Traits;
    bool Closing;
    bool Bare; ///< ">" follows the name at once
};

TTagHead ReadTagHead(std::string_view Text, size_t At)
{
    constexpr size_t Enough = 16; // for any name that matters here
    const TTagReader Reader(Text.substr(0, At + Enough), At);
    const size_t NameEnd = At + (Reader.IsClosing() ? 2 : 1) + Reader.Name().size();
    return {&TraitsOfTag(Reader.Name()), Reader.IsClosing(), ByteAt(Text, NameEnd) == '>'};
}

/// Marks the tags that a rule like "<em>" to "<i>" and the rule for its closing tag may rename: both
/// tags of an element or neither, and none that is entangled with a table or an element of the new name.
void MarkRenamedTags(TWorkingCopy& Copy, const TReplaceRule& Rule)
{
    const std::string_view Text = Copy.Text;
    const TTagTraits* const Old = ReadTagHead(Rule.Find, 0).Traits;
    const TTagTraits* const New = ReadTagHead(Rule.Repl, 0).Traits;
    const TTagTraits* const Table = &TraitsOfTag("table");

    // Where the open elements of those three kinds begin. Tags in comments pair up among themselves.
    std::deque<std::uint32_t> OpenInPage;
    std::deque<std::uint32_t> OpenInComments;
    size_t ProtectedEnd = 0;
    for (size_t At = Text.find('<'); At != NotFound; At = Text.find('<', At + 1)) {
        if (const auto CloseTag = ProtectedBlockAt(Text, At, Rule); At >= ProtectedEnd && !CloseTag.empty()) {
            ProtectedEnd = At;
            SkipToClosingTag(Text, ProtectedEnd, CloseTag);
        }
        auto& Open = Copy.Has(At, roComment) ? OpenInComments : OpenInPage;
        if (!Copy.Has(At, roTagStart | roComment) || !TTagReader::StartsAt(Text, At) ||
            (Open.empty() && !MatchesAt(Text, At, Rule.Find.substr(0, 3))))
            continue;
        const TTagHead Tag = ReadTagHead(Text, At);
        if (Tag.Traits != Old && Tag.Traits != New && Tag.Traits != Table)
            continue;

        const bool Matches = Tag.Traits == Old && Tag.Bare && At >= ProtectedEnd;
        if (!Tag.Closing) {
            Open.push_back(At);
            Copy.Roles[At] |= Matches ? roRename : 0;
        } else if (ReadTagHead(Text, Open.back()).Traits != Tag.Traits) {
            for (; !Open.empty(); Open.pop_back())
                Copy.Roles[Open.back()] &= ~roRename;
        } else {
            if (Matches && Copy.Has(Open.back(), roRename))
                Copy.Roles[At] |= roRename;
            else
                Copy.Roles[Open.back()] &= ~roRename;
            Open.pop_back();
        }
    }
}

class TReplacePass
{
public:
    TReplacePass(TWorkingCopy& Copy, const TReplaceRule& Rule, bool Webbots)
        : FCopy(Copy), FText(Copy.Text), FEditor(Copy), FRule(Rule), FSkipsTags(Rule.Find.front() == '\r'),
          FDeletesWebbots(FSkipsTags && Webbots),
          FProtectedRoles((Rule.AlsoInPre ? 0 : roPre) | (Rule.SkipScript ? roScript : 0))
    {
    }

    void Run()
    {
        size_t Match = FindLower(FText, FRule.Find, 0);
        for (size_t Index = 0; Index < FText.size();) {
            if (Match < Index)
                Match = FindLower(FText, FRule.Find, Index);
            if (Match == NotFound && !FDeletesWebbots)
                return;
            // Nothing happens between one "<" or match and the next.
            Index = std::min(FText.substr(0, Match).find('<', Index), Match);
            if (Index == NotFound)
                return;

            if (const auto CloseTag = ProtectedBlockAt(FText, Index, FRule); !CloseTag.empty()) {
                if (!SkipToClosingTag(FText, Index, CloseTag))
                    return;
            } else if (Index == Match && MayReplace(Index)) {
                Index = FEditor.Replace(Index, FRule.Find.size(), FRule.Repl);
                Match = FindLower(FText, FRule.Find, Index);
            } else {
                Index = FSkipsTags && FText[Index] == '<' ? SkipTag(Index) : Index + 1;
            }
        }
    }

private:
    size_t SkipTag(size_t At)
    {
        const size_t Bracket = FText.find('>', At);
        if (Bracket == NotFound)
            return FText.size();
        if (FDeletesWebbots && MatchesAt(FText, At, "<!--webbot") && !FCopy.Has(At, FProtectedRoles | roData))
            FEditor.Replace(At, Bracket + 1 - At, {});
        return Bracket + 1;
    }

    bool MayReplace(size_t At) const
    {
        const size_t End = At + FRule.Find.size();
        if (FCopy.Has(At, FProtectedRoles) ||
            std::any_of(&FCopy.Roles[At], FCopy.Roles.data() + End, [](auto Role) { return Role & roData; }))
            return false;

        if (FRule.Repl.empty())
            return MayDeleteLineBreak(At, End);
        if (FRule.Find.starts_with('<'))
            return FCopy.Has(At, roRename);
        if (FRule.Find.starts_with("> "))
            return FCopy.Has(At + 1, roUnseen);
        if (FRule.Find.ends_with('>'))
            return FCopy.Has(End - 1, roTagEnd);
        return true; // a run of white space gets shorter
    }

    bool MayDeleteLineBreak(size_t At, size_t End) const
    {
        static constexpr TByteSet AllowsAfter("> ");
        static constexpr TByteSet AllowsBefore("< \r\n");
        const size_t Before = FEditor.Before(At);
        if (!AllowsAfter.Has(ByteAt(FText, Before)) && !AllowsBefore.Has(ByteAt(FText, End)))
            return false;
        // "one\n<b>two</b>" must not become "onetwo".
        return FCopy.Has(At, roUnseen) || IsSpareSpace(Before) || IsSpareSpace(End);
    }

    bool IsSpareSpace(size_t At) const
    {
        return CollapsibleSpace.Has(ByteAt(FText, At)) && !FCopy.Has(At, roData);
    }

    const TWorkingCopy& FCopy;
    std::string_view FText;
    TPassEditor FEditor;
    TReplaceRule FRule;
    bool FSkipsTags;
    bool FDeletesWebbots;
    unsigned FProtectedRoles;
};

bool ReadsTheSameUnquoted(std::string_view Text, const THTMLAttribute& Attribute, bool InComment)
{
    static constexpr TByteSet NeedsQuotes(" \t\r\n\f>'");
    const std::string_view Value = Attribute.Value;
    if (NeedsQuotes.Find(Value, 0) < Value.size() || (InComment && Value.find("--") != NotFound))
        return false;
    // A bare value runs on to white space or ">", and an empty one would take the next attribute.
    const size_t After = Attribute.ValueAt + Value.size() + 1;
    if (Value.empty())
        return ByteAt(Text, WhiteSpace.Skip(Text, After)) == '>';
    return ByteAt(Text, After) == '>' || WhiteSpace.Has(ByteAt(Text, After));
}

/// A ">" in a value ends the work on its tag, unless the value is a "value" or "alt" of several words.
bool EndsUnquoting(const THTMLAttribute& Attribute)
{
    const auto NameEndsIn = [Name = Attribute.Name](std::string_view Tail) {
        return MatchesAt(Name, Name.size() - Tail.size(), Tail);
    };
    return Attribute.Value.find('>') != NotFound &&
           !((NameEndsIn("value") || NameEndsIn("alt")) && Attribute.Value.find(' ') != NotFound);
}

/// Unquotes the values of the tag at `Start`, and gives the end of the tag.
size_t UnquoteValues(TPassEditor& Editor, std::string_view Text, size_t Start, bool InComment)
{
    bool Active = Text.substr(0, Text.find('>', Start)).find('\'', Start) == NotFound;
    TTagReader Reader(Text, Start);
    while (const auto Attribute = Reader.NextAttribute()) {
        Active = Active && !EndsUnquoting(*Attribute);
        if (Active && Attribute->Quote == '"' && ReadsTheSameUnquoted(Text, *Attribute, InComment)) {
            Editor.Replace(Attribute->ValueAt - 1, 1, {});
            Editor.Replace(Attribute->ValueAt + Attribute->Value.size(), 1, {});
        }
    }
    return Reader.Bracket();
}

} // namespace

void ReplaceAll(TWorkingCopy& Copy, const TReplaceRule& Rule, bool Webbots)
{
    if (Rule.Find.starts_with('<') && !Rule.Find.starts_with("</"))
        MarkRenamedTags(Copy, Rule);
    TReplacePass(Copy, Rule, Webbots).Run();
}

void ReplaceTagPair(TWorkingCopy& Copy, std::string_view OpenFind, std::string_view OpenRepl,
                    std::string_view CloseFind, std::string_view CloseRepl)
{
    TPassEditor Editor(Copy);
    size_t Index = 0;
    for (bool Opening = true;; Opening = !Opening) {
        const std::string_view Find = Opening ? OpenFind : CloseFind;
        Index = FindLower(Copy.Text, Find, Index);
        if (Index == NotFound)
            return;
        Index = Editor.Replace(Index, Find.size(), Opening ? OpenRepl : CloseRepl) + 1;
    }
}

void RemoveInvCommas(TWorkingCopy& Copy)
{
    const std::string_view Text = Copy.Text;
    TPassEditor Editor(Copy);
    size_t CommentEnd = 0;
    for (size_t At = Text.find('<'); At != NotFound; At = Text.find('<', At)) {
        if (MatchesAt(Text, At, "<script")) {
            SkipToClosingTag(Text, At, "</script");
        } else if (Copy.Has(At, roTagStart) && !Copy.Has(At, roScript)) {
            At = UnquoteValues(Editor, Text, At, false);
        } else if (Copy.Has(At, roComment) && TTagReader::StartsAt(Text, At)) {
            // A tag in a comment ends with the comment at the latest.
            for (CommentEnd = std::max(CommentEnd, At); Copy.Has(CommentEnd, roComment);)
                ++CommentEnd;
            At = UnquoteValues(Editor, Text.substr(0, CommentEnd), At, true);
        } else {
            ++At;
        }
    }
}
