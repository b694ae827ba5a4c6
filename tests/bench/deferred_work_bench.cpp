// What start-up no longer does before the first frame, each old way against
// the new way, alternating, in one run (medians and ranges of the rounds):
// keeping the two charts' JPEG bytes (a copy against a view of the stored
// bytes), loading the face bitmap (reading its raster against checking its
// headers), and setting the article's text into a box that has not shown
// (a plain text box lays out its first paragraph, the viewer's lays out
// nothing). The article's first set also opens the CJK font; that happens
// once a process and is timed once, before the rounds.

#include "bytes/kept_bytes.h"
#include "graphics/bitmap_reader.h"
#include "graphics/jpeg_image.h"
#include "toolkit/controls/memo.h"
#include "toolkit/qt/qt_control_window.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double microseconds(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void report(const char* what, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    std::printf("  %-44s median %9.1f us  range %.1f-%.1f us\n", what, samples[samples.size() / 2], samples.front(),
                samples.back());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string content = TCM_CONTENT_DIR;
    const Bytes hand = readFile(content + "/pictures/hand-chart.jpg");
    const Bytes eye = readFile(content + "/pictures/eye-chart.jpg");
    const Bytes face = readFile(content + "/pictures/face-zones.bmp");
    const Bytes articleBytes = readFile(content + "/texts/article.txt");
    const QString article = QString::fromUtf8(reinterpret_cast<const char*>(articleBytes.data()),
                                              static_cast<qsizetype>(articleBytes.size()));

    using tcm::bytes::KeptBytes;
    using tcm::bytes::Lifetime;
    using tcm::graphics::JpegImage;
    auto loadCharts = [&](Lifetime lifetime) {
        return [&, lifetime] {
            for (const Bytes* file : {&hand, &eye})
                (void)JpegImage::fromFile(KeptBytes(*file, lifetime));
        };
    };
    auto setArticle = [&](bool plain) {
        return [&, plain] {
            QPlainTextEdit plainBox;
            struct Host : QWidget, tcm::toolkit::TContainer {
                void realign() override {}
            } host;
            auto* memo = new tcm::toolkit::TMemo(host);  // the host owns it
            QPlainTextEdit& box = plain ? plainBox : static_cast<QPlainTextEdit&>(tcm::toolkit::widgetOf(*memo));
            const auto start = Clock::now();
            box.setPlainText(article);
            return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        };
    };

    std::printf("first set of the article in this process (opens the CJK font): %.1f us\n", setArticle(true)());

    constexpr int rounds = 31;
    std::vector<double> copy, view, read, check, plain, deferred;
    for (int r = 0; r < rounds; ++r) {
        copy.push_back(microseconds(loadCharts(Lifetime::Temporary)));
        view.push_back(microseconds(loadCharts(Lifetime::Process)));
        read.push_back(microseconds([&] { (void)tcm::graphics::readBitmap(face, tcm::graphics::PixelFormat::Xrgb32); }));
        check.push_back(microseconds([&] { (void)tcm::graphics::checkBitmap(face); }));
        plain.push_back(setArticle(true)());
        deferred.push_back(setArticle(false)());
    }
    std::printf("%d rounds, alternating:\n", rounds);
    report("both charts loaded, bytes copied", copy);
    report("both charts loaded, bytes viewed", view);
    report("face bitmap: raster read", read);
    report("face bitmap: headers checked", check);
    report("article set, plain text box", plain);
    report("article set, viewer's box (not shown)", deferred);
    return 0;
}
