/*
 * Feeds short scripts to CompressJavaScript and compares the whole result, so a case pins both
 * what goes and what has to survive. ExpectCases runs the tables, where an entry with a single
 * string expects its input back unchanged. A refusal is turned into a marker text and can
 * therefore stand in the same tables as ordinary results. The last test uses the variant that
 * works on files and checks what is on disk after success and after failure.
 */
#include "engine/JavaScriptUtils.h"

#include "tests/harness/Cases.h"
#include "tests/harness/Sandbox.h"

namespace {

// No accepted result in the tables equals this text, so a refusal cannot pass for output.
const std::string Refused = "<refused>";

std::string Minify(const std::string& Source)
{
    std::string Dest;
    // Exactly 1 counts as success; with another return value, whatever is in Dest is ignored.
    return CompressJavaScript(Source, Dest) == 1 ? Dest : Refused;
}

/// With a final line break, so that no blank is appended.
std::string MinifyLines(const std::string& Source)
{
    // The added break does not show in the results: "else\nf()" goes in with a second break at its
    // end and comes back without it.
    return Minify(Source + "\n");
}

} // namespace

TEST(JavaScript, DropsCommentsAndTheWhiteSpaceAroundLineBreaks)
{
    ExpectCases(Minify, {
                            {"var a = 1;  \r\n  var b = 2;\r\n", "var a = 1; var b = 2;"},
                            {"x = 'a // b'; // c\r\ny = 2;", "x = 'a // b'; y = 2; "},
                            {"a/*/b*/c", "a c "},
                            {"x;", "x; "},
                            {"// c", ""},
                            {"/* c */", " "},
                            {"\n \t", ""},
                            {"  \n", " "},
                            {"a;\n /* c */ \tb  =\t/* d */ 1;/* \n */ c\n", "a;b  =\t 1;c"},
                            {"// don't\na; /* \" */ b; // c\n", "a;  b; "},
                            {"\xEF\xBB\xBF// c\nä\n", "\xEF\xBB\xBFä"},
                        });
}

TEST(JavaScript, ALineBreakStaysWhereJoiningMightChangeTheProgram)
{
    // A break can end a statement: "return\nx" returns nothing, while "return x" returns x. It can
    // also keep signs apart, as "a /\n/b/" would turn into a line comment and "a +\n+b" into an
    // increment. A break inside a block comment counts too, U+2028 included, and comes out as
    // "\n". The last case shows the places where no statement can end, such as after a comma or
    // before a dot, and there the break goes.
    ExpectCases(MinifyLines,
                {
                    {"a = 1\r\n\r\n  b = 2", "a = 1\nb = 2"},
                    {"return/*\n*/x", "return\nx"},
                    {"return/*\u2028*/x", "return\nx"},
                    {"else\nf()"},
                    {"a\n++\nb"},
                    {"a +\n+b"},
                    {"a -\n-b"},
                    {"a /\n/b/"},
                    {"return\n(a)"},
                    {"return\n.5"},
                    {"1\n.toString()"},
                    {"f = () => {}\ng()"},
                    {"class A { a\n*b(){} }"},
                    {"a <\n!--b"},
                    {"a--\n> b"},
                    {"f(\na,\n[\nb\n]\n)\n.c\n;\n{\nd =\ne\n? f\n: g\n}", "f(a,[b]).c;{d =e? f: g}"},
                });
}

TEST(JavaScript, ACommentLeavesABlankOnlyBetweenTokensThatWouldFuse)
{
    // Plain removal would make "typeofa", "a++b" or the comment opener "<!--", and "1.a" is no
    // valid number access. In the last case the neighbours, such as "=" and "-", cannot fuse, so
    // nothing is put in.
    ExpectCases(MinifyLines, {
                                 {"typeof/**/a", "typeof a"},
                                 {"a+/**/+b", "a+ +b"},
                                 {"1/**/.a", "1 .a"},
                                 {"1./**/in a", "1. in a"},
                                 {"/a//**/in b", "/a/ in b"},
                                 {"a<!/**/--b", "a<! --b"},
                                 {"a=/**/-1/**/+b/**/.c", "a=-1+b.c"},
                             });
}

