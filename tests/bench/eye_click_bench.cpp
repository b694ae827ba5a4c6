// From pressing the eye chart's button to the chart painted, in the real
// window on the offscreen platform, against plain libjpeg's decode of the same
// file, alternating, in one run. The chart is decoded on its first paint, so
// each round opens a fresh window. Two times run from the mouse click on
// SpeedButton2: until Image2's paint handler has returned (the goal: at most
// 1.10 x the plain decode), and until the pass of the event loop that painted
// it has returned, with the rest of the window painted and flushed (for
// information). Prints the medians with their ranges and the ratio of the
// medians, of wall-clock and of CPU time. The machine may be busy with other
// work: the figures are indicative.

#include "bench_support.h"

#include "toolkit/application/application.h"
#include "toolkit/application/form_loader.h"
#include "toolkit/pictures/jpeg_picture.h"
#include "toolkit/pictures/display_pixel_format.h"
#include "toolkit/qt/qt_control_window.h"
#include "toolkit/qt/form_widget.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace tcm;

// Times the first paint of the control it watches: it hands the paint event
// to the control itself, so that the time taken afterwards includes the
// control's whole paint handler.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const bench::Stopwatch& clock) : clock_(clock) {}
    std::optional<bench::Sample> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || painted)
            return false;
        watched->event(event);
        painted = clock_.elapsed();
        return true;
    }

private:
    const bench::Stopwatch& clock_;
};

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "eye_click_bench: %s\n", why);
    std::exit(1);
}

int eyeChartDecodes(const ui::TForm1& form)
{
    const auto* jpeg = dynamic_cast<const toolkit::TJPEGImage*>(form.Image2->picture());
    if (!jpeg)
        fail("Image2 holds no JPEG picture");
    return jpeg->decodeCount();
}

struct Round {
    bench::Sample imagePainted;
    bench::Sample framePainted;
};

// One round: a fresh window showing the hand chart, then the timed click.
Round clickToPainted()
{
    auto form = std::make_unique<ui::TForm1>();
    toolkit::loadDescription(*form);
    form->setWindowState(toolkit::WindowState::Normal);
    tcm::toolkit::formWidget(*form).resize(1280, 976);
    tcm::toolkit::formWidget(*form).show();
    if (!QTest::qWaitForWindowExposed(&tcm::toolkit::formWidget(*form)))
        fail("the window was not exposed");
    QCoreApplication::processEvents();  // the hand chart's first paint
    if (eyeChartDecodes(*form) != 0)
        fail("the eye chart was decoded before its button was pressed");

    toolkit::TSpeedButton* button = form->SpeedButton2;
    const auto deadline = bench::Clock::now() + std::chrono::seconds(10);
    const bench::Stopwatch stopwatch;
    PaintWatch watch(stopwatch);
    tcm::toolkit::widgetOf(*form->Image2).installEventFilter(&watch);
    QTest::mouseClick((&tcm::toolkit::widgetOf(*button)), Qt::LeftButton, {}, (&tcm::toolkit::widgetOf(*button))->rect().center());
    while (!watch.painted && bench::Clock::now() < deadline)
        QCoreApplication::processEvents();
    const bench::Sample frame = stopwatch.elapsed();
    if (!watch.painted || eyeChartDecodes(*form) != 1)
        fail("the eye chart was not painted and decoded once after the click");
    return {*watch.painted, frame};
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    toolkit::TApplication application(argv[0]);
    application.Initialize();
    const bench::ByteVector file = bench::readFile(std::string(TCM_CONTENT_DIR) + "/pictures/eye-chart.jpg");
    if (file.empty())
        fail("cannot read the eye chart");

    bench::Rounds image, frame;
    clickToPainted();
    bench::plainLibjpegDecode(file, toolkit::displayPixelFormat);
    for (int i = 0; i < rounds; ++i) {
        const Round round = clickToPainted();
        const bench::Sample reference = bench::plainLibjpegDecode(file, toolkit::displayPixelFormat);
        image.measured.push_back(round.imagePainted);
        frame.measured.push_back(round.framePainted);
        image.reference.push_back(reference);
        frame.reference.push_back(reference);
    }
    bench::printRounds("eye-chart.jpg", "click to Image2 painted", "plain libjpeg decode", image, "<= 1.10");
    bench::printRounds("eye-chart.jpg", "click to window flushed", "plain libjpeg decode", frame, "none");
}
