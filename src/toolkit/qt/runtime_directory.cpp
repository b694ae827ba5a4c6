#include "toolkit/qt/runtime_directory.h"

#include "toolkit/qt/environment.h"

#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace tcm::toolkit {

namespace {

constexpr const char* runtimeVariable = "XDG_RUNTIME_DIR";
constexpr const char* tempVariable = "TMPDIR";
constexpr const char* waylandVariable = "WAYLAND_DISPLAY";

// A file, not a directory: any path below it fails to be created with
// ENOTDIR, for every user including root.
constexpr const char* uncreatableRuntimeDir = "/dev/null/runtime";
constexpr const char* uncreatableTempDir = "/dev/null";

// What Qt accepts without touching it: a real directory (not a link), owned
// by the effective user, with mode 0700 exactly.
bool usableRuntimeDirectory(const std::string& path)
{
    struct stat info{};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

QtMessageHandler forwardedHandler = nullptr;

void holdBackRuntimeDirectoryWarnings(QtMsgType type, const QMessageLogContext& context,
                                      const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    if (forwardedHandler)
        forwardedHandler(type, context, message);
}

}  // namespace

RuntimeDirectoryGuard::RuntimeDirectoryGuard()
    : runtimeDir_(environmentValue(runtimeVariable)),
      tempDir_(environmentValue(tempVariable)),
      waylandDisplay_(environmentValue(waylandVariable))
{
    if (runtimeDir_ && usableRuntimeDirectory(*runtimeDir_))
        return;
    changed_ = true;
    // A Wayland compositor's socket is named relative to the session's
    // runtime directory, and Qt connects to it while the guard lives: it is
    // given the socket's full path, which does not depend on the directory.
    if (runtimeDir_ && !runtimeDir_->empty() && waylandDisplay_ && !waylandDisplay_->empty() &&
        waylandDisplay_->front() != '/')
        ::setenv(waylandVariable, (*runtimeDir_ + '/' + *waylandDisplay_).c_str(), 1);
    const std::string sessionDir = "/run/user/" + std::to_string(::geteuid());
    if (usableRuntimeDirectory(sessionDir)) {
        ::setenv(runtimeVariable, sessionDir.c_str(), 1);
        return;
    }
    ::setenv(runtimeVariable, uncreatableRuntimeDir, 1);
    ::setenv(tempVariable, uncreatableTempDir, 1);
    previousHandler_ = qInstallMessageHandler(holdBackRuntimeDirectoryWarnings);
    forwardedHandler = previousHandler_;
}

RuntimeDirectoryGuard::~RuntimeDirectoryGuard()
{
    if (previousHandler_)
        qInstallMessageHandler(previousHandler_);
    if (!changed_)
        return;
    restoreEnvironment(runtimeVariable, runtimeDir_);
    restoreEnvironment(tempVariable, tempDir_);
    restoreEnvironment(waylandVariable, waylandDisplay_);
}

}  // namespace tcm::toolkit
