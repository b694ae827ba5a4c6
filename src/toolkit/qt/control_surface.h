#pragma once

#include "toolkit/qt/control_tree.h"

#include <QWidget>

namespace tcm::toolkit {

// A shared control's widget on Qt: a panel's window, or the area a graphic
// control (a picture) is painted in. It owns the control, paints it and
// tells it of each change of size. What a paint throws is reported once
// painting is over, so no message box opens in the middle of a paint.
class ControlSurface : public QWidget, public ControlWidget {
public:
    ControlSurface(TControl& control, QWidget* parent);
    // The control goes with its widget; its child controls' widgets follow,
    // as Qt deletes a widget's children after it.
    ~ControlSurface() override;

    TControl& control() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Hands the event to the control; one it does not take goes on as
    // QWidget would pass it (to the parent).
    bool forward(QMouseEvent* event, int action);

    TControl& control_;
};

}  // namespace tcm::toolkit
