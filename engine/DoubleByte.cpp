/*
 * Builds masked copies of a text that is not valid UTF-8, one for each set of first bytes, and
 * compares results made from such copies with the original.
 */
#include "engine/DoubleByte.h"

#include "engine/Bytes.h"

#include <QByteArrayView>

#include <string>

namespace {

constexpr TByteSet FirstBytes[] = {
    TByteSet(0x81, 0x9F) | TByteSet(0xE0, 0xFC), // Shift JIS
    TByteSet(0x81, 0xFE),                        // GBK and Big5
};
constexpr TByteSet SecondBytes(0x40, 0xFE);
constexpr char Mask = '\xFF';

} // namespace

void ForEachDoubleByteReading(std::string_view Text, const std::function<void(std::string_view)>& Read)
{
    // Plain ASCII is valid UTF-8 too, so it gets no readings.
    if (Text.starts_with(Utf8Mark) || QByteArrayView(Text).isValidUtf8())
        return;
    for (const TByteSet& First : FirstBytes) {
        std::string Reading(Text);
        for (size_t At = First.Find(Text, 0); At < Text.size(); At = First.Find(Text, At + 2)) {
            // The bytes 0x81 0x5C both become 0xFF, which hides the backslash 0x5C without moving
            // later positions.
            if (SecondBytes.Has(ByteAt(Text, At + 1)))
                Reading[At] = Reading[At + 1] = Mask;
        }
        Read(Reading);
    }
}

bool EqualsReading(std::string_view OfText, std::string_view OfReading)
{
    // Only the reading's side acts as a wildcard, and differing lengths compare unequal.
    return std::equal(OfText.begin(), OfText.end(), OfReading.begin(), OfReading.end(),
                      [](char Byte, char Masked) { return Byte == Masked || Masked == Mask; });
}
