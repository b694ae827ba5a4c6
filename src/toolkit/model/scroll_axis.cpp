#include "toolkit/model/scroll_axis.h"

#include "toolkit/rules/scroll_math.h"

namespace tcm::toolkit {

void ScrollAxis::setRange(int range, bool shown)
{
    range_ = range;
    shown_ = shown;
}

int ScrollAxis::scrollTo(int position, int visible)
{
    const int value = clampScrollPosition(position, range_, visible);
    const int delta = position_ - value;
    position_ = value;
    return delta;
}

}  // namespace tcm::toolkit
