#include "csscomp/CSSCompressor.h"

#include "csscomp/CSSWriter.h"
#include "engine/DoubleByte.h"
#include "platform/Exception.h"

#include <algorithm>

namespace {

/// Where in a statement a token stands. That decides which white space beside it means nothing.
enum TPlace {
    plSelector,
    plCondition, ///< the prelude of an at-rule that tests features
    plPrelude,   ///< that of any other at-rule
    plProperty,  ///< a declaration before its colon
    plCustomProperty,
    plValue,
    plCustomValue, ///< any tokens at all, which a script may read as text
};

constexpr std::string_view ConditionalRules[] = {"@media", "@supports", "@container"};

/// These hold the value of a custom property.
constexpr std::string_view CustomValueDescriptors[] = {"initial-value", "result"};

// A delimiter that a token stands for; other tokens give NUL, which none of these sets holds.
constexpr TByteSet NeedsNoSpaceAfter("{([,");
constexpr TByteSet NeedsNoSpaceBefore("{})],;");
constexpr TByteSet Combinators(">+~");

char DelimiterOf(const TCSSToken& Token)
{
    return Token.Kind == ckDelimiter ? Token.Text.front() : '\0';
}

bool IsCustomName(std::string_view Word)
{
    return SkipCSSPrefix(Word, "--") != NotFound;
}

/// The brackets open within one statement. A closing bracket of the wrong kind closes nothing.
class TBrackets
{
public:
    bool AnyOpen() const { return !FAwaited.empty(); }
    size_t Depth() const { return FAwaited.size(); }

    void Note(char Delimiter)
    {
        if (Delimiter == '(')
            FAwaited += ')';
        else if (Delimiter == '[')
            FAwaited += ']';
        else if (Delimiter == '{')
            FAwaited += '}';
        else if (AnyOpen() && Delimiter == FAwaited.back())
            FAwaited.pop_back();
    }

private:
    std::string FAwaited;
};

/// "a :hover {" or "a :b;": only what ends the statement tells a nested rule from a declaration.
bool OpensBlock(std::string_view Sheet, size_t At)
{
    // Most declarations hold nothing that could hide their end.
    static constexpr TByteSet Stops(";{}([\"'\\/");
    if (const char Stop = ByteAt(Sheet, Stops.Find(Sheet, At)); Stop == ';' || Stop == '}')
        return false;

    TBrackets Brackets;
    for (TCSSToken Token; (Token = ReadCSSToken(Sheet, At)).Kind != ckEnd; At += Token.Text.size()) {
        const char Delimiter = DelimiterOf(Token);
        if (!Brackets.AnyOpen() && (Delimiter == '{' || Delimiter == ';' || Delimiter == '}'))
            return Delimiter == '{';
        Brackets.Note(Delimiter);
    }
    return false;
}

bool BracketsPairUp(std::string_view Sheet)
{
    TBrackets Brackets;
    for (TCSSToken Token; (Token = ReadCSSToken(Sheet, 0)).Kind != ckEnd;
         Sheet.remove_prefix(Token.Text.size())) {
        if (DelimiterOf(Token) == '}' && !Brackets.AnyOpen())
            return false;
        Brackets.Note(DelimiterOf(Token));
    }
    return !Brackets.AnyOpen();
}

/// A browser heeds a mark or a charset rule only as the very first bytes, spelled exactly so.
bool DeclaresEncoding(std::string_view Sheet)
{
    constexpr std::string_view Start = "@charset \"";
    return Sheet.starts_with(Utf8Mark) || HasUtf16Mark(Sheet) ||
           (Sheet.starts_with(Start) && MatchesAt(Sheet, Sheet.find('"', Start.size()), "\";"));
}

class TCompressor
{
public:
    TCompressor(std::string_view Sheet, TCSSTemplate Template)
        : FSheet(Sheet), FTemplate(Template), FWriter(Sheet.size() + Utf8Mark.size(), Template == ctLow)
    {
    }

    std::string Run() &&
    {
        for (TCSSToken Token; (Token = ReadCSSToken(FSheet, FAt)).Kind != ckEnd; FAt += Token.Text.size()) {
            if (Token.Kind == ckSpace) {
                FGap.Space = true;
                FGap.LineBreak = FGap.LineBreak || CSSLineBreaks.Find(Token.Text, 0) < Token.Text.size();
            } else if (Token.Kind == ckComment) {
                FGap.Comment = true;
            } else if (Token.Kind == ckUnclosedComment || Token.Kind == ckUnclosedString) {
                RefuseUnclosed(Token.Kind == ckUnclosedComment ? "comment" : "string");
            } else {
                Copy(Token);
            }
        }
        if (KeepsLineBreak())
            FWriter.WriteSpace('\n');
        return std::move(FWriter).Take();
    }

private:
    /// What stood between the last token and the next.
    struct TGap {
        bool Space = false;
        bool LineBreak = false;
        bool Comment = false;
    };

    /// What the last token did.
    enum TLast { laOther, laOpenedBlock, laEndedRule, laEndedDeclaration, laPropertyColon };

    [[noreturn]] void RefuseUnclosed(const char* What) const
    {
        const auto Line = std::count(FSheet.begin(), FSheet.begin() + FAt, '\n') + 1;
        throw Exception(QString("The %1 that begins in line %2 is not closed").arg(What).arg(Line));
    }

    bool AtStatementStart() const { return FLast != laOther && FLast != laPropertyColon; }

