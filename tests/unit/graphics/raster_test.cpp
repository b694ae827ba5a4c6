#include "graphics/graphic_error.h"
#include "graphics/raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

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

// Whether the kernel hands out transparent huge pages on request; empty when
// it does not say (no such file where /sys is hidden).
std::optional<bool> hugePagesOffered()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    if (!mode)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(mode)), std::istreambuf_iterator<char>());
    return text.find("[always]") != std::string::npos || text.find("[madvise]") != std::string::npos;
}

// Whether any mapping of this process covers `address`.
bool isMapped(const void* address)
{
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream(line) >> std::hex >> from >> dash >> to;
        if (a >= from && a < to)
            return true;
    }
    return false;
}

TEST(RasterMemory, IsZeroAndWritableAndLargeBlocksStartOnAHugePage)
{
    constexpr std::size_t huge = RasterMemory::hugePageSize;
    for (std::size_t size : {std::size_t{1}, std::size_t{4095}, huge - 1, huge, 3 * huge + 123}) {
        RasterMemory m(size);
        ASSERT_NE(m.data(), nullptr) << size;
        const bool large = size >= huge;
        if (large) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(m.data()) % huge, 0u) << size;
            // The block was cut from a mapping a huge page longer; what lies
            // past its last page went back, so under an address-space limit
            // each chart costs only its own pages.
            const std::size_t pages = (size + 4095) / 4096 * 4096;
            EXPECT_TRUE(isMapped(m.data() + pages - 1)) << size;
            EXPECT_FALSE(isMapped(m.data() + pages)) << size << ": the unused tail is still mapped";
        }
        if (!large) {
            EXPECT_FALSE(m.hugePagesAdvised()) << size;
        } else if (const auto offered = hugePagesOffered()) {
            EXPECT_EQ(m.hugePagesAdvised(), *offered) << size;
        }
        EXPECT_EQ(m.data()[size - 1], 0) << size;
        m.data()[size - 1] = 0x5A;  // the last byte is the block's own
        for (std::size_t i = 0; i + 1 < size; i += 4093) {
            ASSERT_EQ(m.data()[i], 0) << size << " at " << i;
            m.data()[i] = 0xA5;
        }
    }
}

TEST(RasterMemory, MovesOwnershipAndGivesLargeBlocksBack)
{
    RasterMemory a(3 * RasterMemory::hugePageSize);
    const std::uint8_t* block = a.data();
    RasterMemory b(std::move(a));
    EXPECT_EQ(a.data(), nullptr);
    EXPECT_EQ(b.data(), block);
    b = RasterMemory(16);  // the large block goes back to the system here
    EXPECT_FALSE(isMapped(block));
    EXPECT_NE(b.data(), nullptr);
}

}  // namespace
}  // namespace tcm::graphics
