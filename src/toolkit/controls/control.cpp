/*
 * Gives every control its alignment, visibility, tab order, bounds and creation index, and hands
 * the visible effects to its platform window. Setting visibility, alignment or bounds to a new
 * value asks the parent container, when there is one, to realign its children. The property table
 * maps stored names to these setters, and alignControls writes the rule's results back through
 * setBounds.
 */
#include "toolkit/controls/control.h"

#include "toolkit/rules/display_scaling.h"

#include <algorithm>
#include <array>

namespace tcm::toolkit {

namespace {

// Shared by all controls: each new control takes the current value and raises it, so comparing
// indexes gives creation order.
unsigned nextCreationIndex = 0;

// One stored edge or extent of the control's bounds.
template <int Bounds::*field>
void setBound(TControl& control, int value)
{
    // Only the one stored field changes: a stored Left keeps the present top, width and height,
    // and setBounds ignores a result equal to what is there.
    Bounds b = control.bounds();
    b.*field = value;
    control.setBounds(b);
}

constexpr PropertySetter controlSetters[] = {
    integerRow<setBound<&Bounds::left>>("Left"),
    integerRow<setBound<&Bounds::top>>("Top"),
    integerRow<setBound<&Bounds::width>>("Width"),
    integerRow<setBound<&Bounds::height>>("Height"),
    booleanRow<&TControl::SetVisible>("Visible"),
    choiceRow<&TControl::setAlign>("Align"),
    integerRow<&TControl::setTabOrder>("TabOrder"),
};

const ClassInfo controlClass{controlVocabulary(), nullptr, controlSetters};

}  // namespace

TControl::TControl(std::unique_ptr<native::ControlWindow> window, Kind kind)
    : window_(std::move(window)), kind_(kind), creationIndex_(nextCreationIndex++)
{
}

TControl::~TControl() = default;

const ClassInfo& TControl::classInfo()
{
    return controlClass;
}

void TControl::SetVisible(bool visible)
{
    // Setting the same value returns before any focus move or realign.
    if (visible == visible_)
        return;
    visible_ = visible;
    // A focus inside goes to the window itself, so no control shows a caret.
    if (!visible)
        window_->giveUpFocus();
    window_->setVisible(visible);
    // visible_ is already updated here, so the parent's alignment sees the new flag.
    realignParent();
}

void TControl::setName(std::string name)
{
    name_ = std::move(name);
    window_->setName(name_);
}

void TControl::setAccessibleText(std::string_view name, std::string_view description)
{
    window_->setAccessibleText(name, description);
}

void TControl::setAlign(Align align)
{
    if (align == align_)
        return;
    align_ = align;
    realignParent();
}

Bounds TControl::bounds() const
{
    return window_->bounds();
}

void TControl::setBounds(Bounds b)
{
    // Alignment calls setBounds on each aligned control; bounds it already has start no further
    // realign.
    if (b == bounds())
        return;
    window_->setBounds(b);
    realignParent();
}

void TControl::scaleLayout(int measured, int stored)
{
    setBounds(scaleBounds(bounds(), measured, stored));
}

void TControl::paint(Canvas&, Bounds, const SystemColours&) {}

bool TControl::mouse(MouseAction, bool, int, int)
{
    return false;
}

void TControl::finishLoading()
{
    // Cleared before loaded() runs, so an override already sees loading() as false.
    loading_ = false;
    loaded();
}

void alignControls(const std::vector<TControl*>& controls, Bounds area)
{
    // One item per control, in the same order, so items[i] belongs to controls[i] after
    // alignWithin rewrites the items.
    std::vector<AlignItem> items;
    items.reserve(controls.size());
    for (TControl* c : controls)
        items.push_back({c->align(), c->Visible(), c->bounds()});
    alignWithin(area, items);
    // Controls with Align::None and hidden controls keep their bounds, whatever alignWithin wrote
    // for them.
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (items[i].align != Align::None && items[i].visible)
            controls[i]->setBounds(items[i].bounds);
}

void TControl::realignParent()
{
    // A control with no parent container realigns nothing.
    if (TContainer* container = window_->parentContainer())
        container->realign();
}

}  // namespace tcm::toolkit
