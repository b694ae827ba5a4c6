// Held text on Windows: the system's own code page conversion. Text goes to
// a code page with no flags and no default character of ours, so a
// character the code page lacks becomes the system's best-fit character for
// it where the code page has one, else the code page's default character;
// held text comes back to UTF-16 the same way.

#include "text/held_text.h"

#include "text/ascii_fallback.h"
#include "text/unicode.h"
#include "text/win32/code_page.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <optional>

namespace tcm::text {

namespace {

// The code page argument for a conversion: CP_ACP for the process's ANSI code
// page, so the held text is converted exactly as the system converts its
// own ANSI text.
UINT conversionCodePage(unsigned codePage)
{
    return codePage == GetACP() ? CP_ACP : codePage;
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// The conversion functions count in int: longer text goes in pieces, none of
// which ends between the two halves of a surrogate pair.
constexpr std::size_t kPieceUnits = std::size_t{1} << 26;

std::string encode(std::u16string_view text, UINT codePage)
{
    std::string out;
    while (!text.empty()) {
        std::size_t n = std::min(text.size(), kPieceUnits);
        if (n < text.size() && isHighSurrogate(text[n - 1]))
            --n;
        const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
        const int length = static_cast<int>(n);
        const int bytes = WideCharToMultiByte(codePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
        if (bytes > 0) {
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(bytes));
            WideCharToMultiByte(codePage, 0, wide, length, out.data() + at, bytes, nullptr, nullptr);
        } else {
            // Not expected of a valid code page; the text still comes through.
            out += asciiFromUtf8(utf16ToUtf8(text.substr(0, n)));
        }
        text.remove_prefix(n);
    }
    return out;
}

// Held text to UTF-16, every byte sequence that is no character of the code
// page as U+FFFD. The whole text at once when it is all valid; else, and for
// text too long for one call, character by character: the shortest sequence
// of up to four bytes that converts is one character, and a byte that starts
// none is replaced and skipped.
std::u16string decode(std::string_view held, UINT codePage)
{
    std::u16string out;
    if (held.empty())
        return out;
    if (held.size() <= static_cast<std::size_t>(INT_MAX)) {
        const int length = static_cast<int>(held.size());
        const int units = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, held.data(), length, nullptr, 0);
        if (units > 0) {
            out.resize(static_cast<std::size_t>(units));
            MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, held.data(), length,
                                reinterpret_cast<wchar_t*>(out.data()), units);
            return out;
        }
    }
    out.reserve(held.size());
    std::size_t at = 0;
    while (at < held.size()) {
        std::size_t taken = 0;
        for (std::size_t length = 1; length <= 4 && at + length <= held.size(); ++length) {
            wchar_t units[4];
            const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, held.data() + at,
                                              static_cast<int>(length), units, 4);
            if (n > 0) {
                out.append(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(n));
                taken = length;
                break;
            }
        }
        if (taken == 0) {
            out += u'\uFFFD';
            taken = 1;
        }
        at += taken;
    }
    return out;
}

}  // namespace

std::string heldFromUtf16(std::u16string_view text, std::string_view codeset)
{
    const std::optional<unsigned> codePage = codePageNamed(codeset);
    if (!codePage)
        return asciiFromUtf8(utf16ToUtf8(text));
    return encode(text, conversionCodePage(*codePage));
}

std::string heldFromUtf8(std::string_view text, std::string_view codeset)
{
    // Ill-formed parts as U+FFFD as on every platform, decoded to UTF-16 by
    // the system, then converted as stored UTF-16 is.
    return heldFromUtf16(decode(repairUtf8(text), CP_UTF8), codeset);
}

std::string heldToUtf8(std::string_view held, std::string_view codeset)
{
    const std::optional<unsigned> codePage = codePageNamed(codeset);
    if (!codePage)
        return asciiToUtf8(held);
    return utf16ToUtf8(decode(held, conversionCodePage(*codePage)));
}

}  // namespace tcm::text
