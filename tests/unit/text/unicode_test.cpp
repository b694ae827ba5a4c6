// UTF-8 read strictly (no overlong forms, no surrogates, nothing above
// U+10FFFF), written as UTF-8 and UTF-16LE, and ill-formed stored Unicode
// repaired before it is converted: one U+FFFD for each lone surrogate and
// for each maximal ill-formed part of UTF-8.

#include "text/unicode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tcm::text {
namespace {

const std::string R(kReplacementUtf8);
constexpr auto npos = std::string_view::npos;

// Each length at both of its bounds, either side of the surrogates; the
// encoder must give back the very bytes the decoder read.
TEST(DecodeUtf8, ReadsEachLengthAtItsBoundsAndEncodesBackTheSameBytes)
{
    const struct {
        std::string in;
        char32_t codePoint;
    } cases[] = {
        {std::string(1, '\0'), 0},
        {"\x7F", 0x7F},
        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\xA0\x80", 0x800},
        {"\xED\x9F\xBF", 0xD7FF},
        {"\xEE\x80\x80", 0xE000},
        {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.in));
        const Utf8Char got = decodeUtf8(c.in + "x");  // what follows is not read
        EXPECT_TRUE(got.valid);
        EXPECT_EQ(got.codePoint, c.codePoint);
        EXPECT_EQ(got.length, c.in.size());
        std::string encoded;
        appendUtf8(encoded, c.codePoint);
        EXPECT_EQ(encoded, c.in);
    }
}

// The length of a refused part is that of its longest start that could have
// become a character, which is what repairUtf8 replaces as one.
TEST(DecodeUtf8, RefusesIllFormedSequences)
{
    const struct {
        const char* what;
        std::string in;
        std::size_t length;
    } cases[] = {
        {"stray continuation", "\x80", 1},
        {"never a lead byte", "\xFF", 1},
        {"lead of a 5-byte form", "\xF8\x88\x80\x80\x80", 1},
        {"overlong, two bytes", "\xC1\xBF", 1},
        {"overlong, three bytes", "\xE0\x9F\xBF", 1},
        {"overlong, four bytes", "\xF0\x8F\xBF\xBF", 1},
        {"high surrogate", "\xED\xA0\x80", 1},
        {"low surrogate", "\xED\xBF\xBF", 1},
        {"just past U+10FFFF", "\xF4\x90\x80\x80", 1},
        {"lead past U+10FFFF", "\xF5\x80\x80\x80", 1},
        {"cut after the lead", "\xC3", 1},
        {"cut after two of three", "\xE8\x82", 2},
        {"cut after three of four", "\xF0\x9F\x98", 3},
        {"ASCII in place of a continuation", "\xE8\x82" "A", 2},
        {"a lead in place of a continuation", "\xC3\xC3\xA9", 1},
    };
    for (const auto& c : cases) {
        const Utf8Char got = decodeUtf8(c.in);
        EXPECT_FALSE(got.valid) << c.what;
        EXPECT_EQ(got.length, c.length) << c.what;
    }
}

TEST(FirstInvalidUtf8, IsTheOffsetOfTheFirstIllFormedPart)
{
    const struct {
        std::string in;
        std::size_t offset;
    } cases[] = {
        {"", npos},
        {"a\xC3\xA9\xE8\x82\x9D\xF0\x9F\x98\x80", npos},
        {"ab\xFF", 2},
        {"\xC3\xA9\xE8\x82", 2},  // cut short at the end
        {"ok\xED\xA0\x80", 2},
        {"\xEF\xBB\xBF" "x\xC0\xAF", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstInvalidUtf8(c.in), c.offset) << ::testing::PrintToString(c.in);
}

TEST(Utf16le, PairsAboveTheBasicPlaneAndLoneSurrogatesKept)
{
    const struct {
        char32_t codePoint;
        std::string bytes;
    } units[] = {
        {0x41, std::string("A\0", 2)},
        {0xFFFF, "\xFF\xFF"},
        {0xD800, std::string("\0\xD8", 2)},  // a lone surrogate passes as one unit
        {0xDFFF, "\xFF\xDF"},
        {0x10000, std::string("\0\xD8\0\xDC", 4)},
        {0x10FFFF, "\xFF\xDB\xFF\xDF"},
    };
    for (const auto& u : units) {
        std::string out = "#";
        appendUtf16le(out, u.codePoint);
        EXPECT_EQ(out, "#" + u.bytes) << std::hex << static_cast<std::uint32_t>(u.codePoint);
    }

    EXPECT_EQ(utf8ToUtf16le("a\xC3\xA9\xF0\x9F\x98\x80"), std::string("a\0\xE9\0\x3D\xD8\0\xDE", 8));
    EXPECT_EQ(utf8ToUtf16le("ab\xFF" "cd"), std::string("a\0b\0", 4));  // stops at the first ill-formed byte
}

TEST(Utf16ToUtf8, PairsJoinAndLoneSurrogatesAreReplaced)
{
    const struct {
        std::u16string in;
        std::string out;
    } cases[] = {
        {u"", ""},
        {u"Az", "Az"},
        {u"\u00E9\u3000\u809D", "\xC3\xA9\xE3\x80\x80\xE8\x82\x9D"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},                    // a surrogate pair
        {u"a\xD800" "b", "a" + R + "b"},                        // high surrogate alone
        {u"a\xDC00", "a" + R},                                  // low surrogate alone, at the end
        {u"\xDC00\xD800", R + R},                               // a pair in the wrong order
        {u"\xD800", R},                                         // high surrogate at the very end
        {u"\xD83D\xD83D\xDE00", R + "\xF0\x9F\x98\x80"},        // the second high one pairs
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf16ToUtf8(c.in), c.out) << ::testing::PrintToString(c.out);
}

TEST(RepairUtf8, WellFormedTextStaysAndEachIllFormedPartBecomesOneReplacement)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {"\xE8\x82\x9D\xEF\xBC\x9A ok", "\xE8\x82\x9D\xEF\xBC\x9A ok"},
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},           // U+10FFFF, the last character
        {"a\xFF" "b", "a" + R + "b"},                      // never a lead byte
        {"\x80\x80", R + R},                               // stray continuation bytes
        {"\xC0\xAF", R + R},                               // overlong "/"
        {"\xE0\x80\xAF", R + R + R},                       // overlong, three bytes
        {"\xED\xA0\x80", R + R + R},                       // an encoded surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},               // beyond U+10FFFF
        {"\xE8\x82", R},                                   // cut short at the end
        {"\xE8\x82" "x", R + "x"},                         // cut short before ASCII
        {"\xF0\x9F\x98" "\xE8\x82\x9D", R + "\xE8\x82\x9D"},  // cut short before a character
    };
    for (const auto& c : cases)
        EXPECT_EQ(repairUtf8(c.in), c.out) << ::testing::PrintToString(c.in);
}

}  // namespace
}  // namespace tcm::text
