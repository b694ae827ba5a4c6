#include "toolkit/qt/session_bus.h"

#include "toolkit/qt/environment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace tcm::toolkit {

namespace {

constexpr const char* addressVariable = "DBUS_SESSION_BUS_ADDRESS";

// A transport libdbus does not know: connecting fails at once, with no
// socket opened and no program run.
constexpr const char* nowhere = "disabled:";

// The socket libdbus itself uses when no address is given: "bus" in the
// runtime directory, a socket owned by the user.
bool runtimeDirectoryHasBus()
{
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeDir || !*runtimeDir)
        return false;
    const std::string path = std::string(runtimeDir) + "/bus";
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

}  // namespace

SessionBusGuard::SessionBusGuard() : address_(environmentValue(addressVariable))
{
    if ((address_ && !address_->empty()) || runtimeDirectoryHasBus())
        return;
    ::setenv(addressVariable, nowhere, 1);
    changed_ = true;
}

SessionBusGuard::~SessionBusGuard()
{
    if (changed_)
        restoreEnvironment(addressVariable, address_);
}

}  // namespace tcm::toolkit
