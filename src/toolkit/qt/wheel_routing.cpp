/*
 * Filters events on the window's native QWindow, which watchWindow installs only once that surface
 * exists and only once. Each wheel event is dropped unless the focused widget is a windowed
 * control. It is left alone when the pointer is over that control or one of its children.
 * Otherwise a copy is sent straight to the control, or to its viewport if it is a scroll area,
 * with the position mapped into the receiver's coordinates.
 */
#include "toolkit/qt/wheel_routing.h"
#include "toolkit/qt/control_tree.h"

#include "toolkit/qt/form_widget.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWheelEvent>
#include <QWindow>

namespace tcm::toolkit {

WheelRouting::WheelRouting(FormWidget& window) : window_(window) {}

void WheelRouting::watchWindow()
{
    // windowHandle is null until the native window is created, so an early call does nothing and
    // may be repeated later.
    if (watching_ || !window_.windowHandle())
        return;
    window_.windowHandle()->installEventFilter(this);
    watching_ = true;
}

bool WheelRouting::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint at = wheel->position().toPoint();
    QWidget* under = window_.childAt(at);
    QWidget* focused = window_.activeWidget();
    const TControl* control = focused ? asControl(focused) : nullptr;
    // Returning true consumes the event, so with no windowed control focused the wheel does
    // nothing.
    if (!control || control->kind() != TControl::Kind::Windowed)
        return true;
    // Over the focused box itself, the wheel takes its usual way there.
    if (under && (under == focused || focused->isAncestorOf(under)))
        return false;
    // A text box scrolls on wheel turns that reach its viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(focused);
    QWidget* receiver = area ? area->viewport() : focused;
    // The position is taken as window_ coordinates and mapped into the receiver's; the global
    // position and every delta are copied unchanged.
    QWheelEvent handed(receiver->mapFrom(&window_, wheel->position()), wheel->globalPosition(), wheel->pixelDelta(),
                       wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                       wheel->inverted(), wheel->source());
    QCoreApplication::sendEvent(receiver, &handed);
    return true;
}

}  // namespace tcm::toolkit
