#pragma once

#include "toolkit/paint/canvas.h"
#include "toolkit/paint/stored_colour.h"
#include "toolkit/rules/bevel.h"
#include "toolkit/rules/glyph_placement.h"

namespace tcm::toolkit {

// How a panel looks: its colour and its frame.
struct PanelLook {
    TColor color = clBtnFace;
    BevelCut bevelOuter = BevelCut::Raised;
    BevelCut bevelInner = BevelCut::None;
    int bevelWidth = 1;
    int borderWidth = 0;
};

// A panel of width x height: filled with its colour, then its bevel rings.
// A panel built from a description shows no caption.
void paintPanel(Canvas& canvas, int width, int height, const PanelLook& look, const SystemColours& colours);

// A captionless push button of width x height in `state`:
//   up:      highlight / dark shadow, then face / shadow (top-left / bottom-right)
//   pressed: dark shadow / highlight, then shadow / face
// around an inner area in the face colour, and the glyph through its mask
// where glyphPlacement puts it (clipped to the button by the canvas). An
// empty glyph, or one whose mask is not made yet, draws nothing.
void paintSpeedButton(Canvas& canvas, int width, int height, ButtonState state, const graphics::MaskedImage& glyph,
                      const SystemColours& colours);

}  // namespace tcm::toolkit
