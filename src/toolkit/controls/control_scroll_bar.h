#pragma once

#include "toolkit/model/scroll_axis.h"

#include <QRect>

class QScrollBar;
class QWidget;

namespace tcm::toolkit {

// One direction of a scrolling window's content plane with the bar on the
// window that shows it.
class TControlScrollBar : public ScrollAxis {
public:
    // The bar is a child of `window`, hidden until the content needs it.
    TControlScrollBar(Axis axis, QWidget& window);

    // The bar's widget, which reports the user's moves.
    QScrollBar& bar() const { return *bar_; }

    // Takes a new range, shows or hides the bar and puts it at `geometry`.
    // `visible` is the visible area's extent along the axis: the page.
    void place(int range, bool shown, const QRect& geometry, int visible);
    // Moves to `position` as ScrollAxis::scrollTo does, and the bar with it.
    int scrollTo(int position, int visible);

private:
    QScrollBar* bar_;
};

}  // namespace tcm::toolkit
