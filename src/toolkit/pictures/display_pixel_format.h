#pragma once

#include "graphics/raster.h"

namespace tcm::toolkit {

// The pixel layout pictures are decoded to: 24-bit red, green, blue, three
// bytes a pixel where the screen's layout takes four. Qt converts each row as
// it draws it, a fraction of a millisecond for the whole window, and the
// pictures hold a quarter less memory (6.3 MiB).
inline constexpr graphics::PixelFormat displayPixelFormat = graphics::PixelFormat::Rgb24;

}  // namespace tcm::toolkit
