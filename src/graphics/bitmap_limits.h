#pragma once

#include "raster.h"

#include <cstdint>

namespace tcm::graphics {

// Bounds on the picture a bitmap header may ask for. A header over either
// bound is refused before anything is allocated. The defaults are the
// program's own cap for pictures; a caller that expects something small (a
// button glyph, a fuzzer) passes tighter bounds. Neither can raise the cap:
// the reader never takes more than maxRasterPixels, whatever is asked here.
struct BitmapLimits {
    // Width x height.
    std::uint64_t maxPixels = maxRasterPixels;
    // Width and height each.
    std::uint64_t maxSide = maxRasterPixels;
};

}  // namespace tcm::graphics
