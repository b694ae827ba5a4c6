/*
 * Decides where a raster block lives by its size: below hugePageSize it comes from calloc, and
 * from there on it comes from the platform's mapBlock. mapped_ records which, so release() gives
 * it back the same way. A move takes the block and leaves the source empty.
 */
#include "raster_memory.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace tcm::graphics {

RasterMemory::RasterMemory(std::size_t size) : size_(size)
{
    // A size of 0 still asks calloc for 1 byte, so an empty block gets non-null data.
    if (size < hugePageSize) {
        // calloc'd: zero pages cost nothing until touched
        data_ = static_cast<std::uint8_t*>(std::calloc(size == 0 ? 1 : size, 1));
    } else if (size <= std::numeric_limits<std::size_t>::max() / 2) {
        // (no machine has half the address space to give; the bound keeps
        // the rounding in mapBlock from wrapping)
        data_ = mapBlock(size, hugePages_);
        mapped_ = data_ != nullptr;
    }
    // This also covers sizes over half the address space, which leave data_ null.
    if (!data_)
        size_ = 0;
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
    // Without this check, self-assignment would free the block and then take the freed pointer
    // back.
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
        unmapBlock(data_, size_);
    else
        std::free(data_);
    data_ = nullptr;
}

}  // namespace tcm::graphics