TEST(JavaScript, LiteralsAreCopiedUntouched)
{
    ExpectCases(MinifyLines, {
                                 {"'caf\xE9\\n' + 'ä'"},
                                 {"'ä\\''"},
                                 {"'\\\\' // c", "'\\\\' "},
                                 {"\"it's \\\" // \\\r\n  /* b */\""},
                                 {"`a \n // b ${ {c: `\n ${d /* } */}`}\n } \\` \\${ /* e */`"},
                                 {"a = /[/*'\\]]\\// // c", "a = /[/*'\\]]\\// "},
                             });
}

// What stands before a slash decides its meaning, and for brackets and braces this depends on what
// they belong to. "if (a(b))" is followed by a statement, so a slash there opens an expression,
// whereas "f(a)" is a value to be divided. Likewise "function f() {}" is a declaration, but "a =
// function () {}" is a value.
TEST(JavaScript, TellsARegularExpressionFromADivision)
{
    // Taken the wrong way, the quote would open a string that never ends.
    for (const std::string Before : {"",
                                     "a =",
                                     "f(",
                                     "return",
                                     "typeof",
                                     "if (a(b))",
                                     "for await (a of b)",
                                     "do ; while (a)",
                                     "{}",
                                     "a: {}",
                                     "else {}",
                                     "function f() {}",
                                     "async function f() {}",
                                     "class A extends B {}",
                                     "export default class {}",
                                     "f = () => {}\n",
                                     "a\n++",
                                     "[...",
                                     "for (a of",
                                     "for (const {a} of",
                                     "yield",
                                     "await",
                                     "break a\n",
                                     "var a, b\n",
                                     "import 'a'\n",
                                     "import 'a' with {b: 'c'}\n",
                                     "let from\n",
                                     "switch (a) { case b ? c : d: {}",
                                     "return\n{}",
                                     "return\u00A0",
                                     "`${"}) {
        // The template prefix leaves a substitution open, so this one case also needs the closing
        // brace and backtick.
        const std::string After = Before == "`${" ? "/'/.a}`" : "/'/.a";
        EXPECT_THAT(MinifyLines(Before + After + "// c"), testing::EndsWith(After)) << Before;
    }
    for (const std::string Before : {"a",
                                     "1.",
                                     "'a'",
                                     "`a`",
                                     "/a/g",
                                     "this",
                                     "f(a)",
                                     "a[0]",
                                     "a++",
                                     "a\n",
                                     "a.return",
                                     "a?.typeof",
                                     "a.if(b)",
                                     "this.#in",
                                     "a = {}",
                                     "a = b ? c : {}",
                                     "a = {b: {}",
                                     "a = {class: {}",
                                     "a = function () {}",
                                     "a = async function* f() {}",
                                     "a = class extends {} {}",
                                     "for (;{}",
                                     "of",
                                     "let",
                                     "\\u{61}",
                                     "ä"})
        EXPECT_THAT(MinifyLines(Before + "/ 2 + '/ /*'// c"), testing::EndsWith("/ 2 + '/ /*'")) << Before;
    // Where these two are plain names, what follows the next slash gives it away.
    ExpectCases(MinifyLines,
                {{"yield / 2 // it's", "yield / 2 "}, {"await / 2 + '/' /* it's */", "await / 2 + '/' "}});
}

TEST(JavaScript, OddCommentsNeverSwallowCode)
{
    // A "#!" line and the HTML-style comment lines stay, together with their line break, so the
    // code below them is not pulled in. "-->" is a comment only at the start of a line; in "a-->b"
    // it is a decrement and a comparison, and the real comment behind it goes. U+2028 and U+2029
    // end a line comment, so the b and c after them are code.
    ExpectCases(MinifyLines, {
                                 {"#!/usr/bin/env node\n;a"},
                                 {"a;\n<!-- it's\n;b"},
                                 {"a;\n  --> it's\n;b", "a;\n--> it's\n;b"},
                                 {"a-->b // c", "a-->b "},
                                 {"a // c\u2028b // d\u2029c", "a \u2028b \u2029c"},
                             });
}

