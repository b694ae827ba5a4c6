#include "toolkit/controls/panel.h"
#include "toolkit/controls/control_tree.h"
#include "toolkit/qt/qt_control_window.h"

#include "toolkit/paint/control_painters.h"
#include "toolkit/qt/palette_colours.h"
#include "toolkit/qt/qpainter_canvas.h"

#include <QPaintEvent>
#include <QPainter>


namespace tcm::toolkit {

TPanel::TPanel(QWidget* parent) : QWidget(parent), TControl(controlWindow(*this), Kind::Windowed)
{
    setFocusPolicy(Qt::NoFocus);
    // The panel paints every pixel itself; what lies behind never shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setBevelInner(BevelCut cut)
{
    bevelInner_ = cut;
    changeFrame();
}

void TPanel::setBevelOuter(BevelCut cut)
{
    bevelOuter_ = cut;
    changeFrame();
}

void TPanel::setBevelWidth(int width)
{
    bevelWidth_ = std::max(1, width);
    changeFrame();
}

void TPanel::setBorderWidth(int width)
{
    borderWidth_ = std::max(0, width);
    changeFrame();
}

void TPanel::setColor(TColor colour)
{
    color_ = colour;
    update();
}

void TPanel::changeFrame()
{
    realign();
    update();
}

void TPanel::realign()
{
    if (aligning_ || loading())
        return;
    aligning_ = true;
    alignChildren(*this, panelAlignArea(width(), height(), bevelOuter_, bevelInner_, bevelWidth_,
                                        borderWidth_));
    aligning_ = false;
}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    realign();
    update();  // the bevel follows the edges, so all of it repaints
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPainterCanvas canvas(p);
    paintPanel(canvas, width(), height(), {color_, bevelOuter_, bevelInner_, bevelWidth_, borderWidth_},
               systemColours(palette()));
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
                           [](TContainer& parent) -> TControl* { return new TPanel(&containerWidget(parent)); }};

}  // namespace

const ClassInfo& TPanel::classInfo()
{
    return panelClass;
}

}  // namespace tcm::toolkit
