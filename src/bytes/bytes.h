#pragma once

#include <cstdint>
#include <span>

namespace tcm::bytes {

// A read-only view of stored bytes: a component stream, a value inside it,
// or a picture file. The owner of the bytes keeps them alive.
using Bytes = std::span<const std::uint8_t>;

}  // namespace tcm::bytes
