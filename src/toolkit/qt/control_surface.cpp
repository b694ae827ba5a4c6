/*
 * Hosts a toolkit control inside a QWidget. Paint events become calls to the control's paint with
 * the exposed rectangle and the palette's system colours. Mouse events become press, move or
 * release actions, and resizes are passed on after the base handler runs. The widget owns its
 * control and deletes it on destruction.
 */
#include "toolkit/qt/control_surface.h"

#include "toolkit/controls/control.h"
#include "toolkit/qt/palette_colours.h"
#include "toolkit/qt/qpainter_canvas.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <exception>

namespace tcm::toolkit {

ControlSurface::ControlSurface(TControl& control, QWidget* parent) : QWidget(parent), control_(control)
{
    // The surface never takes keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

ControlSurface::~ControlSurface()
{
    // The control arrives by reference but is deleted here, so it must come from new and have no
    // other owner.
    delete &control_;
}

TControl& ControlSurface::control()
{
    return control_;
}

void ControlSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QPainterCanvas canvas(painter);
    const QRect exposed = event->rect();
    try {
        control_.paint(canvas, {exposed.x(), exposed.y(), exposed.width(), exposed.height()},
                       systemColours(palette()));
    } catch (...) {
        // The exception is captured and rethrown from a queued call, so it reaches the event loop
        // only after this paint event and its painter have ended.
        QMetaObject::invokeMethod(
            this, [error = std::current_exception()] { std::rethrow_exception(error); }, Qt::QueuedConnection);
    }
}

bool ControlSurface::forward(QMouseEvent* event, int action)
{
    const QPoint at = event->position().toPoint();
    // The button flag is true only for the left button; other buttons still reach the control,
    // with false.
    return control_.mouse(static_cast<TControl::MouseAction>(action), event->button() == Qt::LeftButton, at.x(),
                          at.y());
}

void ControlSurface::mousePressEvent(QMouseEvent* event)
{
    // When the control refuses the event, QWidget's handler ignores it, so Qt passes it to the
    // parent.
    if (!forward(event, static_cast<int>(TControl::MouseAction::Press)))
        QWidget::mousePressEvent(event);
}

// The second press of a double click is a press like any other.
void ControlSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!forward(event, static_cast<int>(TControl::MouseAction::Press)))
        QWidget::mouseDoubleClickEvent(event);
}

void ControlSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (!forward(event, static_cast<int>(TControl::MouseAction::Move)))
        QWidget::mouseMoveEvent(event);
}

void ControlSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (!forward(event, static_cast<int>(TControl::MouseAction::Release)))
        QWidget::mouseReleaseEvent(event);
}

void ControlSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    control_.resized();
}

}  // namespace tcm::toolkit
