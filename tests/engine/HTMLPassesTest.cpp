/*
 * Checks the single passes of the HTML minifier by running CompressHTML on small pages with chosen
 * options switched on. Many cases guard a reading of the page that a browser would make, such as
 * where a tag really ends or whether a line break shows as a space. A case with a single string
 * expects the page back unchanged.
 */
#include "engine/HTMLPasses.h"

#include "engine/HTMLCompressor.h"
#include "tests/harness/Cases.h"

namespace {

using C = THTMLCompressor;

/// The minifier with only the given options on.
auto With(std::initializer_list<bool C::*> Options)
{
    // The options are copied into a vector because the array behind an initializer_list is gone by
    // the time the lambda runs.
    return [On = std::vector(Options)](const std::string& Page) {
        C Compressor;
        // Clears these options first so that their defaults cannot affect a case. BlockquoteToUl
        // is not in the list and keeps its default unless a test names it.
        for (const auto Option : {&C::SimpleTags, &C::Center, &C::InvCommas, &C::Spaces, &C::Returns,
                                  &C::AllReturns, &C::Webbots})
            Compressor.*Option = false;
        for (const auto Option : On)
            Compressor.*Option = true;
        return CompressHTML(Page, Compressor);
    };
}

const auto WhiteSpaceOptions = With({&C::Spaces, &C::AllReturns});

} // namespace

TEST(HTMLPasses, ReturnsCollapsesOnlyDoubledBytes)
{
    // Only equal neighbours collapse, so "\r\n\r\n" stays as it is. Inside a template literal a
    // line break is part of the string, and a script of another type may give breaks a meaning, so
    // both are left alone. The type is compared without regard to case or leading space.
    ExpectCases(With({&C::Returns}), {
                                         {"a\n\n\nb", "a\nb"},
                                         {"a\r\r\r\rb\r", "a\rb\r"},
                                         {"a\r\n\r\nb"},
                                         {"<a\r\r\rb\n\n\nc>\r\r\r", "<a\r\r\rb\nc>\r"},
                                         {"<script>a\n\nb</script>", "<script>a\nb</script>"},
                                         {"<script type=' Text/JavaScript'>\n\n</script>",
                                          "<script type=' Text/JavaScript'>\n</script>"},
                                         {"<script>a=`\n\n`</script>"},
                                         {"<script type=text/markdown>a\n\nb</script>"},
                                     });
}

TEST(HTMLPasses, AllReturnsNeedsATagOrWhiteSpaceBeside)
{
    // One separator has to survive between words: "a \r\nb" can lose its whole break because the
    // space remains, while "a\r\nb" keeps the line feed.
    ExpectCases(With({&C::AllReturns}), {
                                            {"a\r\nb", "a\nb"},
                                            {"a \r\nb", "a b"},
                                            {"a\n\tb"},
                                            {"<br>\r\n<br>", "<br><br>"},
                                            {"\r\n<b>a</b>\r\n", "<b>a</b>"},
                                            {"\na\n"},
                                            {"<a\r\n href=x>", "<a\r href=x>"},
                                        });
}

TEST(HTMLPasses, SpacesCollapseAndCloseUpTags)
{
    // The space in "-- >" stays, since closing it up would end the comment early. After br the
    // slash means nothing and the space can go, but inside svg "/ >" is no self-closing tag while
    // "/>" is, so there it stays.
    ExpectCases(
        With({&C::Spaces}),
        {
            {"a    b         c", "a b c"},
            {"<p class=x   >a > b", "<p class=x>a > b"},
            {"</td> <TD>", "</td><tD>"},
            {"<li>a</li> <li>b</li> </ul> <div>", "<li>a</li><li>b</li> </ul> <div>"},
            {"<ul><li><p>a</p> </li></ul> <p><b>b</b> </p>", "<ul><li><p>a</p></li></ul><p><b>b</b></p>"},
            {"<table><td><b>a</b> </td> </table>", "<table><td><b>a</b></td></table>"},
            {"<!-- a  b -- >-->", "<!-- a b -- >-->"},
            {"<br / ><svg><g / ><g ></svg>", "<br /><svg><g / ><g></svg>"},
        });
}