TEST(JavaScript, RefusesWhatItCannotScan)
{
    // Minify adds no line break, so "'a\\" really ends on a backslash with nothing left to escape.
    // An empty text is refused, unlike "// c", which succeeds with an empty result. An expression
    // cannot run over a line break, not even an escaped one.
    for (const char* Source :
         {"", "'a", "'a\\", "\"a\nb\"", "`a", "`${a", "`\\", "/*/", "a = /b", "a = /b\n/", "a = /b\\\n/",
          "a\\//", "['\x95\\', '//', '\x95\\']", "\xFF\xFE;", "\xFE\xFF;"})
        EXPECT_EQ(Minify(Source), Refused) << Source;
}

TEST(JavaScript, ADoubleByteCharacterIsNeverTakenForSyntax)
{
    // In a double-byte encoding the second byte of a character can look like a backtick, bracket,
    // backslash or bar. After "`\x83" the next backtick either closes the template or belongs to
    // the character, and the two readings disagree on whether "//" starts a comment, so the text
    // is refused. In the last case the text is valid UTF-8, which settles it, and the comment
    // goes.
    ExpectCases(
        MinifyLines,
        {
            // Shift JIS; then a first byte that only GBK and Big5 have
            {"s = `\x83` https://x.test/a`;\nf(s);", Refused},
            {"r = /\x81[/; s = ']/ // a';\nf(s);", Refused},
            {"\x83| = \x83|\nf()", Refused},
            {"s = `\xB1\x83` // a`;\nf(s);", Refused},
            {"s = `\xA4` // a`;\nf(s);", Refused},
            // Where they decide nothing
            {"f('\x83\\\x81[\x83`'); // '\x95\\'\ng();", "f('\x83\\\x81[\x83`'); g();"},
            // Latin-1, and UTF-8
            {"a = `caf\xE9`;\nb = `th\xE9`;\nc = `a`in d;", "a = `caf\xE9`;b = `th\xE9`;c = `a`in d;"},
            {"a = /[\xE0-\xFC]/;\nb = 'caf\xE9\\'s';", "a = /[\xE0-\xFC]/;b = 'caf\xE9\\'s';"},
            {"s = `チ` // a`;\nf(s);", "s = `チ` \nf(s);"},
        });
}

TEST(JavaScript, NestingHasNoLimit)
{
    // Each round opens five constructs, which makes 500,000 levels, enough to exhaust an ordinary
    // stack if every level took a recursive call. The ten extra ")" close nothing and must not
    // cause a refusal.
    const std::string Deep = Repeat("([{`${", 100'000) + Repeat("}`}])", 100'000) + Repeat(")", 10);
    // EXPECT_EQ would print both texts, each 1,100,010 characters long, on failure.
    EXPECT_TRUE(MinifyLines(Deep) == Deep);
}

TEST(JavaScriptFile, WritesOnlyOnSuccess)
{
    const TSandbox Files;
    // Input and output are the same file, so the source has to be read in full before the file is
    // overwritten.
    EXPECT_TRUE(CompressJavaScriptFile(Files.Write("a", "a; // c\n"), Files.Path("a")));
    EXPECT_EQ(Files.Read("a"), "a; ");
    EXPECT_TRUE(CompressJavaScriptFile(Files.Write("comment", "// c"), Files.Path("b")));
    // Read gives "<missing>" for an absent file, so the empty text shows that b was created.
    EXPECT_EQ(Files.Read("b"), "");

    // All three failures aim at a, which still holds the earlier result and has to keep it.
    for (const QString& Input : {Files.Write("empty"), Files.Write("broken", "'"), Files.Path("missing")})
        EXPECT_FALSE(CompressJavaScriptFile(Input, Files.Path("a")));
    EXPECT_EQ(Files.Read("a"), "a; ");
    // The parent folder "no" does not exist, so the output cannot be created.
    EXPECT_FALSE(CompressJavaScriptFile(Files.Path("a"), Files.Path("no/folder")));
}
