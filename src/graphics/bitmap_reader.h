#pragma once

#include "bitmap_limits.h"
#include "raster.h"
#include "bytes/bytes.h"

#include <cstdint>

namespace tcm::graphics {

// Reads a BMP file into a raster of `format`, top row first.
//
// Accepted: the 12-byte core header and info headers of 40 bytes or more
// (among them the 108- and 124-byte ones); 1, 4 and 8 bits per pixel through
// the colour table, 16, 24 and 32 bits per pixel as packed colours; bottom-up
// (positive height) and top-down (negative height) row order.
//
// Packed pixels are little-endian values of 2, 3 or 4 bytes. Uncompressed
// (compression 0) they hold 5-5-5 red, green and blue in 16 bits (top bit
// unused) and 8-8-8 in 24 and 32 bits (top byte unused). With bit fields
// (compression 3, or 6 with an alpha mask) each channel is given by a mask:
// inside an info header of 52 bytes or more, otherwise in three (four) 4-byte
// masks straight after the header. A channel narrower than 8 bits is widened
// by repeating its bits, a wider one keeps its top 8 bits, and a zero mask
// gives 0. Alpha is not read: every pixel is opaque.
//
// The colour table follows the info header (and any masks after it) directly
// and the pixel rows follow the colour table directly; the stored pixel
// offset is not used. The pixel block is the image-size field, or row size x
// height where that field is 0, cut to what the file holds.
//
// Damaged files give a defined picture rather than a failure where the header
// is sound: rows or pixels the file is too short to hold stay black (opaque
// black in Xrgb32), and a palette index past the colour table's end draws
// black. A file that is not a bitmap, uses a form not listed above (run-length,
// JPEG or PNG compression among them), has a size of zero, a negative width or
// a size over `limits`, or ends before its pixel rows start throws
// GraphicError before anything is allocated.
Raster readBitmap(bytes::Bytes file, PixelFormat format, const BitmapLimits& limits = {});

// Reads and checks the headers alone, with the same refusals as readBitmap,
// and gives the picture's size: whatever passes decodes with readBitmap,
// which then fails only if its raster cannot be allocated.
struct BitmapSize {
    int width = 0;
    int height = 0;
};
BitmapSize checkBitmap(bytes::Bytes file, const BitmapLimits& limits = {});

// The same with only the pixel cap lowered (a fuzzer keeping its runs fast).
Raster readBitmap(bytes::Bytes file, PixelFormat format, std::uint64_t maxPixels);

}  // namespace tcm::graphics
