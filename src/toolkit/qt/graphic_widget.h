#pragma once

#include "toolkit/qt/control_tree.h"

#include <QWidget>

namespace tcm::toolkit {

// The area a graphic control (a picture) is painted in on Qt: a widget with
// no native window of its own, which owns the control and paints it. What a
// paint throws is reported once painting is over, so no message box opens in
// the middle of a paint.
class GraphicWidget : public QWidget, public ControlWidget {
public:
    GraphicWidget(TControl& control, QWidget* parent);
    ~GraphicWidget() override;

    TControl& control() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TControl& control_;
};

}  // namespace tcm::toolkit
