#pragma once

#include "graphics/jpeg_image.h"
#include "toolkit/pictures/graphic.h"

#include <future>
#include <thread>

namespace tcm::toolkit {

// A JPEG picture: keeps its file bytes (a view of them when they last as long
// as the process), knows its size from the header, and decodes once: on its
// first draw, or on a worker thread from prepareDraw() on, whose outcome the
// first draw then takes as its own.
class TJPEGImage : public TGraphic {
public:
    // Reads the header; throws EJPEG for a file the decoder refuses.
    explicit TJPEGImage(bytes::Bytes file, bytes::Lifetime lifetime = bytes::Lifetime::Temporary);

    ~TJPEGImage() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    bool grayscale() const { return jpeg_.isGrayscale(); }
    bool progressive() const { return jpeg_.isProgressive(); }
    // How the decoded raster lays out its pixels (fixed at loading).
    graphics::PixelFormat pixelFormat() const { return jpeg_.format(); }
    // Decodes on the first call; a failed decode keeps the rows it reached and
    // raises EJPEG once, later draws show those rows.
    void draw(Canvas& canvas, Bounds dest, Bounds clip) override;
    // Starts the decode on a worker thread, unless it has started already or
    // no thread can be had (the first draw then decodes).
    void prepareDraw() override;

    // How many times the picture was decoded (0 or 1).
    int decodeCount() const { return decodeCount_; }
    // The thread that decoded the picture, a default id while none has;
    // waits for a decode in the background.
    std::thread::id decodeThread();
    // How many times the header was read (1 after loading, 2 after decoding);
    // waits for a decode in the background.
    int headerReads();
    bytes::Bytes fileBytes() const { return jpeg_.fileBytes(); }

private:
    // Waits for a decode in the background; its failure, if any.
    std::exception_ptr finishBackgroundDecode();

    // While a decode runs in the background only the worker changes jpeg_;
    // what loading set (bytes, header facts, pixel layout) may still be read.
    graphics::JpegImage jpeg_;
    int width_ = 0;
    int height_ = 0;
    int decodeCount_ = 0;
    std::thread::id decodeThread_;
    std::future<void> backgroundDecode_;
};

// Registers the JPEG picture format ("jpeg", "jpg", "JPEG Image File").
void registerJpegFormat();

}  // namespace tcm::toolkit
