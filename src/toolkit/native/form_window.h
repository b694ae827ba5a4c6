#pragma once

#include "toolkit/rules/geometry.h"
#include "toolkit/rules/scroll_range.h"
#include "toolkit/rules/show_mode.h"

#include <string_view>
#include <vector>

namespace tcm::toolkit {

class TColor;
class TContainer;
class TControl;
struct TFont;

namespace native {

// A size in pixels.
struct Extent {
    int width = 0;
    int height = 0;
    friend bool operator==(const Extent&, const Extent&) = default;
};

// One of a window's scroll bars as the shared scroll layout leaves it: the
// range it scrolls over (the page is the visible extent along its axis).
struct ScrollBarPlacement {
    bool shown = false;
    int range = 0;
};

// What a window's native window reports to the shared TForm.
class FormEvents {
public:
    virtual ~FormEvents() = default;

    // The client area changed size.
    virtual void clientResized() = 0;
    // The user moved a scroll bar (a line, a page, the thumb, an end): the
    // position the bar asks for, before clamping.
    virtual void scrollRequested(Axis axis, int position) = 0;
    // A control of the window took the focus from another one (the focus
    // coming back to the control that had it is no move); `inner` is its
    // area inside its border, in client-area coordinates.
    virtual void controlFocused(Bounds inner) = 0;
    // The window is shown for the first time; `largestClient` is the
    // largest client area any window could have on its screen.
    virtual void firstShown(Extent largestClient) = 0;
    // The desktop changed the window's state (maximised, minimised, normal).
    virtual void windowStateChanged(WindowState state) = 0;
};

// The platform's top-level window under a shared TForm: its frame, its
// client area with the window's own controls on it, its scroll bars, font
// and focus. The form keeps the rules; this carries them out.
class FormWindow {
public:
    virtual ~FormWindow() = default;

    // The container the window's own controls are created in: the visible
    // area, which the content plane scrolls under.
    virtual TContainer& contentPlane() = 0;
    // The window's own controls, in creation order.
    virtual std::vector<TControl*> childControls() const = 0;
    // Stacks the window's controls, and theirs in turn, in stackingOrder.
    virtual void restackControls() = 0;
    // Makes Tab go through `sequence` in order.
    virtual void setTabSequence(const std::vector<TControl*>& sequence) = 0;

    // Its name, and the caption in its title bar (both UTF-8).
    virtual void setName(std::string_view name) = 0;
    virtual void setCaption(std::string_view caption) = 0;
    virtual void setColor(TColor colour) = 0;
    // The window and its controls draw text in `font` from now on.
    virtual void setFont(const TFont& font) = 0;
    // The height of "0" in the window's font, in pixels.
    virtual int measuredTextHeight() const = 0;
    // The pixels per inch of the screen the window is on; 0 when there is none.
    virtual int screenPixelsPerInch() const = 0;

    // The outer frame's bounds while the window is not maximised.
    virtual Bounds restoredBounds() const = 0;
    virtual void setRestoredBounds(Bounds bounds) = 0;
    // Shows the window in `state`.
    virtual void showInState(WindowState state) = 0;

    // The client area with no bar shown, and the visible area inside the bars.
    virtual Extent clientSize() const = 0;
    virtual Extent visibleSize() const = 0;
    virtual int scrollBarThickness() const = 0;
    // Sizes the visible area and shows, hides and sizes the bars.
    virtual void placeScrollBars(Extent visible, ScrollBarPlacement horizontal, ScrollBarPlacement vertical) = 0;
    // Puts the bar of `axis` at `position`, reporting nothing.
    virtual void setScrollBarPosition(Axis axis, int position) = 0;
    // Moves the window's controls and the pixels already drawn by (dx, dy);
    // only the strip that comes into view repaints.
    virtual void scrollContent(int dx, int dy) = 0;

    // The control holding the focus inside the window, or null when the
    // window itself holds it.
    virtual TControl* focusedControl() const = 0;
};

}  // namespace native
}  // namespace tcm::toolkit
