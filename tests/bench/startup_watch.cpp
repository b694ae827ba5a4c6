// Times one start of a program up to the moment given pixels are on screen.
//
//   startup_watch --rect X Y W H (--jpeg FILE --at PX PY | --colour RRGGBB)
//                 [--tolerance N] [--deadline SECONDS] -- PROGRAM [ARGS...]
//
// It watches the root window with the X DAMAGE extension (drawing in any
// window shows up as damage on the root), then records the time, forks and
// execs the program. After each batch of damage it reads the screen rectangle
// X Y W H and compares it with the expected pixels: the picture's pixels from
// (PX, PY) on, decoded with our libjpeg decoder, or one flat colour. Each
// channel may differ by up to N levels (default 8), since other programs'
// JPEG decoders round differently. On the first match it prints the elapsed
// milliseconds, ends the program (SIGTERM, SIGKILL if still running 2 s
// later) and exits 0. Exits 1 when the program ends first, when the deadline
// (default 10 s) passes, or when the rectangle already matches before the
// start.
//
// The figure comes with two marks on the way, from the root window's
// substructure events: when the program's first top-level window was created
// and when the first window was mapped (by the program, or by the window
// manager for it). It prints "TOTAL CREATED MAPPED", in milliseconds.

#include "graphics/jpeg_image.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "startup_watch: %s\n", message.c_str());
    std::exit(1);
}

struct Options {
    int x = 0, y = 0, width = 0, height = 0;
    std::string jpeg;
    int pictureX = 0, pictureY = 0;
    std::string colour;
    int tolerance = 8;
    double deadlineSeconds = 10;
    char** program = nullptr;
};

Options parse(int argc, char** argv)
{
    Options o;
    auto number = [&](int& i) {
        if (++i >= argc)
            fail(std::string("missing value after ") + argv[i - 1]);
        return std::atof(argv[i]);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rect") {
            o.x = static_cast<int>(number(i));
            o.y = static_cast<int>(number(i));
            o.width = static_cast<int>(number(i));
            o.height = static_cast<int>(number(i));
        } else if (a == "--jpeg" && i + 1 < argc) {
            o.jpeg = argv[++i];
        } else if (a == "--at") {
            o.pictureX = static_cast<int>(number(i));
            o.pictureY = static_cast<int>(number(i));
        } else if (a == "--colour" && i + 1 < argc) {
            o.colour = argv[++i];
        } else if (a == "--tolerance") {
            o.tolerance = static_cast<int>(number(i));
        } else if (a == "--deadline") {
            o.deadlineSeconds = number(i);
        } else if (a == "--" && i + 1 < argc) {
            o.program = argv + i + 1;
            break;
        } else {
            fail("unexpected argument " + a);
        }
    }
    if (o.width <= 0 || o.height <= 0 || o.program == nullptr || o.jpeg.empty() == o.colour.empty())
        fail("usage: startup_watch --rect X Y W H (--jpeg FILE --at PX PY | --colour RRGGBB) "
             "[--tolerance N] [--deadline SECONDS] -- PROGRAM [ARGS...]");
    return o;
}

// The expected colours of the rectangle, 0xRRGGBB, row by row.
std::vector<std::uint32_t> expectedPixels(const Options& o)
{
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(o.width) * static_cast<std::size_t>(o.height));
    if (!o.colour.empty()) {
        pixels.assign(pixels.capacity(), static_cast<std::uint32_t>(std::stoul(o.colour, nullptr, 16)));
        return pixels;
    }
    std::ifstream in(o.jpeg, std::ios::binary);
    if (!in)
        fail("cannot read " + o.jpeg);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto image = tcm::graphics::JpegImage::fromFile(file);
    const auto& raster = image.decode();
    if (o.pictureX < 0 || o.pictureY < 0 || o.pictureX + o.width > raster.width() ||
        o.pictureY + o.height > raster.height())
        fail("the patch lies outside the picture");
    for (int y = 0; y < o.height; ++y)
        for (int x = 0; x < o.width; ++x)
            pixels.push_back(raster.rgbAt(o.pictureX + x, o.pictureY + y));
    return pixels;
}

struct Screen {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_damage_damage_t damage = 0;
    std::uint8_t damageEvent = 0;  // first event code of the extension
};

