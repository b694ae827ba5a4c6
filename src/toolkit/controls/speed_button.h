#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/model/button_press.h"
#include "toolkit/objects/notify_event.h"
#include "toolkit/rules/glyph_placement.h"

#include "graphics/glyph_mask.h"
#include "graphics/raster.h"

namespace tcm::toolkit {

// A push button that never takes the focus, a graphic control painted in
// its parent's area: the left mouse button presses it, and a release over it
// runs its OnClick handler. It shows a glyph and no caption, on a classic
// frame that is raised when up and sunken while pressed.
class TSpeedButton : public TControl {
public:
    using State = ButtonState;

    // Creates the button's area on `parent`, which owns the button from then on.
    explicit TSpeedButton(TContainer& parent);
    State state() const { return press_.state(); }

    const graphics::Raster& glyph() const { return glyph_.pixels; }
    // Replaces the glyph (empty: none) and drops the mask made for the
    // previous one.
    void setGlyph(graphics::Raster glyph);
    // The glyph and its transparency mask, made once the window has
    // finished loading; until then the mask is empty and nothing is drawn.
    const graphics::MaskedImage& maskedGlyph() const { return glyph_; }

    // Runs OnClick, with this button as the sender, as a left click
    // released over the button does; how assistive technology presses it.
    void click();

    // The stored handler, bound by the loader; empty without one.
    TNotifyEvent OnClick;

    static const ClassInfo& classInfo();

    // Every mouse event over the button is its own; the left button's
    // drive the press (the second press of a double click is a press too).
    bool mouse(MouseAction action, bool left, int x, int y) override;
    void paint(Canvas& canvas, Bounds exposed, const SystemColours& colours) override;

protected:
    void loaded() override;

private:
    // After a step of the press logic: repaints when the state shown changed.
    void repaintIfChanged(State before);

    ButtonPress press_;
    graphics::MaskedImage glyph_;
};

}  // namespace tcm::toolkit
