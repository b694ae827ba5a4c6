#pragma once

#include <QtGlobal>

#include <optional>
#include <string>

namespace tcm::toolkit {

// Qt looks into the session's runtime directory while its application object
// is built (it checks whether it runs in a sandbox). Without a usable one it
// warns on stderr and creates "runtime-$USER" under the temporary directory,
// and it changes the permissions of one it finds too open. The program writes
// nothing, so for as long as this guard lives Qt is shown the login session's
// own directory when that is usable, and otherwise paths where nothing can be
// created, with Qt's complaints about them held back. The environment is
// restored when the guard ends.
class RuntimeDirectoryGuard {
public:
    RuntimeDirectoryGuard();
    ~RuntimeDirectoryGuard();

    RuntimeDirectoryGuard(const RuntimeDirectoryGuard&) = delete;
    RuntimeDirectoryGuard& operator=(const RuntimeDirectoryGuard&) = delete;

private:
    std::optional<std::string> runtimeDir_;
    std::optional<std::string> tempDir_;
    std::optional<std::string> waylandDisplay_;
    QtMessageHandler previousHandler_ = nullptr;
    bool changed_ = false;
};

}  // namespace tcm::toolkit
