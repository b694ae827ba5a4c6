#pragma once

#include <QObject>

class QWidget;

namespace tcm::toolkit {

class TForm;

// Scrolls a window so that a control taking the focus shows its inner area,
// with the least movement.
class FocusScrolling : public QObject {
public:
    explicit FocusScrolling(TForm& form);

private:
    void focusMoved(QWidget* from, QWidget* to);

    TForm& form_;
};

}  // namespace tcm::toolkit
