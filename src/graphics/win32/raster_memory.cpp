// Large raster blocks on Windows: their own committed region each.

#include "graphics/raster_memory.h"

#include <windows.h>

namespace tcm::graphics {

std::uint8_t* RasterMemory::mapBlock(std::size_t size, bool& hugePages)
{
    // Reserved and committed in one step: the commit is charged now, so a
    // block the system cannot back is refused here and never faults later.
    // Committed pages read as zero.
    hugePages = false;
    return static_cast<std::uint8_t*>(VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}

void RasterMemory::unmapBlock(std::uint8_t* block, std::size_t) noexcept
{
    VirtualFree(block, 0, MEM_RELEASE);
}

}  // namespace tcm::graphics
