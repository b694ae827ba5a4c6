// Stored Unicode strings to held 8-bit text of a character set and back, as
// iconv gives them: the character sets by iconv's names, the C library's
// transliterations. The sets are named explicitly, so no locale has to be
// installed: the program passes its locale's set in their place.

#include "../held_text_checks.h"
#include "text/held_text.h"
#include "text/unicode.h"

#include <gtest/gtest.h>

namespace tcm::text {
namespace {

const std::string R(kReplacementUtf8);
constexpr const char* kGbk = "GBK";
constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kLatin1 = "ISO-8859-1";
constexpr const char* kAscii = "ANSI_X3.4-1968";

TEST(IconvHeldFromUtf16, ConvertsToTheCharacterSetAndSubstitutesWhatItLacks)
{
    const struct {
        const char* codeset;
        std::u16string in;
        std::string held;
    } cases[] = {
        {kGbk, u"\u3000\u30001\u3001\u809D\uFF1A\u9F3B",
         "\xA1\xA1\xA1\xA1" "1\xA1\xA2\xB8\xCE\xA3\xBA\xB1\xC7"},
        {kGbk, u"\u201C\u9619\u4E2D\u201D\uFF08x\uFF09\uFF5E",
         "\xA1\xB0\xE3\xDA\xD6\xD0\xA1\xB1\xA3\xA8x\xA3\xA9\xA1\xAB"},
        {kGbk, u"\u00E9", "\xA8\xA6"},
        {kGbk, u"a\xD800" "b", "a?b"},                // U+FFFD is not in GBK either
        {kGbk, u"\U0001F600!", "?!"},
        {"GB18030", u"\U0001F600\xDC00", "\x94\x39\xFC\x36\x84\x31\xA4\x37"},
        {kUtf8, u"\u809D\xD800", "\xE8\x82\x9D" + R},
        {kUtf8, u"\U0001F600", "\xF0\x9F\x98\x80"},
        {kLatin1, u"\u00E9\u809Dx", "\xE9?x"},
        {kAscii, u"\u809Da\u9F3B", "?a?"},
        {"NO-SUCH-CHARACTER-SET", u"\u00E9\u809Dx", "??x"},
        {kAscii, u"plain ASCII ~!@#$%^&*()_+{}|:\"<>?\t\r\n",
         "plain ASCII ~!@#$%^&*()_+{}|:\"<>?\t\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heldFromUtf16(c.in, c.codeset), c.held) << c.codeset << " " << utf16ToUtf8(c.in);
}

TEST(IconvHeldFromUtf8, RepairsFirstThenConverts)
{
    EXPECT_EQ(heldFromUtf8("\xE8\x82\x9D\xFF", kGbk), "\xB8\xCE?");
    EXPECT_EQ(heldFromUtf8("a\xFF" "b", kUtf8), "a" + R + "b");
    EXPECT_EQ(heldFromUtf8("\xC3\xA9\xED\xA0\x80", kLatin1), "\xE9???");
    EXPECT_EQ(heldFromUtf8("", kGbk), "");
}

// Under iconv's names too; and under ASCII every substitute is plain ASCII.
TEST(IconvHeldFromUtf16, AsciiAndLineBreaksSurviveEveryCharacterSet)
{
    for (const char* codeset : {kGbk, kUtf8, kLatin1, "NO-SUCH-CHARACTER-SET"})
        test::expectAsciiAndLineBreaksSurvive(codeset);
    for (char ch : test::expectAsciiAndLineBreaksSurvive(kAscii))
        EXPECT_LT(static_cast<unsigned char>(ch), 0x80);
}

TEST(IconvHeldToUtf8, DecodesAndMarksWhatIsNoCharacterOfTheSet)
{
    const struct {
        const char* codeset;
        std::string held;
        std::string shown;
    } cases[] = {
        {kGbk, "\xB8\xCE\xA3\xBA" "1\r\n", "\xE8\x82\x9D\xEF\xBC\x9A" "1\r\n"},
        {kGbk, "a\xB8", "a" + R},                       // the first byte of a pair, at the end
        {kGbk, "\xFF" "a", R + "a"},
        {kLatin1, "\xE9", "\xC3\xA9"},
        {kAscii, "x\xE9", "x" + R},
        {kUtf8, "\xE8\x82\x9D\xF4\x90\x80\x80", "\xE8\x82\x9D" + R + R + R + R},
        {"NO-SUCH-CHARACTER-SET", "a\xE9", "a" + R},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heldToUtf8(c.held, c.codeset), c.shown) << c.codeset << " " << ::testing::PrintToString(c.held);
}

TEST(IconvHeldToUtf8, GivesBackWhatTheSetCouldHold)
{
    const std::u16string text = u"\u3000\u30001\u3001\u809D\uFF1A\u201C\u9619\u4E2D\u201D\uFF08\uFF09\u00E9 end\r\n";
    for (const char* codeset : {kGbk, "GB18030", kUtf8})
        EXPECT_EQ(heldToUtf8(heldFromUtf16(text, codeset), codeset), utf16ToUtf8(text)) << codeset;
}

// Converted text may be several times as long as what it came from; long
// texts of that kind come through whole, however many output chunks they take.
TEST(IconvHeldText, ConversionsThatGrowTheTextKeepAllOfIt)
{
    const auto repeated = [](std::string_view piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    constexpr int times = 5000;
    // ½ has no ASCII form; the C library's transliteration (" 1/2 ") is
    // more than twice its UTF-8.
    const std::string half = heldFromUtf16(u"\u00BD", kAscii);
    EXPECT_GT(half.size(), 4u) << half;
    const struct {
        const char* name;
        std::string converted, expected;
    } cases[] = {
        {"GBK's two bytes for 面 are three in UTF-8", heldToUtf8(repeated("\xC3\xE6", times), kGbk),
         repeated("\xE9\x9D\xA2", times)},
        {"a byte that is no ASCII character shows as U+FFFD, three bytes", heldToUtf8(repeated("\xFF", times), kAscii),
         repeated(R, times)},
        {"transliterated", heldFromUtf16(std::u16string(times, u'\u00BD'), kAscii), repeated(half, times)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.converted.size(), c.expected.size()) << c.name;
        EXPECT_TRUE(c.converted == c.expected) << c.name;
    }
}

}  // namespace
}  // namespace tcm::text
