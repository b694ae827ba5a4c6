#pragma once

#include <QObject>

namespace tcm::toolkit {

class FormWidget;

// The wheel never scrolls the window: a filter on the window's native
// surface hands every wheel turn over it to the focused text box, wherever
// the pointer is, and drops it when no box has the focus.
class WheelRouting : public QObject {
public:
    explicit WheelRouting(FormWidget& window);
    // Starts filtering once the window has its native surface.
    void watchWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormWidget& window_;
    bool watching_ = false;
};

}  // namespace tcm::toolkit