TEST(HTMLPasses, WordsNeverJoin)
{
    // A break between inline content shows as a space and may go only beside something that really
    // separates the text. Scripts, hidden elements, floats and absolutely positioned blocks do
    // not, since the words around them meet on one line. A relatively positioned paragraph is
    // still a block, so the breaks around it go. A td outside a table is ignored by the parser and
    // separates nothing, and in broken nesting the expected output keeps the doubtful breaks.
    ExpectCases(WhiteSpaceOptions,
                {
                    {"one\n<b>two</b>"},
                    {"one\r\n\r\n<b>two</b>", "one\n<b>two</b>"},
                    {"<b>a</b>\n\t<i>b</i>", "<b>a</b>\t<i>b</i>"},
                    {"<b>a</b> <tt>b</tt> <label>c</label> <picture-x>"},
                    {"a\n<my-tag>\nb"},
                    {"a >\nb\n< c"},
                    {"a\n<!-- c -->\nb\n<script></script>\nc\n<style></style>\nd"},
                    {"<p><script>document.write('a')</script>\nb"},
                    {"a\n</div>\nb\n</body>\nc"},
                    {"a\n<div hidden>x</div>\nb"},
                    {"<body>a\n<td>b"},
                    {"a\n<div style='display: none'>x</div>\nb\n<div popover>x</div>\nc"},
                    {"a\n<div style='display: inline'>x</div>\nb\n<p style='display: contents'>x</p>\nc"},
                    {"a\n<table align=right><tr><td>x</table>\nb\n<table ALIGN='Left'></table>\nc"},
                    {"a\n<div style='float: left'><p>x</div>\nb\n<p style='display: var(--d)'>x</p>\nc"},
                    {"a\n<p style='position: absolute'>x</p>\nb\n<p style='position: fixed'>x</p>\nc"},
                    {"a\n<p align=right style='position: relative'>x</p>\n<table align=center></table>\nb",
                     "a<p align=right style='position: relative'>x</p><table align=center></table>b"},
                    {"a\n<table>b</table>"},
                    {"<form>a\n<form>\nb"},
                    {"<form><div>a\n</form>\nb"},
                    {"<h1>a</h2>b\n</h1>\nc"},
                    {"a<wbr>\n  b"},
                    {"<div><table><td>a\n</div>b"},
                    {"<h1><a id=x /></h1>\n<div>a</a>\n</div>", "<h1><a id=x /></h1>\n<div>a</a></div>"},
                    {"<table><td><b>a<td>\nb</table>\nc", "<table><td><b>a<td>b</table>c"},
                    {"<title>a\n<p></title>"},
                    {"<div>\n<b>a</b>\n</div>\nb\n<hr>", "<div><b>a</b></div>b<hr>"},
                    {"<body><table>\n<tr>\n<td>\na\n</td> <td>", "<body><table><tr><td>a</td><td>"},
                    {"\xEF\xBB\xBF<!DOCTYPE html>\n<html>\n<head>\n<meta>\n<!-- c -->\n<title>t</title> "
                     "<link>\n</head>\n<body>\na\n</body>\n",
                     "\xEF\xBB\xBF<!DOCTYPE html><html><head><meta><!-- c "
                     "--><title>t</title><link></head><body>a</body>"},
                });
}

