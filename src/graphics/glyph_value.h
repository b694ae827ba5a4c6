#pragma once

#include "bitmap_limits.h"
#include "bytes/bytes.h"

#include <cstdint>

namespace tcm::graphics {

// Bounds for reading a button glyph's bitmap. Glyphs are a hundred or so
// pixels a side; these leave ample room for any real glyph while keeping a
// damaged one from allocating a picture-sized raster (4 MB at most).
inline constexpr BitmapLimits glyphBitmapLimits{.maxPixels = std::uint64_t{1} << 20, .maxSide = 2048};

// Returns the bitmap file held by a stored glyph value:
//   [4 bytes LE: file length L][L bytes: bitmap file]
// A glyph value carries no class name. The value must be exactly 4 + L bytes;
// L = 0 is accepted here and left to the bitmap reader. The result is a view
// into `value`. Throws GraphicError for a length field or file that runs past
// the end, or bytes after the file.
bytes::Bytes readGlyphValue(bytes::Bytes value);

}  // namespace tcm::graphics
