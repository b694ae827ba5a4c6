// The held text follows the process's ANSI code page. Run once under each of
// the Unix locales Wine takes its ANSI code page from (LC_ALL): 936 keeps the
// article whole, 1252 turns its ideographs into the default character.

#include "text/held_text.h"
#include "text/locale_codeset.h"
#include "text/unicode.h"
#include "article_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tcm::text {
namespace {

// The ANSI code page Wine gives under the locale the test runs under.
unsigned expectedCodePage()
{
    const char* locale = std::getenv("LC_ALL");
    const std::string name = locale ? locale : "";
    return name == "zh_CN.UTF-8" ? 936 : name == "en_US.UTF-8" ? 1252 : 0;
}

TEST(AnsiCodePage, IsTheLocalesAndNamesTheHeldText)
{
    const unsigned expected = expectedCodePage();
    ASSERT_NE(expected, 0u) << "run with LC_ALL=zh_CN.UTF-8 or LC_ALL=en_US.UTF-8";
    ASSERT_EQ(GetACP(), expected) << "the locale did not give its code page: is it installed (locale -a)?";
    EXPECT_EQ(localeCodeset(), "CP" + std::to_string(expected));
}

TEST(AnsiCodePage, TheArticleHeldInIt)
{
    const std::string codeset = localeCodeset();
    const std::vector<std::u16string> article = test::articleLines();
    ASSERT_EQ(article.size(), 91u);
    for (const std::u16string& line : article) {
        const std::string held = heldFromUtf16(line, codeset);
        if (GetACP() == 936) {
            EXPECT_EQ(heldToUtf8(held, codeset), utf16ToUtf8(line));
        } else {
            // Western: no ideograph survives, each is one default character.
            const auto ideographs = std::ranges::count_if(line, test::isIdeograph);
            EXPECT_GE(std::ranges::count(held, '?'), ideographs) << utf16ToUtf8(line);
            EXPECT_EQ(held.size(), line.size()) << utf16ToUtf8(line);
        }
        // Either way, what the system's own ANSI conversion gives.
        const auto* wide = reinterpret_cast<const wchar_t*>(line.data());
        const int length = static_cast<int>(line.size());
        std::string ansi(static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr)), '\0');
        WideCharToMultiByte(CP_ACP, 0, wide, length, ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr);
        EXPECT_EQ(held, ansi);
    }
}

}  // namespace
}  // namespace tcm::text
