/*
 * Measures how the time of each minifier grows with the size of its input. An entry of Cases pairs
 * a minifier with pieces of text, and Registered makes a benchmark of each entry during static
 * initialization. Minify then builds a small and a large input from the pieces and passes a timed
 * job for each to MeasureScaling. Besides typical documents there are degenerate ones, such as
 * unclosed tags or bare line breaks, where repeated searching to the end of the text would make
 * the time grow faster than the size.
 */
#include "bench/Scaling.h"
#include "csscomp/CSSCompressor.h"
#include "engine/HTMLCompressor.h"
#include "engine/JavaScriptUtils.h"

#include <random>

namespace {

using TMinifier = std::string (*)(const std::string&);
using TPieces = std::vector<std::string_view>;

std::string MinifyHTML(const std::string& Page, bool EveryOption)
{
    THTMLCompressor Compressor;
    // One value goes to all five options; those not named here keep the defaults of
    // THTMLCompressor.
    Compressor.SimpleTags = Compressor.Center = Compressor.InvCommas = Compressor.Webbots =
        Compressor.BlockquoteToUl = EveryOption;
    return CompressHTML(Page, Compressor);
}

/// With the window's default options.
std::string HTML(const std::string& Page)
{
    return MinifyHTML(Page, false);
}

std::string HTMLEveryOption(const std::string& Page)
{
    return MinifyHTML(Page, true);
}

std::string JavaScript(const std::string& Script)
{
    std::string Dest;
    if (CompressJavaScript(Script, Dest) != 1)
        throw std::logic_error("A refused input would measure nothing");
    return Dest;
}

std::string CSS(const std::string& Sheet)
{
    return CompressCSS(Sheet, ctHigh);
}

/// The pieces in a random order, so that the processor cannot learn the input by heart.
std::string Generate(const TPieces& Pieces, size_t Size)
{
    // The generator starts from its default seed each time, so every run measures the same text,
    // and for the same pieces the small input is a prefix of the large one.
    std::minstd_rand Random;
    std::string Text;
    // Only whole pieces are appended, so the text may exceed Size by less than one piece:
    // "yield/[" has 7 characters and gives 400,001 for 400,000. The list must not be empty, which
    // would divide by zero, and needs a piece with text in it, or the loop would not end.
    while (Text.size() < Size)
        Text += Pieces[Random() % Pieces.size()];
    return Text;
}

void Minify(benchmark::State& State, TMinifier Minifier, const TPieces& Pieces)
{
    const std::string Small = Generate(Pieces, 400'000);
    const std::string Large = Generate(Pieces, 4'000'000);
    // The job keeps a reference to its input, so Small and Large must live until MeasureScaling
    // has returned.
    const auto Job = [Minifier](const std::string& Input) {
        return [&Input, Minifier] {
            const auto Start = TClock::now();
            // DoNotOptimize keeps the compiler from dropping a result nobody reads. The result is
            // destroyed at the end of this statement, so freeing it is part of the measured time.
            benchmark::DoNotOptimize(Minifier(Input));
            return SecondsSince(Start);
        };
    };
    MeasureScaling(State, Job(Small), Job(Large));
    // Counts the large input alone, in units of a million bytes: 4,000,000 bytes are 4 MB per
    // iteration.
    State.counters["MB"] = {Large.size() / 1e6, benchmark::Counter::kIsIterationInvariantRate};
}

const TPieces Page = {
    "    <p>The harbour opens at six, and the <em>first</em> ferry leaves\n      half an hour later.</p>\n\n",
    "    <h2 id=\"times\" class=\"title wide\">Times and fares</h2>\n",
    "    <ul>\n      <li><a href=\"/north.html\">North pier</a></li>\n      <li>South pier</li>\n    </ul>\n",
    "    <table>\n      <tr><td>Adults</td> <td><strong>4.50</strong></td></tr>\n    </table>\n",
    "    <!-- updated every spring -->\n    <img src=\"map.png\" alt=\"A map of the bay\" >\n",
    "    <pre>\n  06:30   07:15\n  08:00   08:45\n</pre>\n",
    "    <script>\n      showTimetable(\"summer\");\n\n    </script>\n",
    "    <p>Bicycles travel free on weekdays. Dogs must be kept on a lead while on deck.</p>\n",
};

// The slash occurs here as division, regular expression and comment, and apostrophes occur in
// strings and in comments, so the minifier has to tell them apart.
const TPieces Script = {
    "/**\n * Finds the next departure.\n * @param {Date} now\n */\n",
    "function nextDeparture(timetable, now) {\n    return timetable.find(entry => entry.time > now);\n}\n\n",
    "    const fare = passengers.length * prices.adult / 2; // children pay half\n",
    "    if (/^[a-z]+\\d*$/i.test(name)) {\n        warn('The pier is not known: ' + name);\n    }\n",
    "    label.textContent = `Leaves in ${minutes} minutes`\n",
    "    // The server's clock may be a little ahead of ours.\n",
    "    const options = {\n        retries: 3,\n        headers: { accept: \"application/json\" },\n    "
    "};\n",
};

const TPieces Sheet = {
    "/* The timetable */\n",
    ".timetable > tr:hover td,\n.timetable th {\n  color: #203040;\n  padding: 0.25rem 0.5rem;\n}\n\n",
    "@media (min-width: 40em) {\n  .harbour-map {\n    width: calc(100% - 2 * var(--gutter));\n  }\n}\n\n",
    ":root {\n  --gutter: 1.5rem;\n  font-family: \"Liberation Sans\", sans-serif;\n}\n\n",
    ".banner {\n  background: url(pictures/bay.png) no-repeat center;\n  margin: 0 auto !important;\n}\n\n",
};

// Must stay below Page, Script and Sheet: they are copied into the entries during static
// initialization, which follows the order of definition within a file.
const struct {
    const char* Name;
    TMinifier Minifier;
    TPieces Pieces;
} Cases[] = {
    {"HTML/typical", HTML, Page},
    {"HTML/typical, every option", HTMLEveryOption, Page},
    {"HTML/only <", HTMLEveryOption, {"<"}},
    {"HTML/only line breaks", HTMLEveryOption, {"\n", "\r\n", "\r"}},
    {"HTML/only blanks", HTMLEveryOption, {" "}},
    {"HTML/unclosed tags", HTMLEveryOption, {"<a ", "<pre ", "<script ", "\r"}},
    {"HTML/unclosed quotes", HTMLEveryOption, {"<a b=\"", "<a c='", ">"}},
    {"HTML/unclosed comments", HTMLEveryOption, {"<!--", "<a b=\"c\"", "<!--webbot"}},
    {"HTML/unclosed elements", HTMLEveryOption, {"<div>\n", "<em> ", "<i>", "</ul>", "<p align=center>"}},
    {"JavaScript/typical", JavaScript, Script},
    {"JavaScript/only <", JavaScript, {"<"}},
    {"JavaScript/only line breaks", JavaScript, {"\n", "\r\n"}},
    {"JavaScript/unclosed brackets", JavaScript, {"(", "[", "{", "a?"}},
    {"JavaScript/doubtful slashes", JavaScript, {"yield/["}},
    {"CSS/typical", CSS, Sheet},
    {"CSS/only line breaks", CSS, {"\n", "\r\n"}},
    {"CSS/unclosed blocks", CSS, {"a:b {", "c {"}},
    {"CSS/unclosed brackets", CSS, {"a{", "b:(", "[", ";"}},
    {"CSS/escapes and comments", CSS, {"\\31\n", "a/**/"}},
};

// The variable exists only to run the lambda at start-up, and must follow Cases, which the lambda
// reads. UseManualTime makes the library report the times set by hand, not those of its own clock.
const bool Registered = [] {
    for (const auto& [Name, Minifier, Pieces] : Cases)
        benchmark::RegisterBenchmark(Name, Minify, Minifier, Pieces)->UseManualTime();
    return true;
}();

} // namespace
