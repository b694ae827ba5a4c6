#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tcm::tools {

// A published field of the window class: its name and the class of control
// it holds.
struct ListedField {
    std::string name;
    std::string className;
};

// What the window class publishes, as tcm-list-published writes it, one
// entry a line:
//   class TForm1
//   field Panel1 TPanel
//   handler SpeedButton1Click
struct PublishedListing {
    std::string windowClass;
    std::vector<ListedField> fields;
    std::vector<std::string> handlers;
};

// Reads a listing; throws std::runtime_error naming `fileName` and the line
// for a line of no known shape, and for a listing without its class line.
PublishedListing readPublishedListing(std::string_view text, const std::string& fileName);

}  // namespace tcm::tools
