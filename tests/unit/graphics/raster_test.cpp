#include "graphics/graphic_error.h"
#include "graphics/raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace tcm::graphics {
namespace {

TEST(Raster, LayoutsStoreTheSameColours)
{
    for (PixelFormat format : {PixelFormat::Rgb24, PixelFormat::Xrgb32}) {
        Raster r(3, 2, format);
        EXPECT_EQ(r.stride(), 12u);  // 9 bytes of 24-bit pixels padded to 12
        r.setRgb(2, 1, 0x123456);
        EXPECT_EQ(r.rgbAt(2, 1), 0x123456u);
        EXPECT_EQ(r.rgbAt(0, 0), 0u);
    }
    Raster x(1, 1, PixelFormat::Xrgb32);
    x.setRgb(0, 0, 0xA0B0C0);
    const std::uint8_t* p = x.row(0);
    EXPECT_EQ(p[0], 0xC0);  // blue first: the screen's 32-bit layout
    EXPECT_EQ(p[2], 0xA0);
    EXPECT_EQ(p[3], 0xFF);
}

TEST(Raster, FillBlackMakesRemainingRowsOpaque)
{
    Raster r(2, 3, PixelFormat::Xrgb32);
    r.setRgb(0, 0, 0xFFFFFF);
    r.setRgb(1, 2, 0xFFFFFF);
    r.fillBlack(1);
    EXPECT_EQ(r.rgbAt(0, 0), 0xFFFFFFu);  // rows before are kept
    for (int y = 1; y < 3; ++y)
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(r.rgbAt(x, y), 0u);
            EXPECT_EQ(r.row(y)[4 * x + 3], 0xFF) << x << "," << y;
        }
}

TEST(Raster, RefusesEmptyAndOversizedPictures)
{
    const int sizes[][2] = {{0, 1}, {1, 0}, {-1, 5}, {65500, 65500}, {1 << 25, 2}};
    for (const auto& s : sizes)
        EXPECT_THROW(Raster(s[0], s[1], PixelFormat::Xrgb32), GraphicError) << s[0] << "x" << s[1];
    EXPECT_NO_THROW(Raster(1 << 12, 1 << 13, PixelFormat::Rgb24));  // exactly the cap
}

// What every platform's raster memory promises: zero-filled, writable to its
// last byte, its own after a move, and no memory at all rather than a
// block smaller than asked for. Each platform's way of mapping large blocks
// is tested in posix/ and win32/.
TEST(RasterMemory, IsZeroAndWritableToItsLastByte)
{
    constexpr std::size_t huge = RasterMemory::hugePageSize;
    for (std::size_t size : {std::size_t{1}, std::size_t{4095}, huge - 1, huge, 3 * huge + 123}) {
        RasterMemory m(size);
        ASSERT_NE(m.data(), nullptr) << size;
        EXPECT_EQ(m.size(), size);
        for (std::size_t i = 0; i < size; i += 4093)
            ASSERT_EQ(m.data()[i], 0) << size << " at " << i;
        EXPECT_EQ(m.data()[size - 1], 0) << size;
        m.data()[size - 1] = 0x5A;
        std::memset(m.data(), 0xA5, size - 1);
        EXPECT_EQ(m.data()[size - 1], 0x5A) << size;
    }
}

TEST(RasterMemory, ABlockNoSystemCanGiveIsNone)
{
    for (std::size_t size : {std::numeric_limits<std::size_t>::max(),
                             std::numeric_limits<std::size_t>::max() - 4095,
                             std::numeric_limits<std::size_t>::max() / 2 + 1}) {
        RasterMemory m(size);
        EXPECT_EQ(m.data(), nullptr) << size;
        EXPECT_EQ(m.size(), 0u) << size;
    }
}

TEST(RasterMemory, MovesOwnership)
{
    for (std::size_t size : {std::size_t{64}, 3 * RasterMemory::hugePageSize}) {
        RasterMemory a(size);
        std::uint8_t* block = a.data();
        RasterMemory b(std::move(a));
        EXPECT_EQ(a.data(), nullptr);
        EXPECT_EQ(a.size(), 0u);
        EXPECT_EQ(b.data(), block);
        EXPECT_EQ(b.size(), size);
        RasterMemory c(16);
        c = std::move(b);
        EXPECT_EQ(c.data(), block);
        EXPECT_EQ(b.data(), nullptr);
    }
}

}  // namespace
}  // namespace tcm::graphics
