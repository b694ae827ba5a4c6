#pragma once

#include "bytes/bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tcm::bytes {

// Reads little-endian integers and runs of bytes from the front of a span.
// Every read checks the bytes left before touching them. A read that would
// run past the end returns nothing and leaves the position where it was, so
// each reader reports the shortfall in its own words and at its own offset.
class ByteCursor {
public:
    constexpr explicit ByteCursor(Bytes bytes) noexcept : bytes_(bytes) {}

    constexpr std::size_t position() const noexcept { return pos_; }
    constexpr std::size_t remaining() const noexcept { return bytes_.size() - pos_; }
    constexpr Bytes rest() const noexcept { return bytes_.subspan(pos_); }

    // The next byte, left unread.
    constexpr std::optional<std::uint8_t> peek() const noexcept
    {
        if (remaining() == 0)
            return std::nullopt;
        return bytes_[pos_];
    }

    constexpr std::optional<std::uint8_t> u8() noexcept { return little<std::uint8_t>(); }
    constexpr std::optional<std::uint16_t> u16() noexcept { return little<std::uint16_t>(); }
    constexpr std::optional<std::uint32_t> u32() noexcept { return little<std::uint32_t>(); }
    constexpr std::optional<std::int32_t> i32() noexcept { return little<std::int32_t>(); }

    // The next n bytes, as a view into the span. n is 64-bit so that a size
    // computed from stored counts is checked before anything could wrap it.
    constexpr std::optional<Bytes> take(std::uint64_t n) noexcept
    {
        if (n > remaining())
            return std::nullopt;
        const Bytes out = bytes_.subspan(pos_, static_cast<std::size_t>(n));
        pos_ += out.size();
        return out;
    }

    constexpr bool skip(std::uint64_t n) noexcept { return take(n).has_value(); }

private:
    template <class T>
    constexpr std::optional<T> little() noexcept
    {
        const std::optional<Bytes> b = take(sizeof(T));
        if (!b)
            return std::nullopt;
        std::uint32_t v = 0;
        for (std::size_t i = sizeof(T); i-- > 0;)
            v = (v << 8) | (*b)[i];
        return static_cast<T>(v);
    }

    Bytes bytes_;
    std::size_t pos_ = 0;
};

// The value a read gave, or, when it came up short, the exception that
// makeError() returns, thrown: each reader reports a shortfall as its own
// error. makeError runs only on that path.
template <class T, class MakeError>
constexpr T orThrow(std::optional<T> read, MakeError&& makeError)
{
    if (!read)
        throw makeError();
    return *read;
}

}  // namespace tcm::bytes
