/*
 * Maps between Qt widgets and toolkit controls and walks the widget tree. A widget stands for a
 * control when it is a ControlWidget or is itself a TControl, and containers are found the same
 * way. Stacking and alignment take children in creation order.
 */
#include "toolkit/qt/control_tree.h"

#include "toolkit/controls/control_order.h"
#include "toolkit/qt/qt_control_window.h"

#include <QWidget>

#include <algorithm>

namespace tcm::toolkit {

QWidget& containerWidget(TContainer& container)
{
    // A container that is not a control must itself be a QWidget; otherwise the reference cast
    // throws std::bad_cast.
    if (auto* control = dynamic_cast<TControl*>(&container))
        return widgetOf(*control);
    return dynamic_cast<QWidget&>(container);
}

TContainer* containerOf(QWidget* widget)
{
    if (TControl* control = asControl(widget))
        return dynamic_cast<TContainer*>(control);
    return dynamic_cast<TContainer*>(widget);
}

TControl* asControl(QObject* object)
{
    if (auto* widget = dynamic_cast<ControlWidget*>(object))
        return &widget->control();
    return dynamic_cast<TControl*>(object);
}

std::vector<TControl*> childControls(const QWidget& parent)
{
    std::vector<TControl*> controls;
    for (QObject* child : parent.children())
        if (TControl* c = asControl(child))
            controls.push_back(c);
    // raise() reorders Qt's child list, so sorting by creationIndex keeps the order independent of
    // earlier restacking.
    std::ranges::sort(controls, {}, &TControl::creationIndex);
    return controls;
}

void restackChildren(QWidget& parent)
{
    const std::vector<TControl*> controls = childControls(parent);
    // Each raise puts a widget above its siblings, so the last control in stackingOrder ends on
    // top.
    for (TControl* c : stackingOrder(controls))
        widgetOf(*c).raise();
    for (TControl* c : controls)
        restackChildren(widgetOf(*c));
}

void notifyLoaded(QWidget& window)
{
    // All descendants, also those on widgets of the window that are not controls.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (TControl* c = asControl(w))
            c->finishLoading();
}

void alignChildren(QWidget& parent, Bounds area)
{
    alignControls(childControls(parent), area);
}

}  // namespace tcm::toolkit
