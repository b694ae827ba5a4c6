#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tcm::tools {

// One content generator's command line and its work.
struct Generator {
    const char* name;   // begins each error message
    int arguments;      // how many the command takes
    const char* usage;  // printed whole when the count is wrong
    std::function<void(const std::vector<std::string>& arguments)> make;
};

// What a generator's main() does: checks the argument count (usage, exit
// code 2), starts the GUI application that text in the SVG sources needs
// (offscreen unless QT_QPA_PLATFORM names a platform; no display is used),
// runs make() and reports an exception it throws as "name: message" with
// exit code 1.
int runGenerator(const Generator& generator, int argc, char** argv);

}  // namespace tcm::tools
