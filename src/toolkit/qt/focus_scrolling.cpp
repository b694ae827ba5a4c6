#include "toolkit/qt/focus_scrolling.h"

#include "toolkit/qt/control_tree.h"
#include "toolkit/qt/form_widget.h"

#include <QApplication>
#include <QFrame>

namespace tcm::toolkit {

FocusScrolling::FocusScrolling(FormWidget& window, native::FormEvents& events) : window_(window), events_(events)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* to) { focusMoved(to); });
}

void FocusScrolling::focusMoved(QWidget* to)
{
    // Focus outside the window, or nowhere, leaves its active control as it was.
    if (!to || to->window() != &window_)
        return;
    QWidget* const previous = active_;
    active_ = to == &window_ ? nullptr : to;
    if (to == previous || !active_ || !asControl(to))
        return;
    // The control's inner area, inside its border, in client-area coordinates.
    const auto* frame = qobject_cast<QFrame*>(to);
    const QRect inner = frame ? frame->contentsRect() : to->rect();
    const QPoint topLeft = to->mapTo(window_.clientArea(), inner.topLeft());
    events_.controlFocused({topLeft.x(), topLeft.y(), inner.width(), inner.height()});
}

}  // namespace tcm::toolkit
