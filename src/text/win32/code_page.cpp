/*
 * Maps between Windows code page numbers and the names held text uses: "UTF-8" for CP_UTF8,
 * otherwise "CP" and decimal digits. Matching ignores ASCII case only, and a name is accepted only
 * when it parses whole and the system reports its code page as valid.
 */
#include "text/win32/code_page.h"

#include <windows.h>

#include <charconv>

namespace tcm::text {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // ASCII-only folding, so no locale setting changes whether a name matches.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

}  // namespace

std::string codePageName(unsigned codePage)
{
    return codePage == CP_UTF8 ? "UTF-8" : "CP" + std::to_string(codePage);
}

std::optional<unsigned> codePageNamed(std::string_view name)
{
    unsigned codePage = 0;
    if (equalsIgnoringCase(name, "UTF-8")) {
        codePage = CP_UTF8;
    } else if (name.size() > 2 && equalsIgnoringCase(name.substr(0, 2), "CP")) {
        const std::string_view digits = name.substr(2);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), codePage);
        // Rejects trailing text and numbers too large for unsigned, such as "CP936x".
        if (error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // 0 to 3 are CP_ACP, CP_OEMCP, CP_MACCP and CP_THREAD_ACP, not code pages.
    if (codePage <= CP_THREAD_ACP || !IsValidCodePage(codePage))
        return std::nullopt;
    return codePage;
}

}  // namespace tcm::text
