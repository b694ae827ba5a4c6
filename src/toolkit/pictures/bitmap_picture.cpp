#include "toolkit/pictures/bitmap_picture.h"

#include "toolkit/pictures/display_pixel_format.h"

namespace tcm::toolkit {

TBitmap::TBitmap(bytes::Bytes file, bytes::Lifetime lifetime)
    : file_(file, lifetime), size_(readStoredPicture([file] { return graphics::checkBitmap(file); }))
{
}

// The headers passed at loading, so reading the pixels now fails only if the
// raster cannot be allocated; that is tried once, and reported like any
// other picture that fails to draw.
void TBitmap::draw(Canvas& canvas, Bounds dest, Bounds clip)
{
    if (reads_ == 0) {
        raster_ = readStoredPicture([this] {
            ++reads_;
            return graphics::readBitmap(file_.bytes(), displayPixelFormat);
        });
    }
    canvas.drawRaster(raster_, dest, clip);
}

void registerBitmapFormat()
{
    registerPictureFormat("TBitmap", [](bytes::Bytes file, bytes::Lifetime lifetime) -> std::unique_ptr<TGraphic> {
        return std::make_unique<TBitmap>(file, lifetime);
    });
}

}  // namespace tcm::toolkit
