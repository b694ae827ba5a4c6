// Memory and repaint cost of the pictures in the real window: peak resident
// memory after all three views were shown, against the rasters' own size;
// and a full repaint of a chart from 32-bit pixels against 24-bit pixels.

#include "graphics/jpeg_image.h"
#include "toolkit/application/application.h"
#include "toolkit/qt/raster_drawing.h"
#include "toolkit/qt/form_widget.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Returns the number after the first line of /proc/self/status that starts with field, so "VmRSS:
// 51200 kB" gives 51200; std::stol skips the spaces and stops at " kB", and a missing field gives
// -1.
long statusKiB(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// Draws the whole raster onto the whole screen rounds times and returns the median time; rounds
// must be at least 1, and with 21 it is the eleventh fastest.
double repaintMs(const tcm::graphics::Raster& raster, QImage& screen, int rounds)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        // The painter is made before the clock starts, so its setup is not timed, while end()
        // falls inside the timing.
        QPainter p(&screen);
        const auto start = std::chrono::steady_clock::now();
        tcm::toolkit::drawRaster(p, raster, QRect(0, 0, raster.width(), raster.height()), screen.rect());
        p.end();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tcm::toolkit::TApplication application(argv[0]);
    application.Initialize();
    // Resident size before any window exists, the base the peak is measured against.
    const long before = statusKiB("VmRSS:");
    {
        tcm::ui::TForm1 form;
        tcm::toolkit::loadDescription(form);
        tcm::toolkit::formWidget(form).resize(1280, 976);
        tcm::toolkit::formWidget(form).show();
        // grab() paints the window, so the first view's pictures are really drawn.
        tcm::toolkit::formWidget(form).grab();
        for (auto* b : {form.SpeedButton2, form.SpeedButton3, form.SpeedButton1}) {
            QMetaObject::invokeMethod(&tcm::toolkit::formWidget(form), [&] { b->click(); });
            // Lets the click take effect before grab() paints the view it brought up.
            QCoreApplication::processEvents();
            tcm::toolkit::formWidget(form).grab();
        }
        const double bytesPerPixel = tcm::toolkit::displayPixelFormat == tcm::graphics::PixelFormat::Xrgb32 ? 4 : 3;
        // Sizes of the three rasters in KiB; the 1700 × 2494 one alone at 4 bytes a pixel is
        // 16,959,200 / 1024 ≈ 16,562 KiB.
        const double rasters = (1181.0 * 1752 + 1700.0 * 2494 + 544.0 * 477) * bytesPerPixel / 1024;
        // Read while the form still lives; VmHWM is the highest resident size the process has
        // reached.
        const long peak = statusKiB("VmHWM:");
        std::printf("rasters %.0f KiB; resident before the window %ld KiB, peak after all views %ld KiB\n",
                    rasters, before, peak);
        std::printf("peak growth / rasters = %.2f\n", (peak - before) / rasters);
    }

    // Repaint of the eye chart's size from each pixel layout onto a 32-bit screen.
    std::ifstream in(std::string(TCM_CONTENT_DIR) + "/pictures/eye-chart.jpg", std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto x32 = tcm::graphics::JpegImage::fromFile(file, tcm::graphics::PixelFormat::Xrgb32);
    auto x24 = tcm::graphics::JpegImage::fromFile(file, tcm::graphics::PixelFormat::Rgb24);
    QImage screen(1700, 2494, QImage::Format_RGB32);
    // The same screen takes both layouts, so only the source pixel layout differs between the two
    // timings.
    const double ms32 = repaintMs(x32.decode(), screen, 21);
    const double ms24 = repaintMs(x24.decode(), screen, 21);
    std::printf("full repaint of the eye chart: 32-bit %.2f ms, 24-bit %.2f ms, 24-bit / 32-bit = %.2f\n", ms32,
                ms24, ms24 / ms32);
}
