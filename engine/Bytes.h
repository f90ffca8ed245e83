#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

// Texts are bytes in an unknown encoding, so only ASCII has a meaning here.

inline constexpr size_t NotFound = std::string_view::npos;
inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

/// A set of bytes with a constant-time test.
class TByteSet
{
public:
    constexpr explicit TByteSet(std::string_view Members)
    {
        for (const char C : Members)
            FHas[static_cast<unsigned char>(C)] = true;
    }

    constexpr TByteSet(unsigned char First, unsigned char Last)
    {
        for (unsigned C = First; C <= Last; ++C)
            FHas[C] = true;
    }

    constexpr TByteSet operator|(TByteSet Other) const
    {
        for (size_t C = 0; C < FHas.size(); ++C)
            Other.FHas[C] = Other.FHas[C] || FHas[C];
        return Other;
    }

    constexpr bool Has(char C) const { return FHas[static_cast<unsigned char>(C)]; }

    /// The first position from `At` on that holds no member, or the end of the text.
    constexpr size_t Skip(std::string_view Text, size_t At) const
    {
        while (At < Text.size() && Has(Text[At]))
            ++At;
        return At;
    }

    /// The first position from `At` on that holds a member, or the end of the text.
    constexpr size_t Find(std::string_view Text, size_t At) const
    {
        while (At < Text.size() && !Has(Text[At]))
            ++At;
        return At;
    }

private:
    std::array<bool, 256> FHas{};
};

/// White space, as both HTML and CSS define it.
inline constexpr TByteSet WhiteSpace(" \t\r\n\f");
inline constexpr TByteSet Digits("0123456789");
inline constexpr TByteSet HexDigits("0123456789abcdefABCDEF");
inline constexpr TByteSet Letters = TByteSet('a', 'z') | TByteSet('A', 'Z');
inline constexpr TByteSet BeyondAscii(0x80, 0xFF);

/// NUL outside the text.
constexpr char ByteAt(std::string_view Text, size_t At)
{
    return At < Text.size() ? Text[At] : '\0';
}

constexpr char ToLower(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

/// Whether the text, in lower case, holds `Lower` at that position.
constexpr bool MatchesAt(std::string_view Text, size_t At, std::string_view Lower)
{
    if (At > Text.size() || Text.size() - At < Lower.size())
        return false;
    for (const char C : Lower) {
        if (ToLower(Text[At++]) != C)
            return false;
    }
    return true;
}

constexpr bool EqualsLower(std::string_view Text, std::string_view Lower)
{
    return Text.size() == Lower.size() && MatchesAt(Text, 0, Lower);
}

constexpr bool EqualsAnyLower(std::string_view Text, std::span<const std::string_view> Choices)
{
    return std::any_of(Choices.begin(), Choices.end(),
                       [Text](std::string_view Lower) { return EqualsLower(Text, Lower); });
}

/// The position after one byte, or after CR LF; the end of the text at most.
constexpr size_t SkipCharacter(std::string_view Text, size_t At)
{
    return std::min(Text.size(), At + (MatchesAt(Text, At, "\r\n") ? 2 : 1));
}

/// The first position from `From` on at which MatchesAt holds. `Lower` is not empty.
size_t FindLower(std::string_view Text, std::string_view Lower, size_t From);

/// Where the text begins, after its UTF-8 mark if it has one.
constexpr size_t SkipUtf8Mark(std::string_view Text)
{
    return Text.starts_with(Utf8Mark) ? Utf8Mark.size() : 0;
}

/// Such a text cannot be edited byte by byte.
constexpr bool HasUtf16Mark(std::string_view Text)
{
    return Text.starts_with("\xFF\xFE") || Text.starts_with("\xFE\xFF");
}
