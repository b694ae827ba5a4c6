// Held text through the Windows code page conversion, by code page, whatever
// the process's ANSI code page is: the system's best-fit characters and the
// code page's default character for what a code page lacks, its own bytes
// for what it holds, U+FFFD for held bytes that are no character of it.

#include "text/held_text.h"
#include "text/unicode.h"
#include "article_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace tcm::text {
namespace {

using test::articleLines;
using test::isIdeograph;

const std::string R(kReplacementUtf8);

// Windows' best fit for code page 1252 (Microsoft's bestfit1252.txt) of
// every sign the article uses that is neither ASCII nor an ideograph; "?"
// where the table has none, the code page's default character.
const std::map<char16_t, std::string> kArticleSignsIn1252 = {
    {u'\u201C', "\x93"}, {u'\u201D', "\x94"},  // in the code page itself
    {u'\u3000', " "},    {u'\u3001', "?"},    {u'\u3002', "?"},
    {u'\u300A', "\xAB"}, {u'\u300B', "\xBB"}, {u'\uFF01', "!"},
    {u'\uFF08', "("},    {u'\uFF09', ")"},    {u'\uFF0C', ","},
    {u'\uFF0F', "/"},    {u'\uFF1A', ":"},    {u'\uFF1B', ";"},
    {u'\uFF5E', "~"},
};

// Under code page 1252 each ideograph becomes the default character, each
// full-width sign its best fit where Windows has one, and every ASCII
// character and line break stays where it was.
TEST(CodePage1252, TheArticleKeepsItsAsciiAndLinesAndSubstitutesTheRest)
{
    const std::vector<std::u16string> article = articleLines();
    ASSERT_EQ(article.size(), 91u);
    std::string held;
    for (const std::u16string& line : article) {
        std::string expected;
        for (char16_t c : line) {
            if (c < 0x80) {
                expected += static_cast<char>(c);
            } else if (isIdeograph(c)) {
                expected += '?';
            } else if (const auto sign = kArticleSignsIn1252.find(c); sign != kArticleSignsIn1252.end()) {
                expected += sign->second;
            } else {
                ADD_FAILURE() << "U+" << std::hex << static_cast<int>(c)
                              << " is new to the article: add its code page 1252 best fit to the table";
            }
        }
        const std::string got = heldFromUtf16(line, "CP1252");
        EXPECT_EQ(got, expected) << utf16ToUtf8(line);
        appendHeldLine(held, got);
    }
    EXPECT_EQ(std::ranges::count(held, '\n'), 91);
    EXPECT_EQ(std::ranges::count(held, '\r'), 91);
    EXPECT_TRUE(held.ends_with("\r\n"));
}

// Under code page 936 every character of the article is held, two bytes for
// each that is not ASCII, and comes back as it was.
TEST(CodePage936, TheArticleIsHeldWhole)
{
    std::size_t expectedSize = 0;
    std::string held;
    for (const std::u16string& line : articleLines()) {
        const std::string gbk = heldFromUtf16(line, "CP936");
        EXPECT_EQ(heldToUtf8(gbk, "CP936"), utf16ToUtf8(line));
        for (char16_t c : line)
            expectedSize += c < 0x80 ? 1 : 2;
        appendHeldLine(held, gbk);
    }
    expectedSize += 2 * 91;
    EXPECT_EQ(held.size(), expectedSize);
    EXPECT_EQ(std::ranges::count(held, '?'), 0);
}

TEST(CodePages, SubstitutesAsWindowsDoes)
{
    const struct {
        const char* codeset;
        std::u16string in;
        std::string held;
    } cases[] = {
        {"CP1252", u"\uFF21\uFF42\uFF13", "Ab3"},        // full-width letters and digits: best fit
        {"CP1252", u"\u221E\u2264", "8="},               // infinity, less-than or equal: best fit
        {"CP1252", u"a\xD800" "b\xDC00", "a?b?"},        // a surrogate alone: the default character
        {"CP1252", u"\U0001F600", "??"},                 // a pair the code page lacks: one for each half
        {"CP936", u"\U0001F600x", "??x"},
        {"CP936", u"\u00E9\u20AC", "\xA8\xA6\x80"},      // é, and the euro sign at 0x80
        {"UTF-8", u"a\xD800" "b", "a\xEF\xBF\xBD" "b"},  // UTF-8 has no default character: U+FFFD
    };
    for (const auto& c : cases)
        EXPECT_EQ(heldFromUtf16(c.in, c.codeset), c.held) << c.codeset << " " << ::testing::PrintToString(c.held);
}

TEST(CodePages, MarksHeldBytesThatAreNoCharacter)
{
    const struct {
        const char* codeset;
        std::string held;
        std::string shown;
    } cases[] = {
        {"CP936", "\x81\x30" "a", R + "0a"},     // a lead byte with no trail byte after it
        {"CP936", "\xB8\xCE\x81", "\xE8\x82\x9D" + R},
        {"CP1252", "\x80\x9F", "\xE2\x82\xAC\xC5\xB8"},
        {"UTF-8", "\xC3\xA9\xC3", "\xC3\xA9" + R},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heldToUtf8(c.held, c.codeset), c.shown) << c.codeset << " " << ::testing::PrintToString(c.held);
}

// A code page is "CP" and its number in any case, or "UTF-8"; any other
// name, the pseudo code pages 0 to 3 (CP_ACP and its kind) and numbers the
// system cannot convert are unknown sets, held as ASCII.
TEST(CodePages, NamesThatAreNoCodePageAreHeldAsAscii)
{
    EXPECT_EQ(heldFromUtf16(u"\u00E9", "cp1252"), "\xE9");
    EXPECT_EQ(heldFromUtf16(u"\u00E9", "utf-8"), "\xC3\xA9");
    for (const char* name : {"CP0", "CP1", "CP3", "CP99999", "CP", "CP-1252", "CP1252x", "GBK", "", "1252"}) {
        EXPECT_EQ(heldFromUtf16(u"\u00E9x", name), "?x") << name;
        EXPECT_EQ(heldToUtf8("\xE9x", name), R + "x") << name;
    }
}

}  // namespace
}  // namespace tcm::text
