// The two decisions taken before the application object exists: whether the
// session bus is left alone or hidden from libdbus while Qt starts, and
// whether the address-space limit leaves the program room to start.

#include "toolkit/qt/address_space.h"
#include "toolkit/qt/session_bus.h"
#include "toolkit/rules/exceptions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace tcm::test {
namespace {

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void set(const char* name, const std::optional<std::string>& value)
{
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

// A listening Unix socket at `path`, as a running bus daemon leaves it.
bool makeSocket(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);  // the socket file stays
    return bound;
}

// A session with an address, or a bus socket of the user's in the runtime
// directory, is left alone; any other session is shown an address that
// connects nowhere while the guard lives, and gets its own back afterwards.
TEST(SessionBusGuard, HidesTheBusOnlyWhereLibdbusWouldLaunchOne)
{
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::string withSocket = scratch.path().toStdString() + "/with-socket";
    const std::string withFile = scratch.path().toStdString() + "/with-file";
    const std::string empty = scratch.path().toStdString() + "/empty";
    for (const std::string& dir : {withSocket, withFile, empty})
        ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0) << dir;
    ASSERT_TRUE(makeSocket(withSocket + "/bus"));
    std::ofstream(withFile + "/bus") << "not a socket";

    const auto savedAddress = variable("DBUS_SESSION_BUS_ADDRESS");
    const auto savedRuntime = variable("XDG_RUNTIME_DIR");
    using Value = std::optional<std::string>;
    const struct {
        const char* name;
        Value address, runtime;
        bool leftAlone;
    } cases[] = {
        {"a bus address", "unix:path=/run/user/1000/bus", std::nullopt, true},
        {"a bus socket in the runtime directory", std::nullopt, withSocket, true},
        {"an empty address and a bus socket", "", withSocket, true},
        {"no address, no runtime directory", std::nullopt, std::nullopt, false},
        {"an empty address, no runtime directory", "", std::nullopt, false},
        {"a runtime directory without a bus", std::nullopt, empty, false},
        {"a file named bus that is no socket", std::nullopt, withFile, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set("DBUS_SESSION_BUS_ADDRESS", c.address);
        set("XDG_RUNTIME_DIR", c.runtime);
        {
            const toolkit::SessionBusGuard guard;
            EXPECT_EQ(variable("DBUS_SESSION_BUS_ADDRESS"), c.leftAlone ? c.address : Value("disabled:"));
        }
        EXPECT_EQ(variable("DBUS_SESSION_BUS_ADDRESS"), c.address) << "restored";
    }
    set("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    set("XDG_RUNTIME_DIR", savedRuntime);
}

TEST(AddressSpace, TheProgramStartsFrom512MiBOfAddressSpaceUp)
{
    constexpr std::uint64_t MiB = 1 << 20;
    EXPECT_NO_THROW(toolkit::requireAddressSpace(512 * MiB));
    EXPECT_NO_THROW(toolkit::requireAddressSpace(~std::uint64_t{0}));  // no limit
    for (const std::uint64_t limit : {512 * MiB - 1, 400 * MiB, std::uint64_t{0}}) {
        try {
            toolkit::requireAddressSpace(limit);
            ADD_FAILURE() << limit << " bytes were taken as enough";
        } catch (const toolkit::EOutOfMemory& e) {
            EXPECT_EQ(e.message(), "Out of memory: the program needs 512 MiB of address space, the limit is " +
                                       std::to_string(limit / MiB) + " MiB");
        }
    }
}

}  // namespace
}  // namespace tcm::test
