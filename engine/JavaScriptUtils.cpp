#include "engine/JavaScriptUtils.h"

#include "engine/Bytes.h"
#include "engine/DoubleByte.h"
#include "engine/JavaScriptContext.h"
#include "support/zelFiles.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

constexpr TByteSet Blanks(" \t");
constexpr TByteSet LineBreaks("\r\n");
constexpr TByteSet BlanksAndLineBreaks(" \t\r\n");
constexpr TByteSet PlainWordBytes = Letters | Digits | TByteSet("$_");
constexpr TByteSet WordBytes = PlainWordBytes | BeyondAscii | TByteSet("\\#");
constexpr TByteSet NumberBytes = PlainWordBytes | TByteSet(".");

/// No statement or class member begins with one of these, so a line break before them ends none.
constexpr TByteSet Continuations(")]},;:?=.%&|^<>");

/// The rarer white space, in UTF-8. It is copied, but it is no token.
constexpr std::string_view OtherSpaces[] = {
    "\v",     "\f",     "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002",
    "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009",
    "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF",
};

/// Neighbours that would read as one operator, or open a comment.
constexpr std::string_view FusingPairs[] = {
    "++", "--", "**", "//", "/*", "<<", ">>", "&&", "||", "??", "?.", "..", "=>", "==",
    "!=", "<=", ">=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "?=", "<!",
};

size_t LengthOfOtherSpace(std::string_view Text, size_t At)
{
    for (const std::string_view Space : OtherSpaces) {
        if (MatchesAt(Text, At, Space))
            return Space.size();
    }
    return 0;
}

bool IsLineEndAt(std::string_view Text, size_t At)
{
    return LineBreaks.Has(Text[At]) || MatchesAt(Text, At, "\u2028") || MatchesAt(Text, At, "\u2029");
}

/// The end of the text when the line does not end before.
size_t FindLineEnd(std::string_view Text, size_t At)
{
    static constexpr TByteSet Candidates("\r\n\xE2");
    At = Candidates.Find(Text, At);
    while (At < Text.size() && !IsLineEndAt(Text, At))
        At = Candidates.Find(Text, At + 1);
    return At;
}

/// The closing slash of the regular expression that opens at `At`, or else the end of the line.
size_t FindRegexEnd(std::string_view Text, size_t At)
{
    bool InClass = false;
    for (++At; At < Text.size() && !LineBreaks.Has(Text[At]) && (InClass || Text[At] != '/'); ++At) {
        if (Text[At] == '\\' && !LineBreaks.Has(ByteAt(Text, At + 1)))
            ++At;
        else if (Text[At] == '[' || Text[At] == ']')
            InClass = Text[At] == '[';
    }
    return At;
}

/// Whether what stands behind a slash could follow a regular expression: "/a/g.test", not "/ 2 / 3".
bool MayFollowRegex(std::string_view Text, size_t At)
{
    static constexpr TByteSet Flags("dgimsuvy");
    static constexpr TByteSet Unlikely = WordBytes | TByteSet("\"'`(");
    if (MatchesAt(Text, At, "/ ") || (ByteAt(Text, At) == '*' && ByteAt(Text, At + 1) != '/'))
        return false; // the slash opens a comment
    At = Blanks.Skip(Text, Flags.Skip(Text, At));
    return !Unlikely.Has(ByteAt(Text, At)) || MatchesAt(Text, At, "in ") || MatchesAt(Text, At, "instanceof");
}

/// One pass over a script. Whatever it does not drop is copied, in ranges.
class TScanner
{
public:
    TScanner(std::string_view Source, std::string& Dest) : FSource(Source), FDest(Dest) {}

    void Run()
    {
        FAt = SkipUtf8Mark(FSource);
        if (MatchesAt(FSource, FAt, "#!"))
            CopyOldComment();
        while (FAt < FSource.size())
            ReadNext();
        Require(FTemplateDepth == 0);

        FDest.append(FSource.substr(FCopied));
        if (FGap != gapLineBreak && FGap != gapLineComment)
            FDest += ' ';
    }

private:
    /// What has been dropped since the last token.
    enum TGap { gapNone, gapBlockComment, gapLineComment, gapLineBreak };

