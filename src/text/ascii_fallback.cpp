/*
 * Converts between UTF-8 and ASCII for a character set the platform cannot convert: ASCII bytes
 * pass unchanged, any other character becomes "?" going out and U+FFFD coming back.
 */
#include "ascii_fallback.h"

#include "unicode.h"

#include <algorithm>

namespace tcm::text {

std::string asciiFromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        if (static_cast<unsigned char>(utf8.front()) < 0x80) {
            out += utf8.front();
            utf8.remove_prefix(1);
        } else {
            out += '?';
            // Skips the whole character, or an ill-formed start, behind a single "?".
            utf8.remove_prefix(std::min(decodeUtf8(utf8).length, utf8.size()));
        }
    }
    return out;
}

std::string asciiToUtf8(std::string_view held)
{
    std::string out;
    out.reserve(held.size());
    for (char c : held) {
        if (static_cast<unsigned char>(c) < 0x80)
            out += c;
        else
            out += kReplacementUtf8;
    }
    return out;
}

}  // namespace tcm::text
