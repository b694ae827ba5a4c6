#pragma once

#include <optional>
#include <string>

namespace tcm::toolkit {

// Qt's accessibility bridge connects to the session bus, through libdbus,
// which reads the bus address once per process. With no address given and no
// bus socket in the session's runtime directory, libdbus "autolaunches" a
// bus: it runs dbus-launch, which starts a daemon that outlives the program.
// While this guard lives, such a session is given an address that connects
// nowhere, so the bridge finds no bus (it still looks for the accessibility
// bus the display announces) and nothing is started. The environment is
// restored when the guard ends.
class SessionBusGuard {
public:
    SessionBusGuard();
    ~SessionBusGuard();

    SessionBusGuard(const SessionBusGuard&) = delete;
    SessionBusGuard& operator=(const SessionBusGuard&) = delete;

private:
    std::optional<std::string> address_;
    bool changed_ = false;
};

}  // namespace tcm::toolkit
