// Large raster blocks on Windows: a committed region of their own, read-write,
// given back whole, and refused at once when the system cannot back them.

#include "graphics/raster_memory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace tcm::graphics {
namespace {

MEMORY_BASIC_INFORMATION regionAt(const void* address)
{
    MEMORY_BASIC_INFORMATION info{};
    EXPECT_EQ(VirtualQuery(address, &info, sizeof info), sizeof info);
    return info;
}

// Under Wine a commit is a Linux mapping, refused only when the kernel's
// overcommit policy refuses it. Its policy, read through Wine's Z: drive;
// empty on Windows.
std::string wineHostOvercommitPolicy()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (!ntdll || !GetProcAddress(ntdll, "wine_get_version"))
        return {};
    std::ifstream policy("Z:\\proc\\sys\\vm\\overcommit_memory");
    std::string mode;
    policy >> mode;
    return mode.empty() ? "unknown" : mode;
}

TEST(RasterMemory, LargeBlocksAreARegionOfTheirOwnCommittedReadWrite)
{
    constexpr std::size_t huge = RasterMemory::hugePageSize;
    for (std::size_t size : {huge, 3 * huge + 123}) {
        RasterMemory m(size);
        ASSERT_NE(m.data(), nullptr) << size;
        EXPECT_FALSE(m.hugePagesAdvised());
        const MEMORY_BASIC_INFORMATION info = regionAt(m.data());
        EXPECT_EQ(info.AllocationBase, m.data()) << size;
        EXPECT_EQ(info.BaseAddress, m.data()) << size;
        EXPECT_EQ(info.State, static_cast<DWORD>(MEM_COMMIT)) << size;
        EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_READWRITE)) << size;
        // Committed to the block's last page; what follows is not the block's.
        const std::size_t pages = (size + 4095) / 4096 * 4096;
        EXPECT_EQ(info.RegionSize, pages) << size;
    }
}

TEST(RasterMemory, SmallBlocksComeFromTheHeap)
{
    RasterMemory m(4096);
    ASSERT_NE(m.data(), nullptr);
    EXPECT_NE(regionAt(m.data()).AllocationBase, m.data());
}

TEST(RasterMemory, ALargeBlockGoesBackWhole)
{
    RasterMemory a(3 * RasterMemory::hugePageSize);
    const std::uint8_t* block = a.data();
    ASSERT_NE(block, nullptr);
    a = RasterMemory(16);  // the large block goes back to the system here
    EXPECT_EQ(regionAt(block).State, static_cast<DWORD>(MEM_FREE));
    EXPECT_EQ(regionAt(block + RasterMemory::hugePageSize).State, static_cast<DWORD>(MEM_FREE));
}

// Windows charges a commit against the system's commit limit (memory plus
// page files) when it is made: a block over what is left is refused here,
// where the caller can report it, and never fails at its first touch.
TEST(RasterMemory, ABlockOverTheCommitLimitIsRefusedAtOnce)
{
    // Policy 1 grants every mapping: there Wine grants what Windows refuses.
    // Under 0 (the default) and 2 Linux refuses a mapping larger than memory
    // and swap, as Windows does.
    if (wineHostOvercommitPolicy() == "1")
        GTEST_SKIP() << "under Wine a commit is a Linux mapping, and this kernel overcommits every "
                        "mapping (vm.overcommit_memory = 1), so a block Windows refuses is granted";
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    const std::size_t overLimit = static_cast<std::size_t>(status.ullTotalPageFile) + (std::size_t{1} << 30);
    RasterMemory m(overLimit);
    EXPECT_EQ(m.data(), nullptr);
    EXPECT_EQ(m.size(), 0u);
}

}  // namespace
}  // namespace tcm::graphics
