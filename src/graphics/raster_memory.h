#pragma once

#include <cstddef>
#include <cstdint>

namespace tcm::graphics {

// Zero-filled memory for a raster's pixels. A large block starts on a
// huge-page boundary and asks the kernel for transparent huge pages, so the
// first touch of a big picture takes a few hundred faults instead of
// thousands; a small block, or a kernel that offers no huge pages, gets plain
// pages. Only whole huge pages inside the block are asked for, so the
// resident size stays the block's own.
class RasterMemory {
public:
    RasterMemory() = default;
    // Null data() when the memory cannot be had.
    explicit RasterMemory(std::size_t size);
    ~RasterMemory();
    RasterMemory(RasterMemory&& other) noexcept;
    RasterMemory& operator=(RasterMemory&& other) noexcept;
    RasterMemory(const RasterMemory&) = delete;
    RasterMemory& operator=(const RasterMemory&) = delete;

    std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    // Whether huge pages were asked for (the kernel may still decline).
    bool hugePagesAdvised() const { return hugePages_; }

    // Blocks from this size on are mapped on their own with huge pages.
    static constexpr std::size_t hugePageSize = std::size_t{2} << 20;

private:
    void release() noexcept;

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;  // from mmap, else from calloc
    bool hugePages_ = false;
};

}  // namespace tcm::graphics
