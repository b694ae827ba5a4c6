#include "raster_memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <utility>

namespace tcm::graphics {

namespace {

std::size_t roundUp(std::size_t n, std::size_t unit)
{
    return (n + unit - 1) / unit * unit;
}

}  // namespace

RasterMemory::RasterMemory(std::size_t size) : size_(size)
{
    if (size < hugePageSize) {
        // calloc'd: zero pages cost nothing until touched
        data_ = static_cast<std::uint8_t*>(std::calloc(size == 0 ? 1 : size, 1));
        return;
    }
    // Map one huge page more than needed, keep the part that starts on a
    // huge-page boundary and give the rest back. Fresh anonymous pages read
    // as zero.
    const std::size_t length = roundUp(size, 4096);
    const std::size_t reserved = length + hugePageSize;
    void* base = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) {
        size_ = 0;
        return;
    }
    auto* first = static_cast<std::uint8_t*>(base);
    auto* aligned = reinterpret_cast<std::uint8_t*>(
        roundUp(reinterpret_cast<std::uintptr_t>(first), hugePageSize));
    if (aligned > first)
        munmap(first, static_cast<std::size_t>(aligned - first));
    std::uint8_t* end = first + reserved;
    if (end > aligned + length)
        munmap(aligned + length, static_cast<std::size_t>(end - (aligned + length)));
    data_ = aligned;
    mapped_ = true;
    // Advice only: a kernel without transparent huge pages refuses it and the
    // block works with plain pages.
    hugePages_ = madvise(aligned, size / hugePageSize * hugePageSize, MADV_HUGEPAGE) == 0;
}

RasterMemory::~RasterMemory()
{
    release();
}

RasterMemory::RasterMemory(RasterMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)),
      hugePages_(std::exchange(other.hugePages_, false))
{
}

RasterMemory& RasterMemory::operator=(RasterMemory&& other) noexcept
{
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, false);
        hugePages_ = std::exchange(other.hugePages_, false);
    }
    return *this;
}

void RasterMemory::release() noexcept
{
    if (!data_)
        return;
    if (mapped_)
        munmap(data_, roundUp(size_, 4096));
    else
        std::free(data_);
    data_ = nullptr;
}

}  // namespace tcm::graphics
