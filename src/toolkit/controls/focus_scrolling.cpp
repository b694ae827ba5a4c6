/*
 * Listens to the application's focus changes, keeps only those inside this form, and remembers the
 * control last active there. When a different control takes the focus after loading, the form
 * scrolls each axis so that the control's inner rectangle shows.
 */
#include "toolkit/controls/focus_scrolling.h"
#include "toolkit/qt/control_tree.h"

#include "toolkit/controls/form.h"
#include "toolkit/rules/scroll_math.h"

#include <QApplication>
#include <QFrame>

namespace tcm::toolkit {

FocusScrolling::FocusScrolling(TForm& form) : form_(form)
{
    // With this object as context, the connection ends when this object is destroyed.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* to) { focusMoved(to); });
}

void FocusScrolling::focusMoved(QWidget* to)
{
    // Focus outside the window, or nowhere, leaves its active control as it was.
    if (!to || to->window() != &form_)
        return;
    // Kept before the update so that focus coming back to the same control scrolls nothing.
    QWidget* const previous = active_;
    // Focus on the form itself clears the active control, so the next control to take the focus
    // counts as a move.
    active_ = to == &form_ ? nullptr : to;
    // Nothing scrolls for the same control, for none, while the form loads, or for a focused
    // widget that is not a control.
    if (to == previous || !active_ || form_.loading() || !asControl(to))
        return;
    // The control's inner area, inside its border, in content coordinates.
    QWidget* client = form_.clientArea();
    const auto* frame = qobject_cast<QFrame*>(to);
    // For a frame, the contents rectangle leaves out the border.
    const QRect inner = frame ? frame->contentsRect() : to->rect();
    const TControlScrollBar& h = form_.HorzScrollBar();
    const TControlScrollBar& v = form_.VertScrollBar();
    // Adding the positions turns client coordinates into plane coordinates: x 10 in the client
    // with the horizontal position at 200 is 210 on the plane.
    const QPoint topLeft = to->mapTo(client, inner.topLeft()) + QPoint(h.Position(), v.Position());
    // Each axis is handled on its own: scrollToShow gets the current position, the client extent
    // and the control's start and end on the plane.
    form_.setScrollPosition(Axis::Horizontal,
                            scrollToShow(h.Position(), client->width(), topLeft.x(), topLeft.x() + inner.width()));
    form_.setScrollPosition(Axis::Vertical,
                            scrollToShow(v.Position(), client->height(), topLeft.y(), topLeft.y() + inner.height()));
}

}  // namespace tcm::toolkit
