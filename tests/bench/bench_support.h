#pragma once

// What the benchmarks share: reading a file, a stopwatch of wall and CPU time,
// plain libjpeg's decode as the reference, and the median and range of a set
// of timings.
//
// Other builds share the machine, so a wall-clock time says as much about
// them as about the work measured; the process's CPU time is far steadier and
// is printed beside it.

#include "graphics/raster.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <time.h>

// After <cstddef> and <cstdio>: libjpeg's header needs size_t and FILE.
#include <jpeglib.h>

namespace tcm::bench {

using Clock = std::chrono::steady_clock;
using ByteVector = std::vector<std::uint8_t>;

inline ByteVector readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One timing: wall-clock and CPU milliseconds (all threads of the process).
struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
};

inline double cpuMsNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class Stopwatch {
public:
    Sample elapsed() const { return {msSince(wall_), cpuMsNow() - cpu_}; }

private:
    Clock::time_point wall_ = Clock::now();
    double cpu_ = cpuMsNow();
};

// Plain libjpeg: the program's decoder settings and pixel layout, the file in
// memory, a fresh output buffer: pages newly mapped, as a program's first
// large calloc gets them. (calloc itself would hand a later round the pages
// an earlier round freed, already faulted in: glibc raises its mmap
// threshold to the size of a freed mapping.)
inline Sample plainLibjpegDecode(const ByteVector& file, tcm::graphics::PixelFormat format)
{
    const Stopwatch watch;
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    const bool xrgb = format == tcm::graphics::PixelFormat::Xrgb32;
    cinfo.out_color_space = xrgb ? JCS_EXT_BGRX : JCS_RGB;
    cinfo.dct_method = JDCT_FLOAT;
    cinfo.do_fancy_upsampling = TRUE;
    cinfo.do_block_smoothing = TRUE;
    cinfo.buffered_image = FALSE;
    cinfo.quantize_colors = FALSE;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = (std::size_t{cinfo.output_width} * (xrgb ? 4 : 3) + 3) & ~std::size_t{3};
    const std::size_t size = std::size_t{cinfo.output_height} * stride;
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        std::fprintf(stderr, "out of memory for the reference decode\n");
        std::exit(1);
    }
    auto* pixels = static_cast<std::uint8_t*>(mapped);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + std::size_t{cinfo.output_scanline} * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    const Sample sample = watch.elapsed();
    munmap(mapped, size);
    return sample;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// "median ms (min-max)"
inline std::string summary(const std::vector<double>& v)
{
    const auto [low, high] = std::minmax_element(v.begin(), v.end());
    char text[64];
    std::snprintf(text, sizeof text, "%7.2f ms (%.2f-%.2f)", median(v), *low, *high);
    return text;
}

// Alternating rounds of a measured path and its reference.
struct Rounds {
    std::vector<Sample> measured;
    std::vector<Sample> reference;
};

// Two lines, wall-clock and CPU time: each side's median and range, and the
// ratio of the medians.
inline void printRounds(const char* what, const char* measured, const char* reference, const Rounds& r,
                        const char* goal)
{
    for (const bool cpu : {false, true}) {
        std::vector<double> m, ref;
        for (const Sample& s : r.measured)
            m.push_back(cpu ? s.cpuMs : s.wallMs);
        for (const Sample& s : r.reference)
            ref.push_back(cpu ? s.cpuMs : s.wallMs);
        std::printf("%-15s %-4s %s %s  %s %s  ratio %.3f (goal %s)\n", what, cpu ? "cpu" : "wall", measured,
                    summary(m).c_str(), reference, summary(ref).c_str(), median(m) / median(ref), goal);
    }
}

}  // namespace tcm::bench
