/*
 * Checks the style sheet compressor twice: as a function that maps text to text, and as the
 * separate program with its arguments, exit code and error output. The function tests pair a sheet
 * with its expected result for a given template, and a case with a single string expects it back
 * unchanged. The program tests work on real files and also check what becomes of the target.
 */
#include "csscomp/CSSCompressor.h"

#include "platform/Exception.h"
#include "tests/harness/Cases.h"
#include "tests/harness/Sandbox.h"

#include <QProcess>

namespace {

// Binds a template so that CompressCSS has the one-argument form that ExpectCases applies to each
// sheet.
auto With(TCSSTemplate Template)
{
    return [Template](const std::string& Sheet) { return CompressCSS(Sheet, Template); };
}

struct TOutcome {
    int ExitCode;
    QByteArray Errors;
};

// Waits for the program to end, so a hang or a crash fails the test here, apart from the exit code
// that the caller judges.
TOutcome RunProgram(const QStringList& Arguments)
{
    QProcess Program;
    Program.start(CSSCOMP_PATH, Arguments);
    EXPECT_TRUE(Program.waitForFinished());
    EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
    return {Program.exitCode(), Program.readAllStandardError()};
}

} // namespace

TEST(CSS, RemovesWhatMeansNothing)
{
    // The space in "d :focus" stays because it is a descendant combinator. Custom properties keep
    // their inner white space, reduced to single spaces, since scripts can read their values. The
    // byte order mark's literal is split because the "a" after it would otherwise be read as part
    // of the hex escape.
    ExpectCases(With(ctHighest),
                {
                    {"/* c */ a > b , c ~ d + e\n{ f : g  h , i ! important ; j: k( l ) ; }\n",
                     "a>b,c~d+e{f:g h,i!important;j:k(l)}"},
                    {"@import url( a.css ) ;\n@media screen and ( min-width: 1px ) { a { } }",
                     "@import url(a.css);@media screen and (min-width:1px){a{}}"},
                    {"a { b: c; &:hover , d :focus { e: f; } }", "a{b:c;&:hover,d :focus{e:f}}"},
                    {"a { --b :  c ,\n d ; --e: { f: g; } ; }", "a{--b:c , d;--e:{ f: g; }}"},
                    {"\xEF\xBB\xBF a { }", "\xEF\xBB\xBF"
                                           "a{}"},
                });
}

TEST(CSS, KeepsWhatMeansSomething)
{
    // Each case has a character that looks spare but is not. A comment between "a" and "b" shrinks
    // to an empty one, because "ab" would be another name. A break before a byte order mark or a
    // comment before @charset becomes a space, since moving either to the very start would give it
    // effect. The white space after an escape such as \31 ends the escape, so a second one is
    // needed to separate selectors.
    ExpectCases(With(ctHighest), {
                                     {"a :hover,a: hover,a *,a [b],:is(a) b{}"},
                                     {"a{b :hover{}c:d}"},
                                     {"a:nth-child(2n + 1){b:calc(1px + 2% - (3px)) (c)}"},
                                     {"a{b:\"  /* ;} \\\" \";c:url(d/*e;}\\ );f:\\75rl(/*)}"},
                                     {"a{b:url(c d)}"},
                                     {".\\31  a,.b\\  c,.d\\;{}"},
                                     {"a{--b: ;--c: !important;--d: }"},
                                     {"@page :first{}@unknown a : b (c : d);"},
                                     {"a{};b{}"},
                                     {"a{b:c(;})}"},
                                     {"a{b:\\\n}"},
                                     {"@charset \"x\";"},
                                     {"@charset\n\"x\";", "@charset\"x\";"},
                                     {"a{\\31 b :hover{}\\2d-c:d , e}"},
                                     {"@container style(--a: b(1, 2)) and (c: 1){}",
                                      "@container style(--a: b(1, 2)) and (c:1){}"},
                                     {"@property --a{initial-value:1, 2}"},
                                     {"\n\uFEFFa{}", " \uFEFFa{}"},
                                     {"/**/@charset \"x\";", " @charset \"x\";"},
                                     {"a/* c */b{c:1/* */px 1/**/.5 d/**/(e) f//**/*g}",
                                      "a/**/b{c:1/**/px 1/**/.5 d/**/(e) f//**/*g}"},
                                     {".a/* c */.b /* d */ .c{}", ".a.b .c{}"},
                                     {".\\31/* c */ a{}", ".\\31/**/ a{}"},
                                     {".\\31\r\na{b:'c\\\nd\\31\\\n2'}", ".\\31 a{b:'cd\\31 2'}"},
                                 });
}

