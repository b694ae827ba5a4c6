#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace tcm::toolkit {

class TForm;

// Scrolls a window so that a control taking the focus shows its inner area,
// with the least movement. It follows the window's own active control: the
// focus leaving the window and coming back to the same control (another
// program activated, the window minimised and restored, a message box
// closed) is no move and scrolls nothing.
class FocusScrolling : public QObject {
public:
    explicit FocusScrolling(TForm& form);

private:
    void focusMoved(QWidget* to);

    TForm& form_;
    QPointer<QWidget> active_;  // the control last active in the window
};

}  // namespace tcm::toolkit
