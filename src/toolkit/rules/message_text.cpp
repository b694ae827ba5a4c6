/*
 * Formats the text of the error display and of the start-up failure report, closing each message
 * with a full stop where needed.
 */
#include "toolkit/rules/message_text.h"

#include <cstdio>

namespace tcm::toolkit {

std::string errorDisplayText(std::string_view message)
{
    std::string text(message);
    // Compared as unsigned, so a UTF-8 byte at the end of a non-ASCII message still sorts above
    // '.' and gets a full stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

std::string startupFailureText(std::string_view className, std::string_view moduleName,
                               std::uint32_t codeOffset, std::string_view message)
{
    char address[9];
    // Nine bytes hold the eight hexadecimal digits and the terminating null; 0x1A2B prints as
    // 00001A2B.
    std::snprintf(address, sizeof address, "%08X", static_cast<unsigned>(codeOffset));

    std::string text = "Exception ";
    text.append(className).append(" in module ").append(moduleName);
    text.append(" at ").append(address).append(".\r\n");
    text.append(message);
    if (!message.empty() && message.back() != '.')
        text += '.';
    text += "\r\n";
    return text;
}

}  // namespace tcm::toolkit