    /// The last token, as far as joining it to the next is concerned.
    enum TEnding {
        enStatement, ///< a line break after it may end a statement
        enNumber,
        enRegex,
        enOpen, ///< something must follow it
        enOldComment,
    };

    static void Require(bool Scannable)
    {
        if (!Scannable)
            throw std::invalid_argument("The script cannot be scanned");
    }

    char Peek(size_t Ahead) const { return ByteAt(FSource, FAt + Ahead); }

    void ReadNext()
    {
        const char C = FSource[FAt];
        if (Blanks.Has(C))
            ReadBlanks();
        else if (LineBreaks.Has(C))
            SkipLineBreaks();
        else if (C == '/' && Peek(1) == '/')
            Drop(FindLineEnd(FSource, FAt), gapLineComment);
        else if (C == '/' && Peek(1) == '*')
            SkipBlockComment();
        else if ((C == '<' && MatchesAt(FSource, FAt, "<!--")) ||
                 (C == '-' && FAtLineStart && MatchesAt(FSource, FAt, "-->")))
            CopyOldComment();
        else if (const size_t Length = C > ' ' && C <= '~' ? 0 : LengthOfOtherSpace(FSource, FAt))
            CopyOtherSpace(Length);
        else
            CopyToken(C);
    }

    /// Leaves out the text from the current position up to `End`. A template literal stays whole.
    void Drop(size_t End, TGap Gap)
    {
        if (FTemplateDepth == 0) {
            FDest.append(FSource.data() + FCopied, FAt - FCopied);
            FCopied = End;
            if (FGap != gapLineBreak)
                FGap = Gap;
        }
        FAt = End;
    }

    void NoteLineBreak()
    {
        FAtLineStart = true;
        FContext.LineBreak();
    }

    void ReadBlanks()
    {
        const size_t End = Blanks.Skip(FSource, FAt + 1);
        if (FGap == gapLineBreak)
            return Drop(End, gapLineBreak);
        FAt = End;
        if (LineBreaks.Has(Peek(0))) {
            --FAt;
            SkipLineBreaks();
        }
    }

    void SkipLineBreaks()
    {
        NoteLineBreak();
        Drop(BlanksAndLineBreaks.Skip(FSource, FAt), gapLineBreak);
    }

    void SkipBlockComment()
    {
        const size_t Close = FSource.find("*/", FAt + 2);
        Require(Close != NotFound);
        const bool HasLineBreak = FindLineEnd(FSource.substr(0, Close), FAt) < Close;
        if (HasLineBreak)
            NoteLineBreak();
        Drop(Close + 2, HasLineBreak ? gapLineBreak : gapBlockComment);
    }

    /// "#!", "<!--" or "-->". The line keeps the breaks around it: in a module, "a<!--b" is code.
    void CopyOldComment()
    {
        if (!FDest.empty())
            FEnding = enOldComment;
        CloseGap();
        FAt = FindLineEnd(FSource, FAt);
        if (Blanks.Has(FSource[FAt - 1]))
            --FAt;
        FEnding = enOldComment;
    }

    void CopyOtherSpace(size_t Length)
    {
        if (FGap == gapLineBreak)
            CloseGap();
        FGap = gapNone;
        if (IsLineEndAt(FSource, FAt))
            NoteLineBreak();
        FAt += Length;
    }

    /// Puts back the least that keeps the last token and the next one what they were.
    void CloseGap()
    {
        if (FGap == gapLineBreak && NeedsLineBreak())
            FDest += '\n';
        else if (FGap == gapBlockComment && FCopied == FAt && WouldFuse())
            FDest += ' ';
        FGap = gapNone;
    }

    bool NeedsLineBreak() const
    {
        const bool Continues = Continuations.Has(Peek(0)) && !(Peek(0) == '.' && Digits.Has(Peek(1)));
        return FEnding == enOldComment || !(FEnding == enOpen || Continues) || WouldFuse();
    }

