// Large raster blocks on POSIX systems: anonymous mappings, with transparent
// huge pages asked for.

#include "graphics/raster_memory.h"

#include <sys/mman.h>

namespace tcm::graphics {

namespace {

std::size_t roundUp(std::size_t n, std::size_t unit)
{
    return (n + unit - 1) / unit * unit;
}

}  // namespace

std::uint8_t* RasterMemory::mapBlock(std::size_t size, bool& hugePages)
{
    // Map one huge page more than needed, keep the part that starts on a
    // huge-page boundary and give the rest back. Fresh anonymous pages read
    // as zero.
    const std::size_t length = roundUp(size, 4096);
    const std::size_t reserved = length + hugePageSize;
    void* base = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return nullptr;
    auto* first = static_cast<std::uint8_t*>(base);
    auto* aligned = reinterpret_cast<std::uint8_t*>(
        roundUp(reinterpret_cast<std::uintptr_t>(first), hugePageSize));
    if (aligned > first)
        munmap(first, static_cast<std::size_t>(aligned - first));
    std::uint8_t* end = first + reserved;
    if (end > aligned + length)
        munmap(aligned + length, static_cast<std::size_t>(end - (aligned + length)));
    // Advice only: a kernel without transparent huge pages refuses it and the
    // block works with plain pages.
    hugePages = madvise(aligned, size / hugePageSize * hugePageSize, MADV_HUGEPAGE) == 0;
    return aligned;
}

void RasterMemory::unmapBlock(std::uint8_t* block, std::size_t size) noexcept
{
    munmap(block, roundUp(size, 4096));
}

}  // namespace tcm::graphics
