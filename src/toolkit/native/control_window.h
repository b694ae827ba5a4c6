#pragma once

#include "toolkit/rules/geometry.h"

#include <string_view>
#include <vector>

namespace tcm::toolkit {

class TContainer;
class TControl;

namespace native {

// The platform's side of one control: the native window of a windowed
// control (a panel, a text box), or the area of its parent that a graphic
// control (a picture, a speed button) is painted in. The shared TControl
// keeps the rules; this carries them out.
class ControlWindow {
public:
    virtual ~ControlWindow() = default;

    // Where the control is now, in its parent's client coordinates
    // (scrolling the window moves it).
    virtual Bounds bounds() const = 0;
    // Moves and sizes it; extents below zero count as zero.
    virtual void setBounds(Bounds bounds) = 0;
    // Shows or hides it, marking the area it covers for repaint.
    virtual void setVisible(bool visible) = 0;
    // Marks the whole control for repaint.
    virtual void invalidate() = 0;
    // Whether the control paints every pixel of its area, so that what lies
    // behind it need not be painted first.
    virtual void setOpaque(bool opaque) = 0;
    // The controls on this one, in creation order.
    virtual std::vector<TControl*> childControls() const = 0;
    // A focus inside the control goes to its window itself.
    virtual void giveUpFocus() = 0;
    // The container the control lies on, or null.
    virtual TContainer* parentContainer() const = 0;
    // Its name, and what assistive technology says of it (both UTF-8).
    virtual void setName(std::string_view name) = 0;
    virtual void setAccessibleText(std::string_view name, std::string_view description) = 0;
};

}  // namespace native
}  // namespace tcm::toolkit
