/*
 * Holds one scroll axis's range and position. scrollTo clamps a target and returns how far the
 * content moves; requestedPosition turns a bar request into an unclamped target, which the caller
 * then passes to scrollTo.
 */
#include "toolkit/model/scroll_axis.h"

#include "toolkit/rules/geometry.h"
#include "toolkit/rules/scroll_math.h"

#include <algorithm>
#include <cstdint>

namespace tcm::toolkit {

void ScrollAxis::setRange(int range, bool shown)
{
    range_ = range;
    shown_ = shown;
}

int ScrollAxis::scrollTo(int position, int visible)
{
    const int value = clampScrollPosition(position, range_, visible);
    // Old minus new: scrolling from 40 to 24 returns 16.
    const int delta = position_ - value;
    position_ = value;
    return delta;
}

int ScrollAxis::requestedPosition(ScrollRequest request, int thumb, int visible) const
{
    // A page is at least one pixel even when the visible extent is zero or negative; the sums are
    // made in 64 bits before clampToInt narrows them.
    const std::int64_t page = std::max(1, visible);
    switch (request) {
    case ScrollRequest::LineBack:
        return clampToInt(std::int64_t{position_} - increment);
    case ScrollRequest::LineForward:
        return clampToInt(std::int64_t{position_} + increment);
    case ScrollRequest::PageBack:
        return clampToInt(position_ - page);
    case ScrollRequest::PageForward:
        return clampToInt(position_ + page);
    case ScrollRequest::Thumb:
        return thumb;
    case ScrollRequest::Start:
        return 0;
    case ScrollRequest::End:
        return maxScrollPosition(range_, visible);
    }
    return position_;
}

}  // namespace tcm::toolkit
