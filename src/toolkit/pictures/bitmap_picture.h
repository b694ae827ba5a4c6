#pragma once

#include "graphics/bitmap_reader.h"
#include "graphics/raster.h"
#include "toolkit/pictures/graphic.h"

namespace tcm::toolkit {

// A bitmap picture: loading checks its headers and keeps its file bytes (a
// view of them when they last as long as the process); its raster is read on
// the first draw, so a picture on a view not yet shown costs no pixels.
class TBitmap : public TGraphic {
public:
    // Throws EInvalidGraphic for a file the reader refuses.
    explicit TBitmap(bytes::Bytes file, bytes::Lifetime lifetime = bytes::Lifetime::Temporary);

    int width() const override { return size_.width; }
    int height() const override { return size_.height; }
    void draw(Canvas& canvas, Bounds dest, Bounds clip) override;

    // How many times the raster was read: 0 before the first draw, 1 after.
    int readCount() const { return reads_; }

private:
    bytes::KeptBytes file_;
    graphics::BitmapSize size_;
    int reads_ = 0;
    graphics::Raster raster_;
};

// Registers the bitmap picture format ("bmp", "Bitmaps").
void registerBitmapFormat();

}  // namespace tcm::toolkit
