#pragma once

// The form compiler's names for the two UTF-8 helpers it uses; the codec
// itself is text/unicode.h, which new code includes directly.

#include "text/unicode.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tcm::tools::utf8 {

inline std::size_t firstInvalid(std::string_view utf8) noexcept
{
    return tcm::text::firstInvalidUtf8(utf8);
}

inline std::string toUtf16le(std::string_view utf8)
{
    return tcm::text::utf8ToUtf16le(utf8);
}

}  // namespace tcm::tools::utf8
