#pragma once

#include "toolkit/rules/scroll_range.h"

namespace tcm::toolkit {

// What the user asks of a scroll bar: a line or a page either way, the
// thumb's place (where it was dropped), or either end.
enum class ScrollRequest { LineBack, LineForward, PageBack, PageForward, Thumb, Start, End };

// One direction of a scrolling window's content plane: its range, the
// position shown at the visible area's near edge, and whether its bar shows.
class ScrollAxis {
public:
    static constexpr int increment = 8;      // a line step, in pixels
    static constexpr bool tracking = false;  // the content moves when the thumb is released

    explicit ScrollAxis(Axis axis) : axis_(axis) {}

    Axis kind() const { return axis_; }
    int Range() const { return range_; }
    int Position() const { return position_; }
    int Margin() const { return margin_; }
    // Whether the bar is on screen (it shows only when the content needs it).
    bool IsScrollBarVisible() const { return shown_; }

    // Takes a new range and whether the bar shows; the position is clamped by
    // the next scrollTo.
    void setRange(int range, bool shown);
    // Moves to `position`, clamped to 0 ... the greatest position for the
    // visible extent, and returns how far the content moves (old - new).
    int scrollTo(int position, int visible);
    // The position `request` asks for, before clamping, from the current
    // one: a line is `increment` pixels, a page the visible extent, the
    // thumb's place is `thumb`, the ends are 0 and the greatest position.
    // Each platform reports its bar's input through this.
    int requestedPosition(ScrollRequest request, int thumb, int visible) const;

private:
    Axis axis_;
    int range_ = 0;
    int position_ = 0;
    int margin_ = 0;
    bool shown_ = false;
};

}  // namespace tcm::toolkit
