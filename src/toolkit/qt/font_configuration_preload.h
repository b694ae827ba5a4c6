#pragma once

#include <thread>

namespace tcm::toolkit {

// Loads the font configuration and the font caches on a worker thread for
// as long as it lives: while Qt loads its platform plugin and connects to the
// display, so that the first text the window lays out finds them loaded.
// Ending waits for the load. Without a thread to be had, Qt loads them when it
// first needs them.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

private:
    std::thread thread_;
};

}  // namespace tcm::toolkit
