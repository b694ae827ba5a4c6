#pragma once

// The article as its source holds it (content/texts/article.txt, UTF-8, one
// line a line), in UTF-16 as the window description stores it.

#include "text/unicode.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tcm::text::test {

inline std::vector<std::u16string> articleLines()
{
    const std::string path = std::string(TCM_CONTENT_DIR) + "/texts/article.txt";
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string bytes = utf8ToUtf16le(utf8);
    std::vector<std::u16string> lines(1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (unit == u'\n')
            lines.emplace_back();
        else
            lines.back() += unit;
    }
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

inline bool isIdeograph(char16_t c)
{
    return c >= 0x4E00 && c <= 0x9FFF;
}

}  // namespace tcm::text::test
