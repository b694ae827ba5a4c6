/*
 * Decodes, checks and re-encodes Unicode text between UTF-8 and UTF-16. decodeUtf8 alone decides
 * what well-formed UTF-8 is; firstInvalidUtf8, utf8ToUtf16le and repairUtf8 step through text with
 * it, and respectively report, stop at or replace an invalid part. appendUtf8 and appendUtf16le
 * check nothing, so what they write is in the caller's range.
 */
#include "unicode.h"

namespace tcm::text {

namespace {

bool isHighSurrogate(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLowSurrogate(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

Utf8Char decodeUtf8(std::string_view utf8) noexcept
{
    const auto byte = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1, true};
    // The well-formed sequences: the second byte's range depends on the lead
    // byte, which rules out overlong forms, surrogates and anything above
    // U+10FFFF before a value is built.
    std::size_t trail = 0;
    char32_t value = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        value = lead & 0x0F;
        // E0 needs A0 or above, else the value would fit in two bytes (overlong); ED stops at 9F,
        // since ED A0 and up encode surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        value = lead & 0x07;
        // F0 from 90 rules out overlong four-byte forms; F4 up to 8F caps the value at U+10FFFF,
        // as F4 90 80 80 would be U+110000.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Continuation bytes, C0, C1 and F5 to FF start no character.
        return {0, 1, false};
    }
    for (std::size_t i = 1; i <= trail; ++i) {
        // Cut short by the end: the i bytes so far are taken as one ill-formed part.
        if (i >= utf8.size())
            return {0, i, false};
        const unsigned char b = byte(i);
        const bool inRange = i == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!inRange)
            return {0, i, false};
        // Six bits per trail byte: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (b & 0x3F);
    }
    return {value, trail + 1, true};
}

std::size_t firstInvalidUtf8(std::string_view utf8) noexcept
{
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Char c = decodeUtf8(utf8.substr(at));
        if (!c.valid)
            return at;
        at += c.length;
    }
    return std::string_view::npos;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16le(std::string& out, char32_t c)
{
    const auto unit = [&out](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    if (c < 0x10000) {
        unit(c);
    } else {
        c -= 0x10000;
        // U+1F600 leaves 0xF600: its top ten bits give D83D, its low ten DE00.
        unit(0xD800 + (c >> 10));
        unit(0xDC00 + (c & 0x3FF));
    }
}

std::string utf8ToUtf16le(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    while (!utf8.empty()) {
        const Utf8Char c = decodeUtf8(utf8);
        // Stops rather than replacing, so only the well-formed prefix is converted.
        if (!c.valid)
            break;
        appendUtf16le(out, c.codePoint);
        utf8.remove_prefix(c.length);
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (isHighSurrogate(u) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            // D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            const char32_t c = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10)
                             + (static_cast<char32_t>(utf16[i + 1]) - 0xDC00);
            appendUtf8(out, c);
            ++i;
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            out += kReplacementUtf8;
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::string repairUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Char c = decodeUtf8(utf8);
        if (c.valid)
            out += utf8.substr(0, c.length);
        else
            out += kReplacementUtf8;
        // An invalid part advances by its maximal start: E2 82 then "A" gives one U+FFFD for E2
        // 82, then "A".
        utf8.remove_prefix(c.length);
    }
    return out;
}

}  // namespace tcm::text
