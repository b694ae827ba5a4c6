/*
 * Pairs a scroll-axis model with a classic bar widget on the window. The model keeps range and
 * position; place and scrollTo copy the model's values onto the bar.
 */
#include "toolkit/controls/control_scroll_bar.h"

#include "toolkit/controls/classic_scroll_bar.h"

#include "toolkit/rules/scroll_math.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace tcm::toolkit {

TControlScrollBar::TControlScrollBar(Axis axis, QWidget& window)
    : ScrollAxis(axis), bar_(new ClassicScrollBar(axis == Axis::Horizontal ? Qt::Horizontal : Qt::Vertical, &window))
{
    // With no focus policy, clicking the bar leaves the focus on the control that holds it.
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setTracking(tracking);
    bar_->setSingleStep(increment);
    // Hidden until place() is told the bar shows.
    bar_->hide();
}

void TControlScrollBar::place(int range, bool shown, const QRect& geometry, int visible)
{
    setRange(range, shown);
    // Blocks the bar's signals until the end of the method, so these settings raise no
    // valueChanged.
    const QSignalBlocker quiet(bar_);
    bar_->setRange(0, maxScrollPosition(Range(), visible));
    bar_->setPageStep(std::max(1, visible));  // a page is the whole visible extent
    bar_->setGeometry(geometry);
    bar_->setVisible(shown);
}

int TControlScrollBar::scrollTo(int position, int visible)
{
    const int delta = ScrollAxis::scrollTo(position, visible);
    const QSignalBlocker quiet(bar_);
    // The bar takes the model's position after clamping, not the position requested.
    bar_->setValue(Position());
    return delta;
}

}  // namespace tcm::toolkit
