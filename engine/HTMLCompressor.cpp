/*
 * Minifies an HTML page in memory by running groups of replacement passes over one working copy,
 * so that each group sees what the earlier ones left. A load fills FBuffer and clears FCompressed;
 * Compress swaps in the result of CompressHTML and sets the flag. Saving needs both the flag and a
 * buffer that is not empty.
 */
#include "engine/HTMLCompressor.h"

#include "engine/HTMLPasses.h"
#include "platform/FileSystem.h"
#include "support/zelFiles.h"

#include <span>

namespace {

// Find, Repl, AlsoInPre, SkipScript
constexpr TReplaceRule DoubledReturnRules[] = {
    {"\r\r", "\r", false, false},
    {"\n\n", "\n", false, false},
};
constexpr TReplaceRule LineBreakRules[] = {
    {"\r\n", "", false, true},
    {"\r", "", false, true},
    {"\n", "", false, true},
};
// clang-format off
constexpr TReplaceRule SpaceRules[] = {
    {"    ",  " ",    false, true},
    {"   ",   " ",    false, true},
    {"  ",    " ",    false, true},
    {"  ",    " ",    false, true},
    {" >",    ">",    false, true},
    {"> <t",  "><t",  false, true},
    {"> </t", "></t", false, true},
    {"> <l",  "><l",  false, true},
    {"> </l", "></l", false, true},
    {"> <p",  "><p",  false, true},
    {"> </p", "></p", false, true},
};
// Each opening rule must precede its closing rule: ReplaceAll marks the tags of both for renaming
// when it is given the opening one.
constexpr TReplaceRule SimpleTagRules[] = {
    {"<strong>",  "<b>",  true, true},
    {"</strong>", "</b>", true, true},
    {"<em>",      "<i>",  true, true},
    {"</em>",     "</i>", true, true},
    {"<strike>",  "<s>",  true, true},
    {"</strike>", "</s>", true, true},
};
// clang-format on
constexpr TReplaceRule BlockquoteRules[] = {
    {"<blockquote>", "<ul>", true, true},
    {"</blockquote>", "</ul>", true, true},
};

constexpr qint64 MaxSize = std::numeric_limits<qint32>::max();

} // namespace

std::string CompressHTML(std::string Text, THTMLCompressor& Compressor)
{
    TWorkingCopy Copy(std::move(Text));
    // `Enabled` is copied before the handler runs, so a handler that clears the option just
    // announced comes too late for that group.
    const auto Announce = [&](bool Enabled, const char* Status) {
        if (Enabled && Compressor.OnStatus)
            Compressor.OnStatus(&Compressor, Status);
        return Enabled;
    };
    const auto Apply = [&](std::span<const TReplaceRule> Rules) {
        for (const TReplaceRule& Rule : Rules)
            ReplaceAll(Copy, Rule, Compressor.Webbots);
    };

    if (Announce(Compressor.InvCommas, "Removing superflious inverted commas in tags"))
        RemoveInvCommas(Copy);
    if (Announce(Compressor.AllReturns, "Removing all returns (CRLF)")) {
        Apply(DoubledReturnRules);
        Apply(LineBreakRules);
    } else if (Announce(Compressor.Returns, "Removing returns (CRLF)")) {
        // CRLF pairs stay, since CR LF CR LF holds neither a doubled CR nor a doubled LF.
        Apply(DoubledReturnRules);
    }
    // This follows the line breaks because deleting one between two blanks leaves two blanks to
    // collapse.
    if (Announce(Compressor.Spaces, "Removing Extra Spaces"))
        Apply(SpaceRules);
    if (Announce(Compressor.SimpleTags, "Replacing Simple Tags"))
        Apply(SimpleTagRules);
    if (Announce(Compressor.BlockquoteToUl, "Replacing Blockquote"))
        Apply(BlockquoteRules);
    // RemoveInvCommas may already have turned the quoted form into the bare one; the second search
    // finds quotes that stayed, as when InvCommas is off.
    if (Announce(Compressor.Center, "Replacing Center")) {
        ReplaceTagPair(Copy, "<p align=center>", "<center>", "</p>", "</center>");
        ReplaceTagPair(Copy, "<p align=\"center\">", "<center>", "</p>", "</center>");
    }
    return std::move(Copy.Text);
}

bool THTMLCompressor::LoadFromFile(const QString& FileName)
{
    // Emptied first, so that a failed load cannot leave an earlier page to be saved.
    std::string().swap(FBuffer);
    FCompressed = false;
    try {
        if (IsReadOnly(FileName) || GetFileSizeByName(FileName) > MaxSize)
            return false;
        std::string Text = LoadFileToString(FileName);
        if (HasUtf16Mark(Text))
            return false;
        FBuffer = std::move(Text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void THTMLCompressor::Compress()
{
    if (FBuffer.empty() || FCompressed)
        return;
    // Passes a copy rather than moving the buffer, so if a pass or the status handler throws, the
    // loaded text survives and Compress can be called again.
    FBuffer = CompressHTML(FBuffer, *this);
    FBuffer.shrink_to_fit();
    FCompressed = true;
}

bool THTMLCompressor::SaveToFile(const QString& FileName) const
{
    try {
        return FCompressed && !FBuffer.empty() && SaveStringToFile(FBuffer, FileName);
    } catch (const std::exception&) {
        return false;
    }
}
