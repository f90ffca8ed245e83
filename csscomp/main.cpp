// csscomp.exe INPUT --template=highest|high|low OUTPUT

#include "csscomp/CSSCompressor.h"
#include "platform/Paths.h"
#include "support/zelFiles.h"

#include <iostream>
#include <optional>

namespace {

// The whole argument must match, in lower case; anything else gives nullopt and leads to the usage
// text.
std::optional<TCSSTemplate> TemplateOf(std::string_view Argument)
{
    if (Argument == "--template=highest")
        return ctHighest;
    if (Argument == "--template=high")
        return ctHigh;
    if (Argument == "--template=low")
        return ctLow;
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    // The count is tested first, so argv[2] is read only if it exists. The program's name is one
    // of the four.
    const auto Template = argc == 4 ? TemplateOf(argv[2]) : std::nullopt;
    if (!Template) {
        std::cerr << "Usage: csscomp.exe INPUT --template=highest|high|low OUTPUT\n";
        return 2;
    }
    try {
        // Compression finishes before saving begins, so a refused sheet leaves the output file
        // untouched.
        SaveStringToFile(CompressCSS(LoadFileToString(DecodePath(argv[1])), *Template), DecodePath(argv[3]));
        return 0;
    } catch (const std::exception& Error) {
        // A file name may hold a line break.
        std::cerr << "csscomp.exe: " << QByteArray(Error.what()).replace('\n', ' ').constData() << '\n';
        return 1;
    }
}
