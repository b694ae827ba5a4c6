#include "toolkit/rules/scroll_math.h"

#include <algorithm>
#include <cstdint>

namespace tcm::toolkit {

ScrollBars decideScrollBars(int horizontalRange, int verticalRange, int fullWidth, int fullHeight,
                            int barThickness)
{
    // A bar's room is taken from the other side in 64 bits, so no size wraps round.
    if (verticalRange > fullHeight)
        return {horizontalRange > std::int64_t{fullWidth} - barThickness, true};
    if (horizontalRange > fullWidth)
        return {true, verticalRange > std::int64_t{fullHeight} - barThickness};
    return {false, false};
}

int maxScrollPosition(int range, int visibleExtent)
{
    return clampToInt(std::max<std::int64_t>(0, std::int64_t{range} - visibleExtent));
}

int clampScrollPosition(int requested, int range, int visibleExtent)
{
    return std::clamp(requested, 0, maxScrollPosition(range, visibleExtent));
}

Bounds scrollLayoutRect(int horizontalPosition, int verticalPosition, int horizontalRange, int verticalRange,
                        int visibleWidth, int visibleHeight)
{
    return {clampToInt(-std::int64_t{horizontalPosition}), clampToInt(-std::int64_t{verticalPosition}),
            std::max(horizontalRange, visibleWidth), std::max(visibleHeight, verticalRange)};
}

int scrollToShow(int position, int visibleExtent, int innerStart, int innerEnd)
{
    if (innerStart < position)
        return innerStart;
    // In 64 bits: the spans' ends and lengths may lie outside int. The
    // position returned lies between `position` and `innerStart`.
    const std::int64_t end = innerEnd;
    if (end > std::int64_t{position} + visibleExtent)
        return end - innerStart > visibleExtent ? innerStart : clampToInt(end - visibleExtent);
    return position;
}

}  // namespace tcm::toolkit
