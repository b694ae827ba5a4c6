#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tcm::text {

// The replacement character U+FFFD in UTF-8.
inline constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// One character read from the front of UTF-8 text. Well formed means no
// overlong form, no encoded surrogate, nothing above U+10FFFF and no missing
// continuation byte.
struct Utf8Char {
    char32_t codePoint = 0;  // 0 when not valid
    std::size_t length = 0;  // bytes taken; when not valid, the longest start
                             // that could still have become a character (at least 1)
    bool valid = false;
};

// Reads the character at the front of `utf8`, which must not be empty.
Utf8Char decodeUtf8(std::string_view utf8) noexcept;

// Offset of the first byte that is not part of well-formed UTF-8, or npos.
std::size_t firstInvalidUtf8(std::string_view utf8) noexcept;

// Appends the UTF-8 form of a code point of up to U+10FFFF. A surrogate is
// written as it is: whether one is allowed is the caller's call.
void appendUtf8(std::string& out, char32_t codePoint);

// Appends one code point as UTF-16LE bytes: a surrogate pair above U+FFFF,
// otherwise a single unit (which lets a lone surrogate through unchanged).
void appendUtf16le(std::string& out, char32_t codePoint);

// UTF-8 as UTF-16LE bytes, up to the first ill-formed byte: the caller
// checks the text first.
std::string utf8ToUtf16le(std::string_view utf8);

// UTF-16 as UTF-8; a surrogate without its partner becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

// The same text with every ill-formed part replaced by U+FFFD, one for each
// maximal part that could have begun a character (as the Unicode Standard
// recommends), so the count of replacements never depends on the decoder.
std::string repairUtf8(std::string_view utf8);

}  // namespace tcm::text
