/*
 * Keeps a small model of the script's grammar, fed token by token, from which the scanner learns
 * how to read the next slash. The state is what may come next, the last token where it matters,
 * whether a line break followed it, and a stack of what is still open. Each token ends in Advance,
 * which also forgets the line break, so breaks must be reported between the tokens they separate.
 * The question about a slash must come before that slash is reported as a token.
 */
#include "engine/JavaScriptContext.h"

#include <array>

namespace {

// Words are grouped by their effect on the state, not by their grammar: "class" acts like
// "function", and "await" like "yield".
enum TKeyword : std::uint8_t {
    kwNone,
    kwOperator,
    kwStatement,
    kwHead,
    kwFor,
    kwOf,
    kwReturn,
    kwYield,
    kwJump,
    kwFunction,
    kwAsync,
    kwDefault,
    kwDeclare,
    kwImport,
};

struct TKeywordEntry {
    std::string_view Text;
    TKeyword Keyword = kwNone;
};

// Every other word, "this" and "null" among them, is an operand like a name.
// clang-format off
constexpr TKeywordEntry Keywords[] = {
    {"case", kwOperator}, {"delete", kwOperator}, {"extends", kwOperator}, {"in", kwOperator},
    {"instanceof", kwOperator}, {"new", kwOperator}, {"throw", kwOperator}, {"typeof", kwOperator},
    {"void", kwOperator},
    {"debugger", kwStatement}, {"do", kwStatement}, {"else", kwStatement},
    {"if", kwHead}, {"while", kwHead}, {"with", kwHead}, {"for", kwFor}, {"of", kwOf},
    {"return", kwReturn}, {"await", kwYield}, {"yield", kwYield}, {"break", kwJump}, {"continue", kwJump},
    {"class", kwFunction}, {"function", kwFunction}, {"async", kwAsync}, {"default", kwDefault},
    {"const", kwDeclare}, {"let", kwDeclare}, {"var", kwDeclare}, {"from", kwImport}, {"import", kwImport},
};
// clang-format on

constexpr size_t SlotCount = 256;

// The word must not be empty. "in" gives 105 * 31 + 110 * 7 + 2 = 4027, which is slot 187.
constexpr size_t SlotOf(std::string_view Word)
{
    return (Word.front() * 31U + Word.back() * 7U + Word.size()) % SlotCount;
}

/// An open hash table: most words of a script are no keywords and meet an empty slot at once.
constexpr auto KeywordSlots = [] {
    std::array<TKeywordEntry, SlotCount> Slots{};
    for (const TKeywordEntry& Entry : Keywords) {
        size_t Slot = SlotOf(Entry.Text);
        while (Slots[Slot].Keyword != kwNone)
            Slot = (Slot + 1) % SlotCount;
        Slots[Slot] = Entry;
    }
    return Slots;
}();

TKeyword KeywordOf(std::string_view Word)
{
    // Must probe in the same order as the table was filled. The loop ends because the keywords
    // leave most slots empty.
    size_t Slot = SlotOf(Word);
    while (KeywordSlots[Slot].Keyword != kwNone && KeywordSlots[Slot].Text != Word)
        Slot = (Slot + 1) % SlotCount;
    return KeywordSlots[Slot].Keyword;
}

} // namespace

TJavaScriptContext::TSlash TJavaScriptContext::MeaningOfSlash() const
{
    if (FLast == laYield)
        return slEither;
    // After "var a" and a line break no division can follow, so the slash begins a regular
    // expression.
    return FExpect != exOperator || (FLast == laComplete && FLineBreak) ? slRegex : slDivision;
}

