// The cost of a line step of the window's scrolling (pixels moved, the new
// strip and the bar painted) against a full repaint of the client area, in
// the real window, in alternating runs of each, in one run of the program.
// Steps come in runs, as a user scrolls line by line: on the X server Qt
// moves the pixels in its copy of the window on the server, and first sends
// that copy whatever was painted since the last move, so a step right after
// a full repaint also pays for sending that repaint.
//
// By default on the offscreen platform at a fixed size. With --x11 on the X
// server of $DISPLAY through xcb (QT_QPA_PLATFORM=xcb), the window maximised
// by the window manager; each timed step then ends only once Qt has flushed
// and the server has handled everything Qt sent (a round trip on Qt's own
// connection), so the server's share of the work is in the figure.
// tests/bench/scroll_xvfb_bench.sh runs it that way on a private Xvfb.

#include "toolkit/application/application.h"
#include "toolkit/qt/form_widget.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Waits until the X server has handled every request sent so far: xcb sends
// requests in order, so the reply to a fresh one comes after all of them.
void roundTrip(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// One timed piece of work, in three parts: the call itself, the paint and
// flush Qt does in the next processEvents, and the wait for the server.
struct Parts {
    double call, paint, server;
    double total() const { return call + paint + server; }
};

template <class Work>
Parts timed(Work work, const std::function<void()>& settle)
{
    using Clock = std::chrono::steady_clock;
    const auto us = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::micro>(b - a).count();
    };
    const auto start = Clock::now();
    work();
    const auto called = Clock::now();
    QCoreApplication::processEvents();  // delivers the pending paint and flush
    const auto painted = Clock::now();
    settle();
    const auto done = Clock::now();
    return {us(start, called), us(called, painted), us(painted, done)};
}

// Marks the whole client area for painting, every control in it included:
// Qt leaves out of a widget's update whatever opaque children cover, so
// updating the client area alone paints nothing. The paint and the flush
// then happen once, in the next processEvents, as they would for a window
// without pixel scrolling after each step.
void updateAll(QWidget& client)
{
    client.update();
    for (QWidget* w : client.findChildren<QWidget*>())
        if (w->isVisible())
            w->update();
}

struct Stats {
    double median, low, high;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

// Waits until the window's size has not changed for a while: the window
// manager maximises after the map, and may resize more than once.
bool waitForSettledSize(QWidget& w)
{
    QSize last = w.size();
    int still = 0;
    for (int i = 0; i < 100 && still < 10; ++i) {
        QTest::qWait(20);
        still = w.size() == last ? still + 1 : 0;
        last = w.size();
    }
    return still >= 10;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool x11 = argc > 1 && std::strcmp(argv[1], "--x11") == 0;
    if (!x11)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (qgetenv("QT_QPA_PLATFORM") != "xcb") {
        std::fprintf(stderr, "--x11 needs QT_QPA_PLATFORM=xcb and DISPLAY\n");
        return 1;
    }
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 21;

    tcm::toolkit::TApplication application(argv[0]);
    application.Initialize();
    tcm::ui::TForm1 form;
    tcm::toolkit::loadDescription(form);

    std::function<void()> settle = [] {};
    if (x11) {
        auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!native) {
            std::fprintf(stderr, "not on xcb\n");
            return 1;
        }
        xcb_connection_t* connection = native->connection();
        settle = [connection] { roundTrip(connection); };
        tcm::toolkit::formWidget(form).showMaximized();
    } else {
        tcm::toolkit::formWidget(form).resize(1280, 976);
        tcm::toolkit::formWidget(form).show();
    }
    QWidget& window = tcm::toolkit::formWidget(form);
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowActive(&window) || !waitForSettledSize(window)) {
        std::fprintf(stderr, "the window did not show and settle\n");
        return 1;
    }
    if (x11 && !tcm::toolkit::formWidget(form).isMaximized()) {
        std::fprintf(stderr, "the window is not maximised\n");
        return 1;
    }

    const int line = tcm::toolkit::formWidget(form).scrollBar(tcm::toolkit::Axis::Vertical).singleStep();
    const int from = 400;
    form.setScrollPosition(tcm::toolkit::Axis::Vertical, from);
    QCoreApplication::processEvents();
    settle();
    if (form.VertScrollBar().Position() != from) {
        std::fprintf(stderr, "the window cannot scroll to %d\n", from);
        return 1;
    }

    QWidget& client = *tcm::toolkit::formWidget(form).clientArea();
    QScrollBar& bar = tcm::toolkit::formWidget(form).scrollBar(tcm::toolkit::Axis::Vertical);
    constexpr int run = 10;
    std::vector<Parts> steps, repaints, bars;
    for (int i = 0; i < rounds; ++i) {
        for (int k = 0; k < run; ++k) {
            const int to = k % 2 ? from : from + line;
            steps.push_back(timed([&] { form.setScrollPosition(tcm::toolkit::Axis::Vertical, to); }, settle));
        }
        for (int k = 0; k < run; ++k)
            repaints.push_back(timed([&] { updateAll(client); }, settle));
        bars.push_back(timed([&] { bar.update(); }, settle));
    }
    std::printf("scrolling on %s, client area %d x %d, %d rounds of %d steps and %d repaints (median [range], us):\n",
                x11 ? "the X server (xcb, maximised)" : "the offscreen platform", client.width(), client.height(),
                rounds, run, run);
    const auto report = [](const char* what, const std::vector<Parts>& parts) {
        std::vector<double> total, call, paint, server;
        for (const Parts& p : parts) {
            total.push_back(p.total());
            call.push_back(p.call);
            paint.push_back(p.paint);
            server.push_back(p.server);
        }
        const Stats t = stats(total);
        std::printf("  %-38s %8.1f  [%.1f .. %.1f]  (call %.1f, paint and flush %.1f, server %.1f)\n", what,
                    t.median, t.low, t.high, stats(call).median, stats(paint).median, stats(server).median);
        return t.median;
    };
    char stepName[40];
    std::snprintf(stepName, sizeof stepName, "line step (%d px)", line);
    const double step = report(stepName, steps);
    const double repaint = report("full repaint of the client area", repaints);
    report("the vertical bar alone (one a round)", bars);
    std::printf("line step / full repaint: %.3f\n", step / repaint);
}
