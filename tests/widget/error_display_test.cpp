/*
 * Checks how the application reports exceptions that escape event handlers. deliverThrowing sends
 * one QEvent::User to a Thrower, whose handler runs the given throwing action, while an
 * ErrorBoxWatcher records any message box shown during delivery. Each test then checks the
 * caption, text and buttons for one kind of exception. The last test calls currentExceptionReport
 * directly and checks the text layout that foreign exceptions are shown in.
 */
#include "error_box_watcher.h"

#include "toolkit/application/application.h"
#include "toolkit/qt/error_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace tcm::test {
namespace {

using toolkit::Application;

// Throws from inside Qt's event delivery, as an event handler would.
class Thrower : public QObject {
public:
    // Runs when a QEvent::User arrives. It must be set before such an event is sent, because
    // calling an empty std::function throws std::bad_function_call instead of the intended
    // exception.
    std::function<void()> raise;

protected:
    bool event(QEvent* e) override
    {
        // Only the test's own event type runs the action; every other event goes straight to the
        // base handler.
        if (e->type() == QEvent::User)
            raise();
        // Reached only when raise returns normally, so the event is then handled as usual.
        return QObject::event(e);
    }
};

using SeenBox = ErrorBoxWatcher::Box;

// Delivers one event whose handler throws, and reads the error box that the
// application shows (and dismisses it).
std::optional<SeenBox> deliverThrowing(std::function<void()> raise)
{
    // Constructed before the event is sent, so that a box shown during delivery is recorded.
    ErrorBoxWatcher watcher;
    Thrower thrower;
    thrower.raise = std::move(raise);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);  // through notify(), like every event
    // No box means the exception was handled silently; the abort test relies on getting
    // std::nullopt here. Only the first box is returned.
    if (watcher.boxes.empty())
        return std::nullopt;
    return watcher.boxes.front();
}

// The period rule: a message without final punctuation gains a '.', while one ending in '!' or '.'
// is shown unchanged. The title is swapped so that the caption can be checked against a known
// value.
TEST(ErrorDisplay, ToolkitExceptionShownWithTitleAndFinalPeriodRule)
{
    const std::string title = Application->Title();
    Application->setTitle("Viewer");
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Something went wrong", "Something went wrong."},
        {"Stop!", "Stop!"},
        {"Already final.", "Already final."},
    };
    for (const auto& c : cases) {
        const auto box = deliverThrowing([&] { throw toolkit::EReadError(c.message); });
        ASSERT_TRUE(box) << c.message;
        EXPECT_EQ(box->caption, "Viewer");
        EXPECT_EQ(box->text, c.shown);
        EXPECT_EQ(box->icon, QMessageBox::Critical);
        EXPECT_EQ(box->buttons, QMessageBox::Ok);
        EXPECT_TRUE(box->modal);
    }
    // Puts back the title read at the start, so later tests see the caption they expect.
    Application->setTitle(title);
}

TEST(ErrorDisplay, AbortIsSilentAndTheLoopGoesOn)
{
    // EAbort produces no box at all.
    EXPECT_FALSE(deliverThrowing([] { throw toolkit::EAbort(); }));
    // The next failure is still reported.
    EXPECT_TRUE(deliverThrowing([] { throw toolkit::EReadError("again"); }));
}

TEST(ErrorDisplay, ForeignExceptionReportedInTheStartupFailureForm)
{
    // An exception from outside the toolkit gets the generic caption and the report layout tested
    // below.
    const auto box = deliverThrowing([] { throw std::runtime_error("boom"); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Application Error");
    EXPECT_TRUE(box->text.startsWith("Exception std::runtime_error in module ")) << box->text.toStdString();
    // The message is followed by an added period, and lines are separated by "\r\n".
    EXPECT_TRUE(box->text.endsWith(".\r\nboom.\r\n")) << box->text.toStdString();
}

TEST(StartupFailureReport, NamesClassModuleAddressAndMessage)
{
    std::string report;
    try {
        throw toolkit::EResNotFound("Resource TForm1 not found");
    } catch (...) {
        report = toolkit::currentExceptionReport();
    }
    // The module is the last path component of the executable, e.g. "/opt/x/viewer" gives
    // "viewer".
    const std::string module = QCoreApplication::applicationFilePath().section('/', -1).toStdString();
    const std::string head = "Exception EResNotFound in module " + module + " at ";
    ASSERT_EQ(report.substr(0, head.size()), head) << report;
    // The address is the eight characters after the head. It must be upper-case hex and not all
    // zeros.
    const std::string address = report.substr(head.size(), 8);
    EXPECT_EQ(address.find_first_not_of("0123456789ABCDEF"), std::string::npos) << address;
    EXPECT_NE(address, "00000000");
    // Everything after the address: a period, the message with its own added period, and a
    // trailing line break.
    EXPECT_EQ(report.substr(head.size() + 8), ".\r\nResource TForm1 not found.\r\n");
}

}  // namespace
}  // namespace tcm::test
