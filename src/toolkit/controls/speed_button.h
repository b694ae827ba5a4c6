#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/model/button_press.h"
#include "toolkit/objects/notify_event.h"
#include "toolkit/rules/glyph_placement.h"

#include "graphics/glyph_mask.h"
#include "graphics/raster.h"

#include <QWidget>

namespace tcm::toolkit {

// A push button that never takes the focus: the left mouse button presses it,
// and a release over it runs its OnClick handler. It shows a glyph and no caption, on a
// classic frame that is raised when up and sunken while pressed.
class TSpeedButton : public QWidget, public TControl {
    Q_OBJECT

public:
    using State = ButtonState;

    explicit TSpeedButton(QWidget* parent = nullptr);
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

protected:
    void loaded() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // After a step of the press logic: repaints when the state shown changed.
    void repaintIfChanged(State before);

    ButtonPress press_;
    graphics::MaskedImage glyph_;
};

}  // namespace tcm::toolkit
