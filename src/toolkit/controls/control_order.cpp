/*
 * Orders sibling controls in two ways: bottom-to-top stacking, grouped by kind, and the Tab
 * sequence, which walks windowed controls depth-first.
 */
#include "toolkit/controls/control_order.h"

#include <algorithm>

namespace tcm::toolkit {

std::vector<TControl*> stackingOrder(const std::vector<TControl*>& siblings)
{
    std::vector<TControl*> order;
    order.reserve(siblings.size());
    // Two passes, Graphic then Windowed; later entries lie above, so every windowed control ends
    // above every graphic one.
    for (TControl::Kind kind : {TControl::Kind::Graphic, TControl::Kind::Windowed})
        for (TControl* c : siblings)
            if (c->kind() == kind)
                order.push_back(c);
    return order;
}

namespace {

void appendTabSequence(const std::vector<TControl*>& siblings, std::vector<TControl*>& sequence)
{
    std::vector<TControl*> windowed;
    for (TControl* c : siblings)
        if (c->kind() == TControl::Kind::Windowed)
            windowed.push_back(c);
    // The stable sort keeps the given order among equal TabOrders.
    std::ranges::stable_sort(windowed, {}, &TControl::tabOrder);
    for (TControl* c : windowed) {
        sequence.push_back(c);
        // Depth-first: a control's own windowed children come right after it, before its next
        // sibling.
        appendTabSequence(c->window().childControls(), sequence);
    }
}

}  // namespace

std::vector<TControl*> tabSequence(const std::vector<TControl*>& topLevel)
{
    std::vector<TControl*> sequence;
    appendTabSequence(topLevel, sequence);
    return sequence;
}

}  // namespace tcm::toolkit
