#pragma once

#include "toolkit/native/form_window.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace tcm::toolkit {

class FormWidget;

// Reports a control of a window taking the focus, with its inner area, so
// that the window scrolls it into view. It follows the window's own active
// control: the focus leaving the window and coming back to the same control
// (another program activated, the window minimised and restored, a message
// box closed) is no move and reports nothing.
class FocusScrolling : public QObject {
public:
    FocusScrolling(FormWidget& window, native::FormEvents& events);

private:
    void focusMoved(QWidget* to);

    FormWidget& window_;
    native::FormEvents& events_;
    QPointer<QWidget> active_;  // the control last active in the window
};

}  // namespace tcm::toolkit
