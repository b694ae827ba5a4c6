#include "form_text/string_literal.h"


#include "text/unicode.h"

#include <cstdint>

namespace tcm::tools {

namespace {

bool isSurrogate(char32_t cp) noexcept
{
    return cp >= 0xD800 && cp <= 0xDFFF;
}

std::string hex(std::uint32_t v, int minDigits)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    // Digits are prepended from the low nibble up. The loop runs at least once, so zero yields
    // "0", and it pads with leading zeros up to minDigits: hex(0xA, 2) gives "0A".
    do {
        out.insert(out.begin(), digits[v & 0xF]);
        v >>= 4;
    } while (v != 0 || static_cast<int>(out.size()) < minDigits);
    return out;
}

std::string codePointEscape(char32_t cp)
{
    return "\\u{" + hex(cp, 1) + "}";
}

// The escape or the character for ASCII that every literal kind shares;
// empty when the escape depends on the kind of literal.
std::string asciiPart(char32_t c)
{
    switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
    }
    // Printable ASCII passes through unchanged. DEL and controls other than \n, \r and \t return
    // empty.
    if (c >= 0x20 && c < 0x7F)
        return std::string(1, static_cast<char>(c));
    return {};
}

std::string byteEscape(std::uint8_t b)
{
    return "\\x" + hex(b, 2);
}

}  // namespace

bool toNarrow(const StringUnits& units, std::string& out, std::string& error)
{
    out.clear();
    for (const StringUnit& u : units) {
        if (u.isByte) {
            // Byte units are copied as they are, so the narrow result may hold invalid UTF-8.
            out.push_back(static_cast<char>(u.value));
        } else if (isSurrogate(u.value)) {
            error = codePointEscape(u.value) + " is a surrogate; only wide strings may hold one";
            return false;
        } else {
            text::appendUtf8(out, u.value);
        }
    }
    return true;
}

bool toWide(const StringUnits& units, std::string& out, std::string& error)
{
    out.clear();
    for (const StringUnit& u : units) {
        if (u.isByte) {
            error = "a wide string holds characters, not bytes: write " + codePointEscape(u.value)
                + " instead of " + byteEscape(static_cast<std::uint8_t>(u.value));
            return false;
        }
        text::appendUtf16le(out, u.value);
    }
    return true;
}

std::string quoteNarrow(std::string_view bytes)
{
    std::string out = "\"";
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        const std::string part = asciiPart(b);
        // Each byte is quoted on its own, so a non-ASCII byte such as 0xE9 becomes \xE9.
        out += part.empty() ? byteEscape(b) : part;
    }
    return out + "\"";
}

std::string quoteUtf8(std::string_view bytes)
{
    std::string out = "\"";
    for (std::size_t at = 0; at < bytes.size();) {
        const text::Utf8Char c = text::decodeUtf8(bytes.substr(at));
        const char32_t cp = c.codePoint;
        // For invalid sequences, only the first byte is escaped, and decoding resumes at the next
        // byte.
        if (!c.valid || cp < 0x80) {
            const auto b = static_cast<std::uint8_t>(bytes[at]);
            const std::string part = asciiPart(b);
            out += part.empty() ? byteEscape(b) : part;
            ++at;
            continue;
        }
        // C1 control characters are invisible in an editor; spell them out.
        if (cp < 0xA0)
            out += codePointEscape(cp);
        else
            out.append(bytes.substr(at, c.length));
        at += c.length;
    }
    return out + "\"";
}

std::string quoteWide(std::string_view utf16le)
{
    // Integer division drops an odd trailing byte.
    const std::size_t count = utf16le.size() / 2;
    const auto unitAt = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<std::uint8_t>(utf16le[2 * i])
                                     | (static_cast<std::uint8_t>(utf16le[2 * i + 1]) << 8));
    };
    std::string out = "\"";
    for (std::size_t i = 0; i < count; ++i) {
        char32_t cp = unitAt(i);
        // A high surrogate followed by a low one is combined: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600. Unpaired surrogates stay as they are and are escaped below.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < count) {
            const char32_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (cp < 0x80) {
            const std::string part = asciiPart(cp);
            out += part.empty() ? codePointEscape(cp) : part;
        } else if (cp < 0xA0 || isSurrogate(cp)) {
            out += codePointEscape(cp);
        } else {
            text::appendUtf8(out, cp);
        }
    }
    return out + "\"";
}

}  // namespace tcm::tools