TEST(HTMLPasses, DataIsLeftAlone)
{
    // White space and tags in attribute values, strings, url() and text-only elements are content.
    // The break in the onclick value ends a line comment, and without it the call to b would be
    // commented out. The apostrophe in the CSS comment must not open a string, or the double space
    // after the comment would be kept. Nothing ends plaintext, not even its own end tag.
    ExpectCases(
        With({&C::Spaces, &C::AllReturns, &C::SimpleTags, &C::Webbots}),
        {
            {"<input value=\"a  b\" title='> <p> <em>\r\r\n <!--webbot>'>"},
            {"<a onclick=\"a() // c\n\n  b()\">"},
            {"<style>a  { content: \"a  > <p\" } /* it's */  b > c {}</style>",
             "<style>a { content: \"a  > <p\" } /* it's */ b > c {}</style>"},
            {"<style>a{b:url(c/*d);e:'f  g'}.\\31  h{}</style>"},
            {"<style>a{b:'\x95\\';c:'d  e'}</style>"}, // Shift JIS
            {"<style type=text/less>// c\n a{}</style>"},
            {"<textarea>\n a  <em>b</em></textarea> <td>", "<textarea>\n a  <em>b</em></textarea><td>"},
            {"<xmp>a  <em></xmp><listing>a  b</listing><plaintext></plaintext>a  b"},
            {"<title><em>a</em></title>"},
        });
}

TEST(HTMLPasses, ProtectedBlocksStayProtected)
{
    // The end of a block has to be found as a browser finds it. An end tag inside a table cell
    // does not close a pre outside the table, and nested pre elements are counted. After a comment
    // opener and a second script tag inside a script, the first end tag closes only the inner one.
    // In an iframe the comment opener is plain text, so the iframe still ends.
    ExpectCases(WhiteSpaceOptions,
                {
                    {"<PRE class=x>\r\n a  b\n\n</PRE>\n a  b", "<PRE class=x>\r\n a  b\n\n</PRE> a b"},
                    {"<pre><table><td></pre>a  b</table></pre>"},
                    {"<iframe><!--</iframe><a b='c  d'>"},
                    {"1 < 2 <pre>a\r\n b\r\r</pre>"},
                    {"1 < 2 <script>a // c\r\n b</script>"},
                    {"<pre><pre></pre>a  b</pre>a  b", "<pre><pre></pre>a  b</pre>a b"},
                    {"<!-- <script> --><pre></script>a  b</pre>"},
                    {"<script><!-- <script></script> a  b --></script>a  b",
                     "<script><!-- <script></script> a  b --></script>a b"},
                    {"a  b<pre></pre >a  b", "a b<pre></pre >a  b"},
                    {"<svg><style/></svg><a b='c  d'>"},
                });
}

TEST(HTMLPasses, TagsAreRenamedInPairs)
{
    // A start tag with attributes keeps its name, and so must the end tag that belongs to it. In
    // the case with three em end tags, the first closes the em with the id and stays, the second
    // closes the plain em and becomes i, and the third has no partner and stays. Misnested pairs
    // are left alone, because renaming em to i there could change which end tag closes what.
    ExpectCases(With({&C::SimpleTags, &C::BlockquoteToUl}),
                {
                    {"<STRONG>a</Strong><em>b</em><strike>c</strike>", "<b>a</b><i>b</i><s>c</s>"},
                    {"<blockquote><ul></ul></blockquote>", "<ul><ul></ul></ul>"},
                    {"<pre><em>a</em></pre><!-- <em>b</em> -->", "<pre><i>a</i></pre><!-- <i>b</i> -->"},
                    {"<strong class=x>a<strong>b</strong></strong>", "<strong class=x>a<b>b</b></strong>"},
                    {"<em><em id=x>a</em></em></em>", "<i><em id=x>a</em></i></em>"},
                    {"<em>a</em >"},
                    {"<em><table><td></em></table>a</em>"},
                    {"<em><table></table></em>", "<i><table></table></i>"},
                    {"<em><i>a</em>b</i>"},
                    {"<em>a<!-- <script> --></em>"},
                    {"<script>'<em>a</em>'</script>"},
                });
    // The end tag "</em >" is not renamed on its own, but here the space pass has already
    // tightened it, so the order of the two passes matters.
    ExpectCases(With({&C::SimpleTags, &C::Spaces}), {{"<em >a</em >", "<i>a</i>"}});
}

