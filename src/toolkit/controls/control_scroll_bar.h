#pragma once

#include "toolkit/model/scroll_axis.h"

namespace tcm::toolkit {

// One direction of a scrolling window's content plane, as the window's
// HorzScrollBar and VertScrollBar; the platform's window shows its bar.
class TControlScrollBar : public ScrollAxis {
public:
    using ScrollAxis::ScrollAxis;
};

}  // namespace tcm::toolkit
