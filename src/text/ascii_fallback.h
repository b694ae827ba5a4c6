#pragma once

#include <string>
#include <string_view>

namespace tcm::text {

// The conversions for a character set the platform has no converter for:
// every character set a locale can have is a superset of ASCII, so ASCII
// passes and everything else is replaced.

// Well-formed UTF-8 to ASCII: each other character becomes "?".
std::string asciiFromUtf8(std::string_view utf8);

// Held bytes to UTF-8: each byte above 0x7F shows as U+FFFD.
std::string asciiToUtf8(std::string_view held);

}  // namespace tcm::text
