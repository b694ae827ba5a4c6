#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tcm::text {

// Windows code pages by the names the held text uses: "CP" and the number,
// in any case ("CP936", "cp1252"), or "UTF-8" for code page 65001.
std::string codePageName(unsigned codePage);

// The code page a name stands for, when it is one the system can convert
// (IsValidCodePage); nothing for any other name.
std::optional<unsigned> codePageNamed(std::string_view name);

}  // namespace tcm::text
