#include "toolkit/pictures/jpeg_picture.h"

#include "toolkit/pictures/raster_drawing.h"

#include <QPainter>

#include <exception>

namespace tcm::toolkit {

TJPEGImage::TJPEGImage(bytes::Bytes file, bytes::Lifetime lifetime)
    : jpeg_(readStoredPicture<EJPEG>([file, lifetime] {
          return graphics::JpegImage::fromFile(bytes::KeptBytes(file, lifetime), displayPixelFormat);
      }))
{
}

// Decodes on the first draw only. A decode that fails still draws what it
// made before the error is raised: the rows it decoded, and black where it
// made none (rows it never reached, or the whole picture when it failed
// before its first row), so the area never shows what lay there before.
void TJPEGImage::draw(QPainter& painter, const QRect& dest, const QRect& clip)
{
    std::exception_ptr failure;
    if (!jpeg_.isDecoded()) {
        ++decodeCount_;
        try {
            readStoredPicture<EJPEG>([this]() -> const graphics::Raster& { return jpeg_.decode(); });
        } catch (...) {
            failure = std::current_exception();
        }
    }
    const graphics::Raster& raster = jpeg_.decode();  // decoded already: returns the raster kept
    if (raster.empty()) {
        if (!empty())  // a picture of no size covers nothing
            painter.fillRect(dest & clip, Qt::black);
    } else {
        drawRaster(painter, raster, dest, clip);
    }
    if (failure)
        std::rethrow_exception(failure);
}

void registerJpegFormat()
{
    registerPictureFormat("TJPEGImage",
                          [](bytes::Bytes file, bytes::Lifetime lifetime) -> std::unique_ptr<TGraphic> {
                              return std::make_unique<TJPEGImage>(file, lifetime);
                          });
}

}  // namespace tcm::toolkit
