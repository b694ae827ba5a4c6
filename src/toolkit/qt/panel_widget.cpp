#include "toolkit/qt/panel_widget.h"

#include "toolkit/controls/panel.h"
#include "toolkit/qt/palette_colours.h"
#include "toolkit/qt/qpainter_canvas.h"

#include <QPainter>

namespace tcm::toolkit {

PanelWidget::PanelWidget(TPanel& panel, QWidget* parent) : QWidget(parent), panel_(panel)
{
    setFocusPolicy(Qt::NoFocus);
    // The panel paints every pixel itself; what lies behind never shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The panel goes with its widget; its child controls' widgets follow, as
// Qt deletes a widget's children after it.
PanelWidget::~PanelWidget()
{
    delete &panel_;
}

TControl& PanelWidget::control()
{
    return panel_;
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPainterCanvas canvas(p);
    panel_.paint(canvas, {0, 0, width(), height()}, systemColours(palette()));
}

void PanelWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    panel_.resized();
}

}  // namespace tcm::toolkit
