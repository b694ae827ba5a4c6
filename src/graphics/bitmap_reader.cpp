#include "bitmap_reader.h"

#include "graphic_error.h"

#include "bytes/byte_cursor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace tcm::graphics {

namespace {

using bytes::Bytes;
using bytes::orThrow;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// From this size on the info header holds the red, green and blue masks
// itself, right after its first 40 bytes.
constexpr std::uint32_t kHeaderWithMasks = 52;
constexpr const char* kNotValid = "Bitmap image is not valid";

constexpr std::uint32_t kNoCompression = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

[[noreturn]] void fail(const std::string& message)
{
    throw GraphicError(message);
}

const char* compressionName(std::uint32_t compression)
{
    switch (compression) {
    case 1: return "RLE8";
    case 2: return "RLE4";
    case 3: return "bit fields";
    case 4: return "JPEG";
    case 5: return "PNG";
    case 6: return "alpha bit fields";
    case 11: return "CMYK";
    case 12: return "CMYK RLE8";
    case 13: return "CMYK RLE4";
    default: return nullptr;
    }
}

std::string compressionLabel(std::uint32_t compression)
{
    const char* name = compressionName(compression);
    return "Bitmap compression " + std::to_string(compression) + (name ? std::string(" (") + name + ")" : "");
}

std::string bitsLabel(unsigned bits)
{
    return std::to_string(bits) + (bits == 1 ? " bit" : " bits") + " per pixel";
}

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// One colour channel of a packed pixel: the bits `mask` selects, scaled to 8 bits.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::uint32_t mask)
        : mask_(mask),
          shift_(mask == 0 ? 0 : static_cast<unsigned>(std::countr_zero(mask))),
          width_(static_cast<unsigned>(std::bit_width(mask >> shift_)))
    {
    }

    std::uint8_t operator()(std::uint32_t pixel) const
    {
        const std::uint32_t v = (pixel & mask_) >> shift_;
        if (width_ >= 8)
            return static_cast<std::uint8_t>(v >> (width_ - 8));
        if (width_ == 0)
            return 0;
        // Repeat the bits from the top down (5 bits abcde give abcdeabc), so
        // the channel's largest value becomes 255 and 0 stays 0.
        std::uint32_t out = 0;
        int pos = 8 - static_cast<int>(width_);
        for (; pos > 0; pos -= static_cast<int>(width_))
            out |= v << pos;
        out |= v >> -pos;
        return static_cast<std::uint8_t>(out);
    }

private:
    std::uint32_t mask_ = 0;
    unsigned shift_ = 0;
    unsigned width_ = 0;  // from the lowest to the highest bit of the mask
};

struct Channels {
    Channel r, g, b;
};

// What the headers say, checked: width and height are positive and within the limits.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    unsigned bits = 0;
    Channels channels;             // 16, 24 and 32 bits
    Bytes table;                   // the colour table, directly after the info header and any masks
    std::uint64_t tableEntries = 0;
    std::uint64_t entrySize = 0;   // 3 after a core header, 4 after an info header
    std::uint32_t imageSize = 0;
    Bytes afterTable;              // from where the pixel rows start to the end of the file
};

