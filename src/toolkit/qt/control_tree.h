#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/rules/geometry.h"

#include <vector>

class QObject;
class QWidget;

namespace tcm::toolkit {

// The controls of a window as Qt holds them: each control's widget is a
// child of its container's widget.

// A widget that a shared control lives in (the control is no widget itself).
class ControlWidget {
public:
    virtual ~ControlWidget() = default;
    virtual TControl& control() = 0;
};

// The widget that a container's controls are children of.
QWidget& containerWidget(TContainer& container);
// The container a widget stands for: a container control's widget, or the
// window's client area; null for any other widget.
TContainer* containerOf(QWidget* widget);

// The control a widget stands for, or null.
TControl* asControl(QObject* object);

// The controls directly on `parent`, in creation order.
std::vector<TControl*> childControls(const QWidget& parent);

// Stacks the children of `parent`, and theirs in turn, in stackingOrder.
void restackChildren(QWidget& parent);

// Tells every control inside `window`, at any depth, that loading has
// finished.
void notifyLoaded(QWidget& window);

// Places the aligned children of `parent` inside `area`.
void alignChildren(QWidget& parent, Bounds area);

}  // namespace tcm::toolkit
