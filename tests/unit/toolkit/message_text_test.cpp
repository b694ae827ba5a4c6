/*
 * Checks two message formatters. errorDisplayText appends a period only when the last character
 * sorts strictly above ".". startupFailureText builds a two-line report of exception class,
 * module, eight-digit uppercase hex offset and message, with each line ending in CRLF.
 */
#include "toolkit/rules/message_text.h"

#include <gtest/gtest.h>

namespace tcm::toolkit {
namespace {

// The comparison is strict: a final "." adds nothing, "/" just above it adds one, and "-" just
// below it does not.
TEST(ErrorDisplayText, PeriodAppendedOnlyAfterCharactersSortingAbovePeriod)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Out of memory", "Out of memory."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"a, b,", "a, b,"},
        {"trailing blank ", "trailing blank "},
        {"ends in digit 7", "ends in digit 7."},
        {"ends in slash/", "ends in slash/."},
        {"ends in dash-", "ends in dash-"},
        {"", ""},
        {"\xE4", "\xE4."},  // an 8-bit character sorts above "."
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorDisplayText(c.message), c.shown) << c.message;
}

TEST(StartupFailureText, FormatsClassModuleOffsetAndMessage)
{
    EXPECT_EQ(startupFailureText("EResNotFound", "tcm-viewer", 0x1a2b3c, "Resource TForm1 not found"),
              "Exception EResNotFound in module tcm-viewer at 001A2B3C.\r\n"
              "Resource TForm1 not found.\r\n");
    // A message already ending in "." gets none added; "!" does get one here.
    EXPECT_EQ(startupFailureText("EReadError", "m", 0, "Bad."),
              "Exception EReadError in module m at 00000000.\r\nBad.\r\n");
    // 0xFFFFFFFF fills all eight hex digits, matching the zero-padded width used for small
    // offsets.
    EXPECT_EQ(startupFailureText("E", "m", 0xFFFFFFFF, "Stop!"),
              "Exception E in module m at FFFFFFFF.\r\nStop!.\r\n");
    // An empty message still gets its own line: the second CRLF follows at once, with no period.
    EXPECT_EQ(startupFailureText("E", "m", 1, ""), "Exception E in module m at 00000001.\r\n\r\n");
}

}  // namespace
}  // namespace tcm::toolkit
