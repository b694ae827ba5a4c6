/*
 * Tracks one press of a push button: press starts tracking, move flips the state while tracking,
 * and release ends tracking and reports a click.
 */
#include "toolkit/model/button_press.h"

namespace tcm::toolkit {

void ButtonPress::press()
{
    tracking_ = true;
    state_ = ButtonState::Down;
}

void ButtonPress::move(bool over)
{
    if (tracking_)
        state_ = over ? ButtonState::Down : ButtonState::Up;
}

bool ButtonPress::release(bool over)
{
    // A release with no press on this button before it is never a click.
    if (!tracking_)
        return false;
    tracking_ = false;
    state_ = ButtonState::Up;
    return over;
}

}  // namespace tcm::toolkit
