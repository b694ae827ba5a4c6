/*
 * Lets a control act on the Qt widget it lives in: bounds, visibility, repaints, focus, names and
 * child controls all go straight to that widget, which the window only refers to. widgetOf takes
 * every control's window to be a QtControlWindow.
 */
#include "toolkit/qt/qt_control_window.h"

#include "toolkit/controls/control.h"
#include "toolkit/qt/control_tree.h"

#include <QWidget>

#include <algorithm>

namespace tcm::toolkit {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Bounds QtControlWindow::bounds() const
{
    const QRect g = widget_.geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void QtControlWindow::setBounds(Bounds b)
{
    // Negative sizes are clamped, so a width of -5 gives an empty widget of width 0.
    widget_.setGeometry(b.left, b.top, std::max(0, b.width), std::max(0, b.height));
}

void QtControlWindow::setVisible(bool visible)
{
    widget_.setVisible(visible);  // schedules the repaint of the area it covers
}

void QtControlWindow::invalidate()
{
    // update only queues a paint event; several calls before it runs merge into one.
    widget_.update();
}

void QtControlWindow::setOpaque(bool opaque)
{
    // Qt then skips erasing the background before paintEvent, so an opaque control must paint
    // every pixel.
    widget_.setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

std::vector<TControl*> QtControlWindow::childControls() const
{
    return toolkit::childControls(widget_);
}

void QtControlWindow::giveUpFocus()
{
    QWidget* window = widget_.window();
    QWidget* focused = window->focusWidget();
    // Focus moves to the top-level window only when this widget or a descendant of it holds it;
    // focus elsewhere stays put.
    if (focused && (focused == &widget_ || widget_.isAncestorOf(focused)))
        window->setFocus(Qt::OtherFocusReason);
}

TContainer* QtControlWindow::parentContainer() const
{
    return containerOf(widget_.parentWidget());
}

void QtControlWindow::setName(std::string_view name)
{
    // Object names are read as Latin-1, the accessible texts as UTF-8.
    widget_.setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void QtControlWindow::setAccessibleText(std::string_view name, std::string_view description)
{
    widget_.setAccessibleName(fromUtf8(name));
    widget_.setAccessibleDescription(fromUtf8(description));
}

std::unique_ptr<native::ControlWindow> controlWindow(QWidget& widget)
{
    return std::make_unique<QtControlWindow>(widget);
}

QWidget& widgetOf(const TControl& control)
{
    // The static cast makes no check that the window is a QtControlWindow.
    return static_cast<QtControlWindow&>(control.window()).widget();
}

}  // namespace tcm::toolkit
