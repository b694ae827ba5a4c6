// Held text as every platform gives it, with character sets both name alike:
// "CP936" (Simplified Chinese), "CP1252" (Western), "UTF-8", and a name no
// platform knows. What each platform substitutes for a character a set
// lacks is its own, and is tested in posix/ and win32/.

#include "held_text_checks.h"
#include "text/held_text.h"
#include "text/unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace tcm::text {
namespace {

const std::string R(kReplacementUtf8);
constexpr const char* kChinese = "CP936";
constexpr const char* kWestern = "CP1252";
constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kUnknown = "NO-SUCH-CHARACTER-SET";

TEST(HeldFromUtf16, KeepsWhatTheSetHolds)
{
    const struct {
        const char* codeset;
        std::u16string in;
        std::string held;
    } cases[] = {
        {kChinese, u"\u3000\u30001\u3001\u809D\uFF1A\u9F3B",
         "\xA1\xA1\xA1\xA1" "1\xA1\xA2\xB8\xCE\xA3\xBA\xB1\xC7"},
        {kChinese, u"\u201C\u9619\u4E2D\u201D\uFF08x\uFF09\uFF5E",
         "\xA1\xB0\xE3\xDA\xD6\xD0\xA1\xB1\xA3\xA8x\xA3\xA9\xA1\xAB"},
        {kWestern, u"\u00E9\u201C\u20AC", "\xE9\x93\x80"},
        {kUtf8, u"\u809D\U0001F600", "\xE8\x82\x9D\xF0\x9F\x98\x80"},
        {kUnknown, u"\u00E9\u809Dx", "??x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heldFromUtf16(c.in, c.codeset), c.held) << c.codeset << " " << utf16ToUtf8(c.in);
}

TEST(HeldFromUtf8, RepairsFirstThenConverts)
{
    EXPECT_EQ(heldFromUtf8("\xE8\x82\x9D" "a", kChinese), "\xB8\xCE" "a");
    EXPECT_EQ(heldFromUtf8("a\xFF" "b", kUtf8), "a" + R + "b");
    EXPECT_EQ(heldFromUtf8("a\xE8\x82" "b", kUtf8), "a" + R + "b");  // one for a character cut short
    EXPECT_EQ(heldFromUtf8("", kChinese), "");
}

TEST(HeldFromUtf16, AsciiAndLineBreaksSurviveEveryCharacterSet)
{
    for (const char* codeset : {kChinese, kWestern, kUtf8, kUnknown})
        test::expectAsciiAndLineBreaksSurvive(codeset);
}

TEST(HeldToUtf8, DecodesAndMarksWhatIsNoCharacterOfTheSet)
{
    const struct {
        const char* codeset;
        std::string held;
        std::string shown;
    } cases[] = {
        {kChinese, "\xB8\xCE\xA3\xBA" "1\r\n", "\xE8\x82\x9D\xEF\xBC\x9A" "1\r\n"},
        {kChinese, "a\xB8", "a" + R},  // the first byte of a pair, at the end
        {kWestern, "\xE9\x93", "\xC3\xA9\xE2\x80\x9C"},
        {kUtf8, "\xE8\x82\x9D\xF4\x90\x80\x80", "\xE8\x82\x9D" + R + R + R + R},
        {kUnknown, "a\xE9", "a" + R},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heldToUtf8(c.held, c.codeset), c.shown) << c.codeset << " " << ::testing::PrintToString(c.held);
}

TEST(HeldToUtf8, GivesBackWhatTheSetCouldHold)
{
    const std::u16string text = u"\u3000\u30001\u3001\u809D\uFF1A\u201C\u9619\u4E2D\u201D\uFF08\uFF09\u00E9 end\r\n";
    for (const char* codeset : {kChinese, kUtf8})
        EXPECT_EQ(heldToUtf8(heldFromUtf16(text, codeset), codeset), utf16ToUtf8(text)) << codeset;
}

// Long texts come through whole, however many pieces the conversion takes.
TEST(HeldText, LongTextsComeThroughWhole)
{
    constexpr std::size_t times = 300000;
    std::u16string text;
    std::string gbk;
    for (std::size_t i = 0; i < times; ++i) {
        text += u"\u9762a";
        gbk += "\xC3\xE6" "a";
    }
    const std::string held = heldFromUtf16(text, kChinese);
    EXPECT_EQ(held.size(), gbk.size());
    EXPECT_TRUE(held == gbk);
    const std::string shown = heldToUtf8(gbk, kChinese);
    EXPECT_EQ(shown.size(), times * 4);
    EXPECT_TRUE(shown == utf16ToUtf8(text));
}

TEST(AppendHeldLine, EveryLineEndsInCrLf)
{
    std::string held;
    appendHeldLine(held, "first ");
    appendHeldLine(held, "");
    appendHeldLine(held, "last");
    EXPECT_EQ(held, "first \r\n\r\nlast\r\n");
}

}  // namespace
}  // namespace tcm::text
