/*
 * Unit tests for readBitmap and checkBitmap. Each test builds a BMP file in memory with BmpFile,
 * reads it into a Raster in Rgb24 or Xrgb32 form, and compares every pixel with the colour the
 * file was built from. picture24 and colourAt make 24-bit pictures whose pixels all differ.
 * expectPixels checks the size, each pixel's rgb value and, for Xrgb32, that the fourth byte is
 * 0xFF. readError requires checkBitmap and readBitmap to refuse a file with the same GraphicError
 * message. The cases cover row order, fill bytes, colour tables, bit-field masks, short pixel
 * data, pixel caps and malformed headers.
 */
#include "bitmap_builder.h"

#include "graphics/bitmap_reader.h"
#include "graphics/glyph_value.h"
#include "graphics/graphic_error.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tcm::graphics {
namespace {

using test::append;
using test::BmpFile;
using test::packedPixels;
using test::packedRow;
using test::row24;

// The two output formats; format-sensitive tests loop over both, so each case runs once per
// format.
constexpr PixelFormat kFormats[] = {PixelFormat::Rgb24, PixelFormat::Xrgb32};

// A colour that differs in every channel between neighbouring pixels and rows.
std::uint32_t colourAt(int x, int y)
{
    // Red is x*40+7, green is y*50+3 and blue is (x+y)*17+100, each cut to a byte. For example,
    // (1, 2) gives red 47 = 0x2F, green 103 = 0x67 and blue 151 = 0x97, so the colour is 0x2F6797.
    return (static_cast<std::uint32_t>(x * 40 + 7) & 0xFF) << 16 | (static_cast<std::uint32_t>(y * 50 + 3) & 0xFF) << 8 |
           (static_cast<std::uint32_t>((x + y) * 17 + 100) & 0xFF);
}

// A 24-bit file whose display row y holds colourAt(x, y), stored in the order `height`'s sign says.
BmpFile picture24(int width, int height, std::uint8_t fill = 0xAB)
{
    BmpFile f;
    f.width = width;
    f.height = height;
    // A negative height means the rows are stored top-down; its absolute value is the row count.
    const int rows = height < 0 ? -height : height;
    for (int i = 0; i < rows; ++i) {
        // Maps stored row i to display row y. Top-down stores display row 0 first. Bottom-up
        // stores the last display row first, so with height 3, i = 0 gives y = 2.
        const int y = height < 0 ? i : rows - 1 - i;
        std::vector<std::uint32_t> rgb;
        for (int x = 0; x < width; ++x)
            rgb.push_back(colourAt(x, y));
        // The fill value pads each row to a multiple of 4 bytes. The default 0xAB is non-zero, so
        // a reader that takes fill bytes for pixels gets wrong colours.
        append(f.pixels, row24(rgb, fill));
    }
    return f;
}

// Passes no limits, so readBitmap applies its defaults. Tests that need a lower cap call
// readBitmap directly.
Raster read(const std::vector<std::uint8_t>& file, PixelFormat format = PixelFormat::Xrgb32)
{
    return readBitmap(file, format);
}

// Checking the headers alone refuses what reading refuses, with the same message.
std::string readError(const std::vector<std::uint8_t>& file, const BitmapLimits& limits = {})
{
    std::string checked;
    try {
        // If checkBitmap accepts the headers, the test fails but goes on. `checked` then stays
        // empty, so the message comparison below fails too.
        checkBitmap(file, limits);
        ADD_FAILURE() << "headers were accepted";
    } catch (const GraphicError& e) {
        checked = e.what();
    }
    try {
        // Uses the same limits as the header check, so both calls judge the file against the same
        // caps.
        readBitmap(file, PixelFormat::Xrgb32, limits);
    } catch (const GraphicError& e) {
        EXPECT_EQ(e.what(), checked);
        // The caller compares this message with the one it expects.
        return e.what();
    }
    ADD_FAILURE() << "bitmap was accepted";
    // An empty result matches none of the expected messages, so the caller's comparison also
    // fails.
    return {};
}

// A failed ASSERT here returns only from this helper. The first wrong pixel stops the scan instead
// of flooding the log.
void expectPixels(const Raster& r, int width, int height, const std::function<std::uint32_t(int, int)>& expected)
{
    ASSERT_EQ(r.width(), width);
    ASSERT_EQ(r.height(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(r.rgbAt(x, y), expected(x, y)) << "at " << x << ", " << y;
            // Every Xrgb32 pixel is opaque, also one the file was too short to hold.
            if (r.format() == PixelFormat::Xrgb32) {
                // In Xrgb32 each pixel is 4 bytes (blue, green, red, padding), so byte 4x+3 of row
                // y is pixel x's padding byte.
                ASSERT_EQ(r.row(y)[4 * static_cast<std::size_t>(x) + 3], 0xFF) << "at " << x << ", " << y;
            }
        }
    }
}

// Writes v little-endian into the four bytes starting at `at`; for example, 39 becomes 0x27, 0, 0,
// 0. operator[] does no bounds check, so `at`+3 must lie inside the file.
void patch32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(BitmapReaderTest, Reads24BitRowsInBothOrdersWithoutReadingFillBytes)
{
    // Odd widths need 3, 2 or 1 fill bytes per row; non-zero fill shifts every
    // row of a reader that takes it for pixels.
    for (int width : {1, 2, 3, 5, 7}) {
        // Both signs must show the same picture, three rows high, with display row 0 on top.
        for (int height : {3, -3}) {
            for (PixelFormat format : kFormats) {
                SCOPED_TRACE("width " + std::to_string(width) + ", height " + std::to_string(height) +
                             (format == PixelFormat::Rgb24 ? ", Rgb24" : ", Xrgb32"));
                // Fill bytes needed per row: width 1 has 3 pixel bytes and 1 fill, width 2 has 6
                // and 2, width 3 has 9 and 3, width 5 has 15 and 1, width 7 has 21 and 3.
                const Raster r = read(picture24(width, height).bytes(), format);
                EXPECT_EQ(r.format(), format);
                expectPixels(r, width, 3, colourAt);
            }
        }
    }
}

TEST(BitmapReaderTest, WritesEachPixelFormatsByteOrder)
{
    BmpFile f;
    // The file stores the pixel as blue, green, red (0x33, 0x22, 0x11), so the two expected byte
    // orders below show how each format rearranges it.
    f.pixels = row24({0x112233}, 0);
    const Raster rgb = read(f.bytes(), PixelFormat::Rgb24);
    // Rgb24 keeps red, green, blue in reading order.
    EXPECT_EQ(std::vector<std::uint8_t>(rgb.row(0), rgb.row(0) + 3), (std::vector<std::uint8_t>{0x11, 0x22, 0x33}));
    const Raster xrgb = read(f.bytes(), PixelFormat::Xrgb32);
    // Xrgb32 stores blue, green, red, then an opaque 0xFF, which matches a little-endian 32-bit
    // 0xFF112233.
    EXPECT_EQ(std::vector<std::uint8_t>(xrgb.row(0), xrgb.row(0) + 4),
              (std::vector<std::uint8_t>{0x33, 0x22, 0x11, 0xFF}));
}

TEST(BitmapReaderTest, ReadsPaletteDepthsWithFillBitsSet)
{
    struct Case {
        unsigned bits;
        int width;  // leaves unused bits in the last byte and fill bytes in each row
    };
    // Unused bits per row: at 1 bit, width 9 needs 2 bytes with 7 bits left over and 2 fill bytes,
    // and width 33 needs 5 bytes with 7 bits left over and 3 fill bytes. At 4 bits, width 5 leaves
    // the last nibble unused and adds 1 fill byte. At 8 bits, width 3 adds 1 fill byte.
    for (const Case c : {Case{1, 9}, Case{1, 33}, Case{4, 5}, Case{8, 3}}) {
        for (PixelFormat format : kFormats) {
            SCOPED_TRACE(std::to_string(c.bits) + " bits, width " + std::to_string(c.width));
            // 2, 16 or 256 table entries, so every index the row can hold has a colour.
            const unsigned colours = 1u << c.bits;
            // Distinct colour per entry; for example, entry 1 is 0x010307 + 0x402010 = 0x412317.
            auto paletteColour = [](unsigned i) { return (0x010307 * i + 0x402010) & 0xFFFFFF; };
            // Index pattern that varies along the row and between rows; for example, (2, 1) at 1
            // bit gives 12 % 2 = 0.
            auto index = [&](int x, int y) { return static_cast<unsigned>(x * 3 + y * 5 + 1) % colours; };
            BmpFile f;
            f.bits = static_cast<std::uint16_t>(c.bits);
            f.width = c.width;
            f.height = 2;
            for (unsigned i = 0; i < colours; ++i)
                f.palette.push_back(paletteColour(i));
            for (int y : {1, 0}) {  // bottom row first
                std::vector<unsigned> indices;
                for (int x = 0; x < c.width; ++x)
                    indices.push_back(index(x, y));
                // The 0xFF fill argument fills the bits past the last index with ones. A reader
                // that decoded them as pixels would shift colours or read past the row's end.
                append(f.pixels, packedRow(c.bits, indices, 0xFF));
            }
            expectPixels(read(f.bytes(), format), c.width, 2,
                         [&](int x, int y) { return paletteColour(index(x, y)); });
        }
    }
}

// Where the colour table sits, how big its entries are and how many it has
// decide where the pixels start; an index past the table's end draws black.
TEST(BitmapReaderTest, PlacesColourTableAndPixelsAfterEachHeaderKind)
{
    struct Case {
        const char* label;
        BmpFile file;
        std::vector<std::uint32_t> expected;  // one row
    };
    auto make = [](std::uint32_t headerSize, std::uint16_t bits, std::uint32_t coloursUsed,
                   std::vector<std::uint32_t> palette, std::vector<std::uint8_t> pixels) {
        BmpFile f;
        f.headerSize = headerSize;
        f.bits = bits;
        f.width = 4;
        f.coloursUsed = coloursUsed;
        f.palette = std::move(palette);
        f.pixels = std::move(pixels);
        return f;
    };
    // Entry i repeats i in each channel, so index 9 reads as 0x090909 and index 128 as 0x808080.
    std::vector<std::uint32_t> grey(256);
    for (unsigned i = 0; i < 256; ++i)
        grey[i] = i * 0x010101;
    const std::vector<std::uint32_t> two = {0xFF0000, 0x00FF00};
    // Case "4 bits, 3 colours used, index 15": indices 2, 15, 0 and 3 give 3, black, 1 and black.
    // Index 3 is past the 3 stored entries, just like 15. The 124-byte case stores only the two
    // entries its coloursUsed names. The 24-bit case stores a table the reader must step over
    // before the pixels.
    const Case cases[] = {
        {"core header, 8 bits, 3-byte entries", make(12, 8, 0, grey, packedRow(8, {0, 9, 128, 255}, 0)),
         {0x000000, 0x090909, 0x808080, 0xFFFFFF}},
        {"core header, 1 bit", make(12, 1, 0, two, packedRow(1, {1, 0, 0, 1}, 0)),
         {0x00FF00, 0xFF0000, 0xFF0000, 0x00FF00}},
        {"core header, 24 bits", make(12, 24, 0, {}, row24({1, 2, 3, 4}, 0)), {1, 2, 3, 4}},
        {"124-byte info header, 4 bits", make(124, 4, 2, two, packedRow(4, {1, 1, 0, 1}, 0)),
         {0x00FF00, 0x00FF00, 0xFF0000, 0x00FF00}},
        {"24 bits with a table of 2 entries to skip", make(40, 24, 2, two, row24({5, 6, 7, 8}, 0)), {5, 6, 7, 8}},
        {"8 bits, 2 colours used, indices past the table", make(40, 8, 2, two, packedRow(8, {0, 1, 2, 255}, 0)),
         {0xFF0000, 0x00FF00, 0, 0}},
        {"4 bits, 3 colours used, index 15", make(40, 4, 3, {1, 2, 3}, packedRow(4, {2, 15, 0, 3}, 0)), {3, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case is 4 x 1, so only x selects the expected colour.
        expectPixels(read(c.file.bytes()), 4, 1, [&](int x, int) { return c.expected[x]; });
    }
}

// 16, 24 and 32 bits per pixel, plain and with bit-field masks in each place
// a header can hold them. Every case is 3 x 2 with non-zero fill bytes and
// runs in both row orders; values are listed top row first.
TEST(BitmapReaderTest, ReadsPackedPixelsOfEachDepthHeaderAndMaskForm)
{
    struct Case {
        const char* label;
        std::uint32_t headerSize;
        std::uint16_t bits;
        std::uint32_t compression;
        std::vector<std::uint32_t> masks;
        std::vector<std::uint32_t> values;    // stored pixel values
        std::vector<std::uint32_t> expected;  // 0xRRGGBB
        std::vector<std::uint32_t> palette = {};
    };
    // The expected values widen short fields by repeating their top bits. In 5-5-5, 0x045E holds
    // red 1, green 2 and blue 30, which widen to 0x08, 0x10 and 0xF7. In 3-bit fields, 0x20 gives
    // red 1, which widens to 0x24. Ten-bit fields keep their top 8 bits: green 0x200 becomes 0x80,
    // and blue 0xFF becomes 0x3F. A zero mask gives 0. In 32-bit uncompressed data the top byte,
    // and any alpha mask, never changes the colour.
    const Case cases[] = {
        {"16 bits uncompressed: 5-5-5, top bit unused", 40, 16, 0, {},
         {0x7C00, 0x03E0, 0x001F, 0x8000, 0x045E, 0xFFFF},
         {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0x0810F7, 0xFFFFFF}},
        {"16 bits, 5-6-5 bit fields after a 40-byte header", 40, 16, 3, {0xF800, 0x07E0, 0x001F},
         {0xF800, 0x07E0, 0x001F, 0x0000, 0x0C3E, 0xFFFF},
         {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0x0886F7, 0xFFFFFF}},
        {"16 bits, 4-4-4-4 bit fields in a 108-byte header, alpha unused", 108, 16, 3,
         {0x0F00, 0x00F0, 0x000F, 0xF000},
         {0x0F00, 0x00F0, 0xF00F, 0x1234, 0x0000, 0x0FFF},
         {0xFF0000, 0x00FF00, 0x0000FF, 0x223344, 0x000000, 0xFFFFFF}},
        {"16 bits, 1-, 7- and 8-bit fields in a 124-byte header", 124, 16, 3, {0x0001, 0x00FE, 0xFF00},
         {0x0001, 0x0002, 0xFF00, 0x8081, 0x0000, 0xFFFF},
         {0xFF0000, 0x000200, 0x0000FF, 0xFF8180, 0x000000, 0xFFFFFF}},
        {"16 bits, masks above the pixel's 16 bits give 0", 40, 16, 3, {0xFF0000, 0xFF00, 0xFF},
         {0xFFFF, 0x1234, 0x00FF, 0xFF00, 0x0000, 0x8001},
         {0x00FFFF, 0x001234, 0x0000FF, 0x00FF00, 0x000000, 0x008001}},
        {"24 bits, bit fields swapping red and blue", 40, 24, 3, {0x0000FF, 0x00FF00, 0xFF0000},
         {0x123456, 0xFF0000, 0x0000FF, 0x00FF00, 0x000000, 0xFFFFFF},
         {0x563412, 0x0000FF, 0xFF0000, 0x00FF00, 0x000000, 0xFFFFFF}},
        {"32 bits uncompressed: top byte unused", 40, 32, 0, {},
         {0xFF112233, 0x00112233, 0x80FF0000, 0x7F00FF00, 0x000000FF, 0xFFFFFFFF},
         {0x112233, 0x112233, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"32 bits, red-green-blue byte order in bit fields after a 40-byte header", 40, 32, 3,
         {0x000000FF, 0x0000FF00, 0x00FF0000},
         {0xAA563412, 0x000000FF, 0x0000FF00, 0x00FF0000, 0x00000000, 0x00FFFFFF},
         {0x123456, 0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF}},
        {"32 bits, four masks of alpha bit fields after a 40-byte header", 40, 32, 6,
         {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
         {0x00112233, 0x80112233, 0xFF445566, 0x01FF0000, 0x7F000000, 0xFFFFFFFF},
         {0x112233, 0x112233, 0x445566, 0xFF0000, 0x000000, 0xFFFFFF}},
        {"32 bits, alpha bit fields in a 124-byte header", 124, 32, 6,
         {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
         {0x00112233, 0x80112233, 0xFF445566, 0x01FF0000, 0x7F000000, 0xFFFFFFFF},
         {0x112233, 0x112233, 0x445566, 0xFF0000, 0x000000, 0xFFFFFF}},
        {"32 bits, 10-10-10 bit fields in a 124-byte header", 124, 32, 3,
         {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
         {0x3FF00000, 0x00080000, 0x000000FF, 0x1552A803, 0x00000000, 0xFFFFFFFF},
         {0xFF0000, 0x008000, 0x00003F, 0x552A00, 0x000000, 0xFFFFFF}},
        {"32 bits, 3-bit fields and a zero blue mask in a 108-byte header", 108, 32, 3, {0xE0, 0x1C, 0},
         {0x000000FF, 0x00000020, 0x00000014, 0xFFFFFF00, 0x00000003, 0x000000A4},
         {0xFFFF00, 0x240000, 0x00B600, 0x000000, 0x000000, 0xB62400}},
        {"32 bits uncompressed in a 108-byte header: its masks are not used", 108, 32, 0,
         {0x000000FF, 0x0000FF00, 0x00FF0000},
         {0x00112233, 0x00FF0000, 0x0000FF00, 0x000000FF, 0x00000000, 0xFFFFFFFF},
         {0x112233, 0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF}},
        {"32 bits, bit fields then a colour table of 2 entries to skip", 40, 32, 3,
         {0x00FF0000, 0x0000FF00, 0x000000FF},
         {0x00112233, 0x00FF0000, 0x0000FF00, 0x000000FF, 0x00000000, 0x00FFFFFF},
         {0x112233, 0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF}, {0x123456, 0x654321}},
    };
    for (const Case& c : cases) {
        for (int height : {2, -2}) {
            for (PixelFormat format : kFormats) {
                SCOPED_TRACE(std::string(c.label) + (height > 0 ? ", bottom-up" : ", top-down") +
                             (format == PixelFormat::Rgb24 ? ", Rgb24" : ", Xrgb32"));
                BmpFile f;
                f.headerSize = c.headerSize;
                f.bits = c.bits;
                f.compression = c.compression;
                f.masks = c.masks;
                f.palette = c.palette;
                // Only the last case has a palette, so only it puts a colour table between the
                // masks and the pixels.
                f.coloursUsed = static_cast<std::uint32_t>(c.palette.size());
                f.width = 3;
                f.height = height;
                // Bottom-up files store display row 1 first, top-down files row 0.
                for (int y : height > 0 ? std::vector<int>{1, 0} : std::vector<int>{0, 1}) {
                    // `values` lists the top row first, three pixels per row, so row y starts at
                    // 3*y.
                    const auto first = c.values.begin() + 3 * y;
                    // Each pixel takes bits/8 bytes (2, 3 or 4), and the rows are padded with
                    // 0xAB.
                    append(f.pixels, packedPixels(c.bits / 8u, {first, first + 3}, 0xAB));
                }
                expectPixels(read(f.bytes(), format), 3, 2, [&](int x, int y) { return c.expected[3 * y + x]; });
            }
        }
    }
}

TEST(BitmapReaderTest, ReadsTheFaceBitmapLayout)
{
    // 544 x 477 at 24 bits: rows of 1,632 bytes with no fill, white corners.
    constexpr int w = 544, h = 477;
    // Only the four corner pixels are white. Every other pixel differs from its neighbours, so a
    // shifted or flipped row shows up.
    auto colour = [](int x, int y) -> std::uint32_t {
        if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1))
            return 0xFFFFFF;
        return colourAt(x, y);
    };
    BmpFile f;
    f.width = w;
    f.height = h;
    // Positive height, so the bottom display row is stored first.
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint32_t> rgb;
        for (int x = 0; x < w; ++x)
            rgb.push_back(colour(x, y));
        append(f.pixels, row24(rgb, 0));
    }
    const std::vector<std::uint8_t> file = f.bytes();
    // 544 pixels * 3 bytes = 1,632, already a multiple of 4, so the rows have no fill. 1,632 * 477
    // = 778,464 pixel bytes, plus 14 file-header and 40 info-header bytes, makes 778,518.
    ASSERT_EQ(file.size(), 778'518u);
    // The 14-byte file header followed by the 40-byte info header.
    const std::vector<std::uint8_t> header(file.begin(), file.begin() + 54);
    const std::vector<std::uint8_t> expectedHeader = {
        'B', 'M', 0x16, 0xE1, 0x0B, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // size 778,518, offset 54
        40, 0, 0, 0, 0x20, 0x02, 0, 0, 0xDD, 0x01, 0, 0,       // 40, 544, 477
        1, 0, 24, 0, 0, 0, 0, 0, 0xE0, 0xE0, 0x0B, 0,          // planes, bits, none, 778,464
        0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(header, expectedHeader);
    // The header check alone reports the size without decoding any pixel.
    const BitmapSize size = checkBitmap(file);
    EXPECT_EQ(size.width, w);
    EXPECT_EQ(size.height, h);
    for (PixelFormat format : kFormats)
        expectPixels(read(file, format), w, h, colour);
}

TEST(BitmapReaderTest, ReadsStraightOnWhateverTheStoredPixelOffsetSays)
{
    // Reference read of the unchanged file, whose stored offset matches the real layout.
    const Raster honest = read(picture24(3, 2).bytes());
    // Values below, just past and far past the real start of 54. Every one must give the reference
    // pixels, because the reader finds the pixels from the headers and the table instead.
    for (std::uint32_t offset : {0u, 53u, 55u, 1000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(offset);
        BmpFile f = picture24(3, 2);
        f.pixelOffset = offset;
        expectPixels(read(f.bytes()), 3, 2, [&](int x, int y) { return honest.rgbAt(x, y); });
    }
}

TEST(BitmapReaderTest, ShortPixelDataLeavesWhatIsMissingBlack)
{
    // 3 x 3 at 24 bits: 12-byte rows (9 pixel bytes, 3 fill).
    struct Case {
        const char* label;
        int height;
        // nullopt keeps the correct 36 bytes (see value_or below).
        std::optional<std::uint32_t> imageSize;
        std::size_t keptPixelBytes;
        std::function<bool(int, int)> present;
    };
    // Rows are stored bottom-up, so the first 12 bytes are display row 2. Keeping 16 bytes gives
    // pixel (0, 1) in full and only 1 byte of (1, 1), so that pixel stays black. Keeping 34 bytes
    // drops only 2 fill bytes of the last row. An image size of 12 stops reading after one row,
    // even though all 36 bytes are there.
    const Case cases[] = {
        {"image size 0: computed from the rows", 3, 0u, 36, [](int, int) { return true; }},
        {"image size past the end: cut to the file", 3, 1000u, 36, [](int, int) { return true; }},
        {"image size one row: later rows unread", 3, 12u, 36, [](int, int y) { return y == 2; }},
        {"file ends after the bottom row", 3, std::nullopt, 12, [](int, int y) { return y == 2; }},
        {"file ends inside a pixel", 3, std::nullopt, 16, [](int x, int y) { return y == 2 || (y == 1 && x == 0); }},
        {"file ends in the fill bytes", 3, std::nullopt, 34, [](int, int) { return true; }},
        {"top-down: the bottom rows are missing", -3, std::nullopt, 15, [](int x, int y) { return y == 0 || (y == 1 && x == 0); }},
        {"no pixel bytes at all", 3, std::nullopt, 0, [](int, int) { return false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BmpFile f = picture24(3, c.height);
        // imageSize is written before the pixels are cut, so the header can claim more data than
        // the file holds.
        f.imageSize = c.imageSize.value_or(36);
        // Cuts the pixel data, so the file ends after these bytes.
        f.pixels.resize(c.keptPixelBytes);
        expectPixels(read(f.bytes()), 3, 3, [&](int x, int y) { return c.present(x, y) ? colourAt(x, y) : 0u; });
    }
}

TEST(BitmapReaderTest, ShortPalettePixelDataStopsAtTheLastWholeIndex)
{
    // 1 bit, 12 x 2: the bottom row is 4 bytes, the top row has 1 byte of its 2 index bytes.
    BmpFile f;
    f.bits = 1;
    f.width = 12;
    f.height = 2;
    // Entry 0 is blue, not black, so a black pixel can only come from an index that is missing.
    f.palette = {0x0000FF, 0xFFFFFF};
    // Bottom row: 12 indices of 1 fill 2 bytes, padded to 4. The extra 0xFF byte gives the top row
    // its first 8 indices, and its last 4 pixels are missing.
    f.pixels = packedRow(1, std::vector<unsigned>(12, 1), 0);
    f.pixels.push_back(0xFF);
    expectPixels(read(f.bytes()), 12, 2, [](int x, int y) { return y == 1 || x < 8 ? 0xFFFFFFu : 0u; });
}

TEST(BitmapReaderTest, ShortPackedPixelDataStopsAtTheLastWholePixel)
{
    struct Case {
        std::uint16_t bits;
        std::size_t keptPixelBytes;
        int present;  // pixels of the one row read
    };
    // Whole pixels in the kept bytes: at 16 bits, 5 bytes hold 2 and 1 byte holds 0. At 24 bits, 8
    // bytes hold 2. At 32 bits, 7 bytes hold 1 and 11 bytes hold 2. The bytes of a partial pixel
    // are ignored.
    for (const Case c : {Case{16, 5, 2}, Case{16, 1, 0}, Case{24, 8, 2}, Case{32, 7, 1}, Case{32, 11, 2}}) {
        for (PixelFormat format : kFormats) {
            SCOPED_TRACE(std::to_string(c.bits) + " bits, " + std::to_string(c.keptPixelBytes) + " bytes");
            BmpFile f;
            f.bits = c.bits;
            f.width = 3;
            // All bits set, so every depth decodes to white and any black pixel can only be a
            // missing one.
            f.pixels = packedPixels(c.bits / 8u, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, 0);
            // The header keeps the full row size, so the only limit is where the file ends.
            f.imageSize = static_cast<std::uint32_t>(f.pixels.size());
            f.pixels.resize(c.keptPixelBytes);
            expectPixels(read(f.bytes(), format), 3, 1,
                         [&](int x, int) { return x < c.present ? 0xFFFFFFu : 0u; });
        }
    }
}

// Inputs the bitmap fuzzer found, kept byte for byte: the file ends before
// its last row, and the rows it lacks came out with a clear Xrgb32 padding
// byte (transparent instead of opaque black).
TEST(BitmapReaderTest, FuzzerFoundShortFilesReadAlikeInBothFormats)
{
    struct Case {
        const char* label;
        std::vector<std::uint8_t> file;
    };
    const Case cases[] = {
        {"crash-ed7b5680: 1 bit, 9 x 2, one pixel byte",
         {0x42, 0x4d, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3e, 0x00, 0x00, 0x00, 0x28, 0x00,
          0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0xc4, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x00, 0xa5, 0x80, 0xff, 0xff, 0x5a, 0x7f, 0x00, 0x00}},
        {"crash-ce0014be: 4 bits, 5 x 2, one row",
         {0x42, 0x4d, 0x4a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x42, 0x00, 0x00, 0x00, 0x28, 0x00,
          0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0xc4, 0x0e, 0x00, 0x00, 0xc4, 0x0e, 0x00, 0x00, 0x03, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0x00,
          0x00, 0x21, 0x0f, 0xf0, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The Rgb24 read is the reference. expectPixels then also requires every Xrgb32 padding
        // byte to be 0xFF, including in rows the file lacks.
        const Raster rgb = read(c.file, PixelFormat::Rgb24);
        expectPixels(read(c.file, PixelFormat::Xrgb32), rgb.width(), rgb.height(),
                     [&](int x, int y) { return rgb.rgbAt(x, y); });
    }
}

TEST(BitmapReaderTest, AcceptsAPictureOfExactlyThePixelCap)
{
    BmpFile f;
    f.bits = 1;
    // 1 << 25 = 33,554,432 pixels in one row at 1 bit, which is exactly maxRasterPixels (checked
    // below).
    f.width = 1 << 25;
    f.palette = {0, 0xFFFFFF};
    // First byte 0x80: pixel 0 has index 1 (white) and pixels 1 to 7 have index 0. Everything past
    // the 4 stored bytes is missing and reads as black.
    f.pixels = {0x80, 0, 0, 0};
    const Raster r = read(f.bytes(), PixelFormat::Rgb24);
    ASSERT_EQ(static_cast<std::uint64_t>(r.width()), maxRasterPixels);
    EXPECT_EQ(r.rgbAt(0, 0), 0xFFFFFFu);
    EXPECT_EQ(r.rgbAt(1, 0), 0u);
}

TEST(BitmapReaderTest, HonoursALowerPixelCapFromTheCaller)
{
    // 4 x 4 = 16 pixels, so a cap of 16 accepts the file and a cap of 15 refuses it.
    const std::vector<std::uint8_t> file = picture24(4, -4).bytes();
    EXPECT_EQ(readBitmap(file, PixelFormat::Xrgb32, 16).height(), 4);
    try {
        readBitmap(file, PixelFormat::Xrgb32, 15);
        ADD_FAILURE() << "bitmap was accepted";
    } catch (const GraphicError& e) {
        EXPECT_STREQ(e.what(), "Bitmap of 4 x 4 pixels is too large");
    }
}

TEST(BitmapReaderTest, GlyphLimitsBoundEachSideAndTheArea)
{
    // 1 bit per pixel with one byte of pixels: the rest reads as black, so
    // large sizes cost no file bytes.
    auto file = [](std::int32_t width, std::int32_t height) {
        BmpFile f;
        f.bits = 1;
        f.width = width;
        f.height = height;
        f.palette = {0, 0xFFFFFF};
        f.pixels = {0x80, 0, 0, 0};
        return f.bytes();
    };
    // Each accepted size sits exactly on a limit: a side of 2048, or an area of 1024 * 1024 =
    // 1,048,576 pixels. The negative height checks that the limit uses the absolute value.
    for (const auto& [w, h] : {std::pair{2048, 1}, std::pair{1, -2048}, std::pair{1024, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const Raster r = readBitmap(file(w, h), PixelFormat::Xrgb32, glyphBitmapLimits);
        EXPECT_EQ(r.width(), w);
        EXPECT_EQ(r.height(), h < 0 ? -h : h);
    }
    struct Refused {
        std::int32_t width, height;
        const char* message;
    };
    // Each refusal goes one pixel over a limit. The 2049 side refuses in either row order, and
    // 1025 x 1024 refuses on area, since both sides are within 2048.
    for (const Refused c : {Refused{2049, 1, "Bitmap of 2049 x 1 pixels is too large"},
                            Refused{1, 2049, "Bitmap of 1 x 2049 pixels is too large"},
                            Refused{1, -2049, "Bitmap of 1 x 2049 pixels is too large"},
                            Refused{1025, 1024, "Bitmap of 1025 x 1024 pixels is too large"}}) {
        SCOPED_TRACE(c.message);
        // With the glyph limits, the header check and the full read must both refuse the file with
        // this message.
        EXPECT_EQ(readError(file(c.width, c.height), glyphBitmapLimits), c.message);
        // A picture may be this large.
        EXPECT_EQ(read(file(c.width, c.height)).width(), c.width);
    }
}

TEST(BitmapReaderTest, RejectsMalformedFilesWithAClearMessage)
{
    const std::string notValid = "Bitmap image is not valid";
    // Starts from a valid 1 x 1 24-bit file, so each case differs from an accepted file only by
    // the change it names.
    auto with = [](const std::function<void(BmpFile&)>& change) {
        BmpFile f = picture24(1, 1);
        change(f);
        return f.bytes();
    };
    // Keeps only the first `size` bytes.
    auto cut = [](std::vector<std::uint8_t> bytes, std::size_t size) {
        bytes.resize(size);
        return bytes;
    };
    // Overwrites the 32-bit field at `at`. Offset 14 is the info header's size field, just after
    // the 14-byte file header.
    auto patched = [](std::vector<std::uint8_t> bytes, std::size_t at, std::uint32_t v) {
        patch32(bytes, at, v);
        return bytes;
    };
    const std::vector<std::uint8_t> good = picture24(1, 1).bytes();
    BmpFile core = picture24(1, 1);
    // A 12-byte core header, whose fields are narrower, for the cases that need that layout.
    core.headerSize = 12;
    struct Case {
        const char* label;
        std::vector<std::uint8_t> file;
        std::string message;
    };
    // The valid file is 14 + 40 + 4 = 58 bytes, since its one pixel is padded to 4. Cutting at 30
    // leaves 30 - 14 = 16 header bytes, and a size of 0xFFFFFFFF leaves 44 bytes. An entry count
    // above 2^bits is refused before the table is checked, but 2^24 at 24 bits and 0xFFFFFFFF at
    // 32 bits pass that count check and fail only because the table is missing. A coloursUsed of 0
    // at 8 bits means 256 entries.
    const Case cases[] = {
        {"empty file", {}, notValid},
        {"signature only", cut(good, 2), notValid},
        {"file header cut short", cut(good, 13), notValid},
        {"signature MB", with([](BmpFile& f) { f.signature = "MB"; }), notValid},
        {"signature bm", with([](BmpFile& f) { f.signature = "bm"; }), notValid},
        {"no info header size", cut(good, 14), "Bitmap file ends before its info header"},
        {"info header size cut", cut(good, 17), "Bitmap file ends before its info header"},
        {"info header size 0", patched(good, 14, 0), "Bitmap info header of 0 bytes is not supported"},
        {"info header size 39", patched(good, 14, 39), "Bitmap info header of 39 bytes is not supported"},
        {"info header cut short", cut(good, 30), "Bitmap info header of 40 bytes is cut short (16 bytes left)"},
        {"core header cut short", cut(core.bytes(), 24),
         "Bitmap info header of 12 bytes is cut short (10 bytes left)"},
        {"info header size 0xFFFFFFFF", patched(good, 14, 0xFFFFFFFF),
         "Bitmap info header of 4294967295 bytes is cut short (44 bytes left)"},
        {"planes 0", with([](BmpFile& f) { f.planes = 0; }), notValid},
        {"planes 2", with([](BmpFile& f) { f.planes = 2; }), notValid},
        {"core header planes 2", [&] { BmpFile f = core; f.planes = 2; return f.bytes(); }(), notValid},
        {"0 bits", with([](BmpFile& f) { f.bits = 0; }), "Bitmap of 0 bits per pixel is not supported"},
        {"2 bits", with([](BmpFile& f) { f.bits = 2; }), "Bitmap of 2 bits per pixel is not supported"},
        {"15 bits", with([](BmpFile& f) { f.bits = 15; }), "Bitmap of 15 bits per pixel is not supported"},
        {"64 bits", with([](BmpFile& f) { f.bits = 64; }), "Bitmap of 64 bits per pixel is not supported"},
        {"RLE8", with([](BmpFile& f) { f.compression = 1; }), "Bitmap compression 1 (RLE8) is not supported"},
        {"RLE4", with([](BmpFile& f) { f.compression = 2; }), "Bitmap compression 2 (RLE4) is not supported"},
        {"RLE8 in a 124-byte header", with([](BmpFile& f) { f.headerSize = 124; f.bits = 8; f.compression = 1; }),
         "Bitmap compression 1 (RLE8) is not supported"},
        {"JPEG", with([](BmpFile& f) { f.compression = 4; }), "Bitmap compression 4 (JPEG) is not supported"},
        {"PNG", with([](BmpFile& f) { f.compression = 5; }), "Bitmap compression 5 (PNG) is not supported"},
        {"CMYK", with([](BmpFile& f) { f.compression = 11; }), "Bitmap compression 11 (CMYK) is not supported"},
        {"bit fields at 8 bits", with([](BmpFile& f) { f.bits = 8; f.compression = 3; }),
         "Bitmap compression 3 (bit fields) is not supported at 8 bits per pixel"},
        {"alpha bit fields at 1 bit", with([](BmpFile& f) { f.bits = 1; f.compression = 6; }),
         "Bitmap compression 6 (alpha bit fields) is not supported at 1 bit per pixel"},
        {"bit fields, file ends inside the masks", with([](BmpFile& f) { f.bits = 32; f.compression = 3; }),
         "Bitmap colour masks are cut short"},
        {"alpha bit fields, file ends before the fourth mask", with([](BmpFile& f) {
             // The 1 x 1 file has 4 pixel bytes, fewer than the 12 that three masks need.
             f.bits = 32;
             f.compression = 6;
             // Twelve bytes hold the red, green and blue masks, but alpha bit fields need a
             // fourth.
             f.pixels.assign(12, 0xFF);
         }),
         "Bitmap colour masks are cut short"},
        {"unknown compression", with([](BmpFile& f) { f.compression = 99; }),
         "Bitmap compression 99 is not supported"},
        {"width 0", with([](BmpFile& f) { f.width = 0; }), "Bitmap width 0 is not valid"},
        {"width -1", with([](BmpFile& f) { f.width = -1; }), "Bitmap width -1 is not valid"},
        {"width INT_MIN", with([](BmpFile& f) { f.width = INT_MIN; }), "Bitmap width -2147483648 is not valid"},
        {"height 0", with([](BmpFile& f) { f.height = 0; }), "Bitmap height 0 is not valid"},
        {"height INT_MIN", with([](BmpFile& f) { f.height = INT_MIN; }), "Bitmap height -2147483648 is not valid"},
        {"core width 0", [&] { BmpFile f = core; f.width = 0; return f.bytes(); }(), "Bitmap width 0 is not valid"},
        {"core height 0", [&] { BmpFile f = core; f.height = 0; return f.bytes(); }(), "Bitmap height 0 is not valid"},
        {"width 2^30", with([](BmpFile& f) { f.width = 1073741824; }),
         "Bitmap of 1073741824 x 1 pixels is too large"},
        {"width 2^30 at 1 bit", with([](BmpFile& f) { f.width = 1073741824; f.bits = 1; f.palette = {0, 1}; }),
         "Bitmap of 1073741824 x 1 pixels is too large"},
        {"32768 x 32769", with([](BmpFile& f) { f.width = 32768; f.height = 32769; }),
         "Bitmap of 32768 x 32769 pixels is too large"},
        {"32768 x -32769", with([](BmpFile& f) { f.width = 32768; f.height = -32769; }),
         "Bitmap of 32768 x 32769 pixels is too large"},
        {"32768 x 32769 at 32 bits", with([](BmpFile& f) { f.width = 32768; f.height = 32769; f.bits = 32; }),
         "Bitmap of 32768 x 32769 pixels is too large"},
        {"one pixel over the cap", with([](BmpFile& f) { f.width = (1 << 25) + 1; }),
         "Bitmap of 33554433 x 1 pixels is too large"},
        {"core 65535 x 65535", [&] { BmpFile f = core; f.width = 65535; f.height = 65535; return f.bytes(); }(),
         "Bitmap of 65535 x 65535 pixels is too large"},
        {"257 colours at 8 bits", with([](BmpFile& f) { f.bits = 8; f.coloursUsed = 257; }),
         "Bitmap uses 257 colours, more than 8 bits per pixel can index"},
        {"17 colours at 4 bits", with([](BmpFile& f) { f.bits = 4; f.coloursUsed = 17; }),
         "Bitmap uses 17 colours, more than 4 bits per pixel can index"},
        {"3 colours at 1 bit", with([](BmpFile& f) { f.bits = 1; f.coloursUsed = 3; }),
         "Bitmap uses 3 colours, more than 1 bit per pixel can index"},
        {"0xFFFFFFFF colours at 8 bits", with([](BmpFile& f) { f.bits = 8; f.coloursUsed = 0xFFFFFFFF; }),
         "Bitmap uses 4294967295 colours, more than 8 bits per pixel can index"},
        {"0xFFFFFFFF colours at 24 bits", with([](BmpFile& f) { f.coloursUsed = 0xFFFFFFFF; }),
         "Bitmap uses 4294967295 colours, more than 24 bits per pixel can index"},
        {"65537 colours at 16 bits", with([](BmpFile& f) { f.bits = 16; f.coloursUsed = 65537; }),
         "Bitmap uses 65537 colours, more than 16 bits per pixel can index"},
        {"0xFFFFFFFF colours at 32 bits, none stored", with([](BmpFile& f) { f.bits = 32; f.coloursUsed = 0xFFFFFFFF; }),
         "Bitmap colour table of 4294967295 entries is cut short"},
        {"8 bits without a colour table", with([](BmpFile& f) { f.bits = 8; }),
         "Bitmap colour table of 256 entries is cut short"},
        {"20 colours used, 10 stored", with([](BmpFile& f) {
             f.bits = 8;
             f.coloursUsed = 20;
             // Only 10 of the 20 entries the header names are stored.
             f.palette.assign(10, 0);
         }),
         "Bitmap colour table of 20 entries is cut short"},
        {"24 bits, 2^24 colours used, none stored", with([](BmpFile& f) { f.coloursUsed = 1u << 24; }),
         "Bitmap colour table of 16777216 entries is cut short"},
        {"core 8 bits without a colour table", [&] { BmpFile f = core; f.bits = 8; return f.bytes(); }(),
         "Bitmap colour table of 256 entries is cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // readError checks the header check and the full read alike, so every case tests both
        // functions.
        EXPECT_EQ(readError(c.file), c.message);
    }
}

}  // namespace
}  // namespace tcm::graphics
