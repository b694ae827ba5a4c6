#pragma once

// A check every platform's held text passes under every character set.

#include "text/held_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tcm::text::test {

// Whatever a character set lacks, the ASCII characters and the line breaks
// around it come through in place. Returns the held text for further checks.
inline std::string expectAsciiAndLineBreaksSurvive(std::string_view codeset)
{
    SCOPED_TRACE(codeset);
    const std::u16string mixed =
        u"1\u809D2\uFF1A3\u201C4\u201D5\xD800" u"6\U0001F6007\u30008\r\n\u4E00\r\n9\u00E9\r\n";
    const std::string held = heldFromUtf16(mixed, codeset);
    std::string digits;
    int lineBreaks = 0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i] >= '0' && held[i] <= '9')
            digits += held[i];
        if (held.compare(i, 2, "\r\n") == 0)
            ++lineBreaks;
    }
    EXPECT_EQ(digits, "123456789");
    EXPECT_EQ(lineBreaks, 3);
    EXPECT_TRUE(held.ends_with("\r\n"));
    return held;
}

}  // namespace tcm::text::test
