#include "toolkit/rules/paragraph_breaks.h"

namespace tcm::toolkit {

namespace {

bool endsParagraph(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\u2029';
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::vector<std::size_t> pastedParagraphBreaks(std::u16string_view text, std::size_t column, std::size_t after,
                                               std::size_t limit)
{
    std::vector<std::size_t> breaks;
    if (limit < 2)  // a surrogate pair must fit on a line
        limit = 2;
    std::size_t length = column;          // of the paragraph the current character joins
    std::size_t paragraphStart = 0;       // in `text`: where that paragraph's pasted part starts
    std::size_t afterBlank = 0;           // in `text`: just after its last blank; 0 for none
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (endsParagraph(c)) {
            length = 0;
            paragraphStart = i + 1;
            afterBlank = 0;
            continue;
        }
        if (length >= limit) {
            std::size_t at = afterBlank > paragraphStart ? afterBlank : i;
            if (at == i && isLowSurrogate(c) && i > paragraphStart)
                --at;  // keeps the pair together on the new line
            breaks.push_back(at);
            length = i - at;
            paragraphStart = at;
            afterBlank = 0;
        }
        ++length;
        if (isBlank(c))
            afterBlank = i + 1;
    }
    if (text.size() > paragraphStart && length + after > limit) {
        const bool restFits = afterBlank > paragraphStart && text.size() - afterBlank + after <= limit;
        breaks.push_back(restFits ? afterBlank : text.size());
    }
    return breaks;
}

}  // namespace tcm::toolkit
