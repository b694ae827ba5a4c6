#pragma once

#include "bytes/bytes.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tcm::bytes {

// How long bytes handed to a reader stay where they are.
enum class Lifetime {
    Temporary,  // only for the call: whatever is kept must be copied
    Process,    // until the process ends (a resource in the executable)
};

// Bytes kept past the call that handed them over: a view when they last as
// long as the process, otherwise a copy of its own, so a picture made from
// a temporary buffer never points into it after the buffer is gone.
class KeptBytes {
public:
    KeptBytes() = default;
    KeptBytes(Bytes bytes, Lifetime lifetime) : owned_(lifetime != Lifetime::Process)
    {
        if (owned_)
            copy_.assign(bytes.begin(), bytes.end());
        view_ = owned_ ? Bytes(copy_) : bytes;
    }
    KeptBytes(const KeptBytes& other) : copy_(other.copy_), owned_(other.owned_)
    {
        view_ = owned_ ? Bytes(copy_) : other.view_;
    }
    KeptBytes(KeptBytes&& other) noexcept : copy_(std::move(other.copy_)), owned_(other.owned_)
    {
        view_ = owned_ ? Bytes(copy_) : other.view_;
        other.view_ = {};
    }
    KeptBytes& operator=(KeptBytes other) noexcept
    {
        copy_.swap(other.copy_);
        owned_ = other.owned_;
        view_ = owned_ ? Bytes(copy_) : other.view_;
        return *this;
    }

    Bytes bytes() const { return view_; }
    // Whether the bytes are a copy of its own rather than a view.
    bool owns() const { return owned_; }

private:
    std::vector<std::uint8_t> copy_;
    bool owned_ = false;
    Bytes view_;
};

}  // namespace tcm::bytes
