#include "toolkit/pictures/bitmap_picture.h"

#include "toolkit/pictures/raster_drawing.h"

#include "graphics/bitmap_reader.h"

namespace tcm::toolkit {

TBitmap::TBitmap(bytes::Bytes file, bytes::Lifetime)
    : raster_(readStoredPicture([file] { return graphics::readBitmap(file, displayPixelFormat); }))
{
}

void TBitmap::draw(QPainter& painter, const QRect& dest, const QRect& clip)
{
    drawRaster(painter, raster_, dest, clip);
}

void registerBitmapFormat()
{
    registerPictureFormat("TBitmap", [](bytes::Bytes file, bytes::Lifetime lifetime) -> std::unique_ptr<TGraphic> {
        return std::make_unique<TBitmap>(file, lifetime);
    });
}

}  // namespace tcm::toolkit
