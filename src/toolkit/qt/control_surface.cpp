#include "toolkit/qt/control_surface.h"

#include "toolkit/controls/control.h"
#include "toolkit/qt/palette_colours.h"
#include "toolkit/qt/qpainter_canvas.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>

#include <exception>

namespace tcm::toolkit {

ControlSurface::ControlSurface(TControl& control, QWidget* parent) : QWidget(parent), control_(control)
{
    setFocusPolicy(Qt::NoFocus);
}

ControlSurface::~ControlSurface()
{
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
        QMetaObject::invokeMethod(
            this, [error = std::current_exception()] { std::rethrow_exception(error); }, Qt::QueuedConnection);
    }
}

void ControlSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    control_.resized();
}

}  // namespace tcm::toolkit
