// While the application object is built, Qt's look at the session runtime
// directory creates nothing and prints nothing, whatever the environment
// names; afterwards the environment is exactly as it was.

#include "toolkit/qt/runtime_directory.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tcm::test {
namespace {

// Messages caught by `remember` while it is the installed handler; cleared before each case, so
// only that case's output is compared.
QStringList printed;

// Joins with newlines so a whole list compares as one string and prints readably on failure; an
// empty list gives "".
std::string lines(const QStringList& list)
{
    return list.join('\n').toStdString();
}

// Records each message instead of printing it; type and context are ignored, so a debug message
// counts as much as a warning.
void remember(QtMsgType, const QMessageLogContext&, const QString& message)
{
    printed << message;
}

// Keeps an unset variable (nullopt) apart from one set to "", which the "empty" case needs.
std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Every entry below `dir` with its permissions.
QStringList treeOf(const QString& dir)
{
    QStringList entries;
    const QFileInfoList found =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : found) {
        // The permissions are part of each entry, so a changed mode counts as a change just as a
        // new file does.
        entries << entry.fileName() + " " + QString::number(int(entry.permissions()), 16);
        // Links are listed but not followed, so the entries of "proper" are not listed a second
        // time under "link".
        if (entry.isDir() && !entry.isSymLink())
            entries << treeOf(entry.filePath());
    }
    return entries;
}

TEST(RuntimeDirectory, QtsLookCreatesAndPrintsNothingAndTheEnvironmentIsRestored)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString root = scratch.path();
    // Each case points TMPDIR here, so anything Qt creates in its temporary directory shows up in
    // treeOf(root).
    QDir(root).mkdir("tmp");
    ::mkdir((root + "/open").toLocal8Bit().constData(), 0755);
    ::mkdir((root + "/proper").toLocal8Bit().constData(), 0700);
    // A link to an acceptable directory, which the "symbolic link" case still expects to be
    // refused.
    QFile::link(root + "/proper", root + "/link");

    const struct {
        const char* name;
        std::optional<QString> runtimeDir;
        QString expectedLocation;  // what Qt settles on; empty: none usable
    } cases[] = {
        {"unset", std::nullopt, ""},
        {"empty", QString(), ""},
        {"missing", root + "/missing", ""},
        {"too open", root + "/open", ""},
        {"symbolic link", root + "/link", ""},
        {"proper", root + "/proper", root + "/proper"},
    };
    // Whether this user's own session directory is usable: a real directory (lstat, so a link does
    // not count), owned by the effective user, with mode 0700.
    const bool sessionDirUsable = [] {
        struct stat info{};
        const std::string dir = "/run/user/" + std::to_string(::geteuid());
        return ::lstat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
               info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
    }();

    for (const auto& c : cases) {
        if (c.runtimeDir)
            ::setenv("XDG_RUNTIME_DIR", c.runtimeDir->toLocal8Bit().constData(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("TMPDIR", (root + "/tmp").toLocal8Bit().constData(), 1);
        ::setenv("WAYLAND_DISPLAY", "wayland-test", 1);
        // Taken after this case's setenv calls, so the checks at the end compare with what this
        // case set, not with the process's starting environment.
        const auto runtimeBefore = variable("XDG_RUNTIME_DIR");
        const auto tempBefore = variable("TMPDIR");
        const QStringList treeBefore = treeOf(root);

        printed.clear();
        // The previous handler is kept and put back once the guard is gone, so later output
        // reaches gtest as before.
        const QtMessageHandler outer = qInstallMessageHandler(remember);
        QString location;
        std::optional<std::string> waylandDisplay;
        {
            // Everything the checks need is read while the guard lives; the inner scope ends it
            // before the restored environment is checked.
            const toolkit::RuntimeDirectoryGuard guard;
            location = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
            waylandDisplay = variable("WAYLAND_DISPLAY");
            // A warning of the test's own must still come through, so the guard is seen not to
            // silence messages wholesale.
            qWarning("a warning of its own");
        }
        qInstallMessageHandler(outer);

        EXPECT_EQ(lines(printed), "a warning of its own") << c.name;
        EXPECT_EQ(lines(treeOf(root)), lines(treeBefore)) << c.name;
        // Where no usable directory is named, Qt may settle on the session directory instead, so
        // an empty expected location is checked only when that directory is unusable.
        if (!c.expectedLocation.isEmpty() || !sessionDirUsable) {
            EXPECT_EQ(location.toStdString(), c.expectedLocation.toStdString()) << c.name;
        }
        EXPECT_EQ(variable("XDG_RUNTIME_DIR"), runtimeBefore) << c.name;
        EXPECT_EQ(variable("TMPDIR"), tempBefore) << c.name;
        // A Wayland compositor's socket stays reachable while Qt connects:
        // named by its full path whenever the runtime directory is replaced.
        const bool replaced = c.runtimeDir && !c.runtimeDir->isEmpty() && c.expectedLocation.isEmpty();
        // For example, "too open" sets root/open, so inside the guard WAYLAND_DISPLAY reads
        // root/open/wayland-test; "unset", "empty" and "proper" keep the bare name.
        EXPECT_EQ(waylandDisplay,
                  replaced ? (c.runtimeDir->toStdString() + "/wayland-test") : std::string("wayland-test"))
            << c.name;
        EXPECT_EQ(variable("WAYLAND_DISPLAY"), std::optional<std::string>("wayland-test")) << c.name;
    }
}

}  // namespace
}  // namespace tcm::test
