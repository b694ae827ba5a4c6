#pragma once

#include <cstddef>
#include <cstdint>

namespace tcm::graphics {

// Zero-filled memory for a raster's pixels. A small block comes from the C
// heap. A large block is mapped on its own, so it goes back to the system
// whole when freed; how is the platform's (posix/, win32/):
// - Linux: it starts on a huge-page boundary and asks the kernel for
//   transparent huge pages, so the first touch of a big picture takes a few
//   hundred faults instead of thousands; a kernel that offers none gives
//   plain pages. Only whole huge pages inside the block are asked for, and
//   the mapping ends with the block's last page, so the resident size and
//   the address space taken stay the block's own.
// - Windows: committed at once (VirtualAlloc), so a block the system cannot
//   back is refused here rather than failing at its first touch. Large
//   pages need a privilege users do not have, and are not asked for.
class RasterMemory {
public:
    RasterMemory() = default;
    // Null data() and size() 0 when the memory cannot be had.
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

    // Blocks from this size on are mapped on their own.
    static constexpr std::size_t hugePageSize = std::size_t{2} << 20;

private:
    // The platform's part: a zero-filled block of at least `size` bytes
    // mapped on its own, or null; and giving it back.
    static std::uint8_t* mapBlock(std::size_t size, bool& hugePages);
    static void unmapBlock(std::uint8_t* block, std::size_t size) noexcept;

    void release() noexcept;

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;  // from mapBlock, else from calloc
    bool hugePages_ = false;
};

}  // namespace tcm::graphics
