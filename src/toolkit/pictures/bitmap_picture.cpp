#include "toolkit/pictures/bitmap_picture.h"

#include "toolkit/pictures/raster_drawing.h"

#include "graphics/bitmap_reader.h"

namespace tcm::toolkit {

TBitmap::TBitmap(bytes::Bytes file)
    : raster_(readStoredPicture([file] { return graphics::readBitmap(file, displayPixelFormat); }))
{
}

void TBitmap::draw(QPainter& painter, const QRect& dest, const QRect& clip)
{
    drawRaster(painter, raster_, dest, clip);
}

void registerBitmapFormat()
{
    registerPictureFormat("TBitmap", [](bytes::Bytes file) -> std::unique_ptr<TGraphic> {
        return std::make_unique<TBitmap>(file);
    });
}

}  // namespace tcm::toolkit
