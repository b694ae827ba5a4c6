#include "toolkit/controls/control.h"

#include "toolkit/rules/display_scaling.h"

#include <QWidget>

#include <algorithm>
#include <array>

namespace tcm::toolkit {

namespace {

unsigned nextCreationIndex = 0;

// One stored edge or extent of the control's bounds.
template <int Bounds::*field>
void setBound(TControl& control, int value)
{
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

TControl::TControl(QWidget& self, Kind kind)
    : self_(self), kind_(kind), creationIndex_(nextCreationIndex++)
{
}

TControl::~TControl() = default;

const ClassInfo& TControl::classInfo()
{
    return controlClass;
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    if (!visible) {
        // A focus inside goes to the window itself, so no control shows a caret.
        QWidget* window = self_.window();
        QWidget* focused = window->focusWidget();
        if (focused && (focused == &self_ || self_.isAncestorOf(focused)))
            window->setFocus(Qt::OtherFocusReason);
    }
    self_.setVisible(visible);  // schedules the repaint of the area it covers
    realignParent();
}

void TControl::setName(std::string name)
{
    name_ = std::move(name);
    self_.setObjectName(QString::fromLatin1(name_.data(), static_cast<qsizetype>(name_.size())));
}

void TControl::setAccessibleText(std::string_view name, std::string_view description)
{
    self_.setAccessibleName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    self_.setAccessibleDescription(
        QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())));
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
    const QRect g = self_.geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void TControl::setBounds(Bounds b)
{
    if (b == bounds())
        return;
    self_.setGeometry(b.left, b.top, std::max(0, b.width), std::max(0, b.height));
    realignParent();
}

void TControl::scaleLayout(int measured, int stored)
{
    setBounds(scaleBounds(bounds(), measured, stored));
}

void TControl::finishLoading()
{
    loading_ = false;
    loaded();
}

void TControl::realignParent()
{
    if (auto* container = dynamic_cast<TContainer*>(self_.parentWidget()))
        container->realign();
}

QWidget& containerWidget(TContainer& container)
{
    return dynamic_cast<QWidget&>(container);
}

TControl* asControl(QObject* object)
{
    return dynamic_cast<TControl*>(object);
}

std::vector<TControl*> childControls(const QWidget& parent)
{
    std::vector<TControl*> controls;
    for (QObject* child : parent.children())
        if (TControl* c = asControl(child))
            controls.push_back(c);
    std::ranges::sort(controls, {}, &TControl::creationIndex);
    return controls;
}

void restackChildren(QWidget& parent)
{
    const std::vector<TControl*> controls = childControls(parent);
    for (TControl::Kind kind : {TControl::Kind::Graphic, TControl::Kind::Windowed})
        for (TControl* c : controls)
            if (c->kind() == kind)
                c->widget().raise();
    for (TControl* c : controls)
        restackChildren(c->widget());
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
