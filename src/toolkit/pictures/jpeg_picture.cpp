#include "toolkit/pictures/jpeg_picture.h"

#include "toolkit/pictures/raster_drawing.h"

namespace tcm::toolkit {

TJPEGImage::TJPEGImage(bytes::Bytes file)
    : jpeg_(readStoredPicture<EJPEG>([file] { return graphics::JpegImage::fromFile(file, displayPixelFormat); }))
{
}

void TJPEGImage::draw(QPainter& painter, const QRect& dest, const QRect& clip)
{
    if (!jpeg_.isDecoded())
        ++decodeCount_;
    // Decodes the first time only.
    const graphics::Raster& raster = readStoredPicture<EJPEG>([this]() -> const graphics::Raster& { return jpeg_.decode(); });
    drawRaster(painter, raster, dest, clip);
}

void registerJpegFormat()
{
    registerPictureFormat("TJPEGImage",
                          [](bytes::Bytes file) -> std::unique_ptr<TGraphic> {
                              return std::make_unique<TJPEGImage>(file);
                          });
}

}  // namespace tcm::toolkit
