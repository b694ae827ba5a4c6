#include "toolkit/rules/paragraph_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace tcm::toolkit {
namespace {

// The pasted text as the box gets it: a line feed at each break.
std::u16string broken(std::u16string_view text, std::size_t column, std::size_t after, std::size_t limit)
{
    std::u16string out;
    std::size_t from = 0;
    for (std::size_t at : pastedParagraphBreaks(text, column, after, limit)) {
        EXPECT_GE(at, from);
        out.append(text.substr(from, at - from)).push_back(u'\n');
        from = at;
    }
    return out.append(text.substr(from));
}

TEST(PastedParagraphBreaks, NoParagraphRunsPastTheLimit)
{
    const struct {
        std::u16string_view text;
        std::size_t column;
        std::u16string_view shown;
        std::size_t after = 0;  // of the paragraph, after the insertion point
    } cases[] = {
        {u"", 0, u""},
        {u"abcde", 0, u"abcde"},                      // exactly the limit
        {u"abcdef", 0, u"abcde\nf"},                  // a word longer than the limit
        {u"abcdefghijkl", 0, u"abcde\nfghij\nkl"},
        {u"ab cdef", 0, u"ab \ncdef"},                // after the last blank
        {u"ab\tcdef", 0, u"ab\t\ncdef"},              // a tab is a blank
        {u"a bcdefghijk", 0, u"a \nbcdef\nghijk"},    // a blank of an earlier line does not count
        {u"abcd\nefghi", 0, u"abcd\nefghi"},          // line ends start a new count
        {u"abcd\r\nefghi\rjklmn", 0, u"abcd\r\nefghi\rjklmn"},
        {u"abcd\u2029efghi", 0, u"abcd\u2029efghi"},
        {u"abcd", 3, u"ab\ncd"},                      // the paragraph's text before the insertion point
        {u"x", 5, u"\nx"},
        {u"a b", 4, u"a\n b"},                        // the blank lies past the limit
        {u"\n", 5, u"\n"},
        {u"abcd\U0001F600", 0, u"abcd\n\U0001F600"},  // a surrogate pair stays whole
        {u"abc\U0001F600", 0, u"abc\U0001F600"},
        // The text after the insertion point joins the paste's last paragraph.
        {u"abc", 0, u"abc", 2},                       // exactly the limit
        {u"ab cd", 0, u"ab \ncd", 2},                 // after the last blank, where the rest fits
        {u"ab cd", 0, u"ab cd\n", 4},                 // else at the end of the paste
        {u"abcd", 0, u"abcd\n", 2},
        {u"xy\nab cd", 4, u"x\ny\nab \ncd", 2},        // first paragraph with the column, last with the rest
        {u"abc\n", 0, u"abc\n", 9},                   // the text after starts a line anyway
        {u"", 3, u"", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " at column " + std::to_string(c.column) + ", " +
                     std::to_string(c.after) + " after");
        EXPECT_EQ(broken(c.text, c.column, c.after, 5), c.shown);
    }
}

TEST(PastedParagraphBreaks, ALongLineOfWordsBreaksOnlyAfterBlanks)
{
    std::u16string line;
    while (line.size() < 100'000)
        line += u"words ";
    const std::u16string shown = broken(line, 0, 0, pastedParagraphLimit);
    std::size_t start = 0;
    for (std::size_t end = shown.find(u'\n'); end != std::u16string::npos; end = shown.find(u'\n', start)) {
        ASSERT_LE(end - start, pastedParagraphLimit);
        ASSERT_GT(end - start, pastedParagraphLimit - 6) << "as late as a word allows";
        ASSERT_EQ(shown[end - 1], u' ') << "break at " << end;
        start = end + 1;
    }
    EXPECT_GT(start, 0u);
}

}  // namespace
}  // namespace tcm::toolkit
