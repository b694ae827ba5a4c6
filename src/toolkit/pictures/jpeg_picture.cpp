#include "toolkit/pictures/jpeg_picture.h"

#include "toolkit/pictures/display_pixel_format.h"

#include <exception>
#include <system_error>

namespace tcm::toolkit {

TJPEGImage::TJPEGImage(bytes::Bytes file, bytes::Lifetime lifetime)
    : jpeg_(readStoredPicture<EJPEG>([file, lifetime] {
          return graphics::JpegImage::fromFile(bytes::KeptBytes(file, lifetime), displayPixelFormat);
      })),
      width_(jpeg_.width()),
      height_(jpeg_.height())
{
}

TJPEGImage::~TJPEGImage()
{
    // A decode still running reads the bytes and fills the raster: let it end.
    if (backgroundDecode_.valid())
        backgroundDecode_.wait();
}

void TJPEGImage::prepareDraw()
{
    if (decodeCount_ > 0)
        return;
    try {
        backgroundDecode_ = std::async(std::launch::async, [this] {
            decodeThread_ = std::this_thread::get_id();
            readStoredPicture<EJPEG>([this]() -> const graphics::Raster& { return jpeg_.decode(); });
        });
        ++decodeCount_;
    } catch (const std::system_error&) {
        // No thread to be had: the first draw decodes.
    }
}

std::exception_ptr TJPEGImage::finishBackgroundDecode()
{
    if (!backgroundDecode_.valid())
        return nullptr;
    try {
        backgroundDecode_.get();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

int TJPEGImage::headerReads()
{
    if (backgroundDecode_.valid())
        backgroundDecode_.wait();
    return jpeg_.headerReads();
}

std::thread::id TJPEGImage::decodeThread()
{
    if (backgroundDecode_.valid())
        backgroundDecode_.wait();
    return decodeThread_;
}

// Decodes on the first draw only. A decode that fails still draws what it
// made before the error is raised: the rows it decoded, and black where it
// made none (rows it never reached, or the whole picture when it failed
// before its first row), so the area never shows what lay there before.
void TJPEGImage::draw(Canvas& canvas, Bounds dest, Bounds clip)
{
    std::exception_ptr failure = finishBackgroundDecode();
    if (!jpeg_.isDecoded()) {
        ++decodeCount_;
        decodeThread_ = std::this_thread::get_id();
        try {
            readStoredPicture<EJPEG>([this]() -> const graphics::Raster& { return jpeg_.decode(); });
        } catch (...) {
            failure = std::current_exception();
        }
    }
    const graphics::Raster& raster = jpeg_.decode();  // decoded already: returns the raster kept
    if (raster.empty()) {
        if (!empty())  // a picture of no size covers nothing
            canvas.fillRect(intersection(dest, clip), black);
    } else {
        canvas.drawRaster(raster, dest, clip);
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