TEST(HTMLPasses, QuotesGoOnlyWhereTheTagReadsTheSame)
{
    // Quotes stay where the bare value would run into what follows: src="a" before a slash would
    // become "a/", and b="c" directly before d would swallow it. An empty value loses its quotes
    // only at the end of the tag, since otherwise the next attribute would be read as its value.
    // An unclosed quote at the end of the page is left.
    ExpectCases(With({&C::InvCommas}),
                {
                    {R"(<img src="a?b=c" ALT="a b" width="1">)", R"(<img src=a?b=c ALT="a b" width=1>)"},
                    {R"(<p class="a b" value="" name="x" id="">)", R"(<p class="a b" value="" name=x id=>)"},
                    {R"(<img src="a"/><a b="c"d="e">)", R"(<img src="a"/><a b="c"d=e>)"},
                    {R"(<a b="c" d="it's">)"},
                    {R"(<a b="c" d="e>f" g="h"><a alt="e > f" g="h">)",
                     R"(<a b=c d="e>f" g="h"><a alt="e > f" g=h>)"},
                    {R"(<!DOCTYPE a "b"> 1 < "2" <textarea><a b="c"></textarea>)"},
                    {R"(<!-- <a b="c" d="--"> -->)", R"(<!-- <a b=c d="--"> -->)"},
                    {R"(<script src="a">"<a b="c">"</script ><a b="c">)",
                     R"(<script src="a">"<a b="c">"</script ><a b=c>)"},
                    {R"(<img src="a" alt="b)", R"(<img src=a alt="b)"},
                });
}

TEST(HTMLPasses, CenterPairsAnOpeningWithTheNextClosing)
{
    // After an opening is replaced, the next closing tag is taken as its partner and an opening in
    // between is passed over. In the second case the inner paragraph therefore stays, and the last
    // opening is replaced although no closing follows.
    ExpectCases(With({&C::Center}),
                {
                    {"</p><P ALIGN=CENTER>Hi</p><p>b</p>", "</p><center>Hi</center><p>b</p>"},
                    {"<p align=center><p align=center></p><p align=\"center\">",
                     "<center><p align=center></center><center>"},
                });
    // The aligned paragraph has to be recognized whether or not the quote pass has already taken
    // its quotes away.
    ExpectCases(With({&C::Center, &C::InvCommas}), {{"<p align=\"center\">a</p>", "<center>a</center>"}});

    // The closing replacement is two characters longer than what it replaces, so the second pair
    // moves from index 4 to 6. A search that went on from old positions would miss it.
    TWorkingCopy Copy("[a]b[c]");
    ReplaceTagPair(Copy, "[", "(", "]", ")))");
    EXPECT_EQ(Copy.Text, "(a)))b(c)))");
}

TEST(HTMLPasses, WebbotsGoWithTheReturns)
{
    const std::string Page = "a<!--WEBBOT x--><!--webbot y-->b<pre><!--webbot--></pre><!--webbot";
    // The match ignores case, but a webbot comment inside pre and one that never closes both stay.
    ExpectCases(With({&C::Webbots, &C::Returns}), {{Page, "ab<pre><!--webbot--></pre><!--webbot"}});
    // Switched on without a pass for returns, the webbot option has no effect.
    ExpectCases(With({&C::Webbots, &C::Spaces}), {{Page}});
    ExpectCases(With({&C::AllReturns}), {{Page}});
}

TEST(HTMLPasses, APageMayEndAnywhere)
{
    // Packs a doctype, CDATA, a webbot, an escaped url, a nested script, a centered paragraph and
    // an open pre into one page, so that the cuts below fall inside many kinds of construct.
    const std::string Page =
        "<!DOCTYPE a><svg><![CDATA[]]></svg><!--webbot <a b=\"c\">--><style>\\75rl(\\'</style>\r\n"
        "<script><!--<script></script>--></script><p align=\"center\" b= 'c'><em></em></p><pre>";
    // Tries every prefix from the empty page to the whole one with the default options. Wherever
    // the text breaks off, the passes must come to an end and must not make it longer.
    for (size_t Length = 0; Length <= Page.size(); ++Length) {
        THTMLCompressor Compressor;
        EXPECT_LE(CompressHTML(Page.substr(0, Length), Compressor).size(), Length);
    }
}
