#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tcm::toolkit {

// A sum worked out in 64 bits, pulled into int's range. Coordinates and
// extents may each be any int, so the rules add them in 64 bits and keep the
// nearest int instead of wrapping round.
constexpr int clampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A control's bounds in its parent's client coordinates.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return clampToInt(std::int64_t{left} + width); }
    constexpr int bottom() const { return clampToInt(std::int64_t{top} + height); }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The part two rectangles share; empty (0 x 0 at the first one's corner)
// when they do not meet.
constexpr Bounds intersection(Bounds a, Bounds b)
{
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.right(), b.right());
    const int bottom = std::min(a.bottom(), b.bottom());
    if (right <= left || bottom <= top)
        return {a.left, a.top, 0, 0};
    return {left, top, right - left, bottom - top};
}

}  // namespace tcm::toolkit
