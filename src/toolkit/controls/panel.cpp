/*
 * Draws a bevelled container box from a PanelLook and places its children inside the bevels and
 * border. The bevel and border setters clamp their value and go through changeFrame, which places
 * the children again and repaints. A colour change only repaints, since it does not move the inner
 * area. realign also runs on every resize.
 */
#include "toolkit/controls/panel.h"

#include "toolkit/controls/property_setters.h"
#include "toolkit/native/window_factory.h"

#include <algorithm>

namespace tcm::toolkit {

TPanel::TPanel(TContainer& parent) : TControl(native::windowFactory().createPanelWindow(*this, parent), Kind::Windowed)
{
    // The panel paints every pixel itself; what lies behind never shows.
    window().setOpaque(true);
}

void TPanel::setBevelInner(BevelCut cut)
{
    look_.bevelInner = cut;
    changeFrame();
}

void TPanel::setBevelOuter(BevelCut cut)
{
    look_.bevelOuter = cut;
    changeFrame();
}

void TPanel::setBevelWidth(int width)
{
    // A bevel is at least one pixel wide, so 0 or -3 become 1; the border below may be 0.
    look_.bevelWidth = std::max(1, width);
    changeFrame();
}

void TPanel::setBorderWidth(int width)
{
    look_.borderWidth = std::max(0, width);
    changeFrame();
}

void TPanel::setColor(TColor colour)
{
    look_.color = colour;
    window().invalidate();
}

void TPanel::changeFrame()
{
    realign();
    window().invalidate();
}

void TPanel::realign()
{
    // aligning_ stops re-entry if placing the children leads back here. While the description is
    // loading, nothing is placed.
    if (aligning_ || loading())
        return;
    aligning_ = true;
    const Bounds b = bounds();
    // Children are aligned inside the area that the bevels and border leave free within the
    // panel's own width and height.
    alignControls(window().childControls(),
                  panelAlignArea(b.width, b.height, look_.bevelOuter, look_.bevelInner, look_.bevelWidth,
                                 look_.borderWidth));
    aligning_ = false;
}

void TPanel::resized()
{
    realign();
    window().invalidate();
}

void TPanel::paint(Canvas& canvas, Bounds, const SystemColours& colours)
{
    const Bounds b = bounds();
    paintPanel(canvas, b.width, b.height, look_, colours);
}

namespace {

constexpr PropertySetter panelSetters[] = {
    choiceRow<&TPanel::setBevelInner>("BevelInner"),
    choiceRow<&TPanel::setBevelOuter>("BevelOuter"),
    integerRow<&TPanel::setBevelWidth>("BevelWidth"),
    integerRow<&TPanel::setBorderWidth>("BorderWidth"),
    colourRow<&TPanel::setColor>("Color"),
};

const ClassInfo panelClass{panelVocabulary(), &TControl::classInfo(), panelSetters,
                           [](TContainer& parent) -> TControl* { return new TPanel(parent); }};

}  // namespace

const ClassInfo& TPanel::classInfo()
{
    return panelClass;
}

}  // namespace tcm::toolkit
