#pragma once

#include "toolkit/rules/glyph_placement.h"

namespace tcm::toolkit {

// How a push button follows the left mouse button, whatever the platform
// reports it through: it goes down when pressed over the button (the second
// press of a double click is a press like any other), comes up while the
// pointer is dragged off and goes down again when it comes back, and a
// release over the button is a click. The platform keeps the mouse with the
// button while it is held (its implicit grab).
class ButtonPress {
public:
    ButtonState state() const { return state_; }

    void press();
    // The pointer moved; `over` says whether it is over the button.
    void move(bool over);
    // The left button went up; true when that is a click.
    bool release(bool over);

private:
    ButtonState state_ = ButtonState::Up;
    bool tracking_ = false;  // pressed over this button and still held
};

}  // namespace tcm::toolkit