    bool WouldFuse() const
    {
        if (FDest.empty() || FDest == Utf8Mark || Blanks.Has(FDest.back()))
            return false;
        const char Last = FDest.back();
        const char Next = Peek(0);
        if (WordBytes.Has(Next))
            return WordBytes.Has(Last) || FEnding == enNumber || FEnding == enRegex ||
                   (Last == '.' && Digits.Has(Next));
        static constexpr TByteSet EndsPair("+-*/<>&|?.=!");
        if (!EndsPair.Has(Next))
            return false;
        const char Pair[] = {Last, Next};
        return (Next == '.' && FEnding == enNumber) ||
               (Next == '-' && (FDest.ends_with("<!") || FDest.ends_with("<!-"))) ||
               (Next == '>' && FDest.ends_with("--")) ||
               std::count(std::begin(FusingPairs), std::end(FusingPairs), std::string_view(Pair, 2)) > 0;
    }

    void CopyToken(char C)
    {
        if (FGap != gapNone)
            CloseGap();
        FAtLineStart = false;
        FEnding = enStatement;
        if (Digits.Has(C) || (C == '.' && Digits.Has(Peek(1))))
            CopyNumber();
        else if (WordBytes.Has(C))
            CopyWord();
        else if (C == '"' || C == '\'')
            CopyStringLiteral(C);
        else if (C != '/' || !CopyRegexLiteral())
            CopyPunctuator(C);
    }

    void CopyNumber()
    {
        FAt = NumberBytes.Skip(FSource, FAt);
        FEnding = enNumber;
        FContext.Literal();
    }

    void CopyWord()
    {
        const size_t Start = FAt;
        FAt = PlainWordBytes.Skip(FSource, FAt);
        while (WordBytes.Has(Peek(0)) && LengthOfOtherSpace(FSource, FAt) == 0) {
            // Any other backslash is no JavaScript, or shows that a regular expression was overlooked.
            Require(Peek(0) != '\\' || Peek(1) == 'u');
            // The braces of "\u{61}" are part of the name.
            FAt = MatchesAt(FSource, FAt, "\\u{") ? HexDigits.Skip(FSource, FAt + 3) : FAt;
            FAt = PlainWordBytes.Skip(FSource, std::min(FAt + 1, FSource.size()));
        }
        FContext.Word({&FSource[Start], FAt - Start});
    }

    /// One byte of a literal; a backslash takes the next character along.
    void SkipLiteralByte() { FAt = Peek(0) == '\\' ? SkipCharacter(FSource, FAt + 1) : FAt + 1; }

    void CopyStringLiteral(char Quote)
    {
        static constexpr TByteSet Stops("\"'\\\r\n");
        for (FAt = Stops.Find(FSource, FAt + 1); Peek(0) != Quote; FAt = Stops.Find(FSource, FAt)) {
            Require(FAt < FSource.size() && !LineBreaks.Has(Peek(0)));
            SkipLiteralByte();
        }
        ++FAt;
        FContext.String();
    }

    /// From the start of a template literal, or the end of a substitution, to whichever comes next.
    void CopyTemplateText()
    {
        static constexpr TByteSet Stops("`$\\");
        for (FAt = Stops.Find(FSource, FAt); Peek(0) != '`'; FAt = Stops.Find(FSource, FAt)) {
            Require(FAt < FSource.size());
            if (MatchesAt(FSource, FAt, "${")) {
                FAt += 2;
                return FContext.OpenSubstitution();
            }
            SkipLiteralByte();
        }
        ++FAt;
        // Of all words only "in" and "instanceof" can follow: any other shows that this backtick opens.
        Require(!PlainWordBytes.Has(Peek(0)) || MatchesAt(FSource, FAt, "in"));
        --FTemplateDepth;
        FContext.Literal();
    }

