// Large raster blocks on Linux: their own mapping, cut to the block, from a
// huge-page boundary, with huge pages asked for where the kernel offers them.

#include "graphics/raster_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tcm::graphics {
namespace {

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