Screen connect()
{
    Screen s;
    int screenNumber = 0;
    s.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(s.connection))
        fail("cannot connect to the X display");
    // The program must not inherit our connection.
    fcntl(xcb_get_file_descriptor(s.connection), F_SETFD, FD_CLOEXEC);
    auto it = xcb_setup_roots_iterator(xcb_get_setup(s.connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    s.root = it.data->root;
    if (it.data->root_depth != 24)
        fail("the screen must have depth 24");

    const auto* extension = xcb_get_extension_data(s.connection, &xcb_damage_id);
    if (extension == nullptr || !extension->present)
        fail("the X server lacks the DAMAGE extension");
    s.damageEvent = extension->first_event;
    std::free(xcb_damage_query_version_reply(
        s.connection, xcb_damage_query_version(s.connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    // NON_EMPTY: one event when the root goes from undamaged to damaged; the
    // damage is cleared before each read of the screen, so drawing after the
    // read brings another event.
    s.damage = xcb_generate_id(s.connection);
    xcb_damage_create(s.connection, s.damage, s.root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // Creation and mapping of the root's children: the marks on the way.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(s.connection, s.root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(s.connection);
    return s;
}

// The largest difference of one colour channel between the rectangle on
// screen and the expected pixels.
int difference(const Screen& s, const Options& o, const std::vector<std::uint32_t>& expected)
{
    const auto cookie = xcb_get_image(s.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, s.root, static_cast<std::int16_t>(o.x),
                                      static_cast<std::int16_t>(o.y), static_cast<std::uint16_t>(o.width),
                                      static_cast<std::uint16_t>(o.height), ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(s.connection, cookie, nullptr), &std::free);
    if (!reply)
        fail("cannot read the screen rectangle (off screen?)");
    // Depth 24 in Z format: 32 bits a pixel, bytes B, G, R, unused.
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    const std::size_t width = static_cast<std::size_t>(o.width);
    const std::size_t stride = static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) /
                               static_cast<std::size_t>(o.height);
    int largest = 0;
    for (std::size_t y = 0; y < static_cast<std::size_t>(o.height); ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t want = expected[y * width + x];
            const std::uint8_t* got = data + y * stride + x * 4;
            for (int channel = 0; channel < 3; ++channel)
                largest = std::max(largest, std::abs(static_cast<int>((want >> (8 * channel)) & 0xFF) - got[channel]));
        }
    }
    return largest;
}

pid_t start(char** program)
{
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        // Our standard output carries the figure only.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(program[0], program);
        std::fprintf(stderr, "startup_watch: cannot run %s: %s\n", program[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

// SIGTERM, then SIGKILL when the program is still there after 2 s; reaps it.
void stop(pid_t pid, int pidfd)
{
    kill(pid, SIGTERM);
    pollfd ended{pidfd, POLLIN, 0};
    if (poll(&ended, 1, 2000) == 0)
        kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    const auto expected = expectedPixels(options);
    const Screen screen = connect();
    int lastDifference = difference(screen, options, expected);
    if (lastDifference <= options.tolerance)
        fail("the rectangle shows the expected pixels before the program starts");

    const auto started = Clock::now();
    const auto deadline = started + std::chrono::duration<double>(options.deadlineSeconds);
    const pid_t pid = start(options.program);
    // A descriptor that poll() reports readable once the program has ended.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0)
        fail("pidfd_open failed");

    const auto since = [&started](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(t - started).count();
    };
    double created = -1, mapped = -1;
    pollfd fds[2] = {{xcb_get_file_descriptor(screen.connection), POLLIN, 0}, {pidfd, POLLIN, 0}};
    for (;;) {
        // Reading the screen may have queued events inside xcb that poll()
        // would not see, so the queue is drained before every wait.
        bool damaged = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(screen.connection)) {
            const int type = event->response_type & 0x7F;
            if (type == screen.damageEvent + XCB_DAMAGE_NOTIFY)
                damaged = true;
            else if (type == XCB_CREATE_NOTIFY && created < 0)
                created = since(Clock::now());
            else if (type == XCB_MAP_NOTIFY && mapped < 0)
                mapped = since(Clock::now());
            std::free(event);
        }
        if (xcb_connection_has_error(screen.connection)) {
            stop(pid, pidfd);
            fail("lost the X connection");
        }
        if (damaged) {
            xcb_damage_subtract(screen.connection, screen.damage, XCB_NONE, XCB_NONE);
            lastDifference = difference(screen, options, expected);
            if (lastDifference <= options.tolerance) {
                const double ms = since(Clock::now());
                std::printf("%.1f %.1f %.1f\n", ms, created, mapped);
                std::fflush(stdout);
                stop(pid, pidfd);
                return 0;
            }
            continue;
        }
        if (fds[1].revents & POLLIN) {
            waitpid(pid, nullptr, 0);
            fail(std::string(options.program[0]) + " ended before the pixels were on screen");
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            stop(pid, pidfd);
            char message[120];
            std::snprintf(message, sizeof message, "no match within %g s; the last read differed by up to %d levels",
                          options.deadlineSeconds, lastDifference);
            fail(message);
        }
        poll(fds, 2, static_cast<int>(left));
    }
}
