/*
 * Parses a published listing line by line into a PublishedListing. Each line is split into at most
 * four whitespace-separated words and classified by its first word. A second class line, a field
 * line with a fourth word, or any other shape throws, naming the file and line; blank lines are
 * skipped.
 */
#include "form_compiler/published_listing.h"

#include <sstream>
#include <stdexcept>

namespace tcm::tools {

PublishedListing readPublishedListing(std::string_view text, const std::string& fileName)
{
    PublishedListing listing;
    std::istringstream in{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.empty())
            continue;
        std::istringstream words(line);
        std::string kind, name, className, extra;
        words >> kind >> name >> className >> extra;
        // For example, "field Panel1 TPanel" gives name Panel1, className TPanel and no extra
        // word. oneName means exactly two words.
        const bool isField = kind == "field" && !className.empty();
        const bool oneName = !name.empty() && className.empty();
        if (kind == "class" && oneName && listing.windowClass.empty())
            listing.windowClass = name;
        else if (isField && extra.empty())
            listing.fields.push_back({name, className});
        else if (kind == "handler" && oneName)
            listing.handlers.push_back(name);
        else
            throw std::runtime_error(fileName + ":" + std::to_string(lineNumber) + ": not a published entry: '" +
                                     line + "'");
    }
    if (listing.windowClass.empty())
        throw std::runtime_error(fileName + ": no 'class' line names the window's class");
    return listing;
}

}  // namespace tcm::tools
