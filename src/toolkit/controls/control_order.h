#pragma once

#include "toolkit/controls/control.h"

#include <vector>

namespace tcm::toolkit {

// The order in which sibling controls are stacked, bottom first: graphic
// controls in creation order, then windowed controls in creation order, so
// a windowed control always lies above the graphic ones of its parent.
std::vector<TControl*> stackingOrder(const std::vector<TControl*>& siblings);

// The order in which Tab moves the focus through `topLevel` (a window's own
// controls, in creation order) and theirs in turn: each windowed control,
// then its own windowed children, siblings by TabOrder (equal TabOrders in
// creation order). Graphic controls never take the focus.
std::vector<TControl*> tabSequence(const std::vector<TControl*>& topLevel);

}  // namespace tcm::toolkit
