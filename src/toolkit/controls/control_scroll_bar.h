#pragma once

#include "toolkit/rules/scroll_range.h"

#include <QRect>

class QScrollBar;
class QWidget;

namespace tcm::toolkit {

// One direction of a scrolling window's content plane: its range, the
// position shown at the visible area's near edge, and the bar on the window
// that shows them.
class TControlScrollBar {
public:
    // The bar is a child of `window`, hidden until the content needs it.
    TControlScrollBar(Axis axis, QWidget& window);

    Axis kind() const { return axis_; }
    int Range() const { return range_; }
    int Position() const { return position_; }
    int Margin() const { return margin_; }
    // Whether the bar is on screen (it shows only when the content needs it).
    bool IsScrollBarVisible() const { return shown_; }

    // The bar's widget, which reports the user's moves.
    QScrollBar& bar() const { return *bar_; }

    // Takes a new range, shows or hides the bar and puts it at `geometry`.
    // `visible` is the visible area's extent along the axis: the page.
    void place(int range, bool shown, const QRect& geometry, int visible);
    // Moves to `position`, clamped to 0 ... the greatest position for the
    // visible extent, and returns how far the content moves (old - new).
    int scrollTo(int position, int visible);

private:
    Axis axis_;
    int range_ = 0;
    int position_ = 0;
    static constexpr int increment = 8;    // a line step, in pixels
    static constexpr bool tracking = false;  // the content moves when the thumb is released
    int margin_ = 0;
    bool shown_ = false;
    QScrollBar* bar_;
};

}  // namespace tcm::toolkit
