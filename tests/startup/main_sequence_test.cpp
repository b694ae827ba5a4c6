// The main sequence end to end, each run with an application object of its
// own: what is thrown before the loop runs is reported as a start-up failure
// with exit code 1, whatever its type; what is thrown once the loop runs
// goes through the error display and the loop goes on.

#include "toolkit/application/application.h"
#include "toolkit/qt/error_report.h"
#include "toolkit/application/main_sequence.h"
#include "toolkit/rules/exceptions.h"

#include "../widget/error_box_watcher.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace tcm::test {
namespace {

char programPath[] = "tcm-viewer";

// Runs the main sequence with `createForms`, and what error boxes it showed.
struct Outcome {
    int exitCode;
    std::vector<ErrorBoxWatcher::Box> boxes;
};

Outcome run(const std::function<void(const ErrorBoxWatcher&)>& createForms)
{
    // The watcher needs the application object, which exists only inside
    // the run; it outlives it, stopped (a timer without its event loop).
    std::unique_ptr<ErrorBoxWatcher> watcher;
    const int code = toolkit::runMainSequence(programPath, [&] {
        watcher = std::make_unique<ErrorBoxWatcher>();
        createForms(*watcher);
    });
    return {code, watcher ? watcher->boxes : std::vector<ErrorBoxWatcher::Box>{}};
}

TEST(MainSequence, AnythingThrownBeforeTheLoopIsAStartUpFailure)
{
    const struct {
        const char* name;
        std::function<void()> fail;
        const char* inReport;
    } cases[] = {
        {"toolkit exception", [] { throw toolkit::EResNotFound("Resource TForm1 not found"); },
         "Exception EResNotFound in module"},
        {"standard exception", [] { throw std::runtime_error("disk on fire"); }, "disk on fire"},
        {"out of memory", [] { throw std::bad_alloc(); }, "bad_alloc"},
        {"anything else", [] { throw 42; }, "Exception int"},
    };
    for (const auto& c : cases) {
        const Outcome o = run([&](const ErrorBoxWatcher&) { c.fail(); });
        EXPECT_EQ(o.exitCode, 1) << c.name;
        ASSERT_EQ(o.boxes.size(), 1u) << c.name;
        EXPECT_EQ(o.boxes[0].caption, "Application Error") << c.name;
        EXPECT_TRUE(o.boxes[0].text.contains(c.inReport)) << c.name << ": " << o.boxes[0].text.toStdString();
    }
}

TEST(MainSequence, ErrorsOnceTheLoopRunsAreShownAndTheLoopGoesOn)
{
    bool loopWentOn = false;
    const Outcome o = run([&](const ErrorBoxWatcher& watcher) {
        QTimer::singleShot(0, [] { throw std::runtime_error("a late failure"); });
        QTimer::singleShot(0, [] { throw toolkit::EReadError("another one"); });
        // Once both boxes are dismissed, the loop still runs this and ends.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            if (watcher.boxes.size() < 2 || QApplication::activeModalWidget())
                return;
            poll->stop();
            loopWentOn = true;
            toolkit::Application->Terminate();
        });
        poll->start(5);
    });
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_TRUE(loopWentOn);
    // One box each; the second may open while the first is up.
    ASSERT_EQ(o.boxes.size(), 2u);
    const bool reportFirst = o.boxes[0].text.contains("a late failure");
    const ErrorBoxWatcher::Box& report = o.boxes[reportFirst ? 0 : 1];
    const ErrorBoxWatcher::Box& shown = o.boxes[reportFirst ? 1 : 0];
    // Not a toolkit exception: its type is named in the report.
    EXPECT_EQ(report.caption, "Application Error");
    EXPECT_TRUE(report.text.contains("a late failure"));
    // A toolkit exception: its message under the application's title.
    EXPECT_EQ(shown.text, "another one.");
    EXPECT_NE(shown.caption, "Application Error");
}

// Before the application object exists there is no box to show the report
// in (no display, or too little address space for Qt): it goes whole to
// standard error, where a launcher's log or a terminal keeps it, and nothing
// goes to standard output.
TEST(MainSequence, WithoutAnApplicationTheStartUpFailureReportGoesToStandardError)
{
    ASSERT_EQ(qApp, nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
        throw toolkit::EOutOfMemory("Out of memory");
    } catch (...) {
        toolkit::reportStartupFailure();
    }
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    EXPECT_TRUE(err.starts_with("Application Error\nException EOutOfMemory in module ")) << err;
    EXPECT_NE(err.find("Out of memory."), std::string::npos) << err;
}

}  // namespace
}  // namespace tcm::test
