#pragma once

#include <functional>
#include <string_view>

// In Shift JIS, GBK and Big5 a character's second byte may be that of a bracket, a backslash or a
// backtick. The encoding of a file is not known, so one that is not UTF-8 is read in these ways too.

/// Hands over the text as each of those encodings parts it: of the same length, with every double-byte
/// character masked by bytes that mean nothing to a scanner. UTF-8 has no such readings.
void ForEachDoubleByteReading(std::string_view Text, const std::function<void(std::string_view)>& Read);

/// Whether what was made of a text and what was made of a reading of it differ only by the masks.
bool EqualsReading(std::string_view OfText, std::string_view OfReading);