    void Copy(const TCSSToken& Token)
    {
        const char Delimiter = DelimiterOf(Token);
        if (FGap.Space || FGap.Comment)
            CloseGap(Delimiter);
        const bool AfterSemicolon = AtStatementStart() && DelimiterOf(FLastToken) == ';';
        if (AtStatementStart())
            FPlace = PlaceOfStatement(Token);

        FLast = laOther;
        if (Delimiter != '\0' && (FBrackets.AnyOpen() || !FollowStructure(Delimiter)))
            FBrackets.Note(Delimiter);
        if (AfterSemicolon && Delimiter == '}' && FLast == laEndedRule)
            FWriter.DropSemicolon();
        FollowQueriedValue(Delimiter);
        FLastToken = Token;
        FWriter.Write(Token);
    }

    TPlace PlaceOfStatement(const TCSSToken& First) const
    {
        if (First.Text.starts_with('@'))
            return EqualsAnyLower(First.Text, ConditionalRules) ? plCondition : plPrelude;
        if (FDepth == 0)
            return plSelector;
        if (IsCustomName(First.Text))
            return plCustomProperty;
        if (OpensBlock(FSheet, FAt))
            return plSelector;
        return EqualsAnyLower(First.Text, CustomValueDescriptors) ? plCustomProperty : plProperty;
    }

    /// False for a delimiter that begins or ends no block, statement or value.
    bool FollowStructure(char Delimiter)
    {
        const bool InAtRule = FPlace == plCondition || FPlace == plPrelude;
        if (Delimiter == '{' && FPlace != plCustomValue) {
            ++FDepth;
            FLast = laOpenedBlock;
        } else if (Delimiter == '}' && FDepth > 0) {
            --FDepth;
            FLast = laEndedRule;
        } else if (Delimiter == ';' && (FDepth > 0 || InAtRule)) {
            FLast = InAtRule ? laEndedRule : laEndedDeclaration;
        } else if (Delimiter == ':' && (FPlace == plProperty || FPlace == plCustomProperty)) {
            FPlace = FPlace == plProperty ? plValue : plCustomValue;
            FLast = laPropertyColon;
        }
        return FLast != laOther;
    }

    /// "style(--a: 1, 2)" is compared with the property as text, so the two must be spaced alike.
    void FollowQueriedValue(char Delimiter)
    {
        if (FBrackets.Depth() < FQueryDepth)
            FQueryDepth = 0;
        else if (FQueryDepth == 0 && Delimiter == ':' && IsCustomName(FLastToken.Text))
            FQueryDepth = FBrackets.Depth();
    }

    bool KeepsLineBreak() const
    {
        return FGap.LineBreak && (FTemplate == ctLow || (FTemplate == ctHigh && FLast == laEndedRule));
    }

    void CloseGap(char Next)
    {
        if (KeepsLineBreak())
            FWriter.WriteSpace('\n');
        else if (FGap.Space && SpaceMatters(Next))
            FWriter.WriteSpace(' ');
        else if (FWriter.WouldFuse(FSheet.substr(FAt)))
            FGap.Space ? FWriter.WriteSpace(' ') : FWriter.WriteEmptyComment();
        FGap = {};
    }

    bool SpaceMatters(char Next) const
    {
        const char Last = DelimiterOf(FLastToken);
        if (AtStatementStart())
            return false;
        if (FPlace == plCustomValue) {
            // Only the edges of the value are trimmed, and "--a: ;" is all edge.
            const bool AtEnd = !FBrackets.AnyOpen() && (Next == ';' || Next == '}' || Next == '!');
            return (FLast == laPropertyColon) == AtEnd;
        }
        if (FQueryDepth > 0)
            return true;
        if (NeedsNoSpaceAfter.Has(Last) || NeedsNoSpaceBefore.Has(Next))
            return false;

        switch (FPlace) {
        case plSelector: // within brackets, "2n + 1" and "[a ~ =b]" hold no combinators
            return FBrackets.AnyOpen() ? Last != '>' && Next != '>'
                                       : !Combinators.Has(Last) && !Combinators.Has(Next);
        case plCondition:
            return Last != ':';
        case plProperty:
        case plCustomProperty:
            return Next != ':';
        case plValue:
            return FLast != laPropertyColon && Last != '!' && Next != '!';
        default:
            return true;
        }
    }

    std::string_view FSheet;
    TCSSTemplate FTemplate;
    TCSSWriter FWriter;
    size_t FAt = 0;

    size_t FDepth = 0; ///< of blocks
    TBrackets FBrackets;
    TPlace FPlace = plSelector;
    TLast FLast = laOpenedBlock;
    TCSSToken FLastToken;
    size_t FQueryDepth = 0; ///< of the brackets around a queried value; 0 outside one
    TGap FGap;
};

} // namespace

std::string CompressCSS(std::string_view Sheet, TCSSTemplate Template)
{
    if (HasUtf16Mark(Sheet))
        throw Exception("UTF-16 is not supported");

    const size_t Start = SkipUtf8Mark(Sheet);
    std::string Text = TCompressor(Sheet.substr(Start), Template).Run();
    ForEachDoubleByteReading(Sheet, [&](std::string_view Reading) {
        // An encoding that would break a sound sheet is not its own: ".caf\xE9{" is Latin-1.
        if (!BracketsPairUp(Reading) && BracketsPairUp(Sheet))
            return;
        if (!EqualsReading(Text, TCompressor(Reading, Template).Run()))
            throw Exception("The sheet is not UTF-8, and reads differently in a double-byte encoding");
    });
    if (Start > 0) {
        Text.insert(0, Utf8Mark);
    } else if (DeclaresEncoding(Text) && !DeclaresEncoding(Sheet)) {
        // What was idle must not come to life: it gets a blank in front or, without room for one, loses its
        // own.
        if (Text.size() < Sheet.size())
            Text.insert(0, 1, ' ');
        else
            Text.erase(Text.find(' '), 1);
    }
    return Text;
}
