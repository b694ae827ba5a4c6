/*
 * Runs the shared scroll layout. Each pass works out both ranges from the window's controls,
 * decides the bars, places them, clamps the positions again and lays out the content. It stops
 * after a pass that changes nothing, or after three passes.
 */
#include "toolkit/model/scroll_settling.h"

namespace tcm::toolkit {

void settleScrollLayout(ScrolledWindow& window)
{
    // These are references, so after placeBars they read the ranges and bar visibility the window
    // now has.
    const ScrollAxis& horizontal = window.axis(Axis::Horizontal);
    const ScrollAxis& vertical = window.axis(Axis::Vertical);
    const int thickness = window.barThickness();
    for (int pass = 0; pass < 3; ++pass) {
        const std::vector<RangeChild> children = window.rangeChildren();
        const int h = scrollRange(Axis::Horizontal, children, horizontal.Position(), horizontal.Margin());
        const int v = scrollRange(Axis::Vertical, children, vertical.Position(), vertical.Margin());
        const ScrollBars bars = decideScrollBars(h, v, window.fullWidth(), window.fullHeight(), thickness);
        // The first pass never counts as settled, so bars and layout are always applied at least
        // once.
        const bool settled = h == horizontal.Range() && v == vertical.Range() &&
                             bars.horizontal == horizontal.IsScrollBarVisible() &&
                             bars.vertical == vertical.IsScrollBarVisible() && pass > 0;
        window.placeBars(bars, h, v);
        // Scrolling to the current position clamps it for the visible area the new bars leave.
        window.scrollTo(Axis::Horizontal, horizontal.Position());
        window.scrollTo(Axis::Vertical, vertical.Position());
        window.layOutContent();
        if (settled)
            break;
    }
}

}  // namespace tcm::toolkit