Channels defaultChannels(unsigned bits)
{
    if (bits == 16)
        return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
    return {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
}

Layout readLayout(Bytes file, const BitmapLimits& limits)
{
    bytes::ByteCursor in(file);
    const auto fileHeader = in.take(kFileHeaderSize);
    if (!fileHeader || (*fileHeader)[0] != 'B' || (*fileHeader)[1] != 'M')
        fail(kNotValid);
    const std::uint32_t headerSize =
        orThrow(in.u32(), [] { return GraphicError("Bitmap file ends before its info header"); });
    if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize)
        fail("Bitmap info header of " + std::to_string(headerSize) + " bytes is not supported");
    const auto cutShort = [&] {
        return GraphicError("Bitmap info header of " + std::to_string(headerSize) + " bytes is cut short (" +
                            std::to_string(file.size() - kFileHeaderSize) + " bytes left)");
    };
    // The header's fields after its size; every field read below lies inside it.
    bytes::ByteCursor header(orThrow(in.take(headerSize - 4), cutShort));

    Layout l;
    std::uint16_t planes = 0;
    std::uint32_t compression = kNoCompression;
    std::uint32_t coloursUsed = 0;
    std::int64_t storedHeight = 0;
    if (headerSize == kCoreHeaderSize) {
        // Core header: unsigned 16-bit sizes (always bottom-up), no compression, a full colour table.
        l.width = orThrow(header.u16(), cutShort);
        storedHeight = orThrow(header.u16(), cutShort);
        planes = orThrow(header.u16(), cutShort);
        l.bits = orThrow(header.u16(), cutShort);
        l.entrySize = 3;
    } else {
        l.width = orThrow(header.i32(), cutShort);
        storedHeight = orThrow(header.i32(), cutShort);
        planes = orThrow(header.u16(), cutShort);
        l.bits = orThrow(header.u16(), cutShort);
        compression = orThrow(header.u32(), cutShort);
        l.imageSize = orThrow(header.u32(), cutShort);
        header.skip(8);  // resolution: not used
        coloursUsed = orThrow(header.u32(), cutShort);
        header.skip(4);  // important colours: not used
        l.entrySize = 4;
    }

    if (planes != 1)
        fail(kNotValid);
    if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32)
        fail("Bitmap of " + bitsLabel(l.bits) + " is not supported");
    const bool bitFields = compression == kBitFields || compression == kAlphaBitFields;
    if (bitFields && l.bits <= 8)
        fail(compressionLabel(compression) + " is not supported at " + bitsLabel(l.bits));
    if (compression != kNoCompression && !bitFields)
        fail(compressionLabel(compression) + " is not supported");
    if (l.width <= 0)
        fail("Bitmap width " + std::to_string(l.width) + " is not valid");
    // INT32_MIN has no positive counterpart in 32 bits: refuse it, like 0, before taking the magnitude.
    if (storedHeight == 0 || storedHeight == std::numeric_limits<std::int32_t>::min())
        fail("Bitmap height " + std::to_string(storedHeight) + " is not valid");
    l.topDown = storedHeight < 0;
    l.height = l.topDown ? -storedHeight : storedHeight;
    const auto width = static_cast<std::uint64_t>(l.width);
    const auto height = static_cast<std::uint64_t>(l.height);
    if (width > limits.maxSide || height > limits.maxSide ||
        width * height > std::min(limits.maxPixels, maxRasterPixels))
        fail("Bitmap of " + std::to_string(l.width) + " x " + std::to_string(l.height) + " pixels is too large");

    if (bitFields) {
        // Red, green, blue (then alpha, not used) as 4-byte masks: inside a
        // header large enough to hold them, else straight after it.
        const auto masksCutShort = [] { return GraphicError("Bitmap colour masks are cut short"); };
        bytes::ByteCursor masks = header;
        if (headerSize < kHeaderWithMasks)
            masks = bytes::ByteCursor(orThrow(in.take(compression == kAlphaBitFields ? 16 : 12), masksCutShort));
        const std::uint32_t r = orThrow(masks.u32(), masksCutShort);
        const std::uint32_t g = orThrow(masks.u32(), masksCutShort);
        const std::uint32_t b = orThrow(masks.u32(), masksCutShort);
        l.channels = {Channel(r), Channel(g), Channel(b)};
    } else if (l.bits > 8) {
        // Masks an uncompressed file's header may hold are not used.
        l.channels = defaultChannels(l.bits);
    }

    // Palette depths index a table of at most 2^bits colours; a file of
    // packed pixels may carry a table too (colours used > 0), which is skipped.
    const std::uint64_t maxColours = std::uint64_t{1} << l.bits;
    if (coloursUsed > maxColours)
        fail("Bitmap uses " + std::to_string(coloursUsed) + " colours, more than " + bitsLabel(l.bits) +
             " can index");
    l.tableEntries = coloursUsed != 0 ? coloursUsed : (l.bits <= 8 ? maxColours : 0);
    l.table = orThrow(in.take(l.tableEntries * l.entrySize), [&] {
        return GraphicError("Bitmap colour table of " + std::to_string(l.tableEntries) + " entries is cut short");
    });
    l.afterTable = in.rest();
    return l;
}

