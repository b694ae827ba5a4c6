#pragma once

#include "toolkit/qt/control_tree.h"

#include <QWidget>

#include <memory>

namespace tcm::toolkit {

class TPanel;

// A panel's window on Qt: a widget of its own that owns the panel, paints it
// and tells it of each change of size.
class PanelWidget : public QWidget, public ControlWidget {
public:
    PanelWidget(TPanel& panel, QWidget* parent);
    ~PanelWidget() override;

    TControl& control() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TPanel& panel_;
};

}  // namespace tcm::toolkit