void TJavaScriptContext::Word(std::string_view Text)
{
    // In "a.return / 2" the keyword is a property's name, and the slash divides.
    if (FLast == laDot)
        return Advance(exOperator);

    const TKeyword Keyword = KeywordOf(Text);
    // A word straight after an operand ends a declaration: "var a = 1 \n b, c" or "var a of b, c".
    if (FExpect == exOperator && FLast != laDeclare && FLast != laAsyncOperand && Keyword != kwOperator)
        PopIf(opDeclaration);

    if (FLast == laDeclare && (Keyword == kwAsync || Keyword == kwImport || Keyword == kwDeclare))
        return Name();

    switch (Keyword) {
    case kwNone:
        return Name();
    case kwOperator:
        return Advance(exOperand);
    case kwStatement:
        return Advance(exStatement);
    case kwHead:
        return Advance(exOperand, laHead);
    case kwFor:
        return Advance(exOperand, laFor);
    case kwOf:
        if (FExpect == exStatement)
            PopIf(opDeclaration); // "const {a} of"
        // In "for (const a of b)" the name "a" comes first, then the test above pops the
        // declaration, which brings the head to the top. Elsewhere "of" is a plain name.
        return Top() == opHead && FExpect != exOperand ? Advance(exOperand) : Name();
    case kwReturn:
        return Advance(exOperand, laReturn);
    case kwYield:
        return Advance(exOperand, FLast == laFor ? laFor : laYield); // "for await ("
    case kwJump:
        return Advance(exStatement, laJump);
    case kwFunction:
        // Only an expression's body ends an operand: the slash in "a = function() {} / 2" divides,
        // while one after a declaration's "}" begins a regular expression. "export default
        // function" counts as a declaration.
        if (AtOperand() ? FLast != laDefault : FLast == laAsyncOperand && !FLineBreak)
            FOpen.push_back(opAwaitsBody);
        return Advance(exOperator);
    case kwAsync:
        return AtOperand() && FLast != laDefault ? Advance(exOperator, laAsyncOperand) : Name();
    case kwDefault:
        return Advance(exOperand, laDefault);
    case kwDeclare:
        if (Top() != opDeclaration)
            FOpen.push_back(opDeclaration);
        return Advance(exOperator, laDeclare); // "let" may be a name
    case kwImport:
        return Advance(exOperator, laImport);
    }
}

void TJavaScriptContext::String()
{
    // A module's name can end its statement, so a slash on the line after it begins a regular
    // expression.
    Advance(exOperator, FLast == laImport ? laComplete : laOther);
}

void TJavaScriptContext::Increment()
{
    // After a line break, "++" belongs to what follows.
    Advance(FExpect == exOperator && !FLineBreak ? exOperator : exOperand);
}

void TJavaScriptContext::Question()
{
    FOpen.push_back(opConditional);
    Advance(exOperand);
}

void TJavaScriptContext::Colon()
{
    // The keyword was a property's name: "{class: 1}", "{var: 1}".
    if (!PopIf(opAwaitsBody))
        PopIf(opDeclaration);
    // Decides what a following "{" is: an object after "a ? b :" or a property's name, a block
    // after a label or "case 1:".
    const bool InExpression = PopIf(opConditional) || Top() == opValue;
    Advance(InExpression ? exOperand : exStatement);
}

void TJavaScriptContext::Comma()
{
    // Only a comma of the list itself finds the declaration on top. In "var a = f(b, c)" the
    // parenthesis covers it.
    Advance(exOperand, Top() == opDeclaration ? laDeclare : laOther);
}

void TJavaScriptContext::Semicolon()
{
    EndStatement();
    Advance(Top() == opHead ? exOperand : exStatement);
}

void TJavaScriptContext::OpenParenthesis()
{
    // The slash after "if (a)" begins a regular expression, the one after "f(a)" divides.
    FOpen.push_back(FLast == laHead || FLast == laFor ? opHead : opValue);
    Advance(exOperand);
}

void TJavaScriptContext::OpenBracket()
{
    FOpen.push_back(opValue);
    Advance(exOperand);
}

void TJavaScriptContext::OpenBrace()
{
    // After "with", the braces hold the attributes that end an import.
    if (AtOperand() && FLast != laArrow && FLast != laHead)
        return OpenBracket();
    FOpen.push_back(FExpect == exOperator && PopIf(opAwaitsBody) ? opFunctionValue : opBlock);
    Advance(exStatement);
}

void TJavaScriptContext::OpenSubstitution()
{
    FOpen.push_back(opSubstitution);
    Advance(exOperand);
}

bool TJavaScriptContext::Close()
{
    // Drops what the bracket cuts short, so that the top is the opening bracket itself. With
    // nothing open, Top gives opBlock and PopIf leaves the stack alone.
    EndStatement();
    const TOpen Closed = Top();
    PopIf(Closed);
    Advance(Closed == opBlock || Closed == opHead ? exStatement : exOperator);
    return Closed == opSubstitution;
}

void TJavaScriptContext::Name()
{
    if (FLast == laJump && !FLineBreak)
        Advance(exStatement); // a label
    else
        Advance(exOperator, FLast == laDeclare ? laComplete : laOther);
}

bool TJavaScriptContext::AtOperand() const
{
    // A line break ends a "return", so a "{" on the next line opens a block, not an object.
    return FExpect == exOperand && !(FLineBreak && (FLast == laReturn || FLast == laYield));
}

bool TJavaScriptContext::PopIf(TOpen Open)
{
    if (FOpen.empty() || FOpen.back() != Open)
        return false;
    FOpen.pop_back();
    return true;
}

void TJavaScriptContext::EndStatement()
{
    // Relies on the order of TOpen: the kinds that end with a statement must stay last. An empty
    // stack reads as opBlock, which stops the loop.
    while (Top() >= opConditional)
        FOpen.pop_back();
}
