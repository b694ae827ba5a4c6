#pragma once

#include "graphics/raster.h"
#include "toolkit/pictures/graphic.h"

namespace tcm::toolkit {

// A bitmap picture: its raster is read when the picture is loaded.
class TBitmap : public TGraphic {
public:
    // Throws EInvalidGraphic for a file the reader refuses.
    // Reads the raster at once, so the file's bytes are never kept.
    explicit TBitmap(bytes::Bytes file, bytes::Lifetime lifetime = bytes::Lifetime::Temporary);

    int width() const override { return raster_.width(); }
    int height() const override { return raster_.height(); }
    void draw(QPainter& painter, const QRect& dest, const QRect& clip) override;

private:
    graphics::Raster raster_;
};

// Registers the bitmap picture format ("bmp", "Bitmaps").
void registerBitmapFormat();

}  // namespace tcm::toolkit
