/*
 * Treats Qt's widget tree as the control tree. A widget's controls are its QObject children that
 * cast to TControl, sorted by creation index. On that list it restacks children by kind, aligns
 * them, and tells every nested control that loading has finished.
 */
#include "toolkit/controls/control_tree.h"

#include "toolkit/qt/qt_control_window.h"

#include <QWidget>

#include <algorithm>

namespace tcm::toolkit {

QWidget& containerWidget(TContainer& container)
{
    // A reference dynamic_cast throws std::bad_cast when the container is not a widget.
    return dynamic_cast<QWidget&>(container);
}

TControl* asControl(QObject* object)
{
    // Null for any object that is not a control, such as a plain widget.
    return dynamic_cast<TControl*>(object);
}

std::vector<TControl*> childControls(const QWidget& parent)
{
    std::vector<TControl*> controls;
    for (QObject* child : parent.children())
        if (TControl* c = asControl(child))
            controls.push_back(c);
    // Sorting by creation index keeps the order independent of Qt's child list, which raise()
    // reorders.
    std::ranges::sort(controls, {}, &TControl::creationIndex);
    return controls;
}

void restackChildren(QWidget& parent)
{
    const std::vector<TControl*> controls = childControls(parent);
    // Each raise() puts the widget on top of its siblings, so graphic controls are raised first
    // and windowed ones after them, and the last one raised ends on top.
    for (TControl::Kind kind : {TControl::Kind::Graphic, TControl::Kind::Windowed})
        for (TControl* c : controls)
            if (c->kind() == kind)
                widgetOf(*c).raise();
    // Each child's own children are restacked the same way, at every depth.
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

// Works like alignControls, but on the widget's children in creation order.
void alignChildren(QWidget& parent, Bounds area)
{
    const std::vector<TControl*> controls = childControls(parent);
    std::vector<AlignItem> items;
    items.reserve(controls.size());
    for (TControl* c : controls)
        items.push_back({c->align(), c->Visible(), c->bounds()});
    alignWithin(area, items);
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (items[i].align != Align::None && items[i].visible)
            controls[i]->setBounds(items[i].bounds);
}
}  // namespace tcm::toolkit