TEST(CSS, TemplatesDifferInTheLineBreaksTheyKeep)
{
    // Rules h and i share a line, which shows that breaks are only kept and never added. Blank
    // lines shrink to one break, and CRLF becomes a plain line feed.
    const std::string Sheet = "/* c */\r\n@import 'a';\r\n\r\nb,\r\nc {\r\n  d: e; /* c */\r\n\r\n  f: g\r\n "
                              " ;\r\n}\r\nh { } i { }\r\n";
    ExpectCases(With(ctHighest), {{Sheet, "@import 'a';b,c{d:e;f:g}h{}i{}"}});
    ExpectCases(With(ctHigh), {{Sheet, "@import 'a';\nb,c{d:e;f:g}\nh{}i{}\n"}});
    // In the last case the first return ends the escape and the CRLF after it is the combinator,
    // so both breaks have to survive.
    ExpectCases(With(ctLow), {{Sheet, "@import 'a';\nb,\nc{\nd:e;\nf:g\n}\nh{}i{}\n"},
                              {"a{b:'c\\\n  d'}"},
                              {".\\31\r\r\na{}", ".\\31\n\na{}"}});
}

TEST(CSS, ADoubleByteCharacterIsNeverTakenForSyntax)
{
    // In encodings such as Shift JIS the second byte of a character can be a bracket or a
    // backslash. In the last sheet, reading the backslash after \x95 as an escape would carry the
    // first string on to the next quote, and the text between the comment marks would be deleted
    // as a comment. Such sheets are refused instead of guessed at.
    for (const char* Sheet : {".\x81[ a { b: c }", ".\xA4~ a { b: c }", ".\x83{ a, .\x83} b { c: d }",
                              ".\x81[ a { b: c } }", "a { b: '\x95\\'; c: '/* d */ \x95\\' }"})
        EXPECT_THROW(CompressCSS(Sheet, ctHigh), Exception) << Sheet;
    ExpectCases(With(ctHigh), {
                                  {"/* \x81[ */ a { b: '\x83\\\x81[' }", "a{b:'\x83\\\x81['}"},
                                  {".caf\xE9 { a: b } .th\xE9{ c: d }", ".caf\xE9{a:b}.th\xE9{c:d}"},
                              });
}

TEST(CSS, NestingHasNoLimit)
{
    // Leaves 400,000 brackets open, which would exhaust the stack if each level took a recursive
    // call.
    const std::string Deep = Repeat("a{", 100'000) + Repeat("b:([{", 100'000);
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of 700,000 bytes.
    EXPECT_TRUE(CompressCSS(Deep, ctHigh) == Deep);
}

TEST(CSSProgram, WritesTheTargetWhichMayBeTheInput)
{
    const TSandbox Files;
    const QString Sheet = Files.Write("a", "a {\n b: c;\n}\n");
    // Each round compresses the previous round's output in place, so the order matters: low keeps
    // the breaks that high then removes, and high keeps the last one for highest.
    for (const auto& [Template, Output] :
         {std::pair{"low", "a{\nb:c\n}\n"}, {"high", "a{b:c}\n"}, {"highest", "a{b:c}"}}) {
        EXPECT_EQ(RunProgram({Sheet, QString("--template=") + Template, Sheet}).ExitCode, 0);
        EXPECT_EQ(Files.Read("a"), Output);
    }
    // An empty sheet is a success and empties the target.
    EXPECT_EQ(RunProgram({Files.Write("empty"), "--template=high", Sheet}).ExitCode, 0);
    EXPECT_EQ(Files.Read("a"), "");
}

TEST(CSSProgram, AFailureIsOneLineAndLeavesTheTarget)
{
    const TSandbox Files;
    const QString Good = Files.Write("good", "a{}");
    const QString Target = Files.Write("target", "old");
    const QString High = "--template=high";
    // The line break in the missing file's name must not split the message. Opening a pipe that
    // has no writer would block, so it has to be refused. In the "comment" file the star cannot
    // both open and close the comment, and in "string at end" the last quote is escaped, so both
    // end unclosed.
    const QStringList Failures[] = {
        {},
        {Good, Target},
        {Good, "--template=higher", Target},
        {Good, High, Target, "more"},
        {Files.Path("miss\ning"), High, Target},
        {Files.Fifo("fifo"), High, Target},
        {Files.Write("wide", "\xFF\xFE{}"), High, Target},
        {Files.Write("comment", "a{}/*/"), High, Target},
        {Files.Write("string", "a{b:'c\n'}"), High, Target},
        {Files.Write("string at end", "a{b:'c\\'"), High, Target},
        {Good, High, Files.Path("no/folder")},
    };
    for (const QStringList& Arguments : Failures) {
        SCOPED_TRACE(qPrintable(Arguments.join(u' ')));
        const auto [ExitCode, Errors] = RunProgram(Arguments);
        EXPECT_NE(ExitCode, 0);
        EXPECT_EQ(Errors.count('\n'), 1) << Errors.constData();
        EXPECT_EQ(Files.Read("target"), "old");
    }
}