void put(std::uint8_t* p, PixelFormat format, Rgb c)
{
    if (format == PixelFormat::Xrgb32) {
        p[0] = c.b;
        p[1] = c.g;
        p[2] = c.r;
        p[3] = 0xFF;
    } else {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
}

// Decodes the pixels of one stored row into `out`. `row` holds at most the
// row's bytes, fill included; only the first `width` pixels are read, so fill
// bytes never become pixels. A pixel whose bytes the row lacks stays black:
// the raster starts zeroed, which is black in Rgb24, while Xrgb32 also needs
// its padding byte set for the pixel to be opaque black.
void decodeRow(Bytes row, const Layout& l, const std::array<Rgb, 256>& palette, std::uint8_t* out,
               PixelFormat format, std::size_t bytesPerPixel)
{
    const std::uint64_t present = l.bits >= 8 ? row.size() / (l.bits / 8) : row.size() * (8 / l.bits);
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(present, l.width));
    if (l.bits > 8) {
        const std::size_t size = l.bits / 8;
        for (std::size_t x = 0; x < count; ++x, out += bytesPerPixel) {
            const std::uint8_t* p = row.data() + size * x;
            std::uint32_t v = 0;
            for (std::size_t i = size; i-- > 0;)
                v = (v << 8) | p[i];
            put(out, format, Rgb{l.channels.r(v), l.channels.g(v), l.channels.b(v)});
        }
    } else {
        const unsigned perByte = 8 / l.bits;
        const unsigned mask = (1u << l.bits) - 1;
        for (std::size_t x = 0; x < count; ++x, out += bytesPerPixel) {
            // The leftmost pixel sits in the byte's highest bits.
            const unsigned shift = 8 - l.bits * (1 + static_cast<unsigned>(x % perByte));
            put(out, format, palette[(row[x / perByte] >> shift) & mask]);
        }
    }
    if (format == PixelFormat::Xrgb32)
        for (auto x = count; x < static_cast<std::size_t>(l.width); ++x, out += bytesPerPixel)
            out[3] = 0xFF;
}

}  // namespace

Raster readBitmap(Bytes file, PixelFormat format, const BitmapLimits& limits)
{
    const Layout l = readLayout(file, limits);

    // Entries past the table's end stay black, so any index of up to 8 bits
    // has a defined colour and nothing outside the table is read.
    std::array<Rgb, 256> palette{};
    if (l.bits <= 8) {
        for (std::uint64_t i = 0; i < l.tableEntries; ++i) {
            const std::uint8_t* e = l.table.data() + i * l.entrySize;
            palette[i] = Rgb{e[2], e[1], e[0]};
        }
    }

    // Rows are filled up to a multiple of 4 bytes. width x bits is at most
    // 2^25 x 32, so this and every row offset below fit easily in 64 bits.
    const std::uint64_t rowSize = (static_cast<std::uint64_t>(l.width) * l.bits + 31) / 32 * 4;
    const std::uint64_t wanted = l.imageSize != 0 ? l.imageSize : rowSize * static_cast<std::uint64_t>(l.height);
    const Bytes pixels = l.afterTable.first(std::min<std::uint64_t>(wanted, l.afterTable.size()));

    // The only allocation; Raster reports one that fails as a GraphicError.
    Raster raster(static_cast<int>(l.width), static_cast<int>(l.height), format);
    const std::size_t bytesPerPixel = raster.bytesPerPixel();
    for (std::int64_t i = 0; i < l.height; ++i) {
        const std::uint64_t start = static_cast<std::uint64_t>(i) * rowSize;
        const bool missing = start >= pixels.size();  // the file ended before this row: it stays black
        if (missing && format == PixelFormat::Rgb24)
            break;  // zeroed rows are black already
        const Bytes row =
            missing ? Bytes{} : pixels.subspan(start, std::min<std::uint64_t>(rowSize, pixels.size() - start));
        const auto y = static_cast<int>(l.topDown ? i : l.height - 1 - i);
        decodeRow(row, l, palette, raster.row(y), format, bytesPerPixel);
    }
    return raster;
}

BitmapSize checkBitmap(Bytes file, const BitmapLimits& limits)
{
    const Layout l = readLayout(file, limits);
    return {static_cast<int>(l.width), static_cast<int>(l.height)};
}

Raster readBitmap(Bytes file, PixelFormat format, std::uint64_t maxPixels)
{
    return readBitmap(file, format, BitmapLimits{.maxPixels = maxPixels});
}

}  // namespace tcm::graphics
