// libFuzzer entry for a button glyph as the program reads it: the input is
// the bitmap file, stored as a glyph value, read under the glyph bounds and
// masked by its transparent colour. A glyph that reads has a mask of its own
// size that is set exactly where a pixel has the bottom-left pixel's colour.
#include "graphics/bitmap_reader.h"
#include "graphics/glyph_mask.h"
#include "graphics/glyph_value.h"
#include "graphics/graphic_error.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace tcm::graphics;

[[noreturn]] void die(const char* why)
{
    std::fprintf(stderr, "glyph_fuzz: %s\n", why);
    std::abort();
}

// [4 bytes LE: file length][file], as a description stores a glyph.
std::vector<std::uint8_t> storedGlyph(const std::uint8_t* file, std::size_t size)
{
    std::vector<std::uint8_t> value(4 + size);
    for (int i = 0; i < 4; ++i)
        value[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
    std::copy(file, file + size, value.begin() + 4);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> value = storedGlyph(data, size);
    Raster glyph;
    try {
        const tcm::bytes::Bytes file = readGlyphValue(value);
        if (file.data() != value.data() + 4 || file.size() != size)
            die("the glyph value's file is not the stored file");
        glyph = readBitmap(file, PixelFormat::Rgb24, glyphBitmapLimits);
    } catch (const GraphicError&) {
        return 0;  // refusing a malformed glyph is the expected outcome
    }
    if (glyph.empty())
        die("a glyph that reads has no pixels");
    if (static_cast<std::uint64_t>(glyph.width()) > glyphBitmapLimits.maxSide ||
        static_cast<std::uint64_t>(glyph.height()) > glyphBitmapLimits.maxSide ||
        static_cast<std::uint64_t>(glyph.width()) * static_cast<std::uint64_t>(glyph.height()) >
            glyphBitmapLimits.maxPixels)
        die("a glyph larger than the glyph bounds was read");
    const PixelMask mask = glyphMask(glyph);
    if (mask.width() != glyph.width() || mask.height() != glyph.height())
        die("the mask's size is not the glyph's");
    const std::uint32_t key = glyphTransparentColour(glyph);
    if (!mask.transparent(0, glyph.height() - 1))
        die("the bottom-left pixel, whose colour is the transparent one, is opaque");
    std::size_t transparent = 0;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const bool keyed = glyph.rgbAt(x, y) == key;
            if (mask.transparent(x, y) != keyed)
                die("the mask differs from the transparent colour's pixels");
            transparent += keyed;
        }
    }
    if (mask.transparentCount() != transparent)
        die("the mask counts another number of transparent pixels");
    return 0;
}
