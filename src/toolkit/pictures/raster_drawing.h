#pragma once

#include "graphics/raster.h"

#include <QImage>
#include <QRect>

class QPainter;

namespace tcm::toolkit {

// The pixel layout pictures are decoded to: 24-bit red, green, blue, three
// bytes a pixel where the screen's layout takes four. Qt converts each row as
// it draws it, a fraction of a millisecond for the whole window, and the
// pictures hold a quarter less memory (6.3 MiB).
inline constexpr graphics::PixelFormat displayPixelFormat = graphics::PixelFormat::Rgb24;

// A view of the raster's pixels as a Qt image; no pixels are copied.
QImage imageView(const graphics::Raster& raster);

// Draws the raster into `dest` (scaled when the sizes differ), only where it
// meets `clip`.
void drawRaster(QPainter& painter, const graphics::Raster& raster, const QRect& dest, const QRect& clip);

}  // namespace tcm::toolkit
