/*
 * createWindowScrollBar builds a hidden, unfocusable classic bar parented to the window.
 * placeWindowScrollBar later sets its range, page, geometry and visibility from a placement.
 */
#include "toolkit/qt/window_scroll_bar.h"

#include "toolkit/model/scroll_axis.h"
#include "toolkit/qt/classic_scroll_bar.h"
#include "toolkit/rules/scroll_math.h"

#include <QSignalBlocker>

#include <algorithm>

namespace tcm::toolkit {

QScrollBar* createWindowScrollBar(Axis axis, QWidget& window)
{
    auto* bar = new ClassicScrollBar(axis == Axis::Horizontal ? Qt::Horizontal : Qt::Vertical, &window);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setTracking(ScrollAxis::tracking);
    bar->setSingleStep(ScrollAxis::increment);
    bar->hide();
    return bar;
}

void placeWindowScrollBar(QScrollBar& bar, native::ScrollBarPlacement placement, int visible, const QRect& geometry)
{
    // Setting the range can clamp the value; blocking signals keeps that from emitting
    // valueChanged and moving the content.
    const QSignalBlocker quiet(&bar);
    bar.setRange(0, maxScrollPosition(placement.range, visible));
    // A visible extent of 0 or less still gives a page of 1.
    bar.setPageStep(std::max(1, visible));  // a page is the whole visible extent
    bar.setGeometry(geometry);
    bar.setVisible(placement.shown);
}

}  // namespace tcm::toolkit
