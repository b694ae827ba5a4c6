// Decoding the shipped charts: the program's path (stored picture value in,
// raster ready to draw out) against a minimal decode with plain libjpeg and
// the same settings into fresh memory, alternating, in one run. Prints the
// medians with their ranges and the ratio of the medians, of wall-clock and of
// CPU time; the goal is at most 1.00. The machine may be busy with other work:
// the figures are indicative.

#include "bench_support.h"

#include "graphics/jpeg_image.h"
#include "graphics/picture_value.h"
#include "toolkit/pictures/display_pixel_format.h"

#include <cstdlib>
#include <string>

namespace {

using tcm::bench::ByteVector;

// The stored form of a picture: class name, file length, file.
ByteVector pictureValue(const ByteVector& file)
{
    const std::string name = "TJPEGImage";
    ByteVector value{static_cast<std::uint8_t>(name.size())};
    value.insert(value.end(), name.begin(), name.end());
    const auto n = static_cast<std::uint32_t>(file.size());
    for (int i = 0; i < 4; ++i)
        value.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    value.insert(value.end(), file.begin(), file.end());
    return value;
}

tcm::bench::Sample ourDecode(const ByteVector& value)
{
    const tcm::bench::Stopwatch watch;
    const auto picture = tcm::graphics::readPictureValue(value);
    auto jpeg = tcm::graphics::JpegImage::fromFile(picture.file, tcm::toolkit::displayPixelFormat);
    const auto& raster = jpeg.decode();
    const tcm::bench::Sample sample = watch.elapsed();
    if (raster.empty())
        std::abort();
    return sample;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace tcm::bench;
    const std::string content = argc > 1 ? argv[1] : "content";
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
    for (const char* name : {"hand-chart.jpg", "eye-chart.jpg"}) {
        const ByteVector file = readFile(content + "/pictures/" + name);
        const ByteVector value = pictureValue(file);
        Rounds r;
        ourDecode(value);
        plainLibjpegDecode(file, tcm::toolkit::displayPixelFormat);
        for (int i = 0; i < rounds; ++i) {
            r.measured.push_back(ourDecode(value));
            r.reference.push_back(plainLibjpegDecode(file, tcm::toolkit::displayPixelFormat));
        }
        printRounds(name, "ours", "reference", r, "<= 1.00");
    }
}
