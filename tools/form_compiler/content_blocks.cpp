/*
 * Builds the byte blocks that content values carry and splits text files into lines. A picture
 * block is a one-byte class-name length, the name, a 32-bit little-endian file length and then the
 * file. A glyph block is the length and the file alone.
 */
#include "form_compiler/content_blocks.h"

#include "text/unicode.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace tcm::tools {

namespace {

void appendLength32(std::string& out, std::size_t length)
{
    if (length > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("file is too large for a 32-bit length");
    // Writes the length low byte first, so 300 gives 2C 01 00 00. Anything above 4294967295 throws
    // instead of being cut short.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
}

}  // namespace

std::string pictureBlock(std::string_view graphicClass, std::string_view fileBytes)
{
    if (graphicClass.empty() || graphicClass.size() > 255)
        throw std::invalid_argument("a picture's class name must be 1 to 255 bytes long");
    std::string out;
    out.reserve(1 + graphicClass.size() + 4 + fileBytes.size());
    out.push_back(static_cast<char>(graphicClass.size()));
    out += graphicClass;
    appendLength32(out, fileBytes.size());
    out += fileBytes;
    return out;
}

std::string glyphBlock(std::string_view fileBytes)
{
    std::string out;
    out.reserve(4 + fileBytes.size());
    appendLength32(out, fileBytes.size());
    out += fileBytes;
    return out;
}

std::vector<std::string> textLines(std::string_view text)
{
    // A UTF-8 byte order mark is dropped so that it does not become part of the first line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Only LF splits lines, and one trailing CR is dropped, so "a\r\nb\n" gives "a" and "b".
        // The loop ends once the text is empty, so a final line break adds no empty line and an
        // empty file gives no lines.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (text::firstInvalidUtf8(line) != std::string_view::npos)
            throw std::invalid_argument("line " + std::to_string(lines.size() + 1)
                                        + " is not valid UTF-8");
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace tcm::tools