    /// False for a slash that divides.
    bool CopyRegexLiteral()
    {
        const auto Meaning = FContext.MeaningOfSlash();
        const bool InDoubt = Meaning == TJavaScriptContext::slEither;
        if (Meaning == TJavaScriptContext::slDivision || (InDoubt && FAt < FNoRegexBefore))
            return false;

        const size_t End = FindRegexEnd(FSource, FAt);
        const bool Closed = ByteAt(FSource, End) == '/';
        if (InDoubt && !(Closed && MayFollowRegex(FSource, End + 1))) {
            FNoRegexBefore = End;
            return false;
        }
        Require(Closed);
        FAt = PlainWordBytes.Skip(FSource, End + 1);
        FEnding = enRegex;
        FContext.Literal();
        return true;
    }

    void CopyPunctuator(char C)
    {
        const char Next = Peek(1);
        ++FAt;
        if (C == ')' || C == ']' || C == '}') {
            if (FContext.Close())
                CopyTemplateText();
        } else if (C == '`') {
            ++FTemplateDepth;
            CopyTemplateText();
        } else if ((C == '+' || C == '-') && Next == C) {
            ++FAt;
            FContext.Increment();
        } else {
            FEnding = enOpen;
            CopyOpenPunctuator(C, Next);
        }
    }

    /// One that something must follow. Most operators are taken a byte at a time, to the same effect.
    void CopyOpenPunctuator(char C, char Next)
    {
        switch (C) {
        case '(':
            return FContext.OpenParenthesis();
        case '[':
            return FContext.OpenBracket();
        case '{':
            return FContext.OpenBrace();
        case ',':
            return FContext.Comma();
        case ';':
            return FContext.Semicolon();
        case ':':
            return FContext.Colon();
        case '.':
            if (!MatchesAt(FSource, FAt, ".."))
                return FContext.Dot();
            FAt += 2;
            break;
        case '=':
            if (Next != '>')
                break;
            ++FAt;
            return FContext.Arrow();
        case '?':
            if (Next == '?')
                ++FAt;
            else if (Next != '.' || Digits.Has(Peek(1))) // "a ?.5 : 1" is no optional chain
                return FContext.Question();
            break;
        case '<':
            if (Next == '<') // "a<<!--b" holds no comment
                ++FAt;
            break;
        default:
            break;
        }
        FContext.Operator();
    }

    std::string_view FSource;
    std::string& FDest;
    size_t FAt = 0;
    size_t FCopied = 0; ///< the source before this is in FDest, or dropped

    TJavaScriptContext FContext;
    TGap FGap = gapNone;
    TEnding FEnding = enOpen;
    bool FAtLineStart = true;
    size_t FTemplateDepth = 0;
    size_t FNoRegexBefore = 0; ///< a doubtful slash was followed this far in vain; keeps the pass linear
};

/// Nothing for a script that cannot be scanned.
std::optional<std::string> Scan(std::string_view Source)
{
    std::string Minified;
    Minified.reserve(Source.size() + 1);
    try {
        TScanner(Source, Minified).Run();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    return Minified;
}

/// An encoding in which the script cannot even be scanned is not the one it runs in.
bool DependsOnEncoding(std::string_view Source, std::string_view Minified)
{
    bool Depends = false;
    ForEachDoubleByteReading(Source, [&](std::string_view Reading) {
        if (const auto Other = Scan(Reading); Other && !EqualsReading(Minified, *Other))
            Depends = true;
    });
    return Depends;
}

} // namespace

int CompressJavaScript(std::string_view Source, std::string& Dest)
{
    try {
        // Built aside, as `Source` may be a view of `Dest`.
        auto Minified = Source.empty() || HasUtf16Mark(Source) ? std::nullopt : Scan(Source);
        if (Minified && !DependsOnEncoding(Source, *Minified)) {
            Dest = std::move(*Minified);
            return 1;
        }
    } catch (const std::exception&) {
        // Out of memory: a failure like any other.
    }
    Dest.clear();
    return 0;
}

bool CompressJavaScriptFile(const QString& InFile, const QString& OutFile)
{
    try {
        std::string Dest;
        return CompressJavaScript(LoadFileToString(InFile), Dest) == 1 && SaveStringToFile(Dest, OutFile);
    } catch (const std::exception&) {
        return false;
    }
}
