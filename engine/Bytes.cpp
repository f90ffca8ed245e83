#include "engine/Bytes.h"

#include <cstdint>
#include <cstring>

namespace {

using TWord = std::uint64_t;

constexpr TWord Repeated(char C)
{
    return 0x0101010101010101U * static_cast<unsigned char>(C);
}

/// Has a zero byte wherever the eight bytes at `From` hold `Lower`, or its capital.
TWord Difference(const char* From, char Lower)
{
    TWord Word = 0;
    std::memcpy(&Word, From, sizeof Word);
    return (Word | Repeated(Letters.Has(Lower) ? 'a' - 'A' : 0)) ^ Repeated(Lower);
}

constexpr bool HasZeroByte(TWord Word)
{
    return ((Word - Repeated(1)) & ~Word & Repeated('\x80')) != 0;
}

} // namespace

size_t FindLower(std::string_view Text, std::string_view Lower, size_t From)
{
    const size_t Last = Lower.size() - 1;
    while (From + Last < Text.size()) {
        // Rules out eight positions at once by their first and last byte.
        while (From + Last + sizeof(TWord) <= Text.size() &&
               !HasZeroByte(Difference(&Text[From], Lower.front()) |
                            Difference(&Text[From + Last], Lower.back())))
            From += sizeof(TWord);
        for (const size_t End = From + sizeof(TWord); From < End; ++From) {
            if (MatchesAt(Text, From, Lower))
                return From;
        }
    }
    return NotFound;
}
