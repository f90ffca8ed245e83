#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Follows the tokens of a script just far enough to tell whether a slash divides or begins a
/// regular expression, and which "}" returns to a template literal.
class TJavaScriptContext
{
public:
    enum TSlash {
        slDivision,
        slRegex,
        slEither, ///< after "yield" or "await", which may be plain names
    };

    TSlash MeaningOfSlash() const;

    void LineBreak() { FLineBreak = true; }
    void Word(std::string_view Text);
    void String();
    /// A number, a regular expression or the end of a template literal.
    void Literal() { Advance(exOperator); }
    /// One that has no routine of its own here.
    void Operator() { Advance(exOperand); }
    void Increment();
    void Arrow() { Advance(exOperand, laArrow); }
    void Dot() { Advance(exOperand, laDot); }
    void Question();
    void Colon();
    void Comma();
    void Semicolon();
    void OpenParenthesis();
    void OpenBracket();
    void OpenBrace();
    void OpenSubstitution();
    /// Any closing bracket. True when it ends a substitution.
    bool Close();

private:
    /// What may come next.
    enum TExpect : std::uint8_t { exStatement, exOperand, exOperator };

    /// The last token, where it bears on the next.
    enum TLast : std::uint8_t {
        laOther,
        laDot,
        laArrow,
        laHead, ///< if, while, with
        laFor,
        laReturn,
        laYield, ///< or await
        laJump,  ///< break, continue
        laDefault,
        laAsyncOperand, ///< "async" where a function would be an expression
        laDeclare,      ///< var, let, const, or a comma in their list
        laImport,       ///< or from
        laComplete,     ///< a declared name or a module's, which no operator can follow
    };

    /// What is still open.
    enum TOpen : std::uint8_t {
        opBlock,
        opValue,         ///< brackets that end an operand
        opFunctionValue, ///< the body of a function or class that is an expression
        opHead,          ///< the parentheses after laHead or laFor
        opSubstitution,
        // These end with their statement at the latest.
        opConditional, ///< a "?" waits for its ":"
        opAwaitsBody,  ///< a function or class expression waits for its "{"
        opDeclaration,
    };

    void Advance(TExpect Expect, TLast Last = laOther)
    {
        FExpect = Expect;
        FLast = Last;
        FLineBreak = false;
    }

    void Name();
    bool AtOperand() const;
    TOpen Top() const { return FOpen.empty() ? opBlock : FOpen.back(); }
    bool PopIf(TOpen Open);
    void EndStatement();

    std::vector<TOpen> FOpen;
    TExpect FExpect = exStatement;
    TLast FLast = laOther;
    bool FLineBreak = false; ///< since the last token
};
