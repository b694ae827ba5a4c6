#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/rules/geometry.h"

#include <vector>

class QObject;
class QWidget;

namespace tcm::toolkit {

// The controls of a window as Qt holds them: each control's widget is a
// child of its container's widget.

// The widget that a container's controls are children of: the container
// itself (every container is a widget).
QWidget& containerWidget(TContainer& container);

TControl* asControl(QObject* object);

// The controls directly on `parent`, in creation order.
std::vector<TControl*> childControls(const QWidget& parent);

// Stacks the children of `parent`, and theirs in turn: graphic controls in
// creation order, then windowed controls in creation order, each above the
// previous.
void restackChildren(QWidget& parent);

// Tells every control inside `window`, at any depth, that loading has
// finished.
void notifyLoaded(QWidget& window);

// Places the aligned children of `parent` inside `area`.
void alignChildren(QWidget& parent, Bounds area);

}  // namespace tcm::toolkit
