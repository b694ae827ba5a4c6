#include "toolkit/qt/font_configuration_preload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace tcm::toolkit {

FontConfigurationPreload::FontConfigurationPreload()
{
    try {
        // The same call Qt's font database makes first: it reads the
        // configuration and maps the font caches, once per process.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: Qt loads the configuration itself.
    }
}

FontConfigurationPreload::~FontConfigurationPreload()
{
    if (thread_.joinable())
        thread_.join();
}

}  // namespace tcm::toolkit
