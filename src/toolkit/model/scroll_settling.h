#pragma once

#include "toolkit/model/scroll_axis.h"
#include "toolkit/rules/scroll_math.h"
#include "toolkit/rules/scroll_range.h"

#include <vector>

namespace tcm::toolkit {

// A scrolling window as the shared scroll layout drives it; each platform's
// window implements it on its own client area and bars.
class ScrolledWindow {
public:
    virtual ~ScrolledWindow() = default;

    // The window's own controls, at their current (scrolled) places.
    virtual std::vector<RangeChild> rangeChildren() const = 0;
    // The client area with no bar shown.
    virtual int fullWidth() const = 0;
    virtual int fullHeight() const = 0;
    virtual int barThickness() const = 0;
    // Gives each axis its range and bar (shown or not), and the visible
    // area what the bars leave of the client area.
    virtual void placeBars(ScrollBars bars, int horizontalRange, int verticalRange) = 0;
    // Scrolls one direction to `position`, clamped for the visible area.
    virtual void scrollTo(Axis axis, int position) = 0;
    // Places the aligned controls for the current ranges and positions.
    virtual void layOutContent() = 0;
    virtual const ScrollAxis& axis(Axis axis) const = 0;
};

// Ranges, bars, positions and the layout, recomputed together whenever a
// control of the window shows, hides, moves or changes size, and whenever
// the window does. A bar that comes or goes changes the visible area, so the
// decision is repeated until it holds (at most three passes).
void settleScrollLayout(ScrolledWindow& window);

}  // namespace tcm::toolkit
