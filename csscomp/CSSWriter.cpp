/*
 * Appends tokens to one string and judges from the end of that string what may follow. FEscapeEnd
 * and FOpenEscapeEnd are lengths of FText: as long as the length equals one of them, the text ends
 * in such an escape. A caller therefore asks WouldFuse and writes a separator before it passes the
 * next token to Write.
 */
#include "csscomp/CSSWriter.h"

TCSSWriter::TCSSWriter(size_t Capacity, bool KeepsLines) : FKeepsLines(KeepsLines)
{
    FText.reserve(Capacity);
}

void TCSSWriter::Write(const TCSSToken& Token)
{
    if (Token.Kind == ckDelimiter)
        FText += Token.Text.front();
    else if (Token.Kind == ckUrl)
        WriteAddress(Token.Text);
    else if (Token.Kind == ckString || Token.Kind == ckEscapedWord)
        WriteEscaped(Token.Text, Token.Kind == ckString);
    else
        FText += Token.Text;
}

void TCSSWriter::WriteSpace(char Space)
{
    // A line feed that ends an escape starts no new line, so a space may still follow it.
    if (FText.empty() || (FText.back() == '\n' && FText.size() != FEscapeEnd))
        return;
    if (FText.size() == FOpenEscapeEnd)
        WriteEmptyComment();
    FText += Space;
}

bool TCSSWriter::WouldFuse(std::string_view Next) const
{
    if (FText.empty())
        return false;
    const char Last = FText.back();
    // An escape may end in a blank or a symbol and still be part of a name, which the last byte
    // alone can't tell.
    const bool EndsInName =
        CSSNameBytes.Has(Last) || Last == '@' || Last == '#' || FText.size() == FEscapeEnd;
    const bool EndsInSign = Last == '+' || Last == '-';
    const bool DigitFollows = Digits.Has(ByteAt(Next, 1));
    switch (Next.front()) {
    case '\\':
    case '(':
        return EndsInName;
    case '%':
        return Digits.Has(Last);
    case '.':
        // "1" and ".5" would join to 1.5, "+" and ".5" to a signed number.
        return DigitFollows && (Digits.Has(Last) || EndsInSign);
    case '+': // "1e+3"
        return DigitFollows && ToLower(Last) == 'e';
    case '*':
        return Last == '/';
    case '!':
        return Last == '<';
    case '>':
        return FText.ends_with("--");
    case '|':
        return Last == '|';
    case '=':
        return std::string_view("~|^$*<>").find(Last) != NotFound;
    default:
        if (Digits.Has(Next.front()) && (Last == '.' || Last == '+'))
            return true;
        return CSSNameBytes.Has(Next.front()) && (EndsInName || FText.ends_with("<!"));
    }
}

void TCSSWriter::WriteEmptyComment()
{
    FText += "/**/";
}

void TCSSWriter::DropSemicolon()
{
    const bool LineBreak = FText.back() == '\n';
    // This cuts the line break off too. It is put back below, unless another one stood before the
    // semicolon.
    FText.erase(FText.rfind(';'));
    if (LineBreak && FText.back() != '\n')
        FText += '\n';
}

void TCSSWriter::WriteAddress(std::string_view Url)
{
    const size_t Opening = Url.find('(') + 1;
    WriteEscaped(Url.substr(0, Opening), false);

    // White space may pad an address. Within it, white space makes it invalid, and so it stays.
    static constexpr TByteSet Stops = WhiteSpace | TByteSet("\\");
    // "url( a  b )" becomes "url(a b)": inner runs shrink to one blank, and the run before the
    // bracket goes.
    for (size_t At = WhiteSpace.Skip(Url, Opening); At < Url.size();) {
        size_t End = 0;
        if (WhiteSpace.Has(Url[At])) {
            End = WhiteSpace.Skip(Url, At);
            if (ByteAt(Url, End) != ')')
                FText += ' ';
        } else {
            // An escape is taken whole, so that an escaped blank or bracket is not mistaken for
            // padding or the end.
            End = Url[At] == '\\' ? SkipCSSEscape(Url, At) : Stops.Find(Url, At);
            WriteEscaped(Url.substr(At, End - At), false);
        }
        At = End;
    }
}

void TCSSWriter::WriteEscaped(std::string_view Text, bool InString)
{
    for (size_t At = Text.find('\\'); At != NotFound; At = Text.find('\\')) {
        const std::string_view Escape = Text.substr(At, SkipCSSEscape(Text, At) - At);
        const bool Hexadecimal = HexDigits.Has(ByteAt(Escape, 1));
        const size_t LineBreak = CSSLineBreaks.Find(Escape, 0);
        FText += Text.substr(0, At);
        Text.remove_prefix(At + Escape.size());

        // The line break ends the escape, so something must stand in for it; CR LF becomes a
        // single byte.
        if (LineBreak < Escape.size() && Hexadecimal) {
            FText.append(Escape.substr(0, LineBreak)) += FKeepsLines ? '\n' : ' ';
        } else if (LineBreak < Escape.size() && InString && !FKeepsLines) {
            // A continued line adds nothing to its string, but it did end the escape before it.
            if (FText.size() == FOpenEscapeEnd)
                FText += ' ';
        } else {
            FText += Escape;
            if (Hexadecimal && HexDigits.Has(Escape.back()))
                FOpenEscapeEnd = FText.size();
        }
        FEscapeEnd = FText.size();
    }
    FText += Text;
}
