#pragma once

namespace tcm::toolkit {

// Lets assistive technology (screen readers, test tools) see the controls
// for what they are: a speed button as a button that can be pressed, a
// picture control as a graphic, a window as a window named by its caption.
// The text boxes are served by Qt's own interface. Call once, with the
// application object in place.
void installControlAccessibility();

}  // namespace tcm::toolkit
