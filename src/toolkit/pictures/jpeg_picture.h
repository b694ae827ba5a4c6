#pragma once

#include "graphics/jpeg_image.h"
#include "toolkit/pictures/graphic.h"

namespace tcm::toolkit {

// A JPEG picture: keeps its file bytes (a view of them when they last as long
// as the process), knows its size from the header, and decodes on its first
// draw, once.
class TJPEGImage : public TGraphic {
public:
    // Reads the header; throws EJPEG for a file the decoder refuses.
    explicit TJPEGImage(bytes::Bytes file, bytes::Lifetime lifetime = bytes::Lifetime::Temporary);

    int width() const override { return jpeg_.width(); }
    int height() const override { return jpeg_.height(); }
    bool grayscale() const { return jpeg_.isGrayscale(); }
    bool progressive() const { return jpeg_.isProgressive(); }
    // Decodes on the first call; a failed decode keeps the rows it reached and
    // raises EJPEG once, later draws show those rows.
    void draw(QPainter& painter, const QRect& dest, const QRect& clip) override;

    // How many times the picture was decoded (0 or 1).
    int decodeCount() const { return decodeCount_; }
    // How many times the header was read (1 after loading, 2 after decoding).
    int headerReads() const { return jpeg_.headerReads(); }
    bytes::Bytes fileBytes() const { return jpeg_.fileBytes(); }

private:
    graphics::JpegImage jpeg_;
    int decodeCount_ = 0;
};

// Registers the JPEG picture format ("jpeg", "jpg", "JPEG Image File").
void registerJpegFormat();

}  // namespace tcm::toolkit
