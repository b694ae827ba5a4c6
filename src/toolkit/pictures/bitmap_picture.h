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
    void draw(QPainter& painter, const QRect& dest, const QRect& clip) override;

    // Whether the raster has been read (by the first draw).
    bool isDecoded() const { return decoded_; }

private:
    bytes::KeptBytes file_;
    graphics::BitmapSize size_;
    bool decoded_ = false;
    graphics::Raster raster_;
};

// Registers the bitmap picture format ("bmp", "Bitmaps").
void registerBitmapFormat();

}  // namespace tcm::toolkit
